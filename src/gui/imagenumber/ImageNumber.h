// qn_CImageNumber: an unsigned number drawn with one sprite per digit.
//
// The script registers a texture for each digit value 0..9; SetNumber lays
// the number out with one sprite per digit, most significant first, from the
// textures registered at that moment (a digit without a texture the texture
// manager holds, an unregistered one among them, is left out and the others
// close up; the texture manager logs the failed load). The width and height
// of the number are measured by SetNumber; the placement of the digits is
// worked out again at every update, so moving, scaling, spacing, aligning and
// fading show at the next frame while the measured width stays until the
// next SetNumber.
//
// Placement, with (px, py) the position and (sx, sy) the scale: every digit
// is centred vertically on py, and each digit's centre lies one scaled width
// of the previous digit plus the scaled spacing right of the previous one.
// Horizontally the number starts at px (align 0), is centred on px (align 1,
// the default) or ends at px (align 2: the right edge of the measured number
// lies at px). Any other code puts the first digit's centre at x = 0.
//
// Owned by the GUI window that shows it: the window creates it on the first
// RegisterImageNumber, updates it every frame and destroys it with itself.
// Its digits sit in a plain node added to the window's node, so positions are
// relative to the window's lower-left corner. The transform node of the base
// is never made; the transform only stores position and scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"
#include "world/transform/Transform.h"

class qn_CGUIWindow;

class qn_CImageNumber : public qn_CTransform {
  public:
    // Ten empty digit names. True.
    bool Create();
    // Makes the digits' node (once) inside the window's node; nothing for no
    // window or a window without a node.
    void SetParentGUI(qn_CGUIWindow* window);
    // Values above 9 are ignored; shown digits keep their texture until the
    // next SetNumber.
    void SetNumberSprite(unsigned int digit, const std::string& textureName);
    void SetNumber(unsigned int number);
    unsigned int GetNumber() const { return number; }
    void SetNumberSpace(float space) { numberSpace = space; }
    void SetHorizonAlign(int align) { horizonAlign = align; }
    void SetOpacity(uint8_t value) { opacity = value; }
    // The measured width times scale x (height times scale y), toward zero.
    int GetNumberWidth() const;
    int GetNumberHeight() const;
    void Update(int ms);
    // Drops the digit sprites; the digits' node goes with the window's node.
    void Destroy();

    void AddImageNumber(unsigned int digit);
    void ClearImageNumber();
    void RefreshImageNumber();

    const std::vector<platform::RefPtr<platform::Sprite>>& GetDigitSprites() const { return digitSpriteList; }
    platform::Node* GetRootNode() const { return rootNode.get(); }

  private:
    unsigned int number = 0;
    float numberSpace = 0;
    int horizonAlign = 1;
    uint8_t opacity = 255;
    int numberWidth = 0;
    int numberHeight = 0;
    float firstDigitWidth = 0;
    float lastDigitWidth = 0;
    std::vector<std::string> digitTextureNames;
    // Reading order: most significant digit first.
    std::vector<platform::RefPtr<platform::Sprite>> digitSpriteList;
    platform::RefPtr<platform::Node> rootNode;
};

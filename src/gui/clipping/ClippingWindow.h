// qn_CGUIClippingWindow (type code 7): one texture cut out by a stencil,
// centred in the window.
//
// The stencil is a rectangle of a given size or the shape of a mask image
// (the texture shows where the mask is not transparent), both centred on a
// clipping node placed at the window's centre. The clipping node is made
// under the window's node by the first stencil and kept from then on; every
// call replaces the stencil and the texture. A texture the texture manager
// does not hold leaves the new stencil with nothing in it; a mask image that
// cannot be loaded leaves no stencil, and the picture shows uncut. The clipping
// node is placed only when a stencil is set, so resizing the window later
// leaves the picture at the old centre.
#pragma once

#include <memory>

#include "gui/window/GUIWindow.h"
#include "platform/sprite/Sprite.h"
#include "world/effect/EffectClipping.h"

class qn_CGUIClippingWindow : public qn_CGUIWindow {
  public:
    ~qn_CGUIClippingWindow() override;

    // The clipping node and the picture go first.
    void Destroy() override;

    // A width x height rectangle centred in the window.
    void SetTextureClippingRect(const char* textureName, float w, float h);
    // The mask image's shape, centred in the window.
    void SetTextureClippingMask(const char* textureName, const char* maskFile);

    void InitClippingNode();
    // The texture, centred on the clipping node, in place of the last one.
    void SetTextureClipping(const char* textureName);
    void AlignClippingNodeCenter();

    qn_CClippingNode* GetClippingNode() const { return clippingNode.get(); }
    platform::Sprite* GetClippedSprite() const { return clippedSprite.get(); }

  private:
    std::unique_ptr<qn_CClippingNode> clippingNode;
    platform::RefPtr<platform::Sprite> clippedSprite;
};

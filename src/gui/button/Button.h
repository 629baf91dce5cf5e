// qn_CGUIButton (type code 1): a window that shows a pressed look while a
// finger holds it and reports "OnButtonDown" and "OnButtonUp" through the GUI
// manager's held-button list.
//
// Its look is an up image and an optional down image; without an up image
// it uses the default outline, whose black inside turns grey (100, 100, 100)
// while it is down. Unless switched off, a press also grows the button by 2
// per cent about its centre (with both images the swap alone shows the
// press). Releasing restores the scale taken when the press began. Pressing
// a button that is down, or releasing one that is up, changes nothing, so
// crossing events never double the scale.
#pragma once

#include "gui/window/GUIWindow.h"

class qn_CGUIButton : public qn_CGUIWindow {
  public:
    ~qn_CGUIButton() override;

    void Destroy() override;
    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) override;
    // The up image.
    void SetTexture(const char* textureName) override;
    void SetTextureHSL(uint32_t textureHSLID) override;
    // Both images take the up image's factors, so they show at one scale.
    void OnTextureAutoResize() override;
    void OffTextureAutoResize() override;
    void SetAntiAliasTexture(bool on) override;
    // Pressed look, then held (and reported) by the manager; not while
    // locked.
    void TouchBegan(float x, float y) override;
    void TouchMoved(float x, float y) override {}
    // Normal look, then "OnButtonUp" if it was held; not while locked.
    void TouchEnded(float x, float y) override;
    void RefreshWindow() override;
    // Back to the normal look without a report.
    virtual void TouchCanceled();

    // A missing texture leaves the button without that image (any previous
    // one is gone) and the outline as it was.
    void SetButtonUpTexture(const char* textureName);
    void SetButtonDownTexture(const char* textureName);
    // A press already under way keeps its look.
    void OnAutoButtonDownDesign() { autoButtonDownDesign = 1; }
    void OffAutoButtonDownDesign() { autoButtonDownDesign = 0; }
    bool IsAutoButtonDownDesign() const { return autoButtonDownDesign == 1; }
    void OnButtonDown();
    void OnButtonUp();
    bool IsPressed() const { return pressed == 1; }
    platform::Sprite* GetUpSprite() const { return upSprite.get(); }
    platform::Sprite* GetDownSprite() const { return downSprite.get(); }

  protected:
    // The images swap when there are both; without an up image the
    // outline's inside turns grey (down) or black (up).
    void ShowPressedLook(bool down);
    void SetUpSprite(platform::Texture* texture);

    static constexpr float kButtonDownScale = 1.02f;

    int pressed = 0;
    float savedScaleX = 1.0f;
    float savedScaleY = 1.0f;
    int autoButtonDownDesign = 1;
    platform::RefPtr<platform::Sprite> upSprite;
    platform::RefPtr<platform::Sprite> downSprite;
};

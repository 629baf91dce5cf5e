// qn_CGUIProgressbar (type code 4): a value between 0 and a maximum shown as
// a bar that fills the window from one side.
//
// Without a texture the bar is drawn with the window's two outline layers: a
// black box (the frame layer) with a grey bar (the fill layer) inside, which
// keeps a one-unit black border on every side when full. With a texture (the
// window's SetTexture) the part of the texture that the value covers is shown
// instead, keeping the edge it grows from where the whole texture has it;
// the sprite is not scaled.
//
// The ratio is the current value over the maximum. The value is held in
// 0..maximum when set, but a smaller maximum set later does not clamp it, so
// the grey bar can grow past the frame (ratio 2 draws it twice as long)
// until the next value is set. A texture never shows more than all of
// itself.
//
// The bar is drawn again at every change of value, maximum or type and at
// every refresh of the window; until the first of these the outline layers
// keep the size they were made with (the whole screen).
#pragma once

#include <cstdint>

#include "gui/window/GUIWindow.h"

class qn_CGUIProgressbar : public qn_CGUIWindow {
  public:
    // The side the bar grows from; any other value grows from the left.
    enum EProgressbarType : int {
        PROGRESSBAR_LEFT = 0,
        PROGRESSBAR_RIGHT = 1,
        PROGRESSBAR_BOTTOM = 2,
        PROGRESSBAR_TOP = 3,
    };

    // The window's, then a black frame and a grey bar.
    bool Create(uint32_t id, int type) override;
    // The bar (grey layer or texture) takes the colour and opacity; the frame
    // stays black and takes the opacity.
    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) override;
    // The node's transform and size, then the bar; the texture sprite is
    // neither flipped nor centred the window's way.
    void RefreshWindow() override;

    // 0 or less is ignored; the value is not clamped to the new maximum.
    void SetMaxValue(int value);
    // Held in 0..maximum.
    void SetCurValue(int value);
    void SetProgressbarType(int type);
    void RefreshProgressbar();

    int GetMaxValue() const { return maxValue; }
    int GetCurValue() const { return curValue; }
    int GetProgressbarType() const { return progressbarType; }

  private:
    int maxValue = 100;
    int curValue = 100;
    int progressbarType = PROGRESSBAR_LEFT;
};

/*
 * Draws a value as a bar, either by cutting a piece out of the window's texture or by sizing the
 * window's fill layer inside its frame layer. The setters store their value and then call
 * RefreshProgressbar, which works the picture out afresh from the value, the maximum, the side and
 * the window's size. SetMaxValue keeps the maximum above zero, which the division there relies on.
 */
#include "gui/progressbar/Progressbar.h"

#include <algorithm>

using platform::Color3B;
using platform::Rect;
using platform::Size;

namespace {
const Color3B kFrameColour(0, 0, 0);
const Color3B kBarColour(100, 100, 100);
}  // namespace

bool qn_CGUIProgressbar::Create(uint32_t id, int type) {
    if (!qn_CGUIWindow::Create(id, type)) return false;
    if (outlineFrameLayer) outlineFrameLayer->setColor(kFrameColour);
    if (outlineFillLayer) outlineFillLayer->setColor(kBarColour);
    return true;
}

void qn_CGUIProgressbar::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) {
    qn_CGUIWindow::SetColor(r, g, b, opacity);
    // Must follow the base call, so that the frame ends up black whatever colour that call gave
    // it.
    if (outlineFrameLayer) outlineFrameLayer->setColor(kFrameColour);
}

void qn_CGUIProgressbar::RefreshWindow() {
    if (!layerNode) return;
    ApplyTransformToNode();
    RefreshProgressbar();
}

void qn_CGUIProgressbar::SetMaxValue(int value) {
    if (value <= 0) return;
    maxValue = value;
    RefreshProgressbar();
}

void qn_CGUIProgressbar::SetCurValue(int value) {
    // With a maximum of 100, 150 is held as 100 and -5 as 0.
    curValue = std::min(std::max(value, 0), maxValue);
    RefreshProgressbar();
}

void qn_CGUIProgressbar::SetProgressbarType(int type) {
    progressbarType = type;
    RefreshProgressbar();
}

void qn_CGUIProgressbar::RefreshProgressbar() {
    // Both are cast first, as integer division would give 0 for 30 of 100. The ratio is never
    // negative but passes 1 once the maximum drops below the value: 100 of 50 gives 2.
    const float r = static_cast<float>(curValue) / static_cast<float>(maxValue);

    if (textureSprite) {
        platform::Texture* texture = textureSprite->getTexture();
        if (!texture) return;
        const float tw = static_cast<float>(texture->pixelsWide());
        const float th = static_cast<float>(texture->pixelsHigh());
        // A rectangle past the texture's edge would show whatever lies
        // beyond it: the texture shows all of itself at most.
        const float k = std::min(r, 1.0f);
        Rect rect;
        float dx = 0, dy = 0;
        switch (progressbarType) {
            case PROGRESSBAR_RIGHT:
                // A 200-wide texture at a quarter shows its columns 150 to 200; dx is 75, so the
                // piece spans 50 to 100 right of the centre, just where the whole texture has it.
                rect = Rect(tw * (1 - k), 0, tw * k, th);
                dx = (tw - tw * k) * 0.5f;
                break;
            case PROGRESSBAR_BOTTOM:
                // Texture rows count down from the top while node positions count up, so the
                // bottom piece starts at th * (1 - k) yet moves by a negative dy.
                rect = Rect(0, th * (1 - k), tw, th * k);
                dy = (th - th * k) * -0.5f;
                break;
            case PROGRESSBAR_TOP:
                rect = Rect(0, 0, tw, th * k);
                dy = (th - th * k) * 0.5f;
                break;
            default:
                rect = Rect(0, 0, tw * k, th);
                dx = (tw - tw * k) * -0.5f;
                break;
        }
        textureSprite->setTextureRect(rect);
        textureSprite->setPosition(width / 2 + dx, height / 2 + dy);
        return;
    }

    const float w = GetWidth(), h = GetHeight();
    if (outlineFrameLayer) {
        outlineFrameLayer->setPosition(0, 0);
        outlineFrameLayer->setContentSize(Size(w, h));
    }
    if (!outlineFillLayer) return;
    // A window under two units across has no room inside its border: the
    // bar gets no size rather than a negative one.
    const auto fill = [&](float fw, float fh) {
        outlineFillLayer->setContentSize(Size(std::max(0.0f, fw), std::max(0.0f, fh)));
    };
    switch (progressbarType) {
        case PROGRESSBAR_RIGHT:
            // The left edge moves and the right one stays: at w 102 and r 0.5 the bar starts at
            // 51, is 50 wide and ends at 101, one unit inside the frame.
            outlineFillLayer->setPosition(w - 1 - (w - 2) * r, 1);
            fill((w - 2) * r, h - 2);
            break;
        case PROGRESSBAR_BOTTOM:
            outlineFillLayer->setPosition(1, 1);
            fill(w - 2, (h - 2) * r);
            break;
        case PROGRESSBAR_TOP:
            outlineFillLayer->setPosition(1, h - 1 - (h - 2) * r);
            fill(w - 2, (h - 2) * r);
            break;
        default:
            outlineFillLayer->setPosition(1, 1);
            fill((w - 2) * r, h - 2);
            break;
    }
}

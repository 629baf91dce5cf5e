/*
 * Draws each scene into an off-screen target of its own, then has the effect's compose build the
 * frame from the two pictures. step adds up the time that progress turns into the share handed to
 * compose, and both targets must be closed before compose draws. Effects place the pictures with
 * drawPart and drawWhole, using transforms from the place functions.
 */
#include "platform/transition/Transition.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

// A negative, NaN or infinite duration becomes 0, which progress and isFinished treat as done
// after the first positive step.
Transition::Transition(float duration)
    : duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0) {}

float Transition::progress() const {
    // Without this branch a zero duration would divide 0 by 0 before the first step.
    if (duration_ <= 0) return elapsed_ > 0 ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

bool Transition::isFinished() const {
    // Frame deltas summed in floating point may fall a hair short of the
    // duration they add up to; a microsecond is well below a frame.
    return elapsed_ > 0 && elapsed_ >= duration_ - 1e-6;
}

void Transition::step(float dt) {
    // Dropping negative and non-finite deltas keeps progress from running backwards or turning
    // into NaN.
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
}

void Transition::draw(Renderer& renderer, Node* out, Node* in) {
    // When a target cannot be started, the new scene is drawn directly and this frame goes without
    // the effect.
    if (!renderer.beginTarget(outTarget_)) {
        if (in) in->visit(renderer, RenderState{});
        return;
    }
    if (out) out->visit(renderer, RenderState{});
    renderer.endTarget();
    if (!renderer.beginTarget(inTarget_)) {
        if (in) in->visit(renderer, RenderState{});
        return;
    }
    if (in) in->visit(renderer, RenderState{});
    renderer.endTarget();
    compose(renderer, outTarget_.texture(), inTarget_.texture(), progress());
}

void Transition::drawPart(Renderer& r, Texture* picture, const Rect& part, const Affine& where,
                          uint8_t opacity) {
    if (!picture || opacity == 0) return;
    const Affine m = r.toOutput(where);
    const float x0 = part.origin.x, y0 = part.origin.y;
    const float x1 = x0 + part.size.width, y1 = y0 + part.size.height;
    const Color4B c(255, 255, 255, opacity);
    // Only the positions go through the transform; the texture coordinates stay with the
    // untransformed part, so the picture moves with its quad.
    const Vertex quad[4] = {{m.apply({x0, y1}), c, r.targetUV({x0, y1})},
                            {m.apply({x1, y1}), c, r.targetUV({x1, y1})},
                            {m.apply({x1, y0}), c, r.targetUV({x1, y0})},
                            {m.apply({x0, y0}), c, r.targetUV({x0, y0})}};
    r.appendQuad(picture, BlendMode::Normal, quad);
}

void Transition::drawWhole(Renderer& r, Texture* picture, const Affine& where, uint8_t opacity) {
    const Size d = r.designSize();
    drawPart(r, picture, Rect(0, 0, d.width, d.height), where, opacity);
}

void Transition::fillBlack(Renderer& r, uint8_t opacity) {
    const Size d = r.designSize();
    r.drawColorQuad(Affine{}, Rect(0, 0, d.width, d.height), Color4B(0, 0, 0, opacity));
}

namespace place {
Affine identity() {
    return Affine{};
}
Affine translate(float x, float y) {
    return Affine{1, 0, 0, 1, x, y};
}
Affine scaleAbout(Vec2 c, float s) {
    // The offset keeps c fixed: with s = 0.5 and c.x = 100 it is 50, and 100 maps to 50 + 50.
    return Affine{s, 0, 0, s, c.x - s * c.x, c.y - s * c.y};
}
Affine rotateAbout(Vec2 c, float degrees) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Clockwise with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    const Affine turn{cs, -sn, sn, cs, 0, 0};
    return translate(c.x, c.y) * turn * translate(-c.x, -c.y);
}
}  // namespace place

}  // namespace platform

// Scene transitions: how the director shows the change from one scene to the
// next over a duration.
//
// While a transition runs both scenes are running (their scheduled updates
// run every frame) and the director keeps touch dispatch off. Each frame the
// transition draws the two scenes, each into a render target of its own, and
// composes the two pictures on the output as its progress asks: 0 at the
// start, 1 once the duration has passed. Its time is the scheduler's (the
// frame's delta times the time scale); it runs on while the director is
// paused (touches come back only when it ends).
//
// The effects compose in design coordinates: a picture holds the whole
// output, and the part of it that shows a design rectangle is drawn wherever
// the effect places that rectangle. What is left uncovered is black.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/render/Renderer.h"

namespace platform {

class Node;
class Texture;

class Transition : public Ref {
  public:
    // A duration below zero, or not a number, is taken as zero: such a
    // transition is over after its first frame.
    explicit Transition(float duration);

    float duration() const { return static_cast<float>(duration_); }
    float elapsed() const { return static_cast<float>(elapsed_); }
    // 0 to 1.
    float progress() const;
    bool isFinished() const;
    // Advances the time by dt seconds (already scaled); a negative or broken
    // dt is ignored.
    void step(float dt);

    // Draws `out` and `in` composed at the current progress. When no render
    // target can be had, `in` is drawn alone.
    void draw(Renderer& renderer, Node* out, Node* in);

  protected:
    // Composes the two pictures at progress t (0 to 1) on the output.
    virtual void compose(Renderer& r, Texture* out, Texture* in, float t) = 0;

    // The part of `picture` showing the design rectangle `part`, drawn where
    // `place` (design to design) puts that rectangle, at `opacity`.
    static void drawPart(Renderer& r, Texture* picture, const Rect& part, const Affine& place,
                         uint8_t opacity = 255);
    // The whole design area of `picture`, placed by `place`.
    static void drawWhole(Renderer& r, Texture* picture, const Affine& place, uint8_t opacity = 255);
    // Black over the design area.
    static void fillBlack(Renderer& r, uint8_t opacity);

  private:
    double duration_;
    double elapsed_ = 0;
    RenderTarget outTarget_, inTarget_;
};

// Design-space transforms the effects place pictures with.
namespace place {
Affine identity();
Affine translate(float x, float y);
// Scales by `s` about `centre`.
Affine scaleAbout(Vec2 centre, float s);
// Turns by `degrees` clockwise about `centre`.
Affine rotateAbout(Vec2 centre, float degrees);
}  // namespace place

}  // namespace platform

// The transition effects. Each is made with its duration in seconds; the
// progress t they are drawn at runs from 0 to 1 over it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/transition/Transition.h"

namespace platform {

// The old scene fades out to black, then the new one fades in from black.
class TransitionFade : public Transition {
  public:
    using Transition::Transition;

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;
};

// The old scene fades out while the new one fades in over it.
class TransitionCrossFade : public Transition {
  public:
    using Transition::Transition;

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;
};

// The old scene, cut into square-ish tiles, fades out tile by tile in a wave
// sweeping the screen, each tile shrinking as it fades.
class TransitionFadeTiles : public Transition {
  public:
    enum class Sweep { TopToBottom, BottomToTop, TopRightToBottomLeft, BottomLeftToTopRight };
    TransitionFadeTiles(float duration, Sweep sweep) : Transition(duration), sweep_(sweep) {}

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;

  private:
    Sweep sweep_;
};

// The old scene shrinks to half size and jumps away to the left; the new one
// jumps in from the right at half size and grows to full size. The two jumps
// overlap in the middle.
class TransitionJumpZoom : public Transition {
  public:
    using Transition::Transition;

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;
};

// The new scene slides in over the old one from one side.
class TransitionMoveIn : public Transition {
  public:
    enum class From { Bottom, Top, Left, Right };
    TransitionMoveIn(float duration, From from) : Transition(duration), from_(from) {}

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;

  private:
    From from_;
};

// The old scene spins and shrinks away to nothing; the new one spins and
// grows in from nothing, starting before the old one is gone.
class TransitionRotoZoom : public Transition {
  public:
    using Transition::Transition;

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;
};

// The old scene shrinks towards the right while the new one grows from the
// left under it.
class TransitionShrinkGrow : public Transition {
  public:
    using Transition::Transition;

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;
};

// The old scene splits into columns sliding up and down alternately, or rows
// sliding left and right, uncovering the new one.
class TransitionSplit : public Transition {
  public:
    enum class Cut { Columns, Rows };
    TransitionSplit(float duration, Cut cut) : Transition(duration), cut_(cut) {}

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;

  private:
    Cut cut_;
};

// The tiles of the old scene switch off one by one in a random order (fixed
// by `seed`, so a run can be repeated), uncovering the new one.
class TransitionTurnOffTiles : public Transition {
  public:
    explicit TransitionTurnOffTiles(float duration, uint32_t seed = 0x9E3779B9u);

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;

  private:
    std::vector<int> order_;  // tile indices, in the order they switch off
};

// The screen turns around an axis through its centre, the old scene on the
// front face and the new one on the back, drawn in perspective: the side
// turning away narrows, the side coming closer widens. Horizontal turns about
// the vertical axis, Vertical about the horizontal one, Angular about the
// diagonal from the bottom-left to the top-right corner. With zoom the faces
// also shrink to half size at the half-turn and grow back.
class TransitionFlip : public Transition {
  public:
    enum class Axis { Horizontal, Vertical, Angular };
    TransitionFlip(float duration, Axis axis, bool zoom) : Transition(duration), axis_(axis), zoom_(zoom) {}

  protected:
    void compose(Renderer& r, Texture* out, Texture* in, float t) override;

  private:
    // The picture turned by `degrees` about the axis, scaled by `scale`.
    void drawFace(Renderer& r, Texture* picture, float degrees, float scale);
    // The same about the vertical or horizontal axis, as upright strips.
    void drawStrips(Renderer& r, Texture* picture, float cs, float sn, float eye, float scale);

    Axis axis_;
    bool zoom_;
    std::vector<Vec2> points_;  // the turned grid, in output pixels
};

}  // namespace platform

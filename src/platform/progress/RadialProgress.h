// A node that shows a sprite's image only over a sector of a circle around
// its centre, the sector's size given as a percentage.
//
// The sector starts at twelve o'clock and sweeps clockwise (counter-clockwise
// when the direction is reversed) over percentage / 100 of a full turn; the
// part of the image inside it is drawn, cut from the image's rectangle, so
// 100 shows the whole image and 0 nothing. The node is placed by its centre
// (anchor 0.5, 0.5) and its content size is the sprite's. The sprite lends
// its texture and texture rectangle only: it is not a child and is never
// drawn itself; the node's own colour and opacity tint and fade the image.
// Progress-to actions (platform/action/ProgressAction.h) move the percentage
// over time.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"

namespace platform {

class RadialProgress : public Node {
  public:
    // Null for a null sprite.
    static RefPtr<RadialProgress> create(RefPtr<Sprite> sprite);
    explicit RadialProgress(RefPtr<Sprite> sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    // Held in 0..100 (not-a-number gives 0).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // The outline of the visible part in node space, starting at the centre
    // and going round the sector's edge: a fan of triangles. Empty at 0.
    std::vector<Vec2> sectorOutline() const;

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    bool reverse_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform

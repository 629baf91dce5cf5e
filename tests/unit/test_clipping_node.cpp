// Clipping nodes: children drawn only inside the stencil rectangle, placed
// by the node's transform; nested clips show the overlap; what is drawn
// after a clipping node is not clipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clip/ClippingNode.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"
#include "render_fixture.h"

using namespace platform;

namespace {

class ClippingDrawing : public HeadlessDrawing {};

struct Probe {
    Vec2 p;
    bool red;
};

TEST_F(ClippingDrawing, ChildrenShowOnlyInsideTheStencil) {
    // A 100 x 50 stencil centred on the node at (200, 300): x 150..250,
    // y 275..325, under a full-screen red child.
    struct Case {
        const char* name;
        float scale;
        Rect inner;  // a nested stencil, empty size: none
        std::vector<Probe> probes;
    } cases[] = {
        {"plain",
         1,
         {},
         {{{152, 277}, true},
          {{248, 323}, true},
          {{148, 300}, false},
          {{252, 300}, false},
          {{200, 273}, false},
          {{200, 327}, false}}},
        {"node scaled twice",
         2,
         {},
         {{{102, 252}, true}, {{298, 348}, true}, {{98, 300}, false}, {{200, 352}, false}}},
        // The inner stencil, in the same place, covers x 190..300: the
        // overlap is x 190..250.
        {"nested",
         1,
         {-10, -100, 110, 200},
         {{{192, 300}, true},
          {{248, 300}, true},
          {{188, 300}, false},
          {{252, 300}, false},
          {{200, 327}, false}}},
        {"nested, no overlap", 1, {100, 0, 20, 20}, {{{200, 300}, false}, {{160, 280}, false}}},
    };
    for (const Case& c : cases) {
        RefPtr<Scene> scene = make<Scene>();
        RefPtr<ClippingNode> clip = ClippingNode::create();
        clip->setStencilRect(Rect(-50, -25, 100, 50));
        clip->setPosition(200, 300);
        clip->setScale(c.scale);
        scene->addChild(clip);
        Node* holder = clip.get();
        RefPtr<ClippingNode> inner;
        if (c.inner.size.width > 0) {
            inner = ClippingNode::create();
            inner->setStencilRect(c.inner);
            clip->addChild(inner);
            holder = inner.get();
        }
        RefPtr<LayerColor> fill = LayerColor::create(Color4B(255, 0, 0, 255), 2000, 2000);
        fill->setPosition(-1000, -1000);
        holder->addChild(fill);
        // Drawn after the clipping node: unclipped, green.
        RefPtr<LayerColor> after = LayerColor::create(Color4B(0, 255, 0, 255), 20, 20);
        after->setPosition(600, 100);
        scene->addChild(after, 1);
        drawFrame(scene.get());
        for (const Probe& p : c.probes)
            EXPECT_TRUE(at(p.p.x, p.p.y).near(p.red ? kRed : kBlack))
                << c.name << " at " << p.p.x << ", " << p.p.y << ": " << at(p.p.x, p.p.y);
        EXPECT_TRUE(at(610, 110).near(kGreen)) << c.name << ": drawn after the clip: " << at(610, 110);
    }
}

TEST_F(ClippingDrawing, WithoutAStencilNothingIsClipped) {
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<ClippingNode> clip = ClippingNode::create();
    scene->addChild(clip);
    clip->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    drawFrame(scene.get());
    EXPECT_TRUE(at(5, 5).near(kBlue)) << at(5, 5);
    EXPECT_TRUE(at(1130, 635).near(kBlue)) << at(1130, 635);
}

TEST_F(ClippingDrawing, AnImageStencilShowsChildrenWhereItsAlphaIsAboveTheThreshold) {
    // A 40 x 20 image, opaque on its left half, alpha 100 on the right
    // quarter between, transparent on the far right; centred on the node at
    // (200, 300), so x 180..200 is opaque, 200..210 alpha 100, 210..220 clear.
    Image image;
    image.width = 40;
    image.height = 20;
    image.data.assign(40 * 20 * 4, 255);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) image.data[(y * 40 + x) * 4 + 3] = x < 30 ? 100 : 0;
    struct Case {
        const char* name;
        float threshold, scale;
        std::vector<Probe> probes;
    } cases[] = {
        {"threshold 0",
         0,
         1,
         {{{182, 300}, true},
          {{205, 300}, true},
          {{215, 300}, false},
          {{178, 300}, false},
          {{190, 312}, false}}},
        {"threshold 0.5", 0.5f, 1, {{{198, 300}, true}, {{202, 300}, false}, {{205, 300}, false}}},
        {"sprite scaled twice", 0, 2, {{{162, 300}, true}, {{215, 300}, true}, {{235, 300}, false}}},
    };
    for (const Case& c : cases) {
        RefPtr<Scene> scene = make<Scene>();
        RefPtr<ClippingNode> clip = ClippingNode::create();
        clip->setPosition(200, 300);
        RefPtr<Sprite> stencil = Sprite::create(Texture::create(image));
        stencil->setScale(c.scale);
        clip->setStencilImage(stencil, c.threshold);
        scene->addChild(clip);
        RefPtr<LayerColor> fill = LayerColor::create(Color4B(255, 0, 0, 255), 2000, 2000);
        fill->setPosition(-1000, -1000);
        clip->addChild(fill);
        // Under the clipping node, green must survive where the stencil cuts.
        RefPtr<LayerColor> below = LayerColor::create(Color4B(0, 255, 0, 255), 20, 20);
        below->setPosition(210, 290);
        scene->addChild(below, -1);
        drawFrame(scene.get());
        for (const Probe& p : c.probes)
            EXPECT_TRUE(
                at(p.p.x, p.p.y)
                    .near(p.red ? kRed : (p.p.x > 210 && p.p.x < 230 && p.p.y < 310 ? kGreen : kBlack)))
                << c.name << " at " << p.p.x << ", " << p.p.y << ": " << at(p.p.x, p.p.y);
    }
}

}  // namespace

// touchableAt: a 100 x 20 target centred at (200, 200) under a plain parent
// and a clipping node whose stencil covers x 0..300, y 0..205 (so the
// target's top 5 units are clipped away unless the clip is switched off).
TEST(TouchableAt, AnswersWhereTheNodeShowsAndNowhereElse) {
    struct Case {
        const char* name;
        Vec2 point;
        bool touchable;
        bool targetHidden = false, ancestorHidden = false, clipOff = false;
        float rotation = 0, scaleX = 1, scaleY = 1;
    } cases[] = {
        {"inside", {240, 200}, true},
        {"on the edge", {250, 190}, true},
        {"outside", {260, 200}, false},
        {"target hidden", {240, 200}, false, true},
        {"ancestor hidden", {240, 200}, false, false, true},
        {"clipped away by an ancestor", {200, 208}, false},
        {"the same point without the clip", {200, 208}, true, false, false, true},
        {"past the clip, off the target", {240, 230}, false, false, false, true},
        // Turned a quarter: x 190..210, y 150..250 (the clip is off, it
        // would cut the top).
        {"turned, inside the turned box", {200, 160}, true, false, false, true, 90},
        {"turned, where it lay unturned", {240, 200}, false, false, false, true, 90},
        // Scaled by 2 about its centre: x 100..300, y 180..220.
        {"scaled, inside the grown box", {280, 185}, true, false, false, true, 0, 2, 2},
        {"scaled down, outside the shrunk box", {240, 200}, false, false, false, false, 0, 0.5f, 0.5f},
        // Scaled to nothing: no inverse, touched nowhere, not even at its
        // centre or where the point would map back to unchanged.
        {"zero scale on x, at its centre", {200, 200}, false, false, false, true, 0, 0, 1},
        {"zero scale, at its centre", {200, 200}, false, false, false, true, 0, 0, 0},
        {"zero scale, inside the unmapped box", {50, 10}, false, false, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RefPtr<Node> root = make<Node>();
        RefPtr<ClippingNode> clip = ClippingNode::create();
        if (!c.clipOff) clip->setStencilRect(Rect(0, 0, 300, 205));
        RefPtr<Node> parent = make<Node>();
        RefPtr<Node> target = make<Node>();
        root->addChild(clip.get());
        clip->addChild(parent.get());
        parent->addChild(target.get());
        target->setContentSize({100, 20});
        target->setAnchorPoint({0.5f, 0.5f});
        target->setPosition(200, 200);
        target->setRotation(c.rotation);
        target->setScaleX(c.scaleX);
        target->setScaleY(c.scaleY);
        target->setVisible(!c.targetHidden);
        parent->setVisible(!c.ancestorHidden);
        EXPECT_EQ(touchableAt(*target, c.point, Rect(0, 0, 100, 20)), c.touchable)
            << c.name << " at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(TouchableAt, AClipMovedWithItsParentClipsWhereItNowIs) {
    // The clip's stencil is in its own space: moving its parent moves what
    // it lets through.
    RefPtr<Node> root = make<Node>();
    RefPtr<ClippingNode> clip = ClippingNode::create();
    clip->setStencilRect(Rect(0, 0, 50, 50));
    RefPtr<Node> target = make<Node>();
    target->setContentSize({200, 200});
    root->addChild(clip.get());
    clip->addChild(target.get());
    const Rect area(0, 0, 200, 200);
    EXPECT_TRUE(touchableAt(*target, {25, 25}, area));
    EXPECT_FALSE(touchableAt(*target, {125, 125}, area));
    root->setPosition(100, 100);
    EXPECT_FALSE(touchableAt(*target, {25, 25}, area));
    EXPECT_TRUE(touchableAt(*target, {125, 125}, area));
}

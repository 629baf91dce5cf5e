// Colour layers as window rectangles: the position is the lower-left corner,
// scale and rotation turn about the centre of the content rect, what is drawn
// follows, and the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "render_fixture.h"

using namespace platform;

namespace {

class LayerColorDrawing : public HeadlessDrawing {};

TEST_F(LayerColorDrawing, PositionIsTheLowerLeftAndTransformsKeepTheCentre) {
    // A 200 x 100 layer at (300, 200): its centre is (400, 250) in every case.
    struct Case {
        const char* name;
        float scale, rotation;
        Vec2 lowerLeft;                     // where the layer's (0, 0) lands
        std::vector<Vec2> inside, outside;  // design points drawn red, and left black
    } cases[] = {
        {"plain", 1, 0, {300, 200}, {{302, 202}, {498, 298}}, {{298, 250}, {400, 302}}},
        {"scaled twice", 2, 0, {200, 150}, {{202, 152}, {598, 348}}, {{198, 250}, {400, 352}}},
        // Turned clockwise: 100 wide and 200 tall about the same centre.
        {"turned 90 degrees", 1, 90, {350, 350}, {{352, 152}, {448, 348}}, {{348, 250}, {452, 250}}},
    };
    for (const Case& c : cases) {
        RefPtr<Scene> scene = make<Scene>();
        RefPtr<LayerColor> layer = LayerColor::create(Color4B(255, 0, 0, 255), 200, 100);
        layer->setPosition(300, 200);
        layer->setScale(c.scale);
        layer->setRotation(c.rotation);
        scene->addChild(layer);
        const Vec2 centre = layer->convertToWorldSpace({100, 50});
        EXPECT_NEAR(centre.x, 400, 1e-3) << c.name;
        EXPECT_NEAR(centre.y, 250, 1e-3) << c.name;
        const Vec2 ll = layer->convertToWorldSpace({0, 0});
        EXPECT_NEAR(ll.x, c.lowerLeft.x, 1e-3) << c.name;
        EXPECT_NEAR(ll.y, c.lowerLeft.y, 1e-3) << c.name;
        drawFrame(scene.get());
        for (const Vec2& p : c.inside)
            EXPECT_TRUE(at(p.x, p.y).near(kRed))
                << c.name << " at " << p.x << ", " << p.y << ": " << at(p.x, p.y);
        for (const Vec2& p : c.outside)
            EXPECT_TRUE(at(p.x, p.y).near(kBlack))
                << c.name << " at " << p.x << ", " << p.y << ": " << at(p.x, p.y);
    }
}

TEST_F(LayerColorDrawing, DefaultsSizeColourOpacityAndVisibility) {
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<LayerColor> layer = LayerColor::create(Color4B(0, 0, 255, 255));
    EXPECT_EQ(layer->getContentSize(), Director::instance().getWinSize());
    scene->addChild(layer);
    drawFrame(scene.get());
    EXPECT_TRUE(at(1, 1).near(kBlue)) << at(1, 1);
    EXPECT_TRUE(at(1134, 638).near(kBlue)) << at(1134, 638);

    layer->setContentSize({100, 50});
    layer->setColor({0, 255, 0});
    layer->setOpacity(128);
    drawFrame(scene.get());
    EXPECT_TRUE(at(50, 25).near({0, 128, 0}, 2)) << "half-opaque green over black: " << at(50, 25);
    EXPECT_TRUE(at(150, 25).near(kBlack)) << "outside the new size: " << at(150, 25);

    layer->setVisible(false);
    drawFrame(scene.get());
    EXPECT_TRUE(at(50, 25).near(kBlack)) << "hidden: " << at(50, 25);
}

}  // namespace

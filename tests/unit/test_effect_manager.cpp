// Effects in a running scene with the script replaced by a recorder: the
// layer and z-order of plain and clipping effects, the clipping node's
// stencil, the end of an effect (gone before "OnFinishEffect"), and effects
// whose scene went away or was covered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "callback_recorder.h"
#include "core/scene/Scene.h"
#include "fixture_images.h"
#include "platform/director/Director.h"
#include "world/effect/EffectManager.h"

namespace {

// Plays effects through the effect manager and checks, frame by frame, where their nodes sit, what
// the script hears and when an effect is gone. The skeleton here has two actions: burst, which
// ends after its event on frame 3, and glow, which loops and so suits checks that need a lasting
// effect. Tests play effects by name, step time with the fixture's frame helper, then read the
// manager and the recorded calls. Manager, director and current scene are shared by the whole
// process, so the fixture resets them around each test.
const char kSpark[] = R"({"name": "spark",
  "bones": [{"name": "core", "displays": [{"image": "box.png"}]}],
  "movements": [{"name": "burst", "duration": 3, "events": [{"frame": 3, "name": "pop"}]},
                {"name": "glow", "duration": 4, "loop": true}]})";

class EffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFixture("spark.csb", kSpark);
        // Two by two pixels of four bytes each make the 16 bytes passed here.
        writePNG("box.png", 2, 2, std::vector<uint8_t>(16, 200));
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
        ASSERT_TRUE(QNSCENEMANAGER::Create());
        // One frame runs before the test body, so effects are played into a scene the main loop
        // has already stepped.
        frame();
    }
    void TearDown() override {
        // Effects go first, while the scene that holds their nodes still exists. The global scene
        // pointer is cleared last, so the next test does not start with this scene.
        QNEFFECTMANAGER::StopAllEffect();
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
    }
    // Steps the director first and the effect manager second, so the manager's update sees the
    // scene as the director left it. Six calls, as several tests make, are 100 ms for the director
    // and 96 for the manager.
    void frame() {
        platform::Director::instance().mainLoop(1.0f / 60.0f);
        QNEFFECTMANAGER::Update(16);
    }
    // Gives the node that stands in the layer for an effect: the clipping node if there is one,
    // since the animation then hangs below it, else the animation's own. An id the manager no
    // longer knows gives null, so ask only for live effects before using the result.
    platform::Node* effectNode(uint32_t id) {
        QNEFFECTMANAGER::SEffectInfo* info = QNEFFECTMANAGER::GetEffect(id);
        if (!info) return nullptr;
        return info->clipping ? info->clipping->GetNode() : info->animation->GetNode();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the
    // effects of the test.
    CallbackRecorder script;
};

TEST_F(EffectTest, LayerAndZOrderOfPlainAndClippingEffects) {
    platform::Node* objects = QNSCENEMANAGER::GetObjectLayerNode();
    platform::Node* gui = QNSCENEMANAGER::GetGUILayerNode();
    // Of these numbers only 1 means the GUI layer; 2 and -1 fall back to the object layer instead
    // of failing.
    struct Case {
        int layer;
        platform::Node* parent;
    } cases[] = {{0, objects}, {1, gui}, {2, objects}, {-1, objects}};
    for (const Case& c : cases) {
        // The looping action keeps both effects from ending during the frame below.
        const uint32_t plain = QNEFFECTMANAGER::PlayEffect(10, 20, "spark", "glow", c.layer);
        const uint32_t clipped =
            QNEFFECTMANAGER::PlayClippingEffect(30, 40, 100, 50, "spark", "glow", c.layer);
        EXPECT_EQ(effectNode(plain)->getParent(), c.parent) << "plain, layer " << c.layer;
        EXPECT_EQ(effectNode(clipped)->getParent(), c.parent) << "clipping, layer " << c.layer;
        EXPECT_EQ(effectNode(clipped)->getLocalZOrder(), QNEFFECTMANAGER::EFFECT_Z_ORDER)
            << "a clipping node has its z-order at once";
        EXPECT_NE(effectNode(plain)->getLocalZOrder(), QNEFFECTMANAGER::EFFECT_Z_ORDER)
            << "a plain effect's z-order waits for the update";
        frame();
        EXPECT_EQ(effectNode(plain)->getLocalZOrder(), QNEFFECTMANAGER::EFFECT_Z_ORDER)
            << "layer " << c.layer;
        EXPECT_EQ(effectNode(plain)->getPosition().x, 10);
        // Three of the four cases share the object layer, so it has to be empty again before the
        // next round.
        QNEFFECTMANAGER::StopAllEffect();
        EXPECT_TRUE(c.parent->getChildren().empty()) << "stopping takes the nodes away, layer " << c.layer;
    }
}

TEST_F(EffectTest, AClippingEffectsStencilIsCentredAndItsAnimationSitsInside) {
    const uint32_t id = QNEFFECTMANAGER::PlayClippingEffect(200, 300, 100, 50, "spark", "glow", 0);
    QNEFFECTMANAGER::SEffectInfo* info = QNEFFECTMANAGER::GetEffect(id);
    ASSERT_NE(info, nullptr);
    platform::ClippingNode* clip = info->clipping->GetNode();
    EXPECT_EQ(clip->getPosition().x, 200);
    EXPECT_EQ(clip->getPosition().y, 300);
    // The stencil is relative to the clipping node, so a centred 100 by 50 window starts at minus
    // half its size. With the node at 200, 300 it spans x 150 to 250 and y 275 to 325.
    EXPECT_EQ(clip->stencilRect().origin.x, -50);
    EXPECT_EQ(clip->stencilRect().origin.y, -25);
    EXPECT_EQ(info->clipping->GetWidth(), 100);
    EXPECT_EQ(info->clipping->GetHeight(), 50);
    EXPECT_EQ(info->animation->GetParentNode(), clip);
    // Setters act on the clipping node; the animation stays at its origin.
    QNEFFECTMANAGER::SetEffectPositionX(id, 400);
    QNEFFECTMANAGER::SetEffectZOrder(id, 3);
    // The update in this frame is what applies z-orders, so the check below also shows that it
    // keeps the 3 instead of the default.
    frame();
    EXPECT_EQ(QNEFFECTMANAGER::GetEffectPositionX(id), 400);
    EXPECT_EQ(clip->getLocalZOrder(), 3);
    // Had the animation been moved as well, it would sit 400 to the right of its own window.
    EXPECT_EQ(info->animation->GetNode()->getPosition().x, 0);
    EXPECT_EQ(info->animation->GetNode()->getLocalZOrder(), 1);
}

TEST_F(EffectTest, AFinishedEffectIsGoneBeforeItsCallback) {
    const uint32_t a = QNEFFECTMANAGER::PlayEffect(0, 0, "spark", "burst", 0);
    const uint32_t b = QNEFFECTMANAGER::PlayClippingEffect(0, 0, 10, 10, "spark", "burst", 1);
    std::vector<unsigned> countAtCallback;
    bool foundAtCallback = false;
    script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
        if (cb != QNCALLBACK::OnFinishEffect) return;
        const uint32_t finished = static_cast<uint32_t>(std::stoul(args.at(0)));
        countAtCallback.push_back(QNEFFECTMANAGER::GetAliveEffectCount());
        // Accumulated over both callbacks, so a single effect still found fails the test.
        foundAtCallback = foundAtCallback || QNEFFECTMANAGER::GetEffect(finished);
        QNEFFECTMANAGER::StopEffect(finished);  // stale by now: nothing
    };
    for (int i = 0; i < 6; ++i) frame();
    const std::string ea = std::to_string(a), eb = std::to_string(b);
    // The first effect gets both its event and its finish before the second gets either.
    EXPECT_EQ(script.Take(), "OnFrameEventEffect(" + ea + ",pop) OnFinishEffect(" + ea +
                                 ") OnFrameEventEffect(" + eb + ",pop) OnFinishEffect(" + eb + ")");
    // At the first callback only the other effect is left, at the second none. Removing both after
    // the callbacks would give 2 and 2.
    EXPECT_EQ(countAtCallback, (std::vector<unsigned>{1, 0}));
    EXPECT_FALSE(foundAtCallback);
    EXPECT_TRUE(QNSCENEMANAGER::GetObjectLayerNode()->getChildren().empty());
    EXPECT_TRUE(QNSCENEMANAGER::GetGUILayerNode()->getChildren().empty());
}

TEST_F(EffectTest, EffectsThatLeftEverySceneEndInTimeOrGo) {
    // A one-shot action plays on to its frame event and "OnFinishEffect";
    // a loop, which would never end, goes without a callback.
    struct Case {
        const char* how;
        // A plain function pointer takes only lambdas without captures, so each looks up the
        // current scene when called; the second case thus empties the layer of the scene the first
        // one put in.
        void (*strand)();
    } cases[] = {
        {"scene replaced", [] { QNSCENEMANAGER::ReplaceScene(0, 0); }},
        {"layer emptied", [] { QNSCENEMANAGER::GetObjectLayerNode()->removeAllChildren(true); }},
    };
    for (const Case& c : cases) {
        const uint32_t burst = QNEFFECTMANAGER::PlayEffect(0, 0, "spark", "burst", 0);
        const uint32_t clipped = QNEFFECTMANAGER::PlayClippingEffect(0, 0, 10, 10, "spark", "burst", 0);
        const uint32_t loop = QNEFFECTMANAGER::PlayEffect(0, 0, "spark", "glow", 0);
        const uint32_t clippedLoop = QNEFFECTMANAGER::PlayClippingEffect(0, 0, 10, 10, "spark", "glow", 0);
        c.strand();
        frame();
        // Four effects were played; the two one-shots remain.
        EXPECT_EQ(QNEFFECTMANAGER::GetAliveEffectCount(), 2u) << c.how << ": the loops went at once";
        for (int i = 0; i < 5; ++i) frame();
        const std::string a = std::to_string(burst), b = std::to_string(clipped);
        EXPECT_EQ(script.Take(), "OnFrameEventEffect(" + a + ",pop) OnFinishEffect(" + a +
                                     ") OnFrameEventEffect(" + b + ",pop) OnFinishEffect(" + b + ")")
            << c.how;
        EXPECT_EQ(QNEFFECTMANAGER::GetAliveEffectCount(), 0u) << c.how;
        for (uint32_t id : {loop, clippedLoop}) {
            // The 50 must not be stored anywhere, so the read below still gives 0.
            QNEFFECTMANAGER::SetEffectPositionX(id, 50);  // stale: nothing
            EXPECT_EQ(QNEFFECTMANAGER::GetEffectPositionX(id), 0) << c.how << ", effect " << id;
        }
    }
}

TEST_F(EffectTest, AnEffectOfACoveredSceneWaitsForItsScene) {
    const uint32_t burst = QNEFFECTMANAGER::PlayEffect(0, 0, "spark", "burst", 0);
    const uint32_t loop = QNEFFECTMANAGER::PlayEffect(0, 0, "spark", "glow", 0);
    QNSCENEMANAGER::PushScene();
    // The same six frames finish a burst in a running scene, so silence here means it is held
    // back.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(script.Take(), "");
    EXPECT_EQ(QNEFFECTMANAGER::GetAliveEffectCount(), 2u);
    QNSCENEMANAGER::PopScene();
    for (int i = 0; i < 6; ++i) frame();
    const std::string a = std::to_string(burst);
    EXPECT_EQ(script.Take(), "OnFrameEventEffect(" + a + ",pop) OnFinishEffect(" + a + ")");
    EXPECT_NE(QNEFFECTMANAGER::GetEffect(loop), nullptr) << "a loop in the running scene stays";
}

}  // namespace

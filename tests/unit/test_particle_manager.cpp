// QNPARTICLESYSTEM in a running scene: the bookkeeping clock, the numbering
// of IDs, effects on GUI windows, effects whose node has gone, and the
// colour and alpha setters.
#include <gtest/gtest.h>

#include <string>

#include "fixture_files.h"
#include "gameplay/particle/ParticleManager.h"
#include "gui_fixture.h"

namespace {

// Writes a plist fixture and returns what writeFixture gives back, which the tests pass on as the
// file to play. Both times go through std::to_string, so they carry six decimals. The start colour
// is opaque red with an alpha variance of 0.5, so the setter test can see a channel being kept or
// cleared.
std::string emitter(const char* name, float duration, float life) {
    return writeFixture(name,
                        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                        "<key>maxParticles</key><integer>10</integer>"
                        "<key>emissionRate</key><real>100</real>"
                        "<key>duration</key><real>" +
                            std::to_string(duration) +
                            "</real>"
                            "<key>particleLifespan</key><real>" +
                            std::to_string(life) +
                            "</real>"
                            "<key>startColorRed</key><real>1</real>"
                            "<key>startColorGreen</key><real>0</real>"
                            "<key>startColorBlue</key><real>0</real>"
                            "<key>startColorAlpha</key><real>1</real>"
                            "<key>startColorVarianceAlpha</key><real>0.5</real>"
                            "</dict></plist>");
}

class ParticleManagerTest : public GUITest {
  protected:
    void SetUp() override {
        GUITest::SetUp();
        twoSeconds = emitter("two.plist", 2, 0.5f);
        endless = emitter("endless.plist", -1, 0.5f);
        // With a duration of 0 the clock's entry is due in the first Update, while the -1 above is
        // kept as -1000 ms and never falls due.
        instant = emitter("instant.plist", 0, 0.05f);
        brief = emitter("brief.plist", 0.05f, 0.05f);
    }
    void TearDown() override {
        // Stops the effects before the base fixture is taken down. The entries and the numbering
        // are static, so without this they would carry over into the next test.
        QNPARTICLESYSTEM::StopAllParticle();
        GUITest::TearDown();
    }
    uint32_t play(const std::string& file) { return QNPARTICLESYSTEM::PlayParticle(100, 100, file, 0); }
    platform::Node* objects() { return QNSCENEMANAGER::GetObjectLayerNode(); }

    std::string twoSeconds, endless, instant, brief;
};

TEST_F(ParticleManagerTest, TheBookkeepingClockDropsFiniteEffectsOnly) {
    const uint32_t two = play(twoSeconds);
    const uint32_t forever = play(endless);
    const uint32_t zero = play(instant);
    // The entry took its 2 s when the effect was played, so lengthening the emitter afterwards
    // must not move the time at which it is dropped.
    QNPARTICLESYSTEM::GetParticle(two)->setDuration(10);  // the clock keeps 2 s
    EXPECT_EQ(QNPARTICLESYSTEM::g_particleInfoMap.Find(two)->durationMs, 2000);
    EXPECT_EQ(QNPARTICLESYSTEM::g_particleInfoMap.Find(forever)->durationMs, -1000);
    // Frames add up from row to row, 16 ms each. Frame 1 drops the instant effect and leaves 2.
    // Frame 124 stands at 1984 ms, short of 2000, so both stay; frame 125 reaches 2000 exactly and
    // drops the finite one. Another 500 frames, 8 s, leave the endless one in place.
    struct Step {
        int frames;
        unsigned alive;
    } steps[] = {{1, 2}, {123, 2}, {1, 1}, {500, 1}};
    int frame = 0;
    for (const Step& st : steps) {
        for (int i = 0; i < st.frames; ++i) QNPARTICLESYSTEM::Update(16);
        frame += st.frames;
        EXPECT_EQ(QNPARTICLESYSTEM::GetAliveParticleCount(), st.alive) << "after frame " << frame;
    }
    EXPECT_EQ(QNPARTICLESYSTEM::GetParticle(zero), nullptr);
    EXPECT_EQ(QNPARTICLESYSTEM::GetParticle(two), nullptr) << "dropped in the 125th pass";
    EXPECT_NE(QNPARTICLESYSTEM::GetParticle(forever), nullptr);
}

TEST_F(ParticleManagerTest, IdsStartAtOneAgainAfterStopAllAndFailedPlaysUseNone) {
    QNPARTICLESYSTEM::StopAllParticle();
    EXPECT_EQ(play(endless), 1u);
    // This play and the next fail, return 0 and take no number, which is why the following good
    // play gets 2 and not 4.
    EXPECT_EQ(QNPARTICLESYSTEM::PlayParticleOnGUI(0, 0, endless, 4242), 0u) << "no such window";
    EXPECT_EQ(play("missing.plist"), 0u);
    EXPECT_EQ(play(endless), 2u);
    QNPARTICLESYSTEM::StopParticle(1);
    EXPECT_EQ(play(endless), 3u) << "a single stop lowers nothing";
    QNPARTICLESYSTEM::StopAllParticle();
    EXPECT_EQ(QNPARTICLESYSTEM::GetAliveParticleCount(), 0u);
    EXPECT_EQ(play(endless), 1u);
    EXPECT_EQ(objects()->childCount(), 1u) << "stopped effects left the layer";
}

TEST_F(ParticleManagerTest, EffectsWhoseNodeHasGoneAreLeftAlone) {
    const uint32_t window = Add(0, 0, 300, 300, 100, 100);
    const uint32_t onWindow = QNPARTICLESYSTEM::PlayParticleOnGUI(5, 6, endless, window);
    ASSERT_NE(onWindow, 0u);
    platform::ParticleSystem* s = QNPARTICLESYSTEM::GetParticle(onWindow);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), Get(window)->GetNode());
    EXPECT_EQ(s->getPosition(), platform::Vec2(5, 6));
    EXPECT_EQ(s->getLocalZOrder(), 0);

    const uint32_t inLayer = play(endless);
    // Emits for 0.05 s with particles that live 0.05 s, so the 20 steps of 0.01 s below, 0.2 s in
    // all, are enough for it to finish and leave the layer.
    const uint32_t finishing = play(brief);
    ASSERT_NE(QNPARTICLESYSTEM::GetParticle(finishing), nullptr);
    EXPECT_TRUE(QNPARTICLESYSTEM::GetParticle(finishing)->isAutoRemoveOnFinish());
    EXPECT_FALSE(QNPARTICLESYSTEM::GetParticle(inLayer)->isAutoRemoveOnFinish());

    // The window goes, the layer is emptied (as by a restart), and the brief
    // effect takes itself away once its particles have died.
    for (int i = 0; i < 20; ++i) platform::Director::instance().mainLoop(0.01f);
    QNGUIMANAGER::RemoveGUI(window);
    objects()->removeAllChildren();
    for (uint32_t id : {onWindow, inLayer, finishing}) {
        EXPECT_EQ(QNPARTICLESYSTEM::GetParticle(id), nullptr) << id;
        QNPARTICLESYSTEM::SetParticleStartColor(id, 1, 2, 3, 4, 5, 6);  // nothing to touch
    }
    // mainLoop has not moved the bookkeeping clock: even the brief effect's 50 ms entry is still
    // counted after 200 ms. A stop must also work on an entry whose node is gone.
    EXPECT_EQ(QNPARTICLESYSTEM::GetAliveParticleCount(), 3u) << "entries stay until their clock or a stop";
    QNPARTICLESYSTEM::StopParticle(onWindow);
    EXPECT_EQ(QNPARTICLESYSTEM::GetAliveParticleCount(), 2u);
    QNPARTICLESYSTEM::StopAllParticle();
    EXPECT_EQ(QNPARTICLESYSTEM::GetAliveParticleCount(), 0u);
}

TEST_F(ParticleManagerTest, ColourAndAlphaSettersKeepTheOtherChannels) {
    const uint32_t id = play(endless);
    platform::ParticleSystem* s = QNPARTICLESYSTEM::GetParticle(id);
    ASSERT_NE(s, nullptr);
    using C = platform::Color4F;
    auto expectColor = [](const C& got, const C& want, const char* what) {
        EXPECT_FLOAT_EQ(got.r, want.r) << what;
        EXPECT_FLOAT_EQ(got.g, want.g) << what;
        EXPECT_FLOAT_EQ(got.b, want.b) << what;
        EXPECT_FLOAT_EQ(got.a, want.a) << what;
    };
    QNPARTICLESYSTEM::SetParticleStartAlpha(id, 128, 0);
    expectColor(s->getStartColor(), C(1, 0, 0, 128 / 255.0f), "start alpha: red kept");
    expectColor(s->getStartColorVar(), C(0, 0, 0, 0), "start alpha variance");
    // The arguments are red, green and blue, then their variances, and are divided by 255: 510
    // becomes 2 and 51 becomes 0.2. The expected alpha of 128 / 255 is left from the call before.
    QNPARTICLESYSTEM::SetParticleStartColor(id, 0, 255, 510, 51, 0, 0);
    expectColor(s->getStartColor(), C(0, 1, 2, 128 / 255.0f), "start colour: alpha kept, not clamped");
    expectColor(s->getStartColorVar(), C(0.2f, 0, 0, 0), "start colour variance: its alpha kept");

    // The fixture names no end colour, so the alpha to be kept is read from the emitter.
    const C endBefore = s->getEndColor();
    QNPARTICLESYSTEM::SetParticleEndColor(id, 255, 0, 0, 0, 0, 255);
    expectColor(s->getEndColor(), C(1, 0, 0, endBefore.a), "end colour: alpha kept");
    // The blue variance of 1 expected below comes from the 255 given to the end colour setter; the
    // alpha variance of 1 is this call's own 255.
    QNPARTICLESYSTEM::SetParticleEndAlpha(id, 0, 255);
    expectColor(s->getEndColor(), C(1, 0, 0, 0), "end alpha: colour kept");
    expectColor(s->getEndColorVar(), C(0, 0, 1, 1), "end alpha variance: colour variance kept");
    expectColor(s->getStartColor(), C(0, 1, 2, 128 / 255.0f), "the end setters leave the start alone");
}

}  // namespace

// The director's scene stack when several changes are asked for within one
// frame: every pair and triple of push, pop and replace, from a stack of one
// scene and of two, checked after the next frame against a plain model of
// the stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "counting_scene.h"
#include "platform/director/Director.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

// Short runs of stack operations are applied both to the Director singleton and to a plain vector
// whose back is the top scene, and the two are compared. Each run resets the director, lets the
// starting stack settle, applies its operations without a frame between them, then runs two
// frames. After that every scene made in the run is judged by where it ended up: on top, covered,
// or gone. The test keeps one reference to each scene, so a count of 1 means everyone else has let
// go. A second test covers a director that has already ended.
enum class Op { Push, Pop, Replace };

// Builds the label for failure messages, such as "stack of 2: pop push".
std::string describe(int startDepth, const std::vector<Op>& ops) {
    std::string s = "stack of " + std::to_string(startDepth) + ":";
    for (Op op : ops) s += op == Op::Push ? " push" : op == Op::Pop ? " pop" : " replace";
    return s;
}

// Each of the 9 pairs is followed by its 3 extensions, giving 9 + 27 = 36 sequences, or 72 runs
// over both depths.
std::vector<std::vector<Op>> sequences() {
    const Op all[] = {Op::Push, Op::Pop, Op::Replace};
    std::vector<std::vector<Op>> out;
    for (Op a : all)
        for (Op b : all) {
            out.push_back({a, b});
            for (Op c : all) out.push_back({a, b, c});
        }
    return out;
}

class SceneStackTest : public ::testing::Test {
  protected:
    // The director is shared by the whole process, so it is reset on both sides of a test to keep
    // state from leaking either way.
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

TEST_F(SceneStackTest, ChangesWithinOneFrameSettleAtTheNextFrame) {
    Director& d = Director::instance();
    for (int depth : {1, 2}) {
        for (const auto& ops : sequences()) {
            const std::string what = describe(depth, ops);
            // SetUp runs once for the whole test, so each sequence needs its own reset.
            d.reset();
            // These references keep the raw pointers in model valid after the director drops a
            // scene. The index of a scene here also selects its entry in refused and
            // updatesBefore.
            std::vector<RefPtr<CountingScene>> scenes;
            std::vector<bool> refused;
            auto fresh = [&](bool scheduled) {
                scenes.push_back(make<CountingScene>());
                refused.push_back(!scheduled);
                if (scheduled) scenes.back()->scheduleUpdate();
                return scenes.back().get();
            };

            d.runWithScene(fresh(true));
            // Scene changes take effect in a frame, so each starting scene gets one of its own. At
            // depth 2 the first scene is therefore entered, then exited when covered.
            d.mainLoop(0.016f);
            if (depth == 2) {
                d.pushScene(fresh(true));
                d.mainLoop(0.016f);
            }
            std::vector<CountingScene*> model;
            for (auto& s : scenes) model.push_back(s.get());
            bool ended = false;
            CountingScene* wasRunning = model.back();
            // A starting scene already has its setup enter counted, so the later check compares
            // against this value.
            const int runningEnters = wasRunning->enters;

            for (Op op : ops) {
                // A director that has ended refuses further scenes; those are
                // offered unscheduled, so nothing but the test holds them.
                switch (op) {
                    case Op::Push: {
                        CountingScene* s = fresh(!ended);
                        d.pushScene(s);
                        if (!ended) model.push_back(s);
                        break;
                    }
                    case Op::Replace: {
                        CountingScene* s = fresh(!ended);
                        d.replaceScene(s);
                        if (!ended) model.back() = s;
                        break;
                    }
                    case Op::Pop:
                        d.popScene();
                        if (!ended) model.pop_back();
                        // From depth 1, pop then push ends at the pop: the push is refused and
                        // model stays empty. While ended is false, model has at least one scene,
                        // so back() and pop_back() are valid.
                        ended = ended || model.empty();
                        break;
                }
                // The ended flag must change with the pop itself, though the running scene stays
                // until the next frame.
                EXPECT_EQ(d.isEnded(), ended) << what;
            }
            EXPECT_EQ(d.getRunningScene(), wasRunning) << what << ": nothing changes before the next frame";

            // Taken after the operations, so it has an entry for scenes they created too, and only
            // the two frames below are counted.
            std::vector<int> updatesBefore;
            for (auto& s : scenes) updatesBefore.push_back(s->updates);
            d.mainLoop(0.016f);
            d.mainLoop(0.016f);  // a second frame must not repeat any exit or clean-up

            EXPECT_EQ(d.isEnded(), ended) << what;
            EXPECT_EQ(d.sceneStackSize(), model.size()) << what;
            Scene* top = model.empty() ? nullptr : model.back();
            EXPECT_EQ(d.topScene(), top) << what;
            EXPECT_EQ(d.getRunningScene(), top) << what;
            // Push then pop, for example, comes back to the starting scene, which must not notice.
            if (top == wasRunning)
                EXPECT_EQ(wasRunning->enters, runningEnters)
                    << what << ": the scene that kept running is not entered again";

            for (size_t i = 0; i < scenes.size(); ++i) {
                CountingScene* s = scenes[i].get();
                const std::string who = what + ", scene " + std::to_string(i);
                const bool onStack = std::find(model.begin(), model.end(), s) != model.end();
                const int ran = s->updates - updatesBefore[i];
                // The top scene is also on the stack, so it has to be tested for first.
                if (s == top) {
                    EXPECT_TRUE(s->isRunning()) << who;
                    EXPECT_EQ(s->enters, s->exits + 1) << who;
                    EXPECT_EQ(s->cleanups, 0) << who;
                    EXPECT_EQ(ran, 2) << who << ": the running scene gets its update";
                } else if (onStack) {
                    EXPECT_FALSE(s->isRunning()) << who;
                    EXPECT_EQ(s->enters, s->exits) << who << ": a covered scene is exited";
                    EXPECT_EQ(s->cleanups, 0) << who << ": a covered scene keeps its schedules";
                    EXPECT_TRUE(d.scheduler().isScheduled("", s)) << who;
                    EXPECT_EQ(ran, 0) << who;
                } else {
                    EXPECT_FALSE(s->isRunning()) << who;
                    EXPECT_EQ(s->enters, s->exits) << who << ": a departed scene that ran is exited";
                    // A starting scene was entered once during setup; a scene that came and went
                    // between frames was not entered at all.
                    EXPECT_LE(s->enters, 1) << who;
                    EXPECT_EQ(ran, 0) << who;
                    EXPECT_FALSE(d.scheduler().isScheduled("", s)) << who;
                    EXPECT_EQ(scenes[i]->refCount(), 1) << who << ": only the test still holds it";
                    // Refused scenes were never the director's to clean up.
                    EXPECT_EQ(s->cleanups, refused[i] ? 0 : 1) << who << ": cleaned up exactly once";
                }
            }
            // A scene pushed and removed again within the frame never runs.
            for (size_t i = static_cast<size_t>(depth); i < scenes.size(); ++i)
                if (scenes[i].get() != top && scenes[i]->enters != 0)
                    ADD_FAILURE() << what << ", scene " << i
                                  << " was entered although it never reached the top";
        }
    }
}

TEST_F(SceneStackTest, AnEndedDirectorStaysEnded) {
    Director& d = Director::instance();
    RefPtr<CountingScene> only = make<CountingScene>(), late = make<CountingScene>();
    d.runWithScene(only.get());
    d.mainLoop(0.016f);
    d.popScene();
    EXPECT_TRUE(d.isEnded());
    // This frame carries out the pop, so the exit and clean-up of the last scene are done before
    // another is offered.
    d.mainLoop(0.016f);
    // All three ways of handing over a scene are tried, and none may enter it, put it on the stack
    // or keep a reference to it.
    d.runWithScene(late.get());
    d.pushScene(late.get());
    d.replaceScene(late.get());
    d.mainLoop(0.016f);
    EXPECT_TRUE(d.isEnded());
    EXPECT_EQ(d.getRunningScene(), nullptr);
    EXPECT_EQ(d.sceneStackSize(), 0u);
    EXPECT_EQ(only->exits, 1);
    EXPECT_EQ(only->cleanups, 1);
    EXPECT_EQ(late->enters, 0);
    EXPECT_EQ(only->refCount(), 1);
    EXPECT_EQ(late->refCount(), 1);
}

}  // namespace

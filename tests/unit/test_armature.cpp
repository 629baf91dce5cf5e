// Armatures: loading both file forms, playback and its events, bones and
// their displays, bad files, and what a posed armature draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixture_files.h"
#include "platform/armature/Armature.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteFrame.h"

using namespace platform;

namespace {

// Plays armatures made from small JSON documents and compares their events, poses, displays and
// drawn pixels with worked values. A document goes into the shared data manager under a name,
// Armature::create builds an armature from that name, and passes of the director's main loop
// advance it. Director and manager outlive a test, so the fixture resets both before and after.
// This constant is the length of one movement frame: n updates of it move an armature n frames at
// normal speed.
constexpr float kFrame = 1.0f / 60.0f;

// Two bones and movements made to show event timing: events on the first
// frame, two on one frame, and one on the last frame.
const char* const kTimingDoc = R"({
  "name": "timing",
  "bones": [{ "name": "root" }, { "name": "arm", "parent": "root", "x": 10 }],
  "movements": [
    { "name": "once", "duration": 9, "events": [
        { "frame": 0, "name": "first" }, { "frame": 3, "name": "b" },
        { "frame": 3, "name": "c", "bone": "arm" }, { "frame": 9, "name": "last" } ] },
    { "name": "loop", "duration": 10, "loop": true, "events": [{ "frame": 0, "name": "top" }] },
    { "name": "half-second", "duration": 30 },
    { "name": "one", "duration": 1 }
  ]
})";

// Reads a whole file from the source tree.
std::string sourceFile(const std::string& relative) {
    // The path climbs one level from the test directory. Binary mode keeps the compact file's
    // bytes unchanged, and a file that can't be opened gives an empty string, which the character
    // test checks for its two documents.
    std::ifstream in(std::string(QN_TEST_SOURCE_DIR) + "/../" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The debug log lines written while `f` runs.
template <typename F>
std::vector<std::string> logLines(F f) {
    const std::string path = (fixtureDir() / "armature-log.txt").string();
    // A log left by an earlier call is deleted first, so the lines counted are those of f alone.
    std::remove(path.c_str());
    EXPECT_TRUE(setLogFile(path));
    f();
    setLogFile("");
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Records every event an armature delivers, as text, in order.
struct Recorder {
    std::vector<std::string> events;

    // Both callbacks hold this, so a recorder must keep its address for as long as the armature
    // can report. That is why the character test sizes its vector of recorders before attaching
    // any.
    void attach(Armature* a) {
        a->getAnimation()->setFrameEventCallFunc(
            [this](Bone* bone, const std::string& name, int keyed, int now) {
                // The text reads as event, bone, keyed frame and frame reached: "frame c arm 3@9"
                // is event c on bone arm, keyed at frame 3 and delivered when the update had
                // reached frame 9.
                events.push_back("frame " + name + " " + bone->getName() + " " + std::to_string(keyed) + "@" +
                                 std::to_string(now));
            });
        a->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                const char* kind = type == MovementEventType::Start      ? "start"
                                   : type == MovementEventType::Complete ? "complete"
                                                                         : "loop";
                events.push_back(std::string(kind) + " " + movement);
            });
    }
    // Hands over the events and leaves the list empty, so each check covers just what came since
    // the one before.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

// Gives each test a running scene, an empty data manager and a time scale of 1. The clearing
// matters because several tests load documents under the same name, such as "timing".
class ArmatureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtureDir();
        Director::instance().reset();
        Director::instance().scheduler().setTimeScale(1);
        ArmatureDataManager::instance().removeAll();
        scene_ = make<Scene>();
        Director::instance().runWithScene(scene_);
        Director::instance().mainLoop(0);  // the scene is entered
    }
    void TearDown() override {
        Director::instance().reset();
        Director::instance().scheduler().setTimeScale(1);
        ArmatureDataManager::instance().removeAll();
    }

    // A running armature of the document.
    RefPtr<Armature> armature(const char* doc, const std::string& name) {
        // The name must be the one the document declares, since create looks it up by that; the
        // file name counts only when the document has no name.
        EXPECT_TRUE(ArmatureDataManager::instance().addArmatureFileData(doc, name + ".csb"));
        RefPtr<Armature> a = Armature::create(name);
        scene_->addChild(a);
        return a;
    }
    // Runs n updates of dt each. One long update is not the same as many short ones: frames(1, 20
    // * kFrame) passes twenty movement frames in a single step.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Director::instance().mainLoop(dt);
    }

    RefPtr<Scene> scene_;
};

TEST_F(ArmatureTest, RawDurationAndProgressFollowTheTimeline) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    ArmatureAnimation* anim = a->getAnimation();
    EXPECT_EQ(anim->getRawDuration(), 0) << "nothing played yet";
    EXPECT_EQ(anim->getCurrentPercent(), 0);
    EXPECT_EQ(anim->getCurrentMovementID(), "");

    // The percentage is the current frame over the duration. A movement that ends stays at 1, as
    // after 45 steps of 30, while a loop wraps: 13 steps of 10 leave frame 3, so 0.3.
    struct Row {
        const char* movement;
        int duration;
        int steps;
        float percent;
    } rows[] = {{"half-second", 30, 15, 0.5f},
                {"half-second", 30, 45, 1.0f},
                {"one", 1, 1, 1.0f},
                {"loop", 10, 13, 0.3f},
                {"once", 9, 3, 1.0f / 3}};
    // All rows use one animation, so each play also has to replace the movement and the progress
    // of the row before it.
    for (const Row& r : rows) {
        anim->play(r.movement);
        EXPECT_EQ(anim->getRawDuration(), r.duration) << r.movement;
        EXPECT_EQ(anim->getCurrentMovementID(), r.movement);
        frames(r.steps);
        EXPECT_NEAR(anim->getCurrentPercent(), r.percent, 1e-4) << r.movement << " after " << r.steps;
    }
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->getRawDuration(), 9) << "a stopped movement is still the current one";
}

TEST_F(ArmatureTest, ALoopReportsEachPassAndNeverCompletes) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    Recorder rec;
    rec.attach(a.get());
    a->getAnimation()->play("loop");
    // The first update reaches frame 1 and delivers the event keyed at 0 late, as 0@1. Updates 10
    // and 20 wrap to frame 0 exactly, so each gives 0@0 and then the loop report; the last five
    // updates add nothing.
    frames(25);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"frame top root 0@1", "start loop", "frame top root 0@0",
                                                    "loop loop", "frame top root 0@0", "loop loop"}));
    EXPECT_TRUE(a->getAnimation()->isPlaying());

    // The last argument overrides the document's loop setting, so the movement ends at frame 10
    // with a complete report in place of a loop one.
    a->getAnimation()->play("loop", -1, 0);  // played once on request
    frames(12);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"frame top root 0@1", "start loop", "complete loop"}));
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    EXPECT_TRUE(a->getAnimation()->isComplete());
    frames(20);
    EXPECT_TRUE(rec.take().empty()) << "a completed movement stays quiet";
}

TEST_F(ArmatureTest, FrameEventsComeInOrderAndBeforeMovementEvents) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    Recorder rec;
    rec.attach(a.get());

    // Frame by frame: two events on frame 3 in file order, the last frame's
    // event with the update that completes the movement, before Complete.
    a->getAnimation()->play("once");
    // Entry i holds what update i + 1 delivered: entry 2 belongs to frame 3, entry 8 to the last
    // frame, 9, and entry 9 to the update after the end.
    std::vector<std::vector<std::string>> perUpdate;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        perUpdate.push_back(rec.take());
    }
    EXPECT_EQ(perUpdate[0], (std::vector<std::string>{"frame first root 0@1", "start once"}));
    EXPECT_TRUE(perUpdate[1].empty());
    EXPECT_EQ(perUpdate[2], (std::vector<std::string>{"frame b root 3@3", "frame c arm 3@3"}));
    EXPECT_EQ(perUpdate[8], (std::vector<std::string>{"frame last root 9@9", "complete once"}));
    EXPECT_TRUE(perUpdate[9].empty());

    // One long update passes everything: still every frame event first.
    a->getAnimation()->play("once");
    // The frame reached is held at the movement's last one, so the events read @9 although the
    // update was 20 frames long.
    frames(1, 20 * kFrame);
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"frame first root 0@9", "frame b root 3@9", "frame c arm 3@9",
                                        "frame last root 9@9", "start once", "complete once"}));
}

TEST_F(ArmatureTest, GotoAndPlayJumpsAndPlaysOn) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    Recorder rec;
    rec.attach(a.get());
    ArmatureAnimation* anim = a->getAnimation();
    anim->play("once");
    // Jumping ahead leaves out the event keyed at frame 0. The start report has not gone out yet,
    // so it still comes with the next update.
    anim->gotoAndPlay(3);
    EXPECT_NEAR(anim->getCurrentPercent(), 3.0f / 9, 1e-5);
    frames(1);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"frame b root 3@4", "frame c arm 3@4", "start once"}))
        << "the events on the frame jumped to come with the next update";

    // The movement stands at frame 4, so ten more updates carry it past frame 9. What they report
    // is thrown away; the check that follows is about leaving the completed state.
    frames(10);
    rec.take();
    ASSERT_TRUE(anim->isComplete());
    anim->gotoAndPlay(8);  // out of completion
    EXPECT_TRUE(anim->isPlaying());
    frames(1);
    // There is no second start report: a jump continues the same movement, where play would begin
    // a new one.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"frame last root 9@9", "complete once"}));

    anim->gotoAndPlay(500);
    EXPECT_EQ(anim->getCurrentPercent(), 1.0f) << "clamped to the last frame";
    anim->gotoAndPlay(-4);
    EXPECT_EQ(anim->getCurrentPercent(), 0.0f);
}

TEST_F(ArmatureTest, PauseSpeedAndTheDirectorsClockApply) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    ArmatureAnimation* anim = a->getAnimation();
    Director& d = Director::instance();
    // Each step builds on the ones before it, and frameAfter is the total so far. Three frames at
    // double speed lead from 6 to 12, and four at half the time scale from 12 to 14.
    struct Step {
        const char* what;
        std::function<void()> change;
        int frames;
        float frameAfter;
    } steps[] = {
        {"plays", [&] { anim->play("half-second"); }, 4, 4},
        {"paused", [&] { anim->pause(); }, 5, 4},
        {"resumed", [&] { anim->resume(); }, 2, 6},
        {"double speed", [&] { anim->setSpeedScale(2); }, 3, 12},
        {"negative speed counts as 0", [&] { anim->setSpeedScale(-1); }, 3, 12},
        {"director time scale", [&] { anim->setSpeedScale(1), d.scheduler().setTimeScale(0.5f); }, 4, 14},
        {"director paused", [&] { d.scheduler().setTimeScale(1), d.pause(); }, 4, 14},
        {"director resumed", [&] { d.resume(); }, 1, 15},
    };
    for (const Step& s : steps) {
        s.change();
        frames(s.frames);
        EXPECT_NEAR(anim->getCurrentFrame(), s.frameAfter, 1e-3) << s.what;
    }
    // The scale is still the 1 set in the time-scale step, since the director's clock is kept
    // apart from it.
    EXPECT_EQ(anim->getSpeedScale(), 1.0f);
    anim->pause();
    EXPECT_FALSE(anim->isPlaying());
    anim->stop();
    anim->resume();
    EXPECT_FALSE(anim->isPlaying()) << "resume undoes a pause, not a stop";

    // Off the stage nothing advances.
    anim->play("half-second");
    // The play just above went back to frame 0. Five updates without a parent in the scene leave
    // it there.
    a->removeFromParent();
    frames(5);
    EXPECT_EQ(anim->getCurrentFrame(), 0.0f);
}

// The owner removes the armature, unhooks it and drops its last reference
// from inside a callback; the update carries on safely (run under ASan).
TEST_F(ArmatureTest, ACallbackMayDestroyItsOwner) {
    struct Owner {
        RefPtr<Armature> armature;
        std::vector<std::string> seen;
        void destroy() {
            // The callbacks point at this owner, so they are unhooked before the armature is let
            // go. One of them is running at this moment, which is the situation under test.
            armature->getAnimation()->setMovementEventCallFunc(nullptr);
            armature->getAnimation()->setFrameEventCallFunc(nullptr);
            armature->removeFromParent();
            armature = nullptr;
        }
    };
    ArmatureDataManager::instance().addArmatureFileData(kTimingDoc, "timing.csb");
    struct Case {
        const char* when;
        std::vector<std::string> seen;
    } cases[] = {{"frame first", {"frame first"}},
                 {"frame b", {"frame first", "start once", "frame b"}},
                 {"start once", {"frame first", "start once"}},
                 {"complete once",
                  {"frame first", "start once", "frame b", "frame c", "frame last", "complete once"}}};
    for (const Case& c : cases) {
        // Holding the owner by pointer gives it a fixed address for the callbacks. It lives to the
        // end of the loop body, so the checks can read it after the armature is gone.
        auto owner = std::make_unique<Owner>();
        owner->armature = Armature::create("timing");
        scene_->addChild(owner->armature);
        Owner* o = owner.get();
        // The event to act on is copied into the callback as a string, and the event is recorded
        // before destroy is called, so the final entry is the one that caused it.
        auto onEvent = [o, when = std::string(c.when)](const std::string& what) {
            o->seen.push_back(what);
            if (what == when) o->destroy();
        };
        ArmatureAnimation* anim = o->armature->getAnimation();
        anim->setFrameEventCallFunc(
            [onEvent](Bone*, const std::string& name, int, int) { onEvent("frame " + name); });
        anim->setMovementEventCallFunc([onEvent](Armature*, MovementEventType t, const std::string& m) {
            // The movement "once" does not loop, so what is not a start here is its completion.
            onEvent((t == MovementEventType::Start ? "start " : "complete ") + m);
        });
        anim->play("once");
        // The first update stops at frame 2, which delivers "first" and the start. The second
        // passes frames 3 to 9 and delivers the rest in one go, so the owner can vanish with
        // events still pending. Two more updates show that nothing follows.
        frames(1, 2 * kFrame);  // up to frame 2
        frames(1, 10 * kFrame);
        frames(2);
        EXPECT_EQ(o->seen, c.seen) << c.when;
        EXPECT_FALSE(o->armature) << c.when;
        EXPECT_EQ(scene_->childCount(), 0u) << c.when;
    }
}

TEST_F(ArmatureTest, PlayingFromACallbackDropsTheStaleEvents) {
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    std::vector<std::string> seen;
    ArmatureAnimation* anim = a->getAnimation();
    anim->setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
        seen.push_back(name);
        // Starting another movement here discards what is left of this update: event c, the last
        // frame's event and both movement reports of "once".
        if (name == "b") anim->play("loop");
    });
    // Only the movement's name is kept, so the final "loop" in the list is the start report of
    // that movement, not the end of a pass.
    anim->setMovementEventCallFunc(
        [&](Armature*, MovementEventType, const std::string& m) { seen.push_back(m); });
    anim->play("once");
    frames(1, 20 * kFrame);  // passes the whole of "once", but "b" plays "loop"
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "b"}));
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "b", "top", "loop"}));
}

// Each bad file writes one log line and leaves nothing to play.
TEST_F(ArmatureTest, BadFilesLogOneLineAndGiveAnEmptyArmature) {
    const std::string good = kTimingDoc;
    std::string deep;
    // Each byte 0x81 opens a CBOR array of one element, so the text is 100000 levels deep, far
    // past the limit of 64 that the expected message names. A reader that recursed without a limit
    // could run out of stack on it.
    for (int i = 0; i < 100000; ++i) deep += '\x81';  // arrays in arrays
    // Encoding the good document gives a valid compact form; the cut-cbor row keeps half of its
    // bytes, just as cut-json does with the text.
    const std::vector<uint8_t> cbor = nlohmann::json::to_cbor(nlohmann::json::parse(good));
    // Each row gives the file to write and a part of the log line it must cause. The documents are
    // kept as small as possible, so that the fault named is the one found first.
    struct Row {
        const char* file;
        std::string bytes;  // "-" for no file at all
        const char* says;
    } rows[] = {
        {"missing.csb", "-", "cannot be read"},
        {"empty.csb", "", "the file is empty"},
        {"cut-json.csb", good.substr(0, good.size() / 2), "not valid JSON (it ends too early"},
        {"cut-cbor.csb", std::string(cbor.begin(), cbor.begin() + cbor.size() / 2), "truncated"},
        {"deep.csb", deep, "nested deeper than 64"},
        {"array.csb", "{\"bones\": [], \"x\": 1}", "'bones' must be a non-empty array"},
        {"not-object.csb", std::string("\x83\x01\x02\x03", 4), "the document is not an object"},
        {"type.csb", R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":"ten"}]})",
         "movement 'm': 'duration' must be a whole number"},
        {"fraction.csb", R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":2.5}]})",
         "'duration' must be a whole number"},
        {"parent.csb", R"({"bones":[{"name":"a","parent":"nobody"}]})", "bone 'a': unknown parent 'nobody'"},
        {"cycle.csb", R"({"bones":[{"name":"r"},{"name":"a","parent":"b"},{"name":"b","parent":"a"}]})",
         "the hierarchy has a cycle (a -> b -> a)"},
        {"twice.csb", R"({"bones":[{"name":"a"},{"name":"a"}]})", "bone 'a': the name is used twice"},
        {"bone.csb",
         R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":5,"bones":{"b":[{"frame":0}]}}]})",
         "key frames for unknown bone 'b'"},
        {"event.csb",
         R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":5,"events":[{"frame":1,"name":"e","bone":"z"}]}]})",
         "event 0: unknown bone 'z'"},
        {"order.csb",
         R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":5,"bones":{"a":[{"frame":3},{"frame":3}]}}]})",
         "key 1: frame 3 is not after the previous key's (3)"},
        {"past-end.csb",
         R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":5,"events":[{"frame":6,"name":"e"}]}]})",
         "'frame' is 6, outside 0 .. 5"},
        {"display.csb",
         R"({"bones":[{"name":"a","displays":[{"image":"x.png"}]}],"movements":[{"name":"m","duration":5,"bones":{"a":[{"frame":0,"display":1}]}}]})",
         "'display' is 1, outside -1 .. 0"},
        {"tween.csb",
         R"({"bones":[{"name":"a"}],"movements":[{"name":"m","duration":5,"bones":{"a":[{"frame":0,"tween":"bouncy"}]}}]})",
         "'tween' is 'bouncy'"},
        {"version.csb", R"({"version":2,"bones":[{"name":"a"}]})", "'version' is 2, outside 1 .. 1"},
    };
    for (const Row& r : rows) {
        if (r.bytes != "-") writeFixture(r.file, r.bytes);
        // Starting from true means the check below passes only if the load itself reported
        // failure.
        bool loaded = true;
        std::vector<std::string> lines =
            logLines([&] { loaded = ArmatureDataManager::instance().addArmatureFileInfo(r.file); });
        EXPECT_FALSE(loaded) << r.file;
        // The lines below read lines[0], so the test has to stop here when there is none.
        ASSERT_EQ(lines.size(), 1u) << r.file;
        // The line must name the file as well as the reason, since a reader of the log has nothing
        // else to find the file by.
        EXPECT_NE(lines[0].find(r.file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(r.says), std::string::npos) << r.file << ": " << lines[0];

        // The part before the dot is the name that a document without its own would be filed
        // under.
        const std::string name = std::string(r.file).substr(0, std::string(r.file).find('.'));
        EXPECT_FALSE(ArmatureDataManager::instance().hasArmatureData(name)) << r.file;
        RefPtr<Armature> a;
        // An unknown name still yields an armature, not null. It has no bones and no movements, so
        // callers can play and step it without a check.
        lines = logLines([&] { a = Armature::create(name); });
        EXPECT_EQ(lines.size(), 1u) << r.file << ": the unknown name is said once";
        ASSERT_TRUE(a) << r.file;
        scene_->addChild(a);
        lines = logLines([&] {
            a->getAnimation()->play("once");
            a->getAnimation()->gotoAndPlay(3);
            frames(2);
        });
        EXPECT_TRUE(lines.empty()) << r.file << ": an empty armature plays nothing, quietly";
        EXPECT_TRUE(a->getBones().empty());
        EXPECT_FALSE(a->getAnimation()->isPlaying());
        EXPECT_EQ(a->getAnimation()->getRawDuration(), 0);
        a->removeFromParent();
    }

    // A good file with a wrong movement name: one line per play, nothing changes.
    RefPtr<Armature> a = armature(kTimingDoc, "timing");
    a->getAnimation()->play("loop");
    // A failed play leaves the running movement current instead of stopping it.
    std::vector<std::string> lines = logLines([&] { a->getAnimation()->play("jump"); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no movement 'jump'"), std::string::npos) << lines[0];
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "loop");
}

TEST_F(ArmatureTest, NameComesFromTheDocumentElseTheFileAndPurgeKeepsLivingArmatures) {
    ArmatureDataManager& m = ArmatureDataManager::instance();
    // The name inside the document wins over the file name, so this file is found as "timing" and
    // not as "declared".
    ASSERT_TRUE(m.addArmatureFileInfo(writeFixture("declared.csb", kTimingDoc)));
    EXPECT_TRUE(m.hasArmatureData("timing"));
    EXPECT_FALSE(m.hasArmatureData("declared"));
    ASSERT_TRUE(
        m.addArmatureFileInfo(writeFixture("nameless.csb", "\xEF\xBB\xBF\n {\"bones\":[{\"name\":\"a\"}]}")))
        << "JSON after a byte-order mark and white space";
    EXPECT_TRUE(m.hasArmatureData("nameless"));

    RefPtr<Armature> a = Armature::create("timing");
    scene_->addChild(a);
    a->getAnimation()->play("half-second");
    // The purge empties the manager while the armature is playing. The 30 frames after it run the
    // movement to its end from the description the armature still holds.
    Director::instance().purgeCachedData();
    EXPECT_EQ(m.count(), 0u);
    frames(30);
    EXPECT_TRUE(a->getAnimation()->isComplete()) << "the armature kept its description";
}

// Both forms of the example character: the compact file is the JSON
// document's encoding, and the two play alike.
TEST_F(ArmatureTest, JsonAndCompactFormsOfOneFileBehaveAlike) {
    const std::string json = sourceFile("examples/character/character.json");
    const std::string csb = sourceFile("examples/character/character.csb");
    ASSERT_FALSE(json.empty());
    ASSERT_FALSE(csb.empty());
    // Compares the parsed values, so the layout of the JSON text doesn't matter.
    EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json::from_cbor(csb))
        << "character.csb is out of date: run tools/make-character.py";
    // The images are copied next to the other fixtures under their bare names.
    for (const char* image : {"body.png", "head.png", "head-blink.png", "arm.png", "leg.png", "sword.png"})
        writeFixture(image, sourceFile(std::string("examples/character/") + image));

    std::vector<RefPtr<Armature>> pair;
    std::vector<Recorder> recs(2);
    // Both loads use the same name, so each armature is created right after its own bytes are
    // loaded and before the next load.
    for (const std::string* bytes : {&json, &csb}) {
        ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileData(*bytes, "character.csb"));
        pair.push_back(Armature::create("character"));
        scene_->addChild(pair.back());
        recs[pair.size() - 1].attach(pair.back().get());
    }
    ASSERT_EQ(pair[0]->getBones().size(), 8u);
    for (auto& a : pair) a->getAnimation()->play("idle");
    // Playing idle for 20 frames first makes attack begin from a moved pose, so the comparison
    // covers the change between movements too.
    frames(20);
    for (auto& a : pair) a->getAnimation()->play("attack");
    for (int f = 0; f < 45; ++f) {
        frames(1);
        for (size_t b = 0; b < pair[0]->getBones().size(); ++b) {
            const Affine& x = pair[0]->getBones()[b]->getArmatureTransform();
            const Affine& y = pair[1]->getBones()[b]->getArmatureTransform();
            // The values are compared exactly: both armatures do the same arithmetic on the same
            // numbers, so even a last-digit difference would mean that the two files were read
            // differently.
            ASSERT_TRUE(x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty)
                << "bone " << b << " frame " << f;
            ASSERT_EQ(pair[0]->getBones()[b]->getDisplayIndex(), pair[1]->getBones()[b]->getDisplayIndex());
        }
    }
    EXPECT_EQ(recs[0].events, recs[1].events);
    // Both recorders are equal by now, so one of them is enough here. Attack cuts idle off after
    // 20 frames, and idle leaves no completion behind.
    EXPECT_EQ(recs[0].events,
              (std::vector<std::string>{"start idle", "start attack", "frame whoosh armR 14@14",
                                        "frame hit sword 20@20", "complete attack"}));
}

// In "turn" the root holds, then eases, while the arm changes opacity, scale and display. The
// arm's keys give no rotation, so it keeps its rest turn of 90 degrees. "still" and "blip" key no
// bones and so lead back to rest; the blend of "blip", 10 frames, is longer than its 2-frame
// movement.
const char* const kPoseDoc = R"({
  "name": "pose",
  "bones": [
    { "name": "root", "x": 100, "y": 50 },
    { "name": "arm", "parent": "root", "x": 10, "rotation": 90, "displays": [
        { "image": "a.png" }, { "image": "b.png" } ] },
    { "name": "hand", "parent": "arm", "x": 20 }
  ],
  "movements": [
    { "name": "turn", "duration": 20, "blend": 10, "bones": {
        "root": [ { "frame": 0, "tween": "step" }, { "frame": 10, "rotation": 90, "tween": "easeIn" },
                  { "frame": 20, "rotation": 180 } ],
        "arm": [ { "frame": 0, "display": 1, "opacity": 0 }, { "frame": 10, "opacity": 200, "scaleX": 2 },
                 { "frame": 15, "display": 0, "opacity": 200, "scaleX": 2 } ] } },
    { "name": "still", "duration": 10, "blend": 10 },
    { "name": "blip", "duration": 2, "blend": 10 }
  ]
})";

// A bone's own origin is its point (0, 0), which the transform moves by its translation alone, so
// tx and ty are its place in the armature.
Vec2 origin(const Bone* b) {
    const Affine& m = b->getArmatureTransform();
    return {m.tx, m.ty};
}

TEST_F(ArmatureTest, KeyFramesPoseTheHierarchy) {
    RefPtr<Armature> a = armature(kPoseDoc, "pose");
    Bone* root = a->getBone("root");
    Bone* arm = a->getBone("arm");
    Bone* hand = a->getBone("hand");
    ASSERT_TRUE(root && arm && hand);
    EXPECT_EQ(a->getBone("foot"), nullptr);
    EXPECT_EQ(hand->getParentBone(), arm);
    // At rest the arm turns 90 degrees clockwise: its x axis points down.
    EXPECT_NEAR(origin(hand).x, 110, 1e-3);
    // The arm's origin is 10 right of the root, at (110, 50), and the hand lies 20 along the arm's
    // x axis, which points down: 50 - 20 = 30.
    EXPECT_NEAR(origin(hand).y, 30, 1e-3);

    a->getAnimation()->play("turn");
    EXPECT_EQ(arm->getDisplayIndex(), 1) << "the first key's display, at once";
    EXPECT_EQ(arm->getDisplay()->getOpacity(), 0);
    // At frame 5 the arm is halfway between its keys at 0 and 10, so opacity is 100 and scale 1.5.
    // At 15 the root has spent half the time to its next key, and easing squares that: 90 + 0.25 *
    // 90 = 112.5.
    struct Row {
        int frame;
        float rootRotation, armOpacity, armScaleX;
        int display;
    } rows[] = {
        {5, 0, 100, 1.5f, 1},     // step holds; opacity and scale linear
        {10, 90, 200, 2, 1},      // on the key
        {15, 112.5f, 200, 2, 0},  // easeIn: a quarter of the way at half time; the display switches
        {20, 180, 200, 2, 0},
    };
    // Row frames count from the start of the movement, so each pass runs just the difference from
    // the row before.
    int at = 0;
    for (const Row& r : rows) {
        frames(r.frame - at);
        at = r.frame;
        EXPECT_NEAR(root->getPose().rotation, r.rootRotation, 1e-3) << "frame " << r.frame;
        EXPECT_NEAR(arm->getDisplay()->getOpacity(), r.armOpacity, 1) << "frame " << r.frame;
        EXPECT_NEAR(arm->getPose().scaleX, r.armScaleX, 1e-3) << "frame " << r.frame;
        EXPECT_EQ(arm->getDisplayIndex(), r.display) << "frame " << r.frame;
    }
    // The root turned half a turn about its own origin: the arm and hand went with it.
    EXPECT_NEAR(origin(arm).x, 90, 1e-3);
    // Half a turn sends the arm's offset of 10 to the other side of the root: 100 - 10 = 90.
    EXPECT_NEAR(origin(arm).y, 50, 1e-3);
    EXPECT_NEAR(origin(hand).x, 90, 1e-3);
    // The arm's 90 degrees and the root's 180 add up to 270 clockwise, which points its x axis up.
    // The hand's offset of 20 is doubled by the arm's scale: 50 + 40 = 90.
    EXPECT_NEAR(origin(hand).y, 90, 1e-3) << "scaled arm: 40 points up";

    // Blending back to rest over the movement's 10 frames: halfway at 5.
    arm->changeDisplayWithIndex(1, false);
    // No blend is given, so the movement's own 10 frames apply: the root goes from 180 to 90 in
    // five frames and to 0 in ten.
    a->getAnimation()->play("still");
    frames(5);
    EXPECT_NEAR(root->getPose().rotation, 90, 1e-3);
    EXPECT_EQ(arm->getDisplayIndex(), 0) << "a play starts from the rest display";
    frames(5);
    EXPECT_NEAR(root->getPose().rotation, 0, 1e-3);
    a->getAnimation()->play("turn", 0);  // no blend asked
    // Without a blend the arm takes the values of its first key at once: opacity 0, and scale 1
    // because that key names none.
    EXPECT_NEAR(arm->getPose().scaleX, 1, 1e-3);
    EXPECT_EQ(arm->getDisplay()->getOpacity(), 0);

    // A blend longer than its movement still finishes after the movement completed.
    frames(20);
    a->getAnimation()->play("blip");
    // The movement is over after 2 frames, but the blend from 180 goes on: 90 at frame 5 and 0 at
    // frame 10.
    frames(5);
    EXPECT_TRUE(a->getAnimation()->isComplete());
    EXPECT_NEAR(root->getPose().rotation, 90, 1e-3);
    frames(5);
    EXPECT_NEAR(root->getPose().rotation, 0, 1e-3);
}

TEST_F(ArmatureTest, AddedDisplaysAndForcedChanges) {
    RefPtr<Armature> a = armature(kPoseDoc, "pose");
    Bone* arm = a->getBone("arm");
    ASSERT_EQ(arm->getDisplayCount(), 2);
    RefPtr<Sprite> extra = Sprite::create();
    arm->addDisplay(extra, 7);  // past the end: appended
    EXPECT_EQ(arm->getDisplayCount(), 3);
    EXPECT_EQ(arm->getDisplay(2), extra.get());
    EXPECT_TRUE(extra->isRunning()) << "entered with the armature";

    // A forced change holds against the key frames that switch displays.
    arm->changeDisplayWithIndex(2, true);
    a->getAnimation()->play("turn");
    // Sixteen frames take the movement past the key at 15, which asks for display 0; the forced
    // choice of 2 stands.
    frames(16);
    EXPECT_EQ(arm->getDisplayIndex(), 2);
    EXPECT_NEAR(extra->getOpacity(), 200, 1) << "the key frames still fade the display shown";

    // Replacing the display shown shows the new one; the old one leaves.
    RefPtr<Sprite> swapped = Sprite::create();
    // Index 2 exists by now, so this replaces the display there instead of appending, and the
    // count stays at 3.
    arm->addDisplay(swapped, 2);
    EXPECT_EQ(arm->getDisplay(), swapped.get());
    EXPECT_FALSE(extra->isRunning());

    // Unforced, the next key that picks a display wins.
    arm->changeDisplayWithIndex(2, false);
    a->getAnimation()->play("turn", 0);
    // Playing applies the key at frame 0 at once, and that key picks display 1. The forced choice
    // is gone after the call with false.
    EXPECT_EQ(arm->getDisplayIndex(), 1);
    arm->changeDisplayWithIndex(-1, false);
    EXPECT_EQ(arm->getDisplay(), nullptr);
    // The whole call is ignored, its force flag included: the bone still shows nothing and is not
    // marked as forced.
    arm->changeDisplayWithIndex(9, true);
    EXPECT_EQ(arm->getDisplayIndex(), -1) << "past the end is ignored";
    EXPECT_FALSE(arm->isDisplayForced());

    // This sprite gets a parent first, so that adding it to the bone below is refused.
    RefPtr<Sprite> placed = Sprite::create();
    scene_->addChild(placed);
    // Four refusals, one log line each: no display, a negative index, a sprite that stands in the
    // scene already, and one that this bone already holds. The count of 3 shows that none of them
    // replaced index 0.
    std::vector<std::string> lines = logLines([&] {
        arm->addDisplay(nullptr, 0);
        arm->addDisplay(Sprite::create(), -1);
        arm->addDisplay(placed, 0);
        arm->addDisplay(swapped, 0);
    });
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(arm->getDisplayCount(), 3);

    a->removeFromParent();
    EXPECT_FALSE(swapped->isRunning()) << "displays leave with the armature";
}

// ---- drawing

RefPtr<Texture> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image img;
    img.width = w;
    img.height = h;
    // Four bytes to a pixel, all 255 at first, which makes the image opaque; the loop then
    // overwrites the three colour bytes and leaves the fourth. The cast keeps the product out of
    // int range limits.
    img.data.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < img.data.size(); i += 4) {
        img.data[i] = r;
        img.data[i + 1] = g;
        img.data[i + 2] = b;
    }
    return Texture::create(img);
}

// Design points count up from the bottom and the pixel rows count down from the top, so y = 300
// reads row 640 - 1 - 300 = 339. Fractions are cut off, which picks the pixel that contains the
// point.
uint32_t pixelAt(Renderer& r, float designX, float designY) {
    // One pixel per design point; rows run down from the top.
    SDL_Rect rect{static_cast<int>(designX), 640 - 1 - static_cast<int>(designY), 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(r.sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    // The alpha byte is masked off, leaving 0xRRGGBB to compare with.
    return px & 0xFFFFFFu;
}

TEST_F(ArmatureTest, APosedArmatureDrawsWhereItsBonesAre) {
    Renderer r;
    ASSERT_TRUE(r.initHeadless(1136, 640));
    // The director gets the address of a local renderer, so it has to be taken back before this
    // test returns.
    Director::instance().setRenderer(&r);
    // A 40x10 red bar and a 10x10 green block, from the frame cache; the
    // block is also a file, to show the second place images are looked up.
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::create(solid(40, 10, 255, 0, 0), Rect(0, 0, 40, 10)), "arm-test/bar");
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::create(solid(10, 10, 0, 255, 0), Rect(0, 0, 10, 10)), "arm-test/block");
    // The bar starts at the origin of "upper" because its anchor is at its left edge. "lower" sits
    // at the bar's end, 40 along, and its block is shifted 5 further so that it follows the bar
    // and turns about their joint.
    const char* doc = R"({
      "name": "drawn",
      "bones": [
        { "name": "upper", "drawOrder": 1, "displays": [ { "image": "arm-test/bar", "anchorX": 0 } ] },
        { "name": "lower", "parent": "upper", "x": 40, "drawOrder": 0,
          "displays": [ { "image": "arm-test/block", "x": 5 } ] }
      ],
      "movements": [ { "name": "bend", "duration": 10, "bones": {
          "lower": [ { "frame": 0 }, { "frame": 10, "rotation": 90, "opacity": 0 } ] } } ]
    })";
    RefPtr<Armature> a = armature(doc, "drawn");
    // From here the bar covers 200 to 240 and the block's display sits at 200 + 40 + 5 = 245, both
    // at height 300. The checks read a point in each, and one at 260, beyond both.
    a->setPosition(200, 300);
    // An opaque black layer behind the armature makes empty pixels read 0 and lets a half-opaque
    // colour show as half its value.
    RefPtr<LayerColor> black = make<LayerColor>(Color4B(0, 0, 0, 255));
    scene_->addChild(black, -1);

    frames(1);
    EXPECT_EQ(pixelAt(r, 220, 300), 0xFF0000u) << "the bar, right of the armature's origin";
    EXPECT_EQ(pixelAt(r, 245, 300), 0x00FF00u) << "the block at the bar's end";
    EXPECT_EQ(pixelAt(r, 260, 300), 0x000000u);

    // Bent 90 degrees clockwise at frame 5 (45 degrees, half faded)...
    a->getAnimation()->play("bend");
    frames(10);
    // ...at frame 10 the block is gone (opacity 0).
    EXPECT_EQ(pixelAt(r, 242, 292), 0x000000u);
    // Paused at frame 5, the armature can be drawn by the next update without moving on, so the
    // pixels belong to exactly that frame.
    a->getAnimation()->gotoAndPlay(5);
    a->getAnimation()->pause();
    frames(1);
    // The point 5 along the block's x axis, turned 45 degrees clockwise about the joint at (240,
    // 300), lies 3.54 to the right and 3.54 down. Halfway from opaque to clear over black leaves
    // green at about 128.
    const uint32_t half = pixelAt(r, 240 + 5 * 0.7071f, 300 - 5 * 0.7071f);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 128, 3) << "block turned 45 degrees, half opaque";
    // Red or blue here would mean that the bar or another drawing covered the point.
    EXPECT_EQ(half & 0xFF00FFu, 0u);

    // The armature's colour and opacity reach every display.
    a->setColor(Color3B(255, 0, 255));
    a->setOpacity(128);
    frames(1);
    const uint32_t tinted = pixelAt(r, 220, 300);
    // Full red at opacity 128 of 255 over black gives about 128.
    EXPECT_NEAR(static_cast<int>(tinted >> 16), 128, 3) << "red kept and halved";
    EXPECT_EQ(tinted & 0xFFFFu, 0u);
    EXPECT_EQ((pixelAt(r, 240 + 5 * 0.7071f, 300 - 5 * 0.7071f) >> 8) & 0xFF, 0u) << "green tinted away";

    Director::instance().setRenderer(nullptr);
    // The frame cache is shared beyond this test, so the two made-up frames are taken out again.
    SpriteFrameCache::instance().removeSpriteFrameByName("arm-test/bar");
    SpriteFrameCache::instance().removeSpriteFrameByName("arm-test/block");
}

}  // namespace

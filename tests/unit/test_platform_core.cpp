// The platform core: node order, the scheduler, the director's scene stack
// and touch dispatch, driven without a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

// A node that records its updates into a shared log.
class Recorder : public Node {
  public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void update(float dt) override {
        log_.push_back(name_ + ":" + std::to_string(static_cast<int>(dt * 1000)));
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

std::vector<int> tagsInDrawOrder(Node& n) {
    std::vector<int> tags;
    for (auto& c : n.sortedChildren()) tags.push_back(c->getTag());
    return tags;
}

TEST(Node, ChildrenDrawInZOrderThenInTheOrderAdded) {
    RefPtr<Node> parent = make<Node>();
    parent->addChild(new Node(), 0, 1);
    parent->addChild(new Node(), -1, 2);
    parent->addChild(new Node(), 0, 3);
    parent->addChild(new Node(), 5, 4);
    parent->addChild(new Node(), -1, 5);
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{2, 5, 1, 3, 4}));
    parent->getChildByTag(1)->setLocalZOrder(9);
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{2, 5, 3, 4, 1}));
    parent->removeChild(parent->getChildByTag(5));
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(parent->getChildByTag(5), nullptr);
}

// A node starts with no holder, so a raw pointer that slipped into a
// temporary counted pointer would be deleted at the end of its statement:
// taking a reference must be written out.
static_assert(!std::is_convertible_v<platform::Node*, platform::RefPtr<platform::Node>>);
static_assert(std::is_constructible_v<platform::RefPtr<platform::Node>, platform::Node*>);

TEST(Node, TransformPlacesAnchorAtPositionAndRotatesClockwise) {
    RefPtr<Node> n = make<Node>();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    Vec2 centre = n->convertToWorldSpace({50, 25});
    EXPECT_NEAR(centre.x, 200, 1e-4);
    EXPECT_NEAR(centre.y, 100, 1e-4);
    n->setRotation(90);  // clockwise: the node's +x axis points down
    Vec2 right = n->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
    Vec2 back = n->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
}

TEST_F(DirectorTest, SchedulerRunsUpdatesInScheduledOrderScaledAndOnlyWhileRunning) {
    std::vector<std::string> log;
    RefPtr<Scene> scene = make<Scene>();
    auto* b = new Recorder("b", log);
    auto* a = new Recorder("a", log);
    scene->addChild(a);
    scene->addChild(b);
    b->scheduleUpdate();  // b first: the order of scheduling counts, not of the tree
    a->scheduleUpdate();
    Director& d = Director::instance();
    d.runWithScene(scene.get());
    d.mainLoop(0.016f);
    d.scheduler().setTimeScale(0.5f);
    d.mainLoop(0.016f);
    d.scheduler().setTimeScale(1.0f);
    d.pause();
    d.mainLoop(0.016f);
    d.resume();
    a->removeFromParent();  // with clean-up: its update is gone for good
    d.mainLoop(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:16", "a:16", "b:8", "a:8", "b:16"}));
}

// A time scale that is not a number stops time, as a scale of 0 does,
// instead of handing every update a broken frame time.
TEST_F(DirectorTest, ATimeScaleThatIsNotANumberGivesFramesOfZero) {
    Director& d = Director::instance();
    float seen = -1;
    d.scheduler().schedule("probe", nullptr, [&](float dt) { seen = dt; });
    d.scheduler().setTimeScale(std::nanf(""));
    d.mainLoop(0.016f);
    d.scheduler().setTimeScale(1.0f);
    d.scheduler().unschedule("probe", nullptr);
    EXPECT_EQ(seen, 0.0f);
}

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheStartOfTheNextFrame) {
    Director& d = Director::instance();
    RefPtr<Scene> first = make<Scene>(), second = make<Scene>(), third = make<Scene>();
    d.runWithScene(first.get());
    EXPECT_EQ(d.getRunningScene(), nullptr);
    d.mainLoop(0.016f);
    EXPECT_EQ(d.getRunningScene(), first.get());

    d.pushScene(second.get());
    EXPECT_EQ(d.getRunningScene(), first.get());
    d.mainLoop(0.016f);
    EXPECT_EQ(d.getRunningScene(), second.get());
    EXPECT_FALSE(first->isRunning());  // covered, kept on the stack

    d.replaceScene(third.get());
    d.mainLoop(0.016f);
    EXPECT_EQ(d.getRunningScene(), third.get());
    EXPECT_EQ(d.sceneStackSize(), 2u);

    d.popScene();
    d.mainLoop(0.016f);
    EXPECT_EQ(d.getRunningScene(), first.get());
    EXPECT_TRUE(first->isRunning());
    EXPECT_FALSE(d.isEnded());
    d.popScene();
    EXPECT_TRUE(d.isEnded());
}

TEST_F(DirectorTest, StoppedLoopDrainsTheQueueButUpdatesNothing) {
    std::vector<std::string> log;
    Director& d = Director::instance();
    RefPtr<Scene> scene = make<Scene>();
    auto* r = new Recorder("r", log);
    scene->addChild(r);
    r->scheduleUpdate();
    d.runWithScene(scene.get());
    d.stopAnimation();
    d.mainQueue().post([&] { log.push_back("task"); });
    d.mainLoop(0.016f);
    d.startAnimation();
    d.mainLoop(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"task", "r:16"}));
}

// Touch dispatch: single-touch listeners first (topmost node first); a
// swallowed point never reaches the all-at-once listeners.
TEST_F(DirectorTest, TouchesGoTopmostFirstAndSwallowedPointsStopThere) {
    Director& d = Director::instance();
    RefPtr<Scene> scene = make<Scene>();
    auto* back = new Node();
    auto* front = new Node();
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    std::vector<std::string> log;

    auto* batch = new TouchListenerAllAtOnce();
    batch->onTouchesBegan = [&](const std::vector<Touch*>& ts) {
        for (auto* t : ts) log.push_back("batch began " + std::to_string(static_cast<int>(t->location.x)));
    };
    batch->onTouchesEnded = [&](const std::vector<Touch*>& ts) {
        for (auto* t : ts) log.push_back("batch ended " + std::to_string(static_cast<int>(t->location.x)));
    };
    back->addTouchListener(batch);

    auto* single = new TouchListenerOneByOne();
    single->swallowTouches = true;
    single->onTouchBegan = [&](Touch* t) {
        log.push_back("single began " + std::to_string(static_cast<int>(t->location.x)));
        return t->location.x > 500;  // claims only the right half
    };
    single->onTouchEnded = [&](Touch* t) {
        log.push_back("single ended " + std::to_string(static_cast<int>(t->location.x)));
    };
    front->addTouchListener(single);

    d.runWithScene(scene.get());
    d.mainLoop(0.016f);
    d.touchDispatcher().dispatch(TouchPhase::Began, {{0, {100, 10}}, {1, {600, 10}}});
    d.touchDispatcher().dispatch(TouchPhase::Ended, {{0, {110, 10}}, {1, {610, 10}}});
    EXPECT_EQ(log, (std::vector<std::string>{"single began 100", "single began 600", "batch began 100",
                                             "single ended 610", "batch ended 110"}));

    // Not running: a node outside the running scene hears nothing.
    log.clear();
    back->removeFromParent();
    d.touchDispatcher().dispatch(TouchPhase::Began, {{0, {100, 10}}});
    EXPECT_EQ(log, (std::vector<std::string>{"single began 100"}));
}

// A swallowed touch stays out of the batch to its end even when its
// listener is switched off half-way; the listener's stale claim does not
// make it hear the next touch with that id twice.
TEST_F(DirectorTest, SwallowedTouchStaysSwallowedAfterItsListenerGoesAway) {
    Director& d = Director::instance();
    RefPtr<Scene> scene = make<Scene>();
    auto* node = new Node();
    scene->addChild(node);
    std::vector<std::string> log;
    auto* batch = new TouchListenerAllAtOnce();
    auto note = [&](const char* what) {
        return [&log, what](const std::vector<Touch*>& ts) {
            for (auto* t : ts) log.push_back(std::string(what) + " " + std::to_string(t->id));
        };
    };
    batch->onTouchesBegan = note("batch began");
    batch->onTouchesMoved = note("batch moved");
    batch->onTouchesEnded = note("batch ended");
    scene->addTouchListener(batch);
    auto* single = new TouchListenerOneByOne();
    single->swallowTouches = true;
    single->onTouchBegan = [&](Touch* t) { return t->id == 0; };
    single->onTouchEnded = [&](Touch* t) { log.push_back("single ended " + std::to_string(t->id)); };
    node->addTouchListener(single);
    d.runWithScene(scene.get());
    d.mainLoop(0.016f);

    auto& touches = d.touchDispatcher();
    touches.dispatch(TouchPhase::Began, {{0, {1, 1}}, {1, {2, 2}}});
    single->enabled = false;
    touches.dispatch(TouchPhase::Moved, {{0, {3, 3}}, {1, {4, 4}}});
    touches.dispatch(TouchPhase::Ended, {{0, {3, 3}}, {1, {4, 4}}});
    EXPECT_EQ(log, (std::vector<std::string>{"batch began 1", "batch moved 1", "batch ended 1"}));

    // Back on: a new touch 0 is claimed afresh and ends once.
    log.clear();
    single->enabled = true;
    touches.dispatch(TouchPhase::Began, {{0, {1, 1}}});
    touches.dispatch(TouchPhase::Ended, {{0, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"single ended 0"}));
    EXPECT_TRUE(single->claimed.empty());

    // Refused touches reach the batch whole.
    log.clear();
    touches.dispatch(TouchPhase::Began, {{1, {1, 1}}});
    touches.dispatch(TouchPhase::Ended, {{1, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"batch began 1", "batch ended 1"}));
}

// Handlers that take listeners, or their nodes, out of the running scene
// while a batch is being delivered: what was removed hears nothing more of
// the batch and nothing freed is reached (the nodes belong to the scene
// alone, so taking one out frees it unless the dispatcher holds it).
TEST_F(DirectorTest, ListenersRemovedWhileABatchIsDeliveredHearNoMoreOfIt) {
    enum Who { Top, Mid, Batch, Under };
    struct Case {
        const char* what;
        Who actor;        // whose touch-began does the removing, on its first point
        Who victim;       // whose node goes
        bool detachOnly;  // the listener leaves its node, which stays
        std::vector<std::string> expected;
    } cases[] = {
        {"one-touch listener removes its own node",
         Top,
         Top,
         false,
         {"top 0", "mid 0", "mid 1", "batch 0 1", "under 0 1"}},
        {"one-touch listener removes a lower one",
         Top,
         Mid,
         false,
         {"top 0", "top 1", "batch 0 1", "under 0 1"}},
        {"one-touch listener removes a batch listener",
         Top,
         Batch,
         false,
         {"top 0", "top 1", "mid 0", "mid 1", "under 0 1"}},
        {"one-touch listener takes a lower listener off its node",
         Top,
         Mid,
         true,
         {"top 0", "top 1", "batch 0 1", "under 0 1"}},
        {"batch listener removes its own node",
         Batch,
         Batch,
         false,
         {"top 0", "top 1", "mid 0", "mid 1", "batch 0 1", "under 0 1"}},
        {"batch listener removes the one after it",
         Batch,
         Under,
         false,
         {"top 0", "top 1", "mid 0", "mid 1", "batch 0 1"}},
    };
    for (const Case& c : cases) {
        Director& d = Director::instance();
        d.reset();
        RefPtr<Scene> scene = make<Scene>();
        std::vector<std::string> log;
        Node* nodes[4];
        TouchListener* listeners[4];
        auto remove = [&](Who w) {
            if (c.detachOnly)
                nodes[w]->removeTouchListener(listeners[w]);
            else
                nodes[w]->removeFromParent(true);
        };
        const char* names[] = {"top", "mid", "batch", "under"};
        for (int w = 0; w < 4; ++w) {
            nodes[w] = new Node();
            scene->addChild(nodes[w], 4 - w);
            if (w == Top || w == Mid) {
                auto* one = new TouchListenerOneByOne();
                one->onTouchBegan = [&, w, names](Touch* t) {
                    // Its node is there to read whenever it is asked.
                    if (!nodes[w]->isRunning()) log.push_back("asked while out");
                    log.push_back(std::string(names[w]) + " " + std::to_string(t->id));
                    if (c.actor == w && t->id == 0) remove(c.victim);
                    return false;
                };
                listeners[w] = one;
            } else {
                auto* all = new TouchListenerAllAtOnce();
                all->onTouchesBegan = [&, w, names](const std::vector<Touch*>& ts) {
                    if (!nodes[w]->isRunning()) log.push_back("asked while out");
                    std::string line = names[w];
                    for (auto* t : ts) line += " " + std::to_string(t->id);
                    log.push_back(line);
                    if (c.actor == w) remove(c.victim);
                };
                listeners[w] = all;
            }
            nodes[w]->addTouchListener(listeners[w]);
        }
        d.runWithScene(scene.get());
        d.mainLoop(0.016f);
        d.touchDispatcher().dispatch(TouchPhase::Began, {{0, {1, 1}}, {1, {2, 2}}});
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(d.touchDispatcher().activeListeners().size(), 3u) << c.what;
    }
}

// A handler that replaces itself, or every handler of its listener, while
// it runs: the running one finishes and the new ones serve the next batch.
TEST_F(DirectorTest, AHandlerMayReplaceItselfWhileItRuns) {
    Director& d = Director::instance();
    RefPtr<Scene> scene = make<Scene>();
    std::vector<std::string> log;
    auto* one = new TouchListenerOneByOne();
    std::string word = "first";  // a capture the running handler still reads after replacing itself
    one->onTouchBegan = [&log, one, word](Touch*) {
        one->onTouchBegan = [&log](Touch*) {
            log.push_back("second");
            return false;
        };
        log.push_back(word);
        return false;
    };
    scene->addTouchListener(one);
    d.runWithScene(scene.get());
    d.mainLoop(0.016f);
    d.touchDispatcher().dispatch(TouchPhase::Began, {{0, {1, 1}}, {1, {2, 2}}});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace

// The system's lifecycle events, pushed as SDL pushes them on Android (from
// another thread, the moment they happen), reach the application's handlers
// and the cache purge in order at the next drain of the main queue, and stop
// reaching them once the watch is off.
TEST_F(DirectorTest, LifecycleEventsReachTheApplication) {
    struct App : Application {
        std::vector<std::string>& calls;
        explicit App(std::vector<std::string>& c) : calls(c) {}
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& calls = *log;
    App app(calls);
    // The director keeps its purgers: this one outlives the test harmlessly.
    Director::instance().addCachePurger([weak = std::weak_ptr<std::vector<std::string>>(log)] {
        if (auto l = weak.lock()) l->push_back("purge");
    });
    watchLifecycle(&app);

    auto push = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    std::thread activity([&] {
        for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_LOWMEMORY,
                            SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND})
            push(type);
    });
    activity.join();
    EXPECT_TRUE(calls.empty()) << "handlers run on the main thread, not the sender's";
    Director::instance().mainQueue().drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "purge", "foreground"}));

    watchLifecycle(nullptr);
    push(SDL_APP_WILLENTERBACKGROUND);
    Director::instance().mainQueue().drain();
    EXPECT_EQ(calls.size(), 3u);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Every log line goes to the one sink, whole and without its line end, and
// the file copy still gets it; the default sink comes back on null.
TEST(LogSinkTest, EveryLineReachesTheSinkAndTheCopy) {
    static std::vector<std::string>* seen = nullptr;
    std::vector<std::string> lines;
    seen = &lines;
    LogSink before = setLogSink([](const char* line) { seen->push_back(line); });
    EXPECT_EQ(before, &defaultLogSink);
    const std::string copy = ::testing::TempDir() + "log_sink_copy.txt";
    std::remove(copy.c_str());
    ASSERT_TRUE(setLogFile(copy));
    log("first %d", 1);
    log("%s", std::string(kLogLineBytes + 10, 'x').c_str());
    setLogFile("");
    setLogSink(nullptr);
    EXPECT_EQ(setLogSink(nullptr), &defaultLogSink) << "null puts the default sink back";
    seen = nullptr;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first 1");
    EXPECT_EQ(lines[1], std::string(kLogLineBytes - 1, 'x')) << "cut to the line buffer";
    std::ifstream in(copy);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "first 1\n" + lines[1] + "\n");
}

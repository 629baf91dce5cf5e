// The scene graph under change: child order as children come, go and change
// z-order; children removed while their parent walks them; cached transforms
// after an ancestor moves; scheduler order after removals and re-adds; touch
// priority after z-order changes and removals.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

class SceneGraphTest : public ::testing::Test {
  protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

std::vector<int> tagsOf(const Node& n) {
    std::vector<int> tags;
    for (auto& c : n.getChildren()) {
        EXPECT_TRUE(c) << "an empty slot was handed out";
        if (c) tags.push_back(c->getTag());
    }
    return tags;
}

// One step on a parent's children: add a child (tag, z), remove one, or
// change its z-order. Tags double as names.
struct ChildStep {
    char op;  // 'a' add, 'r' remove, 'z' set z-order
    int tag;
    int z;
};

TEST(SceneGraph, ChildrenStayInZOrderThenArrival) {
    struct Case {
        const char* name;
        std::vector<ChildStep> steps;
        std::vector<int> order;
    } cases[] = {
        {"equal z keeps arrival", {{'a', 1, 0}, {'a', 2, 0}, {'a', 3, 0}}, {1, 2, 3}},
        {"lower z goes after its equals",
         {{'a', 1, 5}, {'a', 2, 0}, {'a', 3, 5}, {'a', 4, -1}, {'a', 5, 0}},
         {4, 2, 5, 1, 3}},
        {"a newcomer follows older equals after removals",
         {{'a', 1, 0},
          {'a', 2, 1},
          {'a', 3, 0},
          {'r', 1, 0},
          {'r', 2, 0},
          {'a', 4, 0},
          {'a', 5, 1},
          {'a', 6, 0}},
         {3, 4, 6, 5}},
        {"z change re-sorts, arrival still breaks ties",
         {{'a', 1, 0}, {'a', 2, 0}, {'a', 3, 0}, {'z', 1, 2}, {'a', 4, 2}, {'z', 3, -1}},
         {3, 2, 1, 4}},
        {"removing everything then adding again",
         {{'a', 1, 3}, {'a', 2, 3}, {'r', 2, 0}, {'r', 1, 0}, {'a', 3, 3}, {'a', 4, -3}},
         {4, 3}},
        {"add while unsorted",
         {{'a', 1, 0}, {'a', 2, 1}, {'z', 2, -1}, {'a', 3, 0}, {'a', 4, -1}},
         {2, 4, 1, 3}},
    };
    for (const auto& c : cases) {
        RefPtr<Node> parent = make<Node>();
        std::map<int, Node*> byTag;
        for (const auto& s : c.steps) {
            if (s.op == 'a') {
                auto child = make<Node>();
                parent->addChild(child, s.z, s.tag);
                byTag[s.tag] = child.get();
            } else if (s.op == 'r') {
                parent->removeChild(byTag[s.tag]);
            } else {
                byTag[s.tag]->setLocalZOrder(s.z);
            }
        }
        EXPECT_EQ(tagsOf(*parent), c.order) << c.name;
        EXPECT_EQ(parent->childCount(), c.order.size()) << c.name;
        for (int tag : c.order)
            EXPECT_EQ(parent->getChildByTag(tag), byTag[tag]) << c.name << ", tag " << tag;
    }
}

TEST(SceneGraph, ManyRemovalsKeepTheRestInOrder) {
    RefPtr<Node> parent = make<Node>();
    std::vector<Node*> kids;
    for (int i = 0; i < 200; ++i) {
        auto c = make<Node>();
        parent->addChild(c, i % 3, i);
        kids.push_back(c.get());
    }
    std::vector<int> expected;
    for (int z = 0; z < 3; ++z)
        for (int i = 0; i < 200; ++i)
            if (i % 3 == z && i % 4 != 1) expected.push_back(i);
    for (int i = 0; i < 200; ++i)
        if (i % 4 == 1) kids[i]->removeFromParent();
    EXPECT_EQ(tagsOf(*parent), expected);
}

// Records what a walk reaches and runs a hook when it gets to a node.
class Probe : public Node {
  public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    std::function<void()> onDraw, onEntering, onExiting;
    void draw(Renderer&, const RenderState&) override {
        log_.push_back("draw " + name_);
        if (onDraw) onDraw();
    }
    void onEnter() override {
        log_.push_back("enter " + name_);
        if (onEntering) onEntering();
        Node::onEnter();
    }
    void onExit() override {
        log_.push_back("exit " + name_);
        if (onExiting) onExiting();
        Node::onExit();
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(SceneGraph, ChildrenRemovedOrAddedDuringAVisitAreSafe) {
    std::vector<std::string> log;
    RefPtr<Node> root = make<Node>();
    RefPtr<Probe> a = make<Probe>("a", log), b = make<Probe>("b", log), c = make<Probe>("c", log);
    RefPtr<Probe> late = make<Probe>("late", log);
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    b->onDraw = [&] {
        c->removeFromParent();  // not drawn yet: skipped
        b->removeFromParent();  // itself, while being drawn
        root->addChild(late);   // drawn from the next visit
    };
    Renderer r;  // no output: the probes draw nothing
    root->visit(r, RenderState{});
    EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw b"}));
    EXPECT_EQ(tagsOf(*root).size(), 2u);
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_EQ(c->refCount(), 1);
    log.clear();
    root->visit(r, RenderState{});
    EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw late"}));
}

TEST_F(SceneGraphTest, ChildrenRemovedDuringEnterAndExitWalksEndUpNotRunning) {
    std::vector<std::string> log;
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<Node> layer = make<Node>();
    RefPtr<Probe> a = make<Probe>("a", log), b = make<Probe>("b", log), c = make<Probe>("c", log);
    layer->addChild(a);
    layer->addChild(b);
    layer->addChild(c);
    scene->addChild(layer);
    a->onEntering = [&] { b->removeFromParent(); };  // a sibling not entered yet
    a->onExiting = [&] { c->removeFromParent(); };   // a sibling still running
    c->onExiting = [&] { c->removeFromParent(); };   // itself again, on its way out
    Director& d = Director::instance();
    d.runWithScene(scene);
    d.mainLoop(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter c"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());

    log.clear();
    layer->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit c"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(c->isRunning()) << "removed by a sibling's exit, it must still be exited";
    EXPECT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(tagsOf(*layer).size(), 1u);
    EXPECT_EQ(c->refCount(), 1);
}

TEST(SceneGraph, CachedWorldTransformFollowsEveryAncestor) {
    RefPtr<Node> top = make<Node>(), mid = make<Node>(), leaf = make<Node>(), other = make<Node>();
    top->addChild(mid);
    mid->addChild(leaf);
    leaf->setPosition(10, 0);
    auto at = [&](const Node& n) { return n.convertToWorldSpace({0, 0}); };
    auto expectAt = [&](const Node& n, float x, float y, const char* what) {
        Vec2 p = at(n);
        EXPECT_NEAR(p.x, x, 1e-3) << what;
        EXPECT_NEAR(p.y, y, 1e-3) << what;
    };
    expectAt(*leaf, 10, 0, "start");
    top->setPosition(100, 50);
    expectAt(*leaf, 110, 50, "grandparent moved");
    mid->setRotation(90);  // clockwise: +x points down
    expectAt(*leaf, 100, 40, "parent rotated");
    top->setScale(2);
    expectAt(*leaf, 100, 30, "grandparent scaled");
    mid->setAnchorPoint({0.5f, 0.5f});
    mid->setContentSize({20, 0});
    expectAt(*leaf, 100, 50, "parent anchor and size");  // the anchor shifts mid's origin 10 up
    other->setPosition(-5, -5);
    leaf->removeFromParent();
    other->addChild(leaf);
    expectAt(*leaf, 5, -5, "moved to another parent");
    other->setPositionX(0);
    expectAt(*leaf, 10, -5, "new parent moved");
    // A frame drawn between the move and the next question reads the moved
    // node's local transform first; the cached world one must still follow.
    Renderer r;
    other->setPositionX(30);
    other->visit(r, RenderState{});
    expectAt(*leaf, 40, -5, "new parent moved, then drawn");
    leaf->setPositionY(20);
    other->visit(r, RenderState{});
    expectAt(*leaf, 40, 15, "moved itself, then drawn");
}

class Ticker : public Node {
  public:
    Ticker(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    std::function<void()> hook;
    void update(float) override {
        log_.push_back(name_);
        if (hook) hook();
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(SceneGraphTest, SchedulerOrderAfterRemovalsAndReAdds) {
    Director& d = Director::instance();
    Scheduler& s = d.scheduler();
    std::vector<std::string> log;
    RefPtr<Scene> scene = make<Scene>();
    std::map<std::string, RefPtr<Ticker>> t;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        t[n] = make<Ticker>(n, log);
        scene->addChild(t[n]);
    }
    d.runWithScene(scene);
    d.mainLoop(0);
    auto frame = [&] {
        log.clear();
        d.mainLoop(0.016f);
        return log;
    };
    using L = std::vector<std::string>;

    for (const char* n : {"a", "b", "c", "d"}) t[n]->scheduleUpdate();
    t["b"]->unscheduleUpdate();
    t["b"]->scheduleUpdate();  // back at the end
    t["c"]->scheduleUpdate();  // already scheduled: stays where it is
    s.unscheduleAll(t["d"].get());
    t["d"]->scheduleUpdate();
    EXPECT_EQ(frame(), (L{"a", "c", "b", "d"}));

    t["a"]->hook = [&] {
        t["b"]->unscheduleUpdate();  // before its turn: does not run
        t["a"]->unscheduleUpdate();  // itself: this run goes on
        t["e"]->scheduleUpdate();    // from the next update
        t["a"]->scheduleUpdate();    // re-added during the update: after e
    };
    EXPECT_EQ(frame(), (L{"a", "c", "d"}));
    t["a"]->hook = nullptr;
    EXPECT_EQ(frame(), (L{"c", "d", "e", "a"}));

    // A named callback replaced by its key moves to the end; one bound to no
    // node always runs.
    s.schedule("tick", t["c"].get(), [&](float) { log.push_back("c.tick"); });
    s.schedule("free", nullptr, [&](float) { log.push_back("free"); });
    s.schedule("tick", t["c"].get(), [&](float) { log.push_back("c.tick2"); });
    EXPECT_EQ(frame(), (L{"c", "d", "e", "a", "free", "c.tick2"}));
    t["c"]->removeFromParent();  // with clean-up: its update and its callback go
    s.unschedule("free", nullptr);
    EXPECT_EQ(frame(), (L{"d", "e", "a"}));
    EXPECT_EQ(t["c"]->refCount(), 1) << "the scheduler let go of the removed node";
    EXPECT_FALSE(s.isScheduled("tick", t["c"].get()));
}

// A node with a non-swallowing single-touch listener that logs its name.
RefPtr<Node> touchNode(const std::string& name, std::vector<std::string>& log) {
    RefPtr<Node> n = make<Node>();
    RefPtr<TouchListenerOneByOne> l = make<TouchListenerOneByOne>();
    l->onTouchBegan = [&log, name](Touch*) {
        log.push_back(name);
        return false;
    };
    n->addTouchListener(l);
    return n;
}

TEST_F(SceneGraphTest, TouchPriorityFollowsZOrderChangesAndRemovals) {
    Director& d = Director::instance();
    std::vector<std::string> log;
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<Node> a = touchNode("a", log), b = touchNode("b", log), c = touchNode("c", log);
    RefPtr<Node> below = touchNode("a.below", log), above = touchNode("a.above", log);
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    a->addChild(below, -1);  // drawn before a itself
    a->addChild(above, 0);
    d.runWithScene(scene);
    d.mainLoop(0.016f);
    auto tap = [&] {
        log.clear();
        d.touchDispatcher().dispatch(TouchPhase::Began, {{0, {1, 1}}});
        d.touchDispatcher().dispatch(TouchPhase::Ended, {{0, {1, 1}}});
        return log;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(tap(), (L{"c", "b", "a.above", "a", "a.below"}));

    a->setLocalZOrder(1);  // the whole subtree of a moves on top
    EXPECT_EQ(tap(), (L{"a.above", "a", "a.below", "c", "b"}));
    below->setLocalZOrder(1);  // now above a, and after a.above in arrival
    EXPECT_EQ(tap(), (L{"a.below", "a.above", "a", "c", "b"}));

    c->removeFromParent();
    above->removeFromParent(false);
    EXPECT_EQ(tap(), (L{"a.below", "a", "b"}));
    b->addChild(above);  // back, under another parent: drawn after b
    EXPECT_EQ(tap(), (L{"a.below", "a", "a.above", "b"}));

    // A second listener on one node comes before the first.
    RefPtr<TouchListenerOneByOne> second = make<TouchListenerOneByOne>();
    second->onTouchBegan = [&](Touch*) {
        log.push_back("b.second");
        return false;
    };
    b->addTouchListener(second);
    EXPECT_EQ(tap(), (L{"a.below", "a", "a.above", "b.second", "b"}));
    b->removeTouchListener(second.get());
    EXPECT_EQ(tap(), (L{"a.below", "a", "a.above", "b"}));

    d.reset();
    EXPECT_EQ(d.touchDispatcher().registeredCount(), 0u) << "listeners of a scene that left are dropped";
}

}  // namespace

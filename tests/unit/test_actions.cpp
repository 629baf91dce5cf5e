// Actions run on nodes: progress step by step for each kind and for a
// sequence, the time scale and the director's pause, nodes leaving the
// running scene with and without clean-up, a node removed by its own action,
// and the order of actions and scheduled updates within a frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/action/Action.h"
#include "platform/director/Director.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

// Runs move, scale and sequence actions on nodes and checks the values and running counts they
// leave after frames of a chosen length. The fixture resets the shared director, starts a fresh
// scene and enters it with a frame of no time, so an action given to a node from addNode steps at
// the next frame. The time scale lives in the shared scheduler, so TearDown sets it back to 1 to
// keep one test's value from slowing the next.
class ActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = make<Scene>();
        Director::instance().runWithScene(scene_);
        frame(0);  // enters the scene
    }
    void TearDown() override {
        Director::instance().scheduler().setTimeScale(1);
        Director::instance().reset();
    }
    void frame(float dt) { Director::instance().mainLoop(dt); }
    RefPtr<Node> addNode(Vec2 at = Vec2()) {
        RefPtr<Node> n = make<Node>();
        n->setPosition(at);
        scene_->addChild(n);
        return n;
    }

    RefPtr<Scene> scene_;
};

// Positions and scales are reached by float arithmetic over several steps, so they are compared
// within a small margin.
constexpr float kNear = 1e-4f;

// The value is evaluated once, into g_. The last argument is pasted after <<, so it may itself be
// a chain such as c.name << ", row " << i. The do-while makes the macro one statement that ends
// with a semicolon.
#define EXPECT_VEC(got, x_, y_, what)           \
    do {                                        \
        const Vec2 g_ = (got);                  \
        EXPECT_NEAR(g_.x, (x_), kNear) << what; \
        EXPECT_NEAR(g_.y, (y_), kNear) << what; \
    } while (0)

// This and scaleOf share one signature so that a table case can name the property it watches; the
// loop also compares the pointer to pick the matching start value.
Vec2 positionOf(const Node& n) {
    return n.getPosition();
}
Vec2 scaleOf(const Node& n) {
    return Vec2(n.getScaleX(), n.getScaleY());
}

TEST_F(ActionTest, ProgressFrameByFrame) {
    struct Row {
        float dt;
        Vec2 expected;
    };
    // Each row gives a frame length and the value expected after it. The last frame may overshoot:
    // the scale-by case spends 0.5 and then 0.75 on a one-second action and still ends at exactly
    // (3, 2), twice 1.5 and four times 0.5.
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        Vec2 startPosition, startScale;
        Vec2 (*seen)(const Node&);
        std::vector<Row> rows;  // the last one ends the action
    } cases[] = {
        {"move to",
         [] { return MoveTo::create(1, Vec2(110, 220)); },
         {10, 20},
         {1, 1},
         positionOf,
         {{0.25f, {35, 70}}, {0.5f, {85, 170}}, {0.5f, {110, 220}}}},
        {"move by",
         [] { return MoveBy::create(2, Vec2(-40, 80)); },
         {100, 100},
         {1, 1},
         positionOf,
         {{0.5f, {90, 120}}, {1.0f, {70, 160}}, {0.5f, {60, 180}}}},
        {"scale to",
         [] { return ScaleTo::create(1, 3, 0.5f); },
         {0, 0},
         {1, 1},
         scaleOf,
         {{0.5f, {2, 0.75f}}, {0.5f, {3, 0.5f}}}},
        {"scale by multiplies the starting scale",
         [] { return ScaleBy::create(1, 2, 4); },
         {0, 0},
         {1.5f, 0.5f},
         scaleOf,
         {{0.5f, {2.25f, 1.25f}}, {0.75f, {3, 2}}}},
        // Time left over at the end of a step goes on to the next, and each
        // step starts from where the one before left the node.
        {"sequence",
         [] {
             // The second frame, 0.75, spends 0.5 reaching (100, 0) and 0.25 going halfway back,
             // to (50, 0). The third spends 0.25 reaching (0, 0), jumps by (5, 5) in no time,
             // passes over the null entry and uses its last 0.25 to rise 25, giving (5, 30). The
             // fourth needs only 0.75 of its second to end at (5, 105).
             return Sequence::create({MoveBy::create(1, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(0, 0)),
                                      MoveBy::create(0, Vec2(5, 5)), nullptr,
                                      MoveBy::create(1, Vec2(0, 100))});
         },
         {0, 0},
         {1, 1},
         positionOf,
         {{0.5f, {50, 0}}, {0.75f, {50, 0}}, {0.5f, {5, 30}}, {1.0f, {5, 105}}}},
        {"nested sequence",
         [] {
             // The empty inner sequence takes no time: the second frame ends the first move with
             // 0.25 and spends the other 0.25 on the last one, giving (10, 5).
             return Sequence::create({Sequence::create({MoveBy::create(0.5f, Vec2(10, 0))}),
                                      Sequence::create({}), MoveBy::create(0.5f, Vec2(0, 10))});
         },
         {0, 0},
         {1, 1},
         positionOf,
         {{0.25f, {5, 0}}, {0.5f, {10, 5}}, {0.25f, {10, 10}}}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> n = addNode(c.startPosition);
        n->setScaleX(c.startScale.x);
        n->setScaleY(c.startScale.y);
        RefPtr<Action> a = c.make();
        n->runAction(a);
        EXPECT_VEC(c.seen(*n), c.seen == positionOf ? c.startPosition.x : c.startScale.x,
                   c.seen == positionOf ? c.startPosition.y : c.startScale.y,
                   c.name << ": nothing moves before the first step");
        for (size_t i = 0; i < c.rows.size(); ++i) {
            frame(c.rows[i].dt);
            // The frame that reaches the end also takes the action off the node, so the count
            // falls to 0 in that same frame.
            const bool last = i + 1 == c.rows.size();
            EXPECT_VEC(c.seen(*n), c.rows[i].expected.x, c.rows[i].expected.y, c.name << ", row " << i);
            EXPECT_EQ(n->getNumberOfRunningActions(), last ? 0u : 1u) << c.name << ", row " << i;
            EXPECT_EQ(a->isDone(), last) << c.name << ", row " << i;
        }
        frame(1);
        EXPECT_VEC(c.seen(*n), c.rows.back().expected.x, c.rows.back().expected.y,
                   c.name << ": stays at the end");
        n->removeFromParent();
    }
}

// A duration of 0, a negative one and an empty sequence all wait for a step before they take
// effect, and count as running until then.
TEST_F(ActionTest, ZeroOrNegativeDurationEndsAtTheFirstStep) {
    RefPtr<Node> n = addNode(Vec2(1, 2));
    n->runAction(MoveTo::create(0, Vec2(50, 60)));
    n->runAction(ScaleBy::create(-3, 2, 3));
    n->runAction(Sequence::create({}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
    EXPECT_VEC(n->getPosition(), 1, 2, "before the first step");
    // A frame of no time is still a step, which is enough to end all three actions.
    frame(0);
    EXPECT_VEC(n->getPosition(), 50, 60, "after the first step");
    EXPECT_VEC(scaleOf(*n), 2, 3, "after the first step");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TimeScaleAndPause) {
    RefPtr<Node> n = addNode();
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    Director::instance().scheduler().setTimeScale(0.5f);
    // The scheduler halves the frame, so the one-second move receives 0.25 and covers 25 of its
    // 100 points.
    frame(0.5f);
    EXPECT_VEC(n->getPosition(), 25, 0, "half the time scale, half the progress");
    Director::instance().scheduler().setTimeScale(1);
    Director::instance().pause();
    frame(0.5f);
    frame(0.5f);
    EXPECT_VEC(n->getPosition(), 25, 0, "paused");
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    Director::instance().resume();
    // The two paused frames added nothing: 0.25 on top of the earlier 0.25 gives 50.
    frame(0.25f);
    EXPECT_VEC(n->getPosition(), 50, 0, "resumed");
}

TEST_F(ActionTest, OnlyRunningNodesStepAndCleanupStops) {
    // Not in the scene yet: the action waits.
    RefPtr<Node> n = make<Node>();
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    frame(0.5f);
    EXPECT_VEC(n->getPosition(), 0, 0, "before entering");
    scene_->addChild(n);
    frame(0.25f);
    EXPECT_VEC(n->getPosition(), 25, 0, "after entering");

    // Removed without clean-up: waits again, and goes on once back.
    n->removeFromParent(false);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frame(0.25f);
    EXPECT_VEC(n->getPosition(), 25, 0, "off the scene");
    scene_->addChild(n);
    frame(0.25f);
    EXPECT_VEC(n->getPosition(), 50, 0, "back on the scene");
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    frame(1);
    EXPECT_VEC(n->getPosition(), 50, 0, "stopped by stopAllActions");

    // A child of a node removed with clean-up: stopped, keeps its values.
    RefPtr<Node> parent = addNode();
    RefPtr<Node> child = make<Node>();
    parent->addChild(child);
    child->runAction(ScaleTo::create(1, 3));
    frame(0.5f);
    parent->removeFromParent(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    // Going back into a running scene would wake an action that was merely waiting. Half of the
    // way from 1 to 3 is 2, and a further second leaves the child there.
    scene_->addChild(child.get());
    frame(1);
    EXPECT_VEC(scaleOf(*child), 2, 2, "stopped by clean-up");
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATimeAndRestartsFromNewValues) {
    RefPtr<Node> a = addNode(), b = addNode();
    RefPtr<Action> move = MoveBy::create(1, Vec2(10, 0));
    a->runAction(move);
    // The call is ignored while the first node holds the action, and it does not take the action
    // away from that node.
    b->runAction(move);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u) << "already running on another node";
    frame(1);
    EXPECT_VEC(a->getPosition(), 10, 0, "first run");
    // A relative move reads its starting point afresh on each run, so 10 more points lead to 20.
    a->runAction(move);
    frame(1);
    EXPECT_VEC(a->getPosition(), 20, 0, "second run starts where the first ended");
    b->runAction(move);
    frame(0.5f);
    EXPECT_VEC(b->getPosition(), 5, 0, "free again once ended");
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
}

// Removes its node, with clean-up, the first time it steps.
class RemoveTarget : public Action {
  public:
    RemoveTarget() : Action(1) {}
    // With clean-up the node's actions, this one included, are stopped while they are being
    // stepped.
    void apply(float) override { target_->removeFromParent(true); }
};

// Puts the node that removes itself between two others, so that a slip in walking the running
// actions would show as a neighbour skipped or stepped twice.
TEST_F(ActionTest, ANodeRemovedByItsOwnActionIsSafe) {
    RefPtr<Node> other = addNode();
    other->runAction(MoveBy::create(1, Vec2(10, 0)));
    Node* n = new Node;  // owned by the scene (and the action manager) only
    scene_->addChild(n);
    n->runAction(RefPtr<Action>(new RemoveTarget));
    n->runAction(MoveBy::create(1, Vec2(10, 0)));
    RefPtr<Node> watch = make<Node>();  // a second node whose actions come after
    scene_->addChild(watch);
    watch->runAction(MoveBy::create(1, Vec2(0, 10)));
    frame(0.5f);
    // The scene keeps the two neighbours; the middle node is gone after its first step.
    EXPECT_EQ(scene_->childCount(), 2u);
    EXPECT_VEC(other->getPosition(), 5, 0, "the node before");
    EXPECT_VEC(watch->getPosition(), 0, 5, "the node after");
    frame(0.5f);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
}

// Records its position when its scheduled update runs.
class Recorder : public Node {
  public:
    void update(float) override { seen.push_back(getPosition().x); }
    std::vector<float> seen;
};

TEST_F(ActionTest, ActionsStepBeforeScheduledUpdates) {
    RefPtr<Recorder> r = make<Recorder>();
    scene_->addChild(r);
    // The update is scheduled before the action is added, so the result does not come from the
    // order of these calls. Were updates to run first, the recorder would see 0 and 25 in place of
    // 25 and 50.
    r->scheduleUpdate();
    r->runAction(MoveBy::create(1, Vec2(100, 0)));
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(r->seen, (std::vector<float>{25, 50}));
}

}  // namespace

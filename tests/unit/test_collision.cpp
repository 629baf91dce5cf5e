// Colliders with the script replaced by a recorder: the shape tests at their
// edges, the broad-phase pass against the pass that tests every pair on
// random scenes whose callbacks change the world, the changes a callback may
// make during the pass, and the outlines in the object layer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "callback_recorder.h"
#include "core/scene/Scene.h"
#include "gameplay/collision/CollisionManager.h"
#include "platform/director/Director.h"
#include "world/actor/ActorManager.h"

namespace {

namespace CM = QNCOLLISIONMANAGER;

// The IDs are gathered first and removed afterwards, so the map does not change while ForEach is
// still walking it.
void RemoveAllColliders() {
    std::vector<uint32_t> ids;
    CM::g_colliderMap.ForEach([&](uint32_t id, CM::SBaseCollider&) { ids.push_back(id); });
    for (uint32_t id : ids) CM::RemoveCollider(id);
}

// Colliders and actors live in globals that outlast a test, so the fixture empties both before and
// after each one. Without that, a collider left behind by one test could collide in the next and
// add calls to its recorded script.
class CollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RemoveAllColliders();
        QNACTORMANAGER::RemoveAllActor();
    }
    // SetUp is virtual, so in a derived fixture this call runs the derived SetUp, not just the
    // cleanup above.
    void TearDown() override { SetUp(); }

    uint32_t ActorAt(float x, float y) {
        const uint32_t id = QNACTORMANAGER::AddActor();
        QNACTORMANAGER::GetActor(id)->SetPositionX(x);
        QNACTORMANAGER::GetActor(id)->SetPositionY(y);
        return id;
    }

    CallbackRecorder script;
};

// A shape as a table entry: a circle (x, y, radius) or a rectangle (x, y,
// width, height).
struct SShape {
    bool circle;
    // For a circle, a is the radius and b stays 0; for a rectangle, a is the width and b the
    // height.
    float x, y, a, b;
};
SShape Circle(float x, float y, float r) {
    return {true, x, y, r, 0};
}
SShape Rect(float x, float y, float w, float h) {
    return {false, x, y, w, h};
}

// Builds a bare collider outside the manager: it gets no ID, owner or map entry, so the shape
// tests need neither actors nor a pass. The type tag is set by hand and must match the concrete
// struct, because callers see only the base type.
std::unique_ptr<CM::SBaseCollider> Make(const SShape& s) {
    std::unique_ptr<CM::SBaseCollider> c;
    if (s.circle) {
        auto circle = std::make_unique<CM::SColliderCircle>();
        circle->colliderType = CM::COLLIDER_TYPE_CIRCLE;
        circle->radius = s.a;
        c = std::move(circle);
    } else {
        auto rect = std::make_unique<CM::SColliderRect>();
        rect->colliderType = CM::COLLIDER_TYPE_RECT;
        rect->width = s.a;
        rect->height = s.b;
        c = std::move(rect);
    }
    c->positionX = s.x;
    c->positionY = s.y;
    return c;
}

// Positions are centres, so Rect(0, 0, 100, 100) spans -50 to 50 on both axes. A circle is tested
// against the rectangle's edges, not its area: radius 5 at the centre reaches none of them and
// misses, while radius 80 reaches past the edges 50 away and hits. Touching counts: a circle of
// radius 5 at y 55 has its lowest point at 50, on the top edge, but at y 56 it stops at 51 and
// misses.
TEST(CollisionShapes, TouchingShapesCollideAndOnlyRectangleEdgesCount) {
    struct Case {
        const char* name;
        SShape first, second;
        bool hit;
    };
    const Case cases[] = {
        {"circles 20 apart", Circle(0, 0, 10), Circle(20, 0, 10), true},
        {"circles 20.001 apart", Circle(0, 0, 10), Circle(20.001f, 0, 10), false},
        {"rects with touching edges", Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), true},
        {"rects just apart", Rect(0, 0, 10, 10), Rect(10.01f, 0, 10, 10), false},
        {"rects touching above", Rect(0, 0, 10, 10), Rect(0, 10, 10, 10), true},
        {"rects apart below", Rect(0, 0, 10, 10), Rect(0, -10.01f, 10, 10), false},
        {"small circle inside a rect", Circle(0, 0, 5), Rect(0, 0, 100, 100), false},
        {"rect inside a big circle", Circle(0, 0, 80), Rect(0, 0, 100, 100), true},
        {"circle on the top edge", Circle(20, 55, 5), Rect(0, 0, 100, 100), true},
        {"circle above the rect", Circle(20, 56, 5), Rect(0, 0, 100, 100), false},
        {"circle on the right edge", Circle(52, 0, 5), Rect(0, 0, 100, 100), true},
    };
    for (const Case& c : cases) {
        const auto first = Make(c.first), second = Make(c.second);
        EXPECT_EQ(CM::IsCollision(*first, *second), c.hit) << c.name;
        // The answer must not depend on which shape is passed first, which matters most for the
        // mixed circle and rectangle cases.
        EXPECT_EQ(CM::IsCollision(*second, *first), c.hit) << c.name << " (swapped)";
    }
}

// Covers segments of zero length as well as ordinary ones: the point (4, 4) is about 5.66 from the
// centre, outside radius 5, while (1, 1) is about 1.41 away. The slanted chord lies on y = x + 1
// and passes about 0.71 from the centre, though both its ends are outside. With a negative radius,
// even a segment through the centre is no hit.
TEST(CollisionShapes, SegmentToCircle) {
    struct Case {
        const char* name;
        float cx, cy, r, x1, y1, x2, y2;
        bool hit;
    };
    const Case cases[] = {
        {"inside the disc", 0, 0, 5, -1, 0, 1, 0, true},
        {"beyond the circle", 0, 0, 5, 6, 0, 10, 0, false},
        {"ending on the circle", 0, 0, 5, 5, 0, 10, 0, true},
        {"vertical, ending on the circle", 0, 0, 5, 0, 5, 0, 10, false},
        {"vertical, through", 0, 0, 5, 1, -10, 1, 10, true},
        {"vertical, beside", 0, 0, 5, 6, -10, 6, 10, false},
        {"a point inside", 0, 0, 5, 1, 1, 1, 1, true},
        {"a point outside", 0, 0, 5, 4, 4, 4, 4, false},
        {"slanted chord", 0, 0, 5, -10, -9, 10, 11, true},
        {"negative radius", 0, 0, -5, -1, 0, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CM::IsCollisionSegmentToCircle(c.cx, c.cy, c.r, c.x1, c.y1, c.x2, c.y2), c.hit) << c.name;
}

// One random scene played with one of the two passes. Callbacks remove and
// add colliders, edit the contact list by hand and remove or move actors;
// the log names colliders relative to the scene's first one, so the two
// plays (whose IDs differ) compare as texts.
std::string PlayScene(unsigned seed, bool broadPhase, CallbackRecorder& script) {
    // Both plays of a seed must start from the same empty world, or leftovers of the first would
    // show up as differences in the second.
    RemoveAllColliders();
    QNACTORMANAGER::RemoveAllActor();
    // Two generators, both derived from the seed alone: rng drives the setup and the movement
    // between frames, react drives what the callbacks do. The plays draw the same numbers only as
    // long as their callbacks agree, so one callback out of order usually upsets the rest of the
    // log too.
    std::mt19937 rng(seed), react(seed * 7 + 1);
    auto uniform = [](std::mt19937& g, float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(g);
    };
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    auto pick = [](std::mt19937& g, int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };

    // IDs stay in this list after their actor is removed, so every lookup through it has to allow
    // for a missing actor, and a collider may be asked for on an owner that is gone.
    std::vector<uint32_t> actors;
    auto addActor = [&](float x, float y) {
        const uint32_t id = QNACTORMANAGER::AddActor();
        QNACTORMANAGER::GetActor(id)->SetPositionX(x);
        QNACTORMANAGER::GetActor(id)->SetPositionY(y);
        actors.push_back(id);
    };
    for (int i = 0; i < 16; ++i) addActor(uniform(rng, 0, 300), uniform(rng, 0, 300));
    addActor(1e7f, -1e7f);  // far away: rounding of the shape tests is coarse there

    // IDs are handed out in sequence, so this is the ID the first collider below will get. It has
    // to be read before anything is added.
    const uint32_t base = CM::g_lastColliderID + 1;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto addCollider = [&](std::mt19937& g) {
        const uint32_t owner = actors[pick(g, static_cast<int>(actors.size()))];
        const float ox = uniform(g, -20, 20), oy = uniform(g, -20, 20);
        // Three values in 40 give an odd shape: 0 a negative size, 1 NaN, 2 an infinite radius or
        // a zero width. The two passes must agree on these as well, where comparisons with NaN are
        // all false and bounds can be inverted or endless.
        const int odd = pick(g, 40);  // now and then a degenerate shape
        if (pick(g, 2) == 0) {
            const float r = odd == 0 ? -3.0f : odd == 1 ? nan : odd == 2 ? inf : uniform(g, 0, 30);
            return CM::AddColliderCircle(owner, ox, oy, r);
        }
        const float w = odd == 0 ? -20.0f : odd == 1 ? nan : odd == 2 ? 0.0f : uniform(g, 0, 60);
        return CM::AddColliderRect(owner, ox, oy, w, uniform(g, 0, 60));
    };
    for (int i = 0; i < 70; ++i) addCollider(rng);
    // Contacts entered by hand, whether or not the shapes touch, so the first frame also has
    // contacts to end and overlaps that are already recorded. The two draws may pick the same
    // collider.
    for (int i = 0; i < 10; ++i) CM::SetCollisionBegin(base + pick(rng, 70), base + pick(rng, 70));

    std::string log;
    // The scene's first collider is logged as 0, so a failed add, whose ID is 0, needs a word of
    // its own. The subtraction is signed, so an ID below base would come out negative instead of
    // wrapping round.
    auto rel = [&](uint32_t id) {
        return id == 0 ? std::string("none")
                       : std::to_string(static_cast<long>(id) - static_cast<long>(base));
    };
    script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
        const uint32_t a = static_cast<uint32_t>(std::stoul(args[0]));
        const uint32_t b = static_cast<uint32_t>(std::stoul(args[1]));
        // Logged before the reaction, so the entry stands even when the callback goes on to remove
        // the colliders it names.
        log += (cb == QNCALLBACK::OnCollisionBegin ? " B" : " E") + rel(a) + "," + rel(b);
        // Any ID handed out since the scene began, including those of colliders already removed.
        // It is drawn on each call, even when the chosen reaction does not use it.
        const uint32_t any = base + pick(react, static_cast<int>(CM::g_lastColliderID - base + 1));
        // Values 0 to 7 change the world and 8 to 15 leave it alone, so about half the callbacks
        // have no side effect.
        switch (pick(react, 16)) {
            case 0:
                CM::RemoveCollider(a);
                break;
            case 1:
                CM::RemoveCollider(b);
                break;
            case 2:
                CM::RemoveCollider(any);
                break;
            case 3:
                log += " +" + rel(addCollider(react));
                break;
            case 4:
                CM::SetCollisionBegin(a, any);
                break;
            case 5:
                CM::SetCollisionEnd(a, any);
                break;
            case 6:
                QNACTORMANAGER::RemoveActor(actors[pick(react, static_cast<int>(actors.size()))]);
                break;
            case 7:
                // Only the first 16 entries are picked from, which leaves out the faraway actor
                // added last.
                if (qn_CActor* actor = QNACTORMANAGER::GetActor(actors[pick(react, 16)]))
                    actor->SetPositionX(actor->GetPositionX() + uniform(react, -30, 30));
                break;
            default:
                break;
        }
    };

    // Each frame shifts the living actors by up to 12 units on each axis, removes an actor about
    // one time in eight and adds a collider about one time in four. All of this happens before the
    // pass, outside any callback.
    for (int frame = 0; frame < 40; ++frame) {
        for (uint32_t id : actors)
            if (qn_CActor* actor = QNACTORMANAGER::GetActor(id)) {
                actor->SetPositionX(actor->GetPositionX() + uniform(rng, -12, 12));
                actor->SetPositionY(actor->GetPositionY() + uniform(rng, -12, 12));
            }
        if (pick(rng, 8) == 0)
            QNACTORMANAGER::RemoveActor(actors[pick(rng, static_cast<int>(actors.size()))]);
        if (pick(rng, 4) == 0) addCollider(rng);
        if (broadPhase)
            CM::Update(16);
        else
            CM::UpdateAllPairs(16);
        // Marks the end of a frame, so a callback that comes a frame early or late changes the
        // text even if the overall order is the same.
        log += " |";
    }
    // The lambda holds references to locals of this function, so it must be gone before they are.
    script.onCall = nullptr;
    // The contacts left at the end, with removed colliders left out.
    CM::g_colliderMap.ForEach([&](uint32_t id, CM::SBaseCollider& c) {
        // Comparing the remaining contacts catches a pass that made the right callbacks but left
        // different records behind. The order within each list counts too.
        log += "\n" + rel(id) + ":";
        for (uint32_t other : c.contactList)
            if (CM::GetCollider(other)) log += " " + rel(other);
    });
    return log;
}

// The pass over every pair serves as the reference, and the whole logs must match as text. A
// capital B appears in the log only for a begin, so counting it counts the begins; more than 20
// are required, so that two nearly empty logs cannot pass for agreement.
TEST_F(CollisionTest, TheBroadPhaseMakesTheSameCallbacksInTheSameOrderAsTestingEveryPair) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::string reference = PlayScene(seed, false, script);
        const std::string fast = PlayScene(seed, true, script);
        EXPECT_EQ(fast, reference) << "seed " << seed;
        EXPECT_GT(std::count(reference.begin(), reference.end(), 'B'), 20)
            << "seed " << seed << " did little";
    }
}

// Four circles lie on one spot. The first callback, for c1 and c2, removes c1 and c3: c1's turn
// stops there, so c1 and c4 are not reported, and c2's turn skips c3 and meets only c4. The second
// pass is silent because that contact is already recorded.
TEST_F(CollisionTest, RemovalsInsideCallbacksEndTheTurnAndNameNoRemovedCollider) {
    const uint32_t actor = ActorAt(0, 0);
    const uint32_t c1 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c2 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c3 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c4 = CM::AddColliderCircle(actor, 0, 0, 10);
    std::vector<uint32_t> removed;
    script.onCall = [&](QNCALLBACK::ECallback, const std::vector<std::string>& args) {
        // The check runs before the removal below, so the call that removes c1 may still name it;
        // only later calls may not.
        for (const std::string& s : args)
            for (uint32_t r : removed) EXPECT_NE(std::stoul(s), r) << "a removed collider was named";
        if (std::stoul(args[0]) == c1 && std::stoul(args[1]) == c2) {
            CM::RemoveCollider(c1);  // the collider whose turn it is
            CM::RemoveCollider(c3);  // one that turn has not reached yet
            removed = {c1, c3};
        }
    };
    CM::Update(16);
    EXPECT_EQ(script.Take(), "OnCollisionBegin(" + std::to_string(c1) + "," + std::to_string(c2) +
                                 ") OnCollisionBegin(" + std::to_string(c2) + "," + std::to_string(c4) + ")");
    CM::Update(16);
    EXPECT_EQ(script.Take(), "") << "the remaining contact holds; removals end nothing";
    EXPECT_EQ(CM::GetColliderOwner(c1), 0u);
    EXPECT_EQ(CM::GetColliderOwner(c4), actor);
}

// All three effects fall within one pass. The contact entered by hand for c1 and c3 is reached
// later in c1's turn, found 500 units apart and ended. The new circle has the latest ID, so it
// comes last in c1's turn and again in c2's, where its centre is 5 away against radii adding up to
// 11.
TEST_F(CollisionTest, ACallbackMayAddCollidersAndEditTheContactsOfTheTurn) {
    const uint32_t a = ActorAt(0, 0), far = ActorAt(500, 0);
    const uint32_t c1 = CM::AddColliderCircle(a, 0, 0, 10);
    const uint32_t c2 = CM::AddColliderCircle(a, 5, 0, 10);
    const uint32_t c3 = CM::AddColliderCircle(far, 0, 0, 10);  // nowhere near c1
    uint32_t added = 0;
    script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
        if (cb == QNCALLBACK::OnCollisionBegin && std::stoul(args[1]) == c2) {
            CM::SetCollisionBegin(c1, c3);  // not reached yet: ends in this turn
            added = CM::AddColliderCircle(a, 0, 0, 1);
        }
    };
    CM::Update(16);
    const auto s = [](uint32_t v) { return std::to_string(v); };
    EXPECT_EQ(script.Take(), "OnCollisionBegin(" + s(c1) + "," + s(c2) + ") OnCollisionEnd(" + s(c1) + "," +
                                 s(c3) + ") OnCollisionBegin(" + s(c1) + "," + s(added) +
                                 ") OnCollisionBegin(" + s(c2) + "," + s(added) + ")");
}

TEST_F(CollisionTest, AContactEnteredForAnIdNotHandedOutYetHoldsForTheColliderThatGetsIt) {
    const auto s = [](uint32_t v) { return std::to_string(v); };
    for (bool broadPhase : {true, false}) {
        const char* which = broadPhase ? "broad phase" : "every pair";
        auto pass = [&] { broadPhase ? CM::Update(16) : CM::UpdateAllPairs(16); };
        const uint32_t actor = ActorAt(0, 0), other = ActorAt(5, 0);
        const uint32_t c1 = CM::AddColliderCircle(actor, 0, 0, 10);
        // The ID the next successful add will get; the ASSERT_EQ below stops the test if that
        // prediction fails.
        const uint32_t future = CM::g_lastColliderID + 1;
        CM::SetCollisionBegin(c1, future);
        pass();  // the ID names nothing yet: the entry must survive this pass
        const uint32_t c2 = CM::AddColliderCircle(other, 0, 0, 10);
        ASSERT_EQ(c2, future);
        pass();
        EXPECT_EQ(script.Take(), "") << which << ": the contact was recorded by hand, no begin";
        // Two passes are needed for the end to show. In the first, c1's turn comes before c2 has
        // followed its actor and still finds it 5 away; in the second it finds c2 at 100, beyond
        // the 20 the radii allow.
        QNACTORMANAGER::GetActor(other)->SetPositionX(100);
        pass();  // c2's turn moves it away; c1's next turn sees the end
        pass();
        EXPECT_EQ(script.Take(), "OnCollisionEnd(" + s(c1) + "," + s(c2) + ")") << which;
        // Both kinds of pass run in this one test, so the second round needs an empty world too.
        RemoveAllColliders();
        QNACTORMANAGER::RemoveAllActor();
    }
}

// An unknown owner makes the add return 0 without using up an ID, which c1 being before + 1
// confirms. Later c1 has lost its actor and takes no turn of its own, but c2's turn still tests
// it: the square at x 12 spans 7 to 17 and its left edge lies inside the circle of radius 10. That
// is why c2 is named first.
TEST_F(CollisionTest, AFailedAddTakesNoIdAndAnOrphanIsTestedFromTheOtherSide) {
    const uint32_t before = CM::g_lastColliderID;
    EXPECT_EQ(CM::AddColliderCircle(999, 0, 0, 10), 0u);
    EXPECT_EQ(CM::AddColliderRect(0, 0, 0, 10, 10), 0u);
    const uint32_t gone = ActorAt(0, 0), mover = ActorAt(100, 0);
    const uint32_t c1 = CM::AddColliderCircle(gone, 0, 0, 10);
    EXPECT_EQ(c1, before + 1);
    const uint32_t c2 = CM::AddColliderRect(mover, 0, 0, 10, 10);
    CM::Update(16);
    QNACTORMANAGER::RemoveActor(gone);
    QNACTORMANAGER::GetActor(mover)->SetPositionX(12);
    CM::Update(16);
    EXPECT_EQ(script.Take(), "OnCollisionBegin(" + std::to_string(c2) + "," + std::to_string(c1) + ")");
    EXPECT_EQ(CM::GetColliderOwner(c1), gone) << "the collider outlives its owner";
}

}  // namespace

// Outlines in a running scene.
class CollisionOutlineTest : public CollisionTest {
  protected:
    // The colliders go first, then the director is reset and the scene pointer cleared, so Create
    // starts with no current scene. One frame is then run to bring the scene up. If Create fails,
    // the ASSERT ends the setup and the test body is skipped.
    void SetUp() override {
        CollisionTest::SetUp();
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
        ASSERT_TRUE(QNSCENEMANAGER::Create());
        platform::Director::instance().mainLoop(1.0f / 60.0f);
    }
    // The base TearDown calls the virtual SetUp, which is the override above, so a fresh scene is
    // made here as well. The reset and the cleared pointer must therefore come after it.
    void TearDown() override {
        CollisionTest::TearDown();
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
    }
    // The collider must exist and have an outline. The pointer goes out of date when the collider
    // is recoloured, as that builds a new node, so fetch it again afterwards.
    static platform::DrawNode* Node(uint32_t id) { return CM::GetCollider(id)->outline->GetNode(); }
};

TEST_F(CollisionOutlineTest, OutlinesStartAtTheLayerOriginAndARecolouredOneIsRebuilt) {
    platform::Node* layer = QNSCENEMANAGER::GetObjectLayerNode();
    const uint32_t actor = ActorAt(300, 200);
    const uint32_t circle = CM::AddColliderCircle(actor, 10, 0, 20);
    const uint32_t rect = CM::AddColliderRect(actor, 0, 0, 40, 30);
    platform::DrawNode* node = Node(circle);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), layer);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition().x, 0.0f) << "not moved before the pass";
    EXPECT_FALSE(node->shapes().empty());
    EXPECT_EQ(Node(rect)->shapes().size(), 4u) << "four edges";
    EXPECT_EQ(Node(rect)->shapes()[0].color, platform::Color4F(1, 1, 1, 1));

    CM::Update(16);
    // The actor's 300 plus the collider's own offset of 10.
    EXPECT_EQ(node->getPosition().x, 310.0f);
    EXPECT_EQ(node->getPosition().y, 200.0f);

    CM::HideCollider(circle);
    CM::SetColliderZOrder(circle, 7);
    // Holds the old node past the recolouring, so its parent can still be asked for below.
    platform::RefPtr<platform::DrawNode> old(node);
    CM::SetColliderColor(circle, 255, 0, 51);
    EXPECT_EQ(old->getParent(), nullptr) << "the old outline leaves the layer";
    platform::DrawNode* rebuilt = Node(circle);
    EXPECT_EQ(rebuilt->getParent(), layer);
    EXPECT_FALSE(rebuilt->isVisible()) << "stays hidden";
    EXPECT_EQ(rebuilt->getLocalZOrder(), 7);
    EXPECT_EQ(rebuilt->getPosition().x, 0.0f) << "back at the origin until the next pass";
    // Channels are scaled from 0..255 to 0..1: 51 / 255 = 0.2, and the alpha is 1.
    EXPECT_EQ(rebuilt->shapes()[0].color, platform::Color4F(1, 0, 0.2f, 1));
    size_t children = layer->childCount();
    CM::RemoveCollider(circle);
    EXPECT_EQ(layer->childCount(), children - 1) << "removal takes the outline out of the layer";
}

// Emptying the layer takes the outline nodes out but leaves the colliders in place, so a pass,
// showing and reordering must all cope with an outline that has no parent. Recolouring puts a new
// node into the layer, and removal then has to work on that one.
TEST_F(CollisionOutlineTest, AnEmptiedLayerLeavesTheOutlinesHarmless) {
    const uint32_t actor = ActorAt(50, 50);
    const uint32_t c = CM::AddColliderCircle(actor, 0, 0, 5);
    QNSCENEMANAGER::GetObjectLayerNode()->removeAllChildren();  // as a restart does
    CM::Update(16);
    CM::ShowCollider(c);
    CM::SetColliderZOrder(c, 3);
    CM::SetColliderColor(c, 1, 2, 3);
    EXPECT_EQ(Node(c)->getParent(), QNSCENEMANAGER::GetObjectLayerNode()) << "a recolouring makes it anew";
    CM::RemoveCollider(c);
    EXPECT_EQ(CM::GetColliderOwner(c), 0u);
}

// Colliders with the script replaced by a recorder: the shape tests at their
// edges, the broad-phase pass against the pass that tests every pair on
// random scenes whose callbacks change the world, and the changes a callback
// may make during the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "callback_recorder.h"
#include "gameplay/collision/CollisionManager.h"
#include "world/actor/ActorManager.h"

namespace {

namespace CM = QNCOLLISIONMANAGER;

void RemoveAllColliders() {
    std::vector<uint32_t> ids;
    CM::g_colliderMap.ForEach([&](uint32_t id, CM::SBaseCollider&) { ids.push_back(id); });
    for (uint32_t id : ids) CM::RemoveCollider(id);
}

class CollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RemoveAllColliders();
        QNACTORMANAGER::RemoveAllActor();
    }
    void TearDown() override { SetUp(); }

    uint32_t ActorAt(float x, float y) {
        const uint32_t id = QNACTORMANAGER::AddActor();
        QNACTORMANAGER::GetActor(id)->SetPositionX(x);
        QNACTORMANAGER::GetActor(id)->SetPositionY(y);
        return id;
    }

    CallbackRecorder script;
};

CM::SColliderCircle Circle(float x, float y, float r) {
    CM::SColliderCircle c;
    c.colliderType = CM::COLLIDER_TYPE_CIRCLE;
    c.positionX = x;
    c.positionY = y;
    c.radius = r;
    return c;
}

CM::SColliderRect Rect(float x, float y, float w, float h) {
    CM::SColliderRect c;
    c.colliderType = CM::COLLIDER_TYPE_RECT;
    c.positionX = x;
    c.positionY = y;
    c.width = w;
    c.height = h;
    return c;
}

TEST(CollisionShapes, TouchingShapesCollideAndOnlyRectangleEdgesCount) {
    struct Case {
        const char* name;
        CM::SColliderCircle c1, c2;
        CM::SColliderRect r1, r2;
        int kinds;  // 0: c1-c2, 1: r1-r2, 2: c1-r1 (and r1-c1)
        bool hit;
    };
    const Case cases[] = {
        {"circles 20 apart", Circle(0, 0, 10), Circle(20, 0, 10), {}, {}, 0, true},
        {"circles 20.001 apart", Circle(0, 0, 10), Circle(20.001f, 0, 10), {}, {}, 0, false},
        {"rects with touching edges", {}, {}, Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), 1, true},
        {"rects just apart", {}, {}, Rect(0, 0, 10, 10), Rect(10.01f, 0, 10, 10), 1, false},
        {"rects touching above", {}, {}, Rect(0, 0, 10, 10), Rect(0, 10, 10, 10), 1, true},
        {"rects apart below", {}, {}, Rect(0, 0, 10, 10), Rect(0, -10.01f, 10, 10), 1, false},
        {"small circle inside a rect", Circle(0, 0, 5), {}, Rect(0, 0, 100, 100), {}, 2, false},
        {"rect inside a big circle", Circle(0, 0, 80), {}, Rect(0, 0, 100, 100), {}, 2, true},
        {"circle on the top edge", Circle(20, 55, 5), {}, Rect(0, 0, 100, 100), {}, 2, true},
        {"circle above the rect", Circle(20, 56, 5), {}, Rect(0, 0, 100, 100), {}, 2, false},
        {"circle on the right edge", Circle(52, 0, 5), {}, Rect(0, 0, 100, 100), {}, 2, true},
    };
    for (const Case& c : cases) {
        if (c.kinds == 0) {
            EXPECT_EQ(CM::IsCollision(c.c1, c.c2), c.hit) << c.name;
            EXPECT_EQ(CM::IsCollision(c.c2, c.c1), c.hit) << c.name << " (swapped)";
        } else if (c.kinds == 1) {
            EXPECT_EQ(CM::IsCollision(c.r1, c.r2), c.hit) << c.name;
            EXPECT_EQ(CM::IsCollision(c.r2, c.r1), c.hit) << c.name << " (swapped)";
        } else {
            EXPECT_EQ(CM::IsCollision(c.c1, c.r1), c.hit) << c.name;
            EXPECT_EQ(CM::IsCollision(c.r1, c.c1), c.hit) << c.name << " (swapped)";
        }
    }
}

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
    RemoveAllColliders();
    QNACTORMANAGER::RemoveAllActor();
    std::mt19937 rng(seed), react(seed * 7 + 1);
    auto uniform = [](std::mt19937& g, float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(g);
    };
    auto pick = [](std::mt19937& g, int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };

    std::vector<uint32_t> actors;
    auto addActor = [&](float x, float y) {
        const uint32_t id = QNACTORMANAGER::AddActor();
        QNACTORMANAGER::GetActor(id)->SetPositionX(x);
        QNACTORMANAGER::GetActor(id)->SetPositionY(y);
        actors.push_back(id);
    };
    for (int i = 0; i < 16; ++i) addActor(uniform(rng, 0, 300), uniform(rng, 0, 300));
    addActor(1e7f, -1e7f);  // far away: rounding of the shape tests is coarse there

    const uint32_t base = CM::g_lastColliderID + 1;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto addCollider = [&](std::mt19937& g) {
        const uint32_t owner = actors[pick(g, static_cast<int>(actors.size()))];
        const float ox = uniform(g, -20, 20), oy = uniform(g, -20, 20);
        const int odd = pick(g, 40);  // now and then a degenerate shape
        if (pick(g, 2) == 0) {
            const float r = odd == 0 ? -3.0f : odd == 1 ? nan : odd == 2 ? inf : uniform(g, 0, 30);
            return CM::AddColliderCircle(owner, ox, oy, r);
        }
        const float w = odd == 0 ? -20.0f : odd == 1 ? nan : odd == 2 ? 0.0f : uniform(g, 0, 60);
        return CM::AddColliderRect(owner, ox, oy, w, uniform(g, 0, 60));
    };
    for (int i = 0; i < 70; ++i) addCollider(rng);
    for (int i = 0; i < 10; ++i) CM::SetCollisionBegin(base + pick(rng, 70), base + pick(rng, 70));

    std::string log;
    auto rel = [&](uint32_t id) {
        return id == 0 ? std::string("none")
                       : std::to_string(static_cast<long>(id) - static_cast<long>(base));
    };
    script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
        const uint32_t a = static_cast<uint32_t>(std::stoul(args[0]));
        const uint32_t b = static_cast<uint32_t>(std::stoul(args[1]));
        log += (cb == QNCALLBACK::OnCollisionBegin ? " B" : " E") + rel(a) + "," + rel(b);
        const uint32_t any = base + pick(react, static_cast<int>(CM::g_lastColliderID - base + 1));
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
                if (qn_CActor* actor = QNACTORMANAGER::GetActor(actors[pick(react, 16)]))
                    actor->SetPositionX(actor->GetPositionX() + uniform(react, -30, 30));
                break;
            default:
                break;
        }
    };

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
        log += " |";
    }
    script.onCall = nullptr;
    // The contacts left at the end, with removed colliders left out.
    CM::g_colliderMap.ForEach([&](uint32_t id, CM::SBaseCollider& c) {
        log += "\n" + rel(id) + ":";
        for (uint32_t other : c.contactList)
            if (CM::GetCollider(other)) log += " " + rel(other);
    });
    return log;
}

TEST_F(CollisionTest, TheBroadPhaseMakesTheSameCallbacksInTheSameOrderAsTestingEveryPair) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::string reference = PlayScene(seed, false, script);
        const std::string fast = PlayScene(seed, true, script);
        EXPECT_EQ(fast, reference) << "seed " << seed;
        EXPECT_GT(std::count(reference.begin(), reference.end(), 'B'), 20)
            << "seed " << seed << " did little";
    }
}

TEST_F(CollisionTest, RemovalsInsideCallbacksEndTheTurnAndNameNoRemovedCollider) {
    const uint32_t actor = ActorAt(0, 0);
    const uint32_t c1 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c2 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c3 = CM::AddColliderCircle(actor, 0, 0, 10);
    const uint32_t c4 = CM::AddColliderCircle(actor, 0, 0, 10);
    std::vector<uint32_t> removed;
    script.onCall = [&](QNCALLBACK::ECallback, const std::vector<std::string>& args) {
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

// The ID table on its own: look-up, walks that add and erase, the two
// numbering policies and a counter that wraps past 2^32 - 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/base/IdTable.h"

namespace {

// Counts live objects so the tests can see when one is really destroyed.
struct Probe {
    explicit Probe(int v, int* alive) : value(v), alive(alive) { ++*alive; }
    ~Probe() { --*alive; }
    int value;
    int* alive;
};

template <typename Policy>
struct Table {
    uint32_t counter = 0;
    int alive = 0;
    QNID::IdTable<Probe, Policy> ids{counter};

    uint32_t add(int v) { return ids.Add(std::make_unique<Probe>(v, &alive)); }
    std::vector<uint32_t> walk() {
        std::vector<uint32_t> seen;
        ids.ForEach([&](uint32_t id, Probe&) { seen.push_back(id); });
        return seen;
    }
};

using Never = Table<QNID::NeverReset>;
using Reset = Table<QNID::ResetOnClear>;
constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

TEST(IdTable, HandsOutFromOneAndFindsByIdUntilErased) {
    Never t;
    EXPECT_EQ(t.add(10), 1u);
    EXPECT_EQ(t.add(20), 2u);
    EXPECT_EQ(t.add(30), 3u);
    ASSERT_NE(t.ids.Find(2), nullptr);
    EXPECT_EQ(t.ids.Find(2)->value, 20);
    EXPECT_EQ(t.ids.Find(0), nullptr);
    EXPECT_EQ(t.ids.Find(4), nullptr);

    EXPECT_TRUE(t.ids.Erase(2));
    EXPECT_FALSE(t.ids.Erase(2));
    EXPECT_FALSE(t.ids.Erase(0));
    EXPECT_EQ(t.ids.Find(2), nullptr);
    EXPECT_EQ(t.alive, 2);
    EXPECT_EQ(t.ids.Size(), 2u);
    // An erased ID is never handed out again while the counter runs on.
    EXPECT_EQ(t.add(40), 4u);
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{1, 3, 4}));
}

TEST(IdTable, ClearResetsTheCounterOnlyWhenThePolicySaysSo) {
    Never never;
    Reset reset;
    for (int i = 0; i < 3; ++i) {
        never.add(i);
        reset.add(i);
    }
    never.ids.Clear();
    reset.ids.Clear();
    EXPECT_TRUE(never.ids.Empty());
    EXPECT_TRUE(reset.ids.Empty());
    EXPECT_EQ(never.alive, 0);
    EXPECT_EQ(reset.alive, 0);
    EXPECT_EQ(never.add(0), 4u);
    EXPECT_EQ(reset.add(0), 1u);
    EXPECT_EQ(reset.walk(), (std::vector<uint32_t>{1}));
}

TEST(IdTable, AWalkSkipsWhatItErasesAndKeepsItAliveUntilTheWalkEnds) {
    Never t;
    for (int i = 1; i <= 5; ++i) t.add(i);
    std::vector<uint32_t> seen;
    t.ids.ForEach([&](uint32_t id, Probe& p) {
        seen.push_back(id);
        if (id == 2) {
            // The running object and one ahead of the walk go; both stay
            // valid until the walk is over.
            EXPECT_TRUE(t.ids.Erase(2));
            EXPECT_TRUE(t.ids.Erase(4));
            EXPECT_EQ(p.value, 2);
            EXPECT_EQ(t.alive, 5);
        }
    });
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 5}));
    EXPECT_EQ(t.alive, 3);
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{1, 3, 5}));
}

TEST(IdTable, AWalkReachesWhatIsAddedDuringIt) {
    Never t;
    t.add(1);
    t.add(2);
    std::vector<uint32_t> seen;
    t.ids.ForEach([&](uint32_t id, Probe&) {
        seen.push_back(id);
        if (id < 4) t.add(static_cast<int>(id) + 10);
    });
    // 1 adds 3, 2 adds 4, 3 adds 5; 4 and 5 add nothing.
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
}

TEST(IdTable, ClearDuringAWalkFreesAfterItAndAddsAfterItFollowTheirIds) {
    // A counter that runs on: what is added after the clear lies ahead of
    // the walk and is met by it.
    Never never;
    for (int i = 1; i <= 4; ++i) never.add(i);
    std::vector<uint32_t> seen;
    never.ids.ForEach([&](uint32_t id, Probe& p) {
        seen.push_back(id);
        if (id == 2) {
            never.ids.Clear();
            EXPECT_EQ(p.value, 2);
            EXPECT_EQ(never.alive, 4);
            EXPECT_EQ(never.add(99), 5u);
        }
    });
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 5}));
    EXPECT_EQ(never.alive, 1);
    EXPECT_EQ(never.walk(), (std::vector<uint32_t>{5}));

    // A counter reset by the clear: the new IDs up to the one being visited
    // lie behind the walk and only the next walk meets them; the rest lie
    // ahead. Each is met once.
    Reset reset;
    for (int i = 1; i <= 4; ++i) reset.add(i);
    seen.clear();
    reset.ids.ForEach([&](uint32_t id, Probe&) {
        seen.push_back(id);
        if (id == 3) {
            reset.ids.Clear();
            for (int i = 0; i < 6; ++i) reset.add(i);
        }
    });
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(reset.alive, 6);
    EXPECT_EQ(reset.walk(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(IdTable, NestedWalksFreeOnlyWhenTheOutermostEnds) {
    Never t;
    for (int i = 1; i <= 3; ++i) t.add(i);
    t.ids.ForEach([&](uint32_t outer, Probe&) {
        if (outer != 1) return;
        t.ids.ForEach([&](uint32_t inner, Probe&) {
            if (inner == 3) t.ids.Erase(1);
        });
        EXPECT_EQ(t.alive, 3);  // the outer walk still stands on 1
    });
    EXPECT_EQ(t.alive, 2);
}

TEST(IdTable, ManyErasesKeepTheWalkInOrder) {
    Never t;
    for (int i = 1; i <= 1000; ++i) t.add(i);
    for (uint32_t id = 1; id <= 1000; ++id)
        if (id % 3 != 0) t.ids.Erase(id);
    std::vector<uint32_t> expected;
    for (uint32_t id = 3; id <= 1000; id += 3) expected.push_back(id);
    EXPECT_EQ(t.walk(), expected);
    EXPECT_EQ(t.ids.Size(), expected.size());
}

TEST(IdTable, TheCounterWrapsPastTheLargestIdSkippingZeroAndLiveIds) {
    Never t;
    EXPECT_EQ(t.add(1), 1u);
    EXPECT_EQ(t.add(2), 2u);
    t.counter = kMax - 2;
    EXPECT_EQ(t.add(3), kMax - 1);
    EXPECT_EQ(t.add(4), kMax);
    // Past the top: 0 is never an ID, 1 and 2 are live.
    EXPECT_EQ(t.add(5), 3u);
    EXPECT_EQ(t.ids.Find(3)->value, 5);
    EXPECT_EQ(t.ids.Find(kMax)->value, 4);
    // The walk stays in ascending ID order, not in the order of adding.
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{1, 2, 3, kMax - 1, kMax}));
}

TEST(IdTable, AnIdErasedBeforeTheWrapIsHandedOutAgainOnce) {
    Never t;
    t.add(1);
    t.add(2);
    t.add(3);
    t.ids.Erase(2);  // its place in the walk order may linger
    t.counter = kMax;
    EXPECT_EQ(t.add(20), 2u);
    EXPECT_EQ(t.ids.Find(2)->value, 20);
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(t.add(40), 4u);
    t.ids.Erase(1);
    t.ids.Erase(3);
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{2, 4}));
}

TEST(IdTable, WrappingDuringAWalkKeepsEveryIdVisitedOnce) {
    Never t;
    t.counter = kMax - 1;
    t.add(1);  // kMax
    std::vector<uint32_t> seen;
    t.ids.ForEach([&](uint32_t id, Probe&) {
        seen.push_back(id);
        if (id == kMax) t.add(2);  // wraps to 1, below the walk's position
    });
    EXPECT_EQ(seen, (std::vector<uint32_t>{kMax}));
    EXPECT_EQ(t.walk(), (std::vector<uint32_t>{1, kMax}));
    EXPECT_EQ(t.ids.Find(1)->value, 2);
}

// Long runs of adds and erases checked against a plain ordered map after
// every step: IDs that only climb, erases in ascending order (the front of
// the table emptying), one object that outlives thousands of others, IDs
// that jump far ahead, handed out in pairs and inserted in reverse order,
// and wrap-arounds.
TEST(IdTable, LongRunsOfAddsAndErasesFindWhatAMapFinds) {
    struct Case {
        const char* name;
        int eraseOneIn;  // of 16 steps, how many erase (the rest add)
        bool oldest;     // erase the oldest object rather than one at random
        int jumpOneIn;   // 1 in this many adds first moves the counter far ahead (0: never)
    };
    const Case cases[] = {
        {"climbing, random erases", 6, false, 0},
        {"climbing, oldest erased first", 7, true, 0},
        {"mostly erases", 9, false, 0},
        {"jumps and wrap-arounds", 7, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Never t;
        std::map<uint32_t, int> model;
        std::mt19937 random(7);
        const uint32_t keeper = t.add(-1);  // outlives everything else
        model[keeper] = -1;
        for (int step = 0; step < 20000; ++step) {
            const bool erase = static_cast<int>(random() % 16) < c.eraseOneIn && model.size() > 1;
            if (erase) {
                auto it = model.begin();
                if (!c.oldest) std::advance(it, random() % model.size());
                if (it->first == keeper) ++it;
                if (it == model.end()) continue;
                ASSERT_TRUE(t.ids.Erase(it->first)) << "step " << step << " id " << it->first;
                model.erase(it);
            } else if (c.jumpOneIn && random() % c.jumpOneIn == 0) {
                // Far ahead, sometimes past the top; two IDs taken, the later
                // one stored first.
                t.counter += random() % 2 ? 100000 : kMax - 300;
                const uint32_t first = t.ids.NextId();
                const uint32_t second = t.ids.NextId();
                t.ids.Insert(second, std::make_unique<Probe>(step, &t.alive));
                t.ids.Insert(first, std::make_unique<Probe>(-step, &t.alive));
                model[second] = step;
                model[first] = -step;
            } else {
                model[t.add(step)] = step;
            }
            ASSERT_EQ(t.ids.Size(), model.size()) << "step " << step;
            if (step % 97 != 0) continue;
            std::vector<uint32_t> expected;
            for (auto& [id, value] : model) {
                const Probe* p = t.ids.Find(id);
                ASSERT_NE(p, nullptr) << "step " << step << " id " << id;
                ASSERT_EQ(p->value, value) << "step " << step << " id " << id;
                expected.push_back(id);
                if (model.count(id + 1) == 0) ASSERT_EQ(t.ids.Find(id + 1), nullptr) << "id " << id + 1;
            }
            ASSERT_EQ(t.walk(), expected) << "step " << step;
        }
        EXPECT_EQ(t.alive, static_cast<int>(model.size()));
    }
}

}  // namespace

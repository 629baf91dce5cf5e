// The collision pass with N circle colliders on actors that move every
// frame (bouncing inside the design screen, so the crowd stays as dense),
// with the broad phase and with every pair tested, in milliseconds per frame.
// Callbacks go nowhere: no script host is installed. The moving of the
// actors is outside the timed part.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "gameplay/collision/CollisionManager.h"
#include "world/actor/ActorManager.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace CM = QNCOLLISIONMANAGER;

struct Mover {
    uint32_t actor;
    float vx, vy;
};

struct Scene {
    std::vector<Mover> movers;
    std::vector<uint32_t> colliders;
};

Scene Make(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0, 1136), y(0, 640), v(-3, 3), r(4, 12);
    Scene s;
    for (int i = 0; i < n; ++i) {
        const uint32_t id = QNACTORMANAGER::AddActor();
        qn_CActor* a = QNACTORMANAGER::GetActor(id);
        a->SetPositionX(x(rng));
        a->SetPositionY(y(rng));
        s.movers.push_back({id, v(rng), v(rng)});
        s.colliders.push_back(CM::AddColliderCircle(id, 0, 0, r(rng)));
    }
    return s;
}

void Step(Scene& s) {
    for (Mover& m : s.movers) {
        qn_CActor* a = QNACTORMANAGER::GetActor(m.actor);
        float px = a->GetPositionX() + m.vx, py = a->GetPositionY() + m.vy;
        if (px < 0 || px > 1136) m.vx = -m.vx;
        if (py < 0 || py > 640) m.vy = -m.vy;
        a->SetPositionX(px);
        a->SetPositionY(py);
    }
}

void Clear(Scene& s) {
    for (uint32_t id : s.colliders) CM::RemoveCollider(id);
    QNACTORMANAGER::RemoveAllActor();
}

// Milliseconds per frame over `frames` frames, after a first frame in which
// the contacts begin (left out when `warmUp` is false, for the slow pass).
double Measure(int n, int frames, void (*pass)(int), bool warmUp = true) {
    Scene s = Make(n, 7);
    if (warmUp) {
        Step(s);
        pass(16);
    }
    double total = 0;
    for (int f = 0; f < frames; ++f) {
        Step(s);
        const auto t0 = Clock::now();
        pass(16);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    Clear(s);
    return total / frames;
}

}  // namespace

// With "--grid-only", the pass that tests every pair is left out.
int main(int argc, char** argv) {
    const bool gridOnly = argc > 1 && std::strcmp(argv[1], "--grid-only") == 0;
    std::printf("collision pass, moving circle colliders (ms per frame)\n");
    std::printf("%8s %14s %14s\n", "circles", "broad phase", "every pair");
    for (int n : {100, 1000, 5000}) {
        const double fast = Measure(n, n <= 1000 ? 100 : 30, CM::Update);
        if (gridOnly) {
            std::printf("%8d %14.3f\n", n, fast);
            continue;
        }
        // Every pair at 5,000 takes seconds a frame: one frame only.
        const double all = n <= 1000 ? Measure(n, n <= 100 ? 100 : 10, CM::UpdateAllPairs)
                                     : Measure(n, 1, CM::UpdateAllPairs, false);
        std::printf("%8d %14.3f %14.3f\n", n, fast, all);
    }
    return 0;
}

// The cost of many nodes coming and going while the game runs: adding and
// scheduling N nodes under one layer of the running scene, removing them all
// again one by one in a shuffled order, and frames that spawn and remove
// nodes at a steady population. No renderer is installed, so a frame is the
// scene switch, the queue and the scheduler, without drawing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <vector>

#include "platform/director/Director.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A node with a per-frame update that does a little work.
class Mover : public Node {
  public:
    void update(float dt) override { ticks_ += dt; }

  private:
    float ticks_ = 0;
};

struct Stage {
    RefPtr<Scene> scene;
    RefPtr<Layer> layer;
};

Stage freshStage() {
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(nullptr);
    Stage s{make<Scene>(), make<Layer>()};
    s.scene->addChild(s.layer.get());
    d.runWithScene(s.scene.get());
    d.mainLoop(1.0f / 60.0f);  // the scene starts running
    return s;
}

RefPtr<Node> spawn(Layer& layer) {
    RefPtr<Node> n = make<Mover>();
    layer.addChild(n.get());
    n->scheduleUpdate();
    return n;
}

struct AddRemove {
    double addMs = 0;
    double removeMs = 0;
};

AddRemove addThenRemove(int n) {
    Stage s = freshStage();
    Director& d = Director::instance();
    std::vector<Node*> nodes;
    nodes.reserve(n);

    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) nodes.push_back(spawn(*s.layer).get());
    AddRemove r;
    r.addMs = msSince(t0);

    d.mainLoop(1.0f / 60.0f);  // one frame with all of them live
    std::mt19937 rng(12345);
    std::shuffle(nodes.begin(), nodes.end(), rng);
    t0 = Clock::now();
    for (Node* node : nodes) node->removeFromParent(true);
    d.mainLoop(1.0f / 60.0f);  // the frame that lets go of whatever is left
    r.removeMs = msSince(t0);
    d.reset();
    return r;
}

// Mean and worst frame time at a steady `live` nodes, with `churn` spawns and
// as many removals (oldest first) before each frame; churn 0 is the frame
// alone.
void churnFrames(int live, int churn, int frames, double& meanMs, double& worstMs) {
    Stage s = freshStage();
    Director& d = Director::instance();
    std::deque<RefPtr<Node>> alive;
    for (int i = 0; i < live; ++i) alive.push_back(spawn(*s.layer));
    for (int i = 0; i < 10; ++i) d.mainLoop(1.0f / 60.0f);  // warm up

    double total = 0;
    worstMs = 0;
    for (int f = 0; f < frames; ++f) {
        auto t0 = Clock::now();
        for (int i = 0; i < churn; ++i) {
            alive.front()->removeFromParent(true);
            alive.pop_front();
            alive.push_back(spawn(*s.layer));
        }
        d.mainLoop(1.0f / 60.0f);
        double ms = msSince(t0);
        total += ms;
        worstMs = std::max(worstMs, ms);
    }
    meanMs = total / frames;
    alive.clear();
    d.reset();
}

}  // namespace

int main() {
    AddRemove r10 = addThenRemove(10000);
    AddRemove r20 = addThenRemove(20000);
    std::printf("add and schedule N nodes:              10k %8.2f ms   20k %8.2f ms\n", r10.addMs, r20.addMs);
    std::printf("remove all, shuffled, with clean-up:   10k %8.2f ms   20k %8.2f ms\n", r10.removeMs,
                r20.removeMs);

    const int frames = 300;
    double mean = 0, worst = 0;
    churnFrames(10000, 0, frames, mean, worst);
    std::printf("frame at 10k live nodes, no churn:     mean %.3f ms, worst %.3f ms over %d frames\n", mean,
                worst, frames);
    churnFrames(10000, 100, frames, mean, worst);
    std::printf(
        "frame at 10k live nodes, 100 spawns + 100 removals: mean %.3f ms, worst %.3f ms over %d frames\n",
        mean, worst, frames);
    return 0;
}

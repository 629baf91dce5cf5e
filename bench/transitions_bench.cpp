// The cost of a frame while a scene transition runs, for each of the 22
// types, against a frame without one: the engine's update (twice during a
// transition) and drawing, headless at 1136x640, where both scenes are drawn
// into render targets in memory and composed on the CPU.
#include <cstdio>
#include <vector>

#include "core/scene/Scene.h"
#include "headless_game.h"
#include "stats.h"

int main() {
    HeadlessGame game("qn-bench-transitions");
    if (!game.start()) return 1;
    game.run(100);  // warm up

    const int frames = 300;
    std::vector<double> plain = game.timeFrames(frames);
    std::printf("frame without a transition: mean %.0f us, median %.0f us\n", mean(plain), median(plain));
    for (int type = 1; type <= 22; ++type) {
        // Ten seconds: the frames timed are the middle half of it, a quarter
        // to three quarters of the way; a direct switch afterwards ends it.
        QNSCENEMANAGER::ReplaceScene(10.0f, type);
        game.run(150);
        std::vector<double> us = game.timeFrames(frames);
        std::printf("type %2d: mean %.0f us, median %.0f us a frame\n", type, mean(us), median(us));
        QNSCENEMANAGER::ReplaceScene(0, 0);
        game.run(2);
    }
    return 0;
}

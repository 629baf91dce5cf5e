// The cost of an empty frame: the engine core's update (with a script
// UpdateEngine that does nothing) plus drawing an empty scene, headless.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "headless_game.h"

int main() {
    HeadlessGame game("qn-bench-empty-frame");
    if (!game.start()) return 1;
    game.run(200);  // warm up

    const int frames = 5000;
    std::vector<double> us = game.timeFrames(frames);
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    std::printf(
        "empty frame (update + render, headless 1136x640): mean %.1f us, median %.1f us, p99 %.1f us over %d "
        "frames\n",
        sum / frames, us[frames / 2], us[frames * 99 / 100], frames);
    return 0;
}

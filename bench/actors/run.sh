#!/usr/bin/env bash
# Actors of 10 bones playing a loop, 200 and 2,000 of them, headless through
# the runner: the whole frame (actors, armatures, frame events reaching the
# script, drawing). Prints one line per count.
set -euo pipefail
build=${1:-build}
here="$(cd "$(dirname "$0")" && pwd)"
echo "actors: 10-bone figures playing a 60-frame loop, headless 1136x640, wall-clock ms per frame after warm-up"
for n in 200 2000; do
    ACTORS=$n timeout 120 "$build/qnrun" --headless --frames 400 "$here/game" 2>/dev/null | grep '^actors' || echo "actors N=$n: no figure"
done

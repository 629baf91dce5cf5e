#!/usr/bin/env bash
# Plays examples/demo: in a window when a display is there, otherwise headless
# with the scripted player of examples/demo/autoplay.txt (a whole game, about
# half a minute of game time), writing a screenshot of each screen.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/qnrun" examples/demo
fi
out=out/demo
mkdir -p "$out"
rm -rf "$out"/*.png "$out/data"
echo "No display: the scripted player plays the demo headless (1560 frames)."
"$build/qnrun" --headless --frames 1560 --input examples/demo/autoplay.txt \
    --screenshot 60:"$out/title.png" --screenshot 120:"$out/help.png" \
    --screenshot 935:"$out/play.png" --screenshot 1560:"$out/game-over.png" \
    --log "$out/debug.log" --host-log "$out/host.log" --data-dir "$out/data" examples/demo
echo "Screenshots, debug log and host log are in $out/"

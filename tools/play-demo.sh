#!/usr/bin/env bash
# Plays examples/demo: in a window when a display is there, otherwise headless
# for five seconds with a scripted player, writing screenshots.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/qnrun" examples/demo
fi
out=out/demo
mkdir -p "$out"
rm -f "$out"/*.png
echo "No display: playing the demo headless for 5 seconds (300 frames)."
"$build/qnrun" --headless --frames 300 --input examples/demo/autoplay.txt \
    --screenshot 1:"$out/frame-001.png" --screenshot 150:"$out/frame-150.png" \
    --screenshot 300:"$out/frame-300.png" --log "$out/debug.log" --host-log "$out/host.log" \
    --data-dir "$out/data" examples/demo
echo "Screenshots, debug log and host log are in $out/"

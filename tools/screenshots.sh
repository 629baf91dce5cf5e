#!/usr/bin/env bash
# Takes the README's pictures headless: the demo's four screens and one
# screenshot of every other example, each played by its scripted player
# (autoplay.txt), halved to 568 x 320 and written to docs/images/.
#
#     tools/screenshots.sh [BUILD]     (default build/, which must hold qnrun)
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
runner="$build/qnrun"
[ -x "$runner" ] || { echo "screenshots: no runner at $runner (make build first)" >&2; exit 2; }
out=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot GAME NAME:FRAME ...: plays examples/GAME up to the last frame named.
shot() {
    local game=$1
    shift
    local args=() last=0
    for pair in "$@"; do
        local name=${pair%%:*} frame=${pair##*:}
        args+=(--screenshot "$frame:$work/$name.png")
        if [ "$frame" -gt "$last" ]; then last=$frame; fi
    done
    "$runner" --headless --frames "$last" --input "examples/$game/autoplay.txt" \
        --data-dir "$work/data-$game" "${args[@]}" "examples/$game" > /dev/null 2> "$work/$game.log"
    for pair in "$@"; do
        local name=${pair%%:*}
        python3 tools/shrink-png.py "$work/$name.png" "$out/$name.png"
        echo "$out/$name.png"
    done
}

shot demo demo-title:60 demo-help:120 demo-play:935 demo-game-over:1560
shot character character:45
shot gallery gallery:230
shot hud hud:240
shot images images:240
shot menu menu:240
shot nameentry nameentry:240
shot particles particles:135
shot shop shop:240
shot tutorial tutorial:240

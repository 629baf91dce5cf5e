#!/usr/bin/env bash
# Profiles bunnymark in a window on a virtual display, once the bunnies are
# made and the run is warm:
#   - both sides (ours with --uncapped, and LÖVE when `love` is installed):
#     `perf stat` of the CPU time of every thread over the same seconds the
#     game measures, so that the main thread's and the GL driver's rasteriser
#     threads' milliseconds per frame can be told apart;
#   - ours: `perf record` of the main thread with call stacks, sorted into
#     the parts of a frame by profile-summary.py.
#
#   bench/bunnymark/profile.sh [BUILD_DIR] [BUNNIES] [OUT_DIR]
#   (defaults: build, 10000, out/bunnymark-profile)
#
# QN_RENDER_COMPOSE=gpu in the environment profiles our GL-drawn window.
# Needs perf (Debian: linux-perf) and xvfb-run. Afterwards:
#   perf report -i OUT_DIR/ours-main.data --no-children
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
bunnies=${2:-10000}
out=${3:-out/bunnymark-profile}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${BUNNYMARK_XVFB:-}" ]; then
    BUNNYMARK_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$bunnies" "$out"
fi

# Warm-up 3 s, then the game measures 3 s while perf counts (or samples) the
# same 3 s; the process is stopped afterwards.
export BUNNIES=$bunnies BENCH_WARMUP=100000 BENCH_WARMUP_SECONDS=3 BENCH_FRAMES=100000 BENCH_SECONDS=3

# profile NAME PERF-ARGS... -- COMMAND...: runs COMMAND in the background,
# points perf at its main thread or process after the warm-up, then stops it.
profile() {
    local name=$1
    shift
    local perfargs=()
    while [ "$1" != "--" ]; do perfargs+=("$1"); shift; done
    shift
    "$@" >"$out/$name.out" 2>"$out/$name.err" &
    local pid=$!
    echo "$pid" >"$out/$name.pid"
    sleep 3
    local args=("${perfargs[@]//@PID@/$pid}")
    perf "${args[@]}" -- sleep 3 >/dev/null 2>&1 || true
    sleep 0.5
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$name: $(grep -h '^bunnymark' "$out/$name.out" || echo 'no figures')"
}

# thread_ms NAME: CPU milliseconds per measured frame of the main thread, of
# the GL driver's rasteriser threads together and of the program's other
# threads together, from perf stat's per-thread counts.
thread_ms() {
    local name=$1
    local frames pid
    frames=$(grep -ho 'frames=[0-9]*' "$out/$name.out" | cut -d= -f2)
    pid=$(cat "$out/$name.pid")
    [ -n "$frames" ] || return 0
    awk -v frames="$frames" -v name="$name" -v pid="$pid" '
        /msec task-clock/ && $2 ~ /^[0-9.,]+$/ {
            ms = $2; gsub(",", "", ms)
            if ($1 ~ /^llvmpipe/) { raster += ms; n++ }
            else if ($1 ~ ("-" pid "$")) { main = ms }
            else { other += ms; m++ }
        }
        END {
            printf "%s: CPU ms per frame: main thread %.2f, %d GL rasteriser threads %.2f together, " \
                   "%d other threads %.2f together\n", name, main / frames, n, raster / frames, m, other / frames
        }' "$out/$name.threads"
    awk -v frames="$frames" -v pid="$pid" '/msec task-clock/ && $1 ~ ("-" pid "$") {
        ms = $2; gsub(",", "", ms); printf "%.3f\n", ms / frames }' "$out/$name.threads" >"$out/$name.main-ms"
}

runner=("$build/qnrun" --uncapped --frames 100000 --data-dir "$out/data" "$here/game")
profile ours-stat stat --per-thread -e task-clock -p @PID@ -o "$out/ours-stat.threads" -- "${runner[@]}"
thread_ms ours-stat
if command -v love >/dev/null; then
    profile love-stat stat --per-thread -e task-clock -p @PID@ -o "$out/love-stat.threads" -- love "$here/love"
    thread_ms love-stat
fi
profile ours-main record -q -F 1999 --call-graph dwarf,16384 -t @PID@ -o "$out/ours-main.data" -- "${runner[@]}"
python3 "$here/profile-summary.py" "$out/ours-main.data" "$(cat "$out/ours-stat.main-ms" 2>/dev/null)"
echo "profile: $out"

#!/usr/bin/env bash
# Runs every benchmark program, then the actors game and bunnymark side by
# side with LÖVE; each prints its own figures. A second folder, that of a
# runner built against LuaJIT, adds that runner to bunnymark's GPU path.
#     tools/run-bench.sh [BUILD [LUAJIT_BUILD]]
set -euo pipefail
build=${1:-build}
luajit_build=${2:-}
here=$(cd "$(dirname "$0")/.." && pwd)
for b in "$build"/bench/*; do
    # Only the programs: the folder also holds CMake's own files and folders.
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" 2>/dev/null
done
echo "== actors"
bash "$here/bench/actors/run.sh" "$build"
echo "== bunnymark"
python3 "$here/bench/bunnymark/run.py" "$build" ${luajit_build:+"$luajit_build"}

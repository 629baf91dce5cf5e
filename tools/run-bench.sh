#!/usr/bin/env bash
# Runs every benchmark program, then the actors game and bunnymark side by
# side with LÖVE; each prints its own figures.
set -euo pipefail
build=${1:-build}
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
python3 "$here/bench/bunnymark/run.py" "$build"

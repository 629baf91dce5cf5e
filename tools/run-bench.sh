#!/usr/bin/env bash
# Runs every benchmark program; each prints its own figures.
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/*; do
    # Only the programs: the folder also holds CMake's own files and folders.
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" 2>/dev/null
done

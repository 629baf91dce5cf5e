#!/usr/bin/env bash
# Runs every benchmark program; each prints its own figures.
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" 2>/dev/null
done

#!/usr/bin/env python3
"""Sorts the main thread's samples from profile.sh into the parts of a frame.

    bench/bunnymark/profile-summary.py OUT_DIR/ours-main.data [MS_PER_FRAME]

Each sample is put in the first part whose function is on its call stack:
the script's update (and, inside it, the calls into qn_SetRenderImagePosition),
the scene walk that turns nodes into quads, the batch drawing in memory, the
hand-over of batches to SDL, and the present (SDL running its queue into GL
and showing the frame). With the main thread's CPU milliseconds per frame
(profile.sh prints them) the shares are also given in milliseconds.
"""
import collections
import re
import subprocess
import sys

PARTS = [
    ("script: qn_SetRenderImagePosition (binding, manager, node)", "LuaGlue_SetRenderImagePosition"),
    ("script: the rest of UpdateEngine (Lua interpreter)", "LuaGlue_CallFunction"),
    ("scene walk: nodes to quads", "platform::Director::drawScene"),
    ("batches drawn in memory", "platform::Renderer::drawBatchInSoftware"),
    ("batches handed to SDL", "platform::Renderer::flush"),
    ("present: SDL's queue into GL, the frame shown", "platform::Renderer::present"),
]
FRAME = re.compile(r"^\s*[0-9a-f]+ (.*) \((.*)\)$")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    ms = float(sys.argv[2]) if len(sys.argv) > 2 else None
    text = subprocess.run(["perf", "script", "-i", sys.argv[1], "-F", "ip,sym,dso"], capture_output=True,
                          text=True).stdout
    counts = collections.Counter()
    total = 0
    for sample in text.split("\n\n"):
        frames = [FRAME.match(l.strip()) for l in sample.strip().splitlines()]
        frames = [m.groups() for m in frames if m]
        if not frames:
            continue
        total += 1
        names = [sym for sym, _ in frames]
        for label, fn in PARTS:
            if any(fn in n for n in names):
                counts[label] += 1
                break
        else:
            root = frames[::-1]
            at = names[::-1].index("main") if "main" in names else -1
            if at >= 0 and at + 1 < len(root) and "libSDL2" in root[at + 1][1]:
                # Renderer::present ending in a tail call of SDL_RenderPresent
                # leaves no frame of its own (event polling lands here too,
                # a sliver).
                counts[PARTS[-1][0]] += 1
            elif at >= 0:
                counts["other, under main"] += 1
            else:
                # Stacks that could not be walked back to main: the GL
                # driver's generated code, mostly, which has no unwind data.
                counts["not unwound (%s)" % frames[-1][1].split("/")[-1]] += 1
    print("%d samples of the main thread" % total)
    for label, n in counts.most_common():
        share = n / total
        extra = "  %5.2f ms" % (share * ms) if ms else ""
        print("%5.1f%%%s  %s" % (100 * share, extra, label))


if __name__ == "__main__":
    main()

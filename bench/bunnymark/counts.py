#!/usr/bin/env python3
"""Bunnymark's main thread a frame, counted instead of timed:

    bench/bunnymark/counts.py [BUILD ...] [--bunnies N]
    (defaults: build, 10000)

Each runner plays bunnymark on the GPU path with the drawing thrown away
(QN_RENDER_COMPOSE=gpu, GALLIUM_NOOP=1, in a window on a virtual X display)
under valgrind's callgrind, which counts the instructions every thread runs
and simulates its caches: a first level of 32 KiB, and a last level of 1 MiB
(one core's L2 on the development machine, about a phone's). The counts do
not move with the machine's load, where the CPU times of gpu.py move by a
third from pair to pair, so they show what a change to the runtime takes off
even on a busy machine; they do not show time (an interpreter and compiled
code run at different rates), so they compare builds of ours, never ours
with another runtime.

A runner plays twice, SHORT and LONG frames; the difference of the two runs,
divided by the difference in frames, is one frame of the measured game with
the start-up and the making of the bunnies taken out. Only the main thread
is counted. Its costs are sorted into the parts of gpu.py's split by the
shared object the code is in (the runtime itself reported apart from the
libraries it shares the part with). Prints figures only; needs valgrind
(Debian: valgrind) and xvfb-run.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

import gpu

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game")
SHORT, LONG = 20, 60
XVFB_MARK = "BUNNYMARK_COUNTS_XVFB"
CACHES = ["--I1=32768,8,64", "--D1=32768,8,64", "--LL=1048576,16,64"]
# Never reaches its measuring: the game then only plays.
RUN = {"BENCH_WARMUP": "100000000", "BENCH_WARMUP_SECONDS": "100000000"}


def costs_by_object(path):
    """Self costs in a callgrind output file, summed by shared object."""
    events, totals, names = [], collections.defaultdict(list), {}
    current, skip = None, False

    def name_of(text):
        # "(3) /usr/lib/x.so" defines id 3, "(3)" uses it.
        m = re.match(r"\((\d+)\)\s*(.*)", text)
        if not m:
            return text
        if m.group(2):
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), text)

    with open(path) as f:
        for line in f:
            if line.startswith("events:"):
                events = line.split()[1:]
            elif line.startswith("ob="):
                current = name_of(line[3:].strip())
            elif line.startswith("cob=") or line.startswith("cfob="):
                name_of(line.split("=", 1)[1].strip())  # the called object: defines a name only
            elif line.startswith("calls="):
                skip = True  # the next line is the call's inclusive cost
            elif line[:1].isdigit() or line[:1] in "+-*":
                if skip:
                    skip = False
                    continue
                values = [int(v) for v in line.split()[1:]]
                row = totals[current]
                if len(row) < len(events):
                    row.extend([0] * (len(events) - len(row)))
                for i, v in enumerate(values):
                    row[i] += v
    return events, totals


def play(runner, bunnies, frames, out_dir):
    """Runs the runner under callgrind; the main thread's output file."""
    base = os.path.join(out_dir, "cg-%d" % frames)
    env = dict(os.environ, GALLIUM_NOOP="1", QN_RENDER_COMPOSE="gpu", BUNNIES=str(bunnies), **RUN)
    data = os.path.join(out_dir, "data")
    command = ["valgrind", "--tool=callgrind", "--cache-sim=yes", "--separate-threads=yes",
               "--callgrind-out-file=" + base] + CACHES + [
        runner, "--uncapped", "--frames", str(frames), "--data-dir", data, GAME]
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=1800)
    # One file a thread, "-01" the first: the main thread.
    main = [p for p in os.listdir(out_dir) if p.startswith("cg-%d" % frames) and p.endswith("-01")]
    return os.path.join(out_dir, main[0]) if main else None


def part_of(obj):
    if os.path.basename(obj) == "qnrun":
        return "runtime: qnrun"
    part = gpu.part_of(obj)
    return {"lua": "Lua VM", "driver": "driver", "runtime": "runtime: libraries"}[part]


def per_frame(runner, bunnies):
    """{part: (instructions, first-level misses, last-level misses)} a frame."""
    scratch = tempfile.mkdtemp(prefix="bunnymark-counts-")
    try:
        files = [play(runner, bunnies, n, scratch) for n in (SHORT, LONG)]
        if None in files:
            return None
        parts = []
        for path in files:
            events, totals = costs_by_object(path)
            index = {e: i for i, e in enumerate(events)}

            def get(row, name):
                i = index.get(name)
                return row[i] if i is not None and i < len(row) else 0
            sums = collections.defaultdict(lambda: [0, 0, 0])
            for obj, row in totals.items():
                p = sums[part_of(obj or "?")]
                p[0] += get(row, "Ir")
                p[1] += get(row, "I1mr") + get(row, "D1mr") + get(row, "D1mw")
                p[2] += get(row, "ILmr") + get(row, "DLmr") + get(row, "DLmw")
            parts.append(sums)
        frames = LONG - SHORT
        return {k: tuple((parts[1][k][i] - parts[0].get(k, [0, 0, 0])[i]) / frames for i in range(3))
                for k in parts[1]}
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    args, bunnies = [], 10000
    argv = sys.argv[1:]
    i = 0
    while i < len(argv):
        if argv[i] == "--bunnies" and i + 1 < len(argv):
            bunnies = int(argv[i + 1])
            i += 2
            continue
        args.append(argv[i])
        i += 1
    builds = args or ["build"]
    if shutil.which("valgrind") is None:
        print("counts: valgrind is not installed (Debian: valgrind)")
        return 1
    runners = [os.path.join(b, "qnrun") for b in builds]
    for r in runners:
        if not os.access(r, os.X_OK):
            print("counts: no runner at %s; build first" % r)
            return 1
    if not os.environ.get(XVFB_MARK):
        code = gpu.under_xvfb(XVFB_MARK, __file__, sys.argv[1:])
        if code is None:
            print("counts: xvfb-run is missing (Debian: xvfb)")
            return 1
        return code
    order = ["runtime: qnrun", "runtime: libraries", "Lua VM", "driver"]
    print("bunnymark counted by callgrind, %s bunnies, GPU path (GALLIUM_NOOP=1), the main thread a frame "
          "(frames %d to %d); caches: 32 KiB first level, 1 MiB last level" % (format(bunnies, ","), SHORT, LONG))
    print("| runner | part | instructions a frame | a bunny | first-level misses a frame | last-level misses a frame |")
    print("|---|---|---|---|---|---|")
    for build, runner in zip(builds, runners):
        counts = per_frame(runner, bunnies)
        if counts is None:
            print("| %s | (callgrind wrote no file for the main thread) | | | | |" % build)
            continue
        version = gpu.runner_version(runner) or runner
        total = [0, 0, 0]
        for part in order + sorted(set(counts) - set(order)):
            if part not in counts:
                continue
            ir, l1, ll = counts[part]
            total = [total[0] + ir, total[1] + l1, total[2] + ll]
            print("| %s | %s | %s | %.0f | %s | %s |" % (version if part == order[0] else "", part,
                                                          format(round(ir), ","), ir / bunnies,
                                                          format(round(l1), ","), format(round(ll), ",")))
        print("| | all | %s | %.0f | %s | %s |" % (format(round(total[0]), ","), total[0] / bunnies,
                                                  format(round(total[1]), ","), format(round(total[2]), ",")))
    return 0


if __name__ == "__main__":
    sys.exit(main())

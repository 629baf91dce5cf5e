#!/usr/bin/env python3
"""Bunnymark on our runner built with two interpreters, side by side:

    bench/bunnymark/interpreters.py [BUILD_A] [BUILD_B] [PAIRS]
    (defaults: build, build-luajit, 5)

For N = 1,000, 10,000 and 50,000 bunnies, each runner plays the game headless
and in a window drawn through GL (QN_RENDER_COMPOSE=gpu) with Mesa's no-op
driver (GALLIUM_NOOP=1: GL's front end runs, the drawing is thrown away, about
what a phone's CPU still does). In a window the two runners play at the same
time, each pinned to its own core (they swap cores every other pair), so a
busy moment of the machine falls on both; headless runs draw on several
threads and take turns instead. A cell is the median of PAIRS runs. Figures:
the game's own mean frame time (wall clock) and its main thread's CPU time a
frame (the report's cpu_ms). Windows open on a virtual X display (the script
runs itself again under xvfb-run); without xvfb-run only the headless column
is measured. Prints figures only; nothing passes or fails on time.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

import gpu

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game")
SIZES = [1000, 10000, 50000]
REPORT = re.compile(r"^bunnymark N=(\d+) frames=(\d+) mean_ms=([\d.]+) .*cpu_ms=([\d.]+)")
XVFB_MARK = "BUNNYMARK_INTERPRETERS_XVFB"
RUN = {"BENCH_WARMUP": "100000", "BENCH_WARMUP_SECONDS": "1", "BENCH_FRAMES": "100000", "BENCH_SECONDS": "2"}
RUN_TIMEOUT = 60  # seconds, making 50,000 bunnies included


def interpreter(runner):
    out = subprocess.run([runner, "--version"], capture_output=True, text=True).stdout.strip()
    m = re.search(r"\((.*)\)", out)
    return m.group(1) if m else runner


def start(runner, bunnies, window, core=None):
    env = dict(os.environ, BUNNIES=str(bunnies), **RUN)
    if window:
        env.update(GALLIUM_NOOP="1", QN_RENDER_COMPOSE="gpu")
        command = [runner, "--uncapped", GAME]
    else:
        command = [runner, "--headless", "--frames", "100000000", GAME]
    if core is not None:
        command = ["taskset", "-c", str(core)] + command
    return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL, text=True)


def finish(proc, deadline):
    """(mean ms a frame, main-thread CPU ms a frame) from the report, or None."""
    try:
        while time.monotonic() < deadline:
            line = proc.stdout.readline()
            if not line:
                return None
            m = REPORT.match(line)
            if m:
                return float(m.group(3)), float(m.group(4))
        return None
    finally:
        proc.kill()
        proc.wait()


def measure(runners, bunnies, window, pairs):
    results = [[], []]
    cores = sorted(os.sched_getaffinity(0))
    for i in range(pairs):
        order = [0, 1] if i % 2 == 0 else [1, 0]
        if window and shutil.which("taskset") and len(cores) >= 2:
            # Two cores that move along the machine from pair to pair.
            pair = [cores[(2 * i) % len(cores)], cores[(2 * i + 1) % len(cores)]]
            procs = {k: start(runners[k], bunnies, True, pair[j]) for j, k in enumerate(order)}
            deadline = time.monotonic() + RUN_TIMEOUT
            for k in order:
                r = finish(procs[k], deadline)
                if r:
                    results[k].append(r)
        else:
            for k in order:
                r = finish(start(runners[k], bunnies, window), time.monotonic() + RUN_TIMEOUT)
                if r:
                    results[k].append(r)
    return results


def main():
    args = sys.argv[1:]
    builds = [args[0] if len(args) > 0 else "build", args[1] if len(args) > 1 else "build-luajit"]
    pairs = int(args[2]) if len(args) > 2 else 5
    runners = [os.path.join(b, "qnrun") for b in builds]
    for r in runners:
        if not os.access(r, os.X_OK):
            print("interpreters: no runner at %s; build first" % r)
            return 1
    if not os.environ.get(XVFB_MARK):
        code = gpu.under_xvfb(XVFB_MARK, __file__, args)
        if code is not None:
            return code
        print("note: xvfb-run is missing: headless only")
    modes = [("headless", False)]
    if os.environ.get(XVFB_MARK):
        modes.append(("window, GL, GALLIUM_NOOP=1", True))
    names = [interpreter(r) for r in runners]
    print("bunnymark by interpreter: median of %d runs each; ms a frame; ratio of the main threads' CPU" % pairs)
    print("machine: %d cores, load average %.1f at the start" % (os.cpu_count(), os.getloadavg()[0]))
    for label, window in modes:
        print("%s:" % label)
        header = "%8s" % "N" + "".join(" | %-34s" % n for n in names) + " | ratio B/A"
        print(header + "\n" + "-" * len(header))
        for n in SIZES:
            results = measure(runners, n, window, pairs)
            cells, mains = [], []
            for res in results:
                if res:
                    frame = statistics.median(x[0] for x in res)
                    cpu = statistics.median(x[1] for x in res)
                    cells.append("frame %6.2f, main thread %6.2f" % (frame, cpu))
                    mains.append(cpu)
                else:
                    cells.append("no figures")
            ratio = "%.2f" % (mains[1] / mains[0]) if len(mains) == 2 and mains[0] > 0 else "-"
            print("%8d" % n + "".join(" | %-34s" % c for c in cells) + " | " + ratio, flush=True)
    print("load average %.1f at the end" % os.getloadavg()[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Bunnymark on our runner built with two interpreters, side by side:

    bench/bunnymark/interpreters.py [BUILD_A] [BUILD_B] [PAIRS]
    (defaults: build, build-luajit, 3)

For N = 1,000, 10,000 and 50,000 bunnies, each runner plays the game headless
and in a window drawn through GL (QN_RENDER_COMPOSE=gpu) with Mesa's no-op
driver (GALLIUM_NOOP=1: GL's front end runs, the drawing is thrown away, about
what a phone's CPU still does). The runners take turns, PAIRS runs each; a
cell is the median. Figures: the game's own mean frame time (wall clock), and
the main thread's CPU time per frame, read from /proc over two and a half
seconds of the measured frames. Windows open on a virtual X display (the
script runs itself again under xvfb-run); without xvfb-run only the headless
column is measured. Prints figures only; nothing passes or fails on time.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game")
SIZES = [1000, 10000, 50000]
REPORT = re.compile(r"^bunnymark N=(\d+) frames=(\d+) mean_ms=([\d.]+)")
XVFB_MARK = "BUNNYMARK_INTERPRETERS_XVFB"
TICKS = os.sysconf("SC_CLK_TCK")


def main_thread_cpu_ms(pid):
    with open("/proc/%d/task/%d/stat" % (pid, pid)) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / TICKS  # utime + stime


def interpreter(runner):
    out = subprocess.run([runner, "--version"], capture_output=True, text=True).stdout.strip()
    m = re.search(r"\((.*)\)", out)
    return m.group(1) if m else runner


def run(runner, bunnies, window):
    """One run: (mean ms a frame, main-thread CPU ms a frame) or None."""
    env = dict(os.environ, BUNNIES=str(bunnies), BENCH_WARMUP="100000", BENCH_WARMUP_SECONDS="3",
               BENCH_FRAMES="100000", BENCH_SECONDS="3")
    if window:
        env.update(GALLIUM_NOOP="1", QN_RENDER_COMPOSE="gpu")
        command = [runner, "--uncapped", GAME]
    else:
        command = [runner, "--headless", "--frames", "100000000", GAME]
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL, text=True)
    try:
        # The game warms up for 3 s from its first frame and then measures
        # 3 s; the CPU window lies inside those six seconds once the bunnies
        # are made.
        time.sleep(3.3 + bunnies / 50000.0)
        cpu0, wall0 = main_thread_cpu_ms(proc.pid), time.monotonic()
        time.sleep(2.5)
        cpu1, wall1 = main_thread_cpu_ms(proc.pid), time.monotonic()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = proc.stdout.readline()
            if not line:
                return None
            m = REPORT.match(line)
            if m:
                mean = float(m.group(3))
                busy = (cpu1 - cpu0) / ((wall1 - wall0) * 1000.0)
                return mean, busy * mean
        return None
    except (OSError, FileNotFoundError):
        return None
    finally:
        proc.kill()
        proc.wait()


def main():
    args = sys.argv[1:]
    builds = [args[0] if len(args) > 0 else "build", args[1] if len(args) > 1 else "build-luajit"]
    pairs = int(args[2]) if len(args) > 2 else 3
    runners = [os.path.join(b, "qnrun") for b in builds]
    for r in runners:
        if not os.access(r, os.X_OK):
            print("interpreters: no runner at %s; build first" % r)
            return 1
    if not os.environ.get(XVFB_MARK):
        xvfb = shutil.which("xvfb-run")
        if xvfb:
            env = dict(os.environ, **{XVFB_MARK: "1"})
            return subprocess.call([xvfb, "-a", "-s", "-screen 0 1280x800x24", sys.executable,
                                    os.path.abspath(__file__)] + args, env=env)
        print("note: xvfb-run is missing: headless only")
    modes = [("headless", False)]
    if os.environ.get(XVFB_MARK):
        modes.append(("window, GL, GALLIUM_NOOP=1", True))
    names = [interpreter(r) for r in runners]
    print("bunnymark by interpreter: median of %d runs each, taken in turns; ms a frame" % pairs)
    print("machine: %d cores, load average %.1f at the start" % (os.cpu_count(), os.getloadavg()[0]))
    for label, window in modes:
        print("%s:" % label)
        header = "%8s" % "N" + "".join(" | %-34s" % n for n in names) + " | ratio B/A"
        print(header + "\n" + "-" * len(header))
        for n in SIZES:
            results = [[], []]
            for i in range(pairs):
                for k in ([0, 1] if i % 2 == 0 else [1, 0]):
                    r = run(runners[k], n, window)
                    if r:
                        results[k].append(r)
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

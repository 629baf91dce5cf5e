#!/usr/bin/env python3
"""Bunnymark side by side, ours and LÖVE, at N = 1,000, 10,000 and 50,000
bunnies: first on the GPU path with the drawing thrown away (gpu.py: the
main thread's CPU time a frame, desktop GL and GLES2, with our runner built
against LuaJIT as a third side where LUAJIT_BUILD_DIR is given), then in
windows on the software GL desktop (wall-clock frame times, ours headless
too) and the largest N each windowed side holds there within 16.7 ms a frame.

    bench/bunnymark/run.py [BUILD_DIR [LUAJIT_BUILD_DIR]]      (default: build)

Windows open on a virtual X display (the script runs itself again under
xvfb-run); without xvfb-run only the headless column is measured, and without
the `love` command LÖVE's columns are skipped. Every run has a time-out and
the whole search a time budget, so the script ends within a few minutes.

The software GL desktop's figures are the games' own: the wall-clock time
between two frames' updates, averaged over the measured frames after a
warm-up (see game/main.lua). Prints figures only; nothing here passes or
fails on time.
"""
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import gpu

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game")
PEER = os.path.join(HERE, "love")
SIZES = [1000, 10000, 50000]
BUDGET_MS = 1000.0 / 60.0  # one 60 Hz frame
RUN_TIMEOUT = 45  # seconds for one run, start-up included
SEARCH_BUDGET = 75  # seconds for each side's max-N search
SEARCH_STEP = 500  # the searches stop at this resolution
TABLE_REPEATS = 2
XVFB_MARK = "BUNNYMARK_XVFB"

REPORT = re.compile(r"^bunnymark N=(\d+) frames=(\d+) mean_ms=([\d.]+) median10_ms=([\d.]+)")

# The table's runs measure up to 300 frames or 4 s; the search's are shorter.
TABLE_RUN = {"BENCH_WARMUP": "60", "BENCH_WARMUP_SECONDS": "1.5", "BENCH_FRAMES": "300", "BENCH_SECONDS": "4"}
SEARCH_RUN = {"BENCH_WARMUP": "30", "BENCH_WARMUP_SECONDS": "1", "BENCH_FRAMES": "120", "BENCH_SECONDS": "2"}


class Result:
    def __init__(self, mean, median, frames):
        self.mean, self.median, self.frames = mean, median, frames


def measure(command, bunnies, plan, cwd=None, extra_env=None):
    """Runs one side until it prints its report line; a Result or a reason."""
    env = dict(os.environ)
    env.update(plan)
    env["BUNNIES"] = str(bunnies)
    env.update(extra_env or {})
    log = tempfile.TemporaryFile(mode="w+")
    try:
        proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=log,
                                stdin=subprocess.DEVNULL, text=True)
    except OSError as e:
        return "cannot start: %s" % e
    lines = queue.Queue()

    def pump():
        for line in proc.stdout:
            lines.put(line)
        lines.put(None)

    threading.Thread(target=pump, daemon=True).start()
    deadline = time.monotonic() + RUN_TIMEOUT
    found = None
    try:
        # The run is stopped as soon as its report is in, and ended at the
        # time-out whatever it is doing.
        while found is None:
            try:
                line = lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line is None:
                break
            m = REPORT.match(line)
            if m:
                found = Result(float(m.group(3)), float(m.group(4)), int(m.group(2)))
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    if found:
        return found
    log.seek(0)
    tail = " | ".join(l.strip() for l in log.read().splitlines()[-3:])
    return "no figures (exit %s)%s" % (proc.returncode, ": " + tail if tail else "")


class Sides:
    def __init__(self, build, window, peer):
        self.runner = os.path.join(build, "qnrun")
        self.window, self.peer = window, peer
        self.data = tempfile.mkdtemp(prefix="bunnymark-data-")

    def ours(self, n, plan, headless=False, compose=None):
        frames = int(plan["BENCH_WARMUP"]) + int(plan["BENCH_FRAMES"]) + 5
        mode = ["--headless"] if headless else ["--uncapped"]
        # QN_RENDER_COMPOSE picks where a window's frame is drawn; unset, the
        # runtime chooses (in memory when the GL is a CPU rasteriser).
        env = {"QN_RENDER_COMPOSE": compose} if compose else None
        return measure([self.runner] + mode + ["--frames", str(frames), "--data-dir", self.data, GAME], n, plan,
                       extra_env=env)

    def love(self, n, plan, batch=False):
        return measure(["love", PEER], n, plan, extra_env={"BENCH_MODE": "batch" if batch else "draw"})


def cell(r):
    return "%.2f" % r.mean if isinstance(r, Result) else "-"


def largest_within(run, known, deadline, label):
    """The largest N whose mean frame time stays within the budget: from the
    table's points, doubling up and halving down to a bracket, then bisection
    to SEARCH_STEP, until the deadline; each probe printed with the label.
    Returns (N or None, note)."""
    ok = [n for n, r in known.items() if isinstance(r, Result) and r.mean <= BUDGET_MS]
    over = [n for n, r in known.items() if isinstance(r, Result) and r.mean > BUDGET_MS]
    lo = max(ok) if ok else None
    hi = min([n for n in over if lo is None or n > lo], default=None)

    def probe(n):
        # Like the table, the better of two runs: a run over the budget is
        # tried once more before N counts as too many.
        for _ in range(TABLE_REPEATS):
            r = run(n)
            print("  max N, %s: N=%d %s ms" % (label, n, cell(r)), flush=True)
            if isinstance(r, Result) and r.mean <= BUDGET_MS:
                return True, r
        return False, r

    while lo is None:
        if time.monotonic() > deadline:
            return None, "out of time"
        n = (hi or SIZES[0]) // 2
        if n < SEARCH_STEP:
            return None, "even %d bunnies take longer" % (hi or SIZES[0])
        good, r = probe(n)
        if good:
            lo = n
        else:
            hi = n
    while hi is None:
        if time.monotonic() > deadline:
            return lo, "at least; out of time"
        good, r = probe(lo * 2)
        if good:
            lo *= 2
        else:
            hi = lo * 2
    while hi - lo > SEARCH_STEP:
        if time.monotonic() > deadline:
            return lo, "between %d and %d; out of time" % (lo, hi)
        mid = (lo + hi) // 2 // SEARCH_STEP * SEARCH_STEP
        if mid <= lo:
            break
        good, r = probe(mid)
        if good:
            lo = mid
        else:
            hi = mid
    return lo, "next step %d is over" % hi


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    luajit_build = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if not os.access(os.path.join(build, "qnrun"), os.X_OK):
        print("bunnymark: no runner at %s/qnrun; build first" % build)
        return 0

    notes = []
    if luajit_build is None:
        has_luajit = subprocess.call(["pkg-config", "--exists", "luajit"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL) == 0 if shutil.which("pkg-config") else False
        notes.append("GPU path: %s, so the LuaJIT rows are skipped" % (
            "no LuaJIT build named (make bench builds one in build-luajit/)" if has_luajit else
            "LuaJIT's headers are missing (Debian: libluajit-5.1-dev) and make bench built no runner against it"))
    window = bool(os.environ.get(XVFB_MARK))
    if not window:
        # Every window of this benchmark on one virtual display of its own.
        code = gpu.under_xvfb(XVFB_MARK, __file__, [build] + ([luajit_build] if luajit_build else []))
        if code is not None:
            return code
        notes.append("xvfb-run is missing: no window runs, headless only")
    peer = window and shutil.which("love") is not None
    if window and not peer:
        notes.append("`love` is not installed: LÖVE's columns are skipped (tools/install-deps.sh installs it)")

    sides = Sides(build, window, peer)
    started = time.monotonic()
    if window:
        gpu.run(build, sides.data, peer, notes, luajit_build)
    else:
        notes.append("no display: the GPU path's table is skipped")
    print()
    print("software GL desktop (Mesa's llvmpipe rasterising on the CPU):")
    print("bunnymark: mean ms per frame, wall clock, after warm-up; 1136x640; lower is better")
    if window:
        print("windows on Xvfb, software GL; ours: qnrun --uncapped; LÖVE: love.graphics.draw per bunny, vsync off")
        print("extra columns: ours with QN_RENDER_COMPOSE=gpu (every sprite drawn through OpenGL), "
              "LÖVE with one SpriteBatch")
    start_load = os.getloadavg()[0]
    print("machine: %d cores, load average %.1f at the start; each cell is the better of %d runs, taken in turns"
          % (os.cpu_count() or 0, start_load, TABLE_REPEATS))
    runs = {"ours": (lambda n: sides.ours(n, TABLE_RUN)) if window else None,
            "love": (lambda n: sides.love(n, TABLE_RUN)) if peer else None,
            "headless": lambda n: sides.ours(n, TABLE_RUN, headless=True),
            "gl": (lambda n: sides.ours(n, TABLE_RUN, compose="gpu")) if window else None,
            "batch": (lambda n: sides.love(n, TABLE_RUN, batch=True)) if peer else None}
    rows = {}
    for n in SIZES:
        row = {key: None for key in runs}
        # The sides take turns, so that a burst of other load on the machine
        # does not land on one side only; the better run of each is kept.
        for _ in range(TABLE_REPEATS):
            for key, run in runs.items():
                if run is None:
                    continue
                r = run(n)
                if isinstance(r, Result):
                    if not isinstance(row[key], Result) or r.mean < row[key].mean:
                        row[key] = r
                elif row[key] is None:
                    row[key] = r
        rows[n] = row
        print("  software GL desktop N=%d: %s" % (n, ", ".join("%s %s" % (k, cell(r)) for k, r in row.items()
                                                             if runs[k] is not None)), flush=True)
        for key, r in row.items():
            if isinstance(r, str):
                notes.append("N=%d %s: %s" % (n, key, r))

    best = {}
    if window:
        best["ours"] = largest_within(lambda n: sides.ours(n, SEARCH_RUN), {n: rows[n]["ours"] for n in SIZES},
                                      time.monotonic() + SEARCH_BUDGET, "ours window")
    if peer:
        best["love"] = largest_within(lambda n: sides.love(n, SEARCH_RUN), {n: rows[n]["love"] for n in SIZES},
                                      time.monotonic() + SEARCH_BUDGET, "LÖVE window")

    line = "%8s | %14s | %14s | %15s | %16s || %19s | %16s"
    header = line % ("N", "ours window ms", "LÖVE window ms", "ratio ours/LÖVE", "ours headless ms",
                     "ours window, GL ms", "LÖVE batch ms")
    print(header)
    print("-" * len(header))
    for n in SIZES:
        row = rows[n]
        ratio = "-"
        if isinstance(row["ours"], Result) and isinstance(row["love"], Result):
            ratio = "%.2f" % (row["ours"].mean / row["love"].mean)
        print(line % (n, cell(row["ours"]), cell(row["love"]), ratio, cell(row["headless"]), cell(row["gl"]),
                      cell(row["batch"])))

    if best:
        def largest(key):
            return best[key][0] if key in best and best[key][0] is not None else None
        ours_n, peer_n = largest("ours"), largest("love")
        ratio = "%.2f" % (ours_n / peer_n) if ours_n and peer_n else "-"
        print(line % ("max N", ours_n or "-", peer_n or "-", ratio, "-", "-", "-"))
        for key, label in (("ours", "ours window"), ("love", "LÖVE window")):
            if key in best:
                print("max N is the largest N within 16.7 ms a frame; %s: %s" % (label, best[key][1]))
    end_load = os.getloadavg()[0]
    if max(start_load, end_load) > 2:
        notes.append("load average %.1f at the start, %.1f at the end: other work shared the cores, so "
                     "the figures carry that noise" % (start_load, end_load))
    for note in notes:
        print("note: " + note)
    print("bunnymark: %.0f s" % (time.monotonic() - started))
    shutil.rmtree(sides.data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

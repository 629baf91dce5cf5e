"""Bunnymark on the GPU path with the drawing thrown away: the main thread's
CPU time a frame, ours (built with Lua 5.1, and with LuaJIT where such a
runner is given) beside LÖVE, split into the Lua VM, the rest of the runtime
and the GL driver.

Both runtimes draw every bunny through OpenGL (ours with
QN_RENDER_COMPOSE=gpu) on Mesa's no-op driver (GALLIUM_NOOP=1): it keeps
OpenGL's front end, the state, validation and vertex hand-over a phone's
driver also runs on the CPU, and throws the drawing away, so what is left is
the CPU work that stays on the CPU when a real GPU draws. The sides (two, or
three with the LuaJIT runner) run at the same time, each pinned to its own
core (taskset), so that a busy moment on the machine lands on all of them; a
pair is run five times (the cores passed round from pair to pair) and each
figure is the median of the pairs.

The total is the main thread's CPU time over the measured frames, which the
games read themselves from the kernel (/proc/thread-self/schedstat, the
count perf's task-clock reads). The split comes from sampling that thread
with `perf record` over the same frames, sorted by shared object: the Lua
library (and code LuaJIT compiled) is the Lua VM, Mesa's and the GL
dispatch libraries are the driver, the rest (the runtime, SDL, the C
library, the kernel) is the runtime. Without perf, or where it is not
permitted, the split reads n/a.

Used by run.py, which runs it on its virtual display.
"""
import collections
import csv
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game")
PEER = os.path.join(HERE, "love")
SIZES = [1000, 10000, 50000]
PAIRS = 5
RUN_TIMEOUT = 45  # seconds for one side of a pair, start-up included
SAMPLE_HZ = 1999  # perf's sampling rate of the main thread
# Warm-up and measuring by time only: 1 s, then 2 s (the frame counts are
# out of reach). Even 50,000 bunnies make over a hundred frames in that time,
# and the thirty pairs take about three minutes.
RUN = {"BENCH_WARMUP": "1000000", "BENCH_WARMUP_SECONDS": "1", "BENCH_FRAMES": "1000000", "BENCH_SECONDS": "2"}
NOOP = {"GALLIUM_NOOP": "1"}
# (label, our environment, LÖVE's environment): SDL's OpenGL renderer, and
# its OpenGL ES 2 one as on a phone (LÖVE on an OpenGL ES context beside it).
RENDERERS = [
    ("desktop GL", {"QN_RENDER_COMPOSE": "gpu"}, {}),
    ("GLES2", {"QN_RENDER_COMPOSE": "gpu", "SDL_RENDER_DRIVER": "opengles2"}, {"LOVE_GRAPHICS_USE_OPENGLES": "1"}),
]
PARTS = ("lua", "runtime", "driver")

REPORT = re.compile(r"^bunnymark N=(\d+) frames=(\d+) mean_ms=([\d.]+) .*cpu_ms=([\d.]+|-)")
DRAWS = re.compile(r" draws=(\d+)")
LUA_DSO = re.compile(r"^lib(lua|luajit)")
JIT_DSO = re.compile(r"^perf-\d+\.map$")
DRIVER_DSO = re.compile(r"^lib(GL|EGL|GLX|GLdispatch|GLES|glapi|gallium|LLVM|drm|gbm|xshmfence)|_dri\.so")


def part_of(dso):
    """Which part of the main thread a sample's shared object belongs to."""
    name = os.path.basename(dso)
    # Code made at run time: LuaJIT's traces. perf script names a sample in
    # anonymous executable memory after the perf-PID.map file that would
    # hold its symbols (whether or not there is one: neither LuaJIT here nor
    # LÖVE writes it), perf report "[JIT] tid PID"; traces compiled while
    # perf records are named the same. Mesa's no-op driver compiles no
    # shaders, so no other code of these processes is made at run time.
    if LUA_DSO.match(name) or JIT_DSO.match(name) or dso.startswith("//anon") or dso.startswith("[JIT]"):
        return "lua"
    if DRIVER_DSO.search(name):
        return "driver"
    return "runtime"


def perf_usable(scratch):
    """None when perf can sample a thread of ours, else why not."""
    if shutil.which("perf") is None:
        return "perf is not installed (Debian: linux-perf)"
    probe = subprocess.run(["perf", "record", "-q", "-e", "task-clock", "-o", os.path.join(scratch, "probe.data"),
                            "--", "true"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if probe.returncode != 0:
        paranoid = "?"
        try:
            with open("/proc/sys/kernel/perf_event_paranoid") as f:
                paranoid = f.read().strip()
        except OSError:
            pass
        return "perf may not sample here (perf_event_paranoid %s)" % paranoid
    return None


def samples_by_part(data):
    """The samples of one perf.data file, counted by part."""
    counts = collections.Counter()
    out = subprocess.run(["perf", "script", "-i", data, "-F", "ip,dso"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True).stdout
    for line in out.splitlines():
        m = re.search(r"\((.*)\)\s*$", line)
        if m:
            counts[part_of(m.group(1))] += 1
    return counts


def render_stats(path):
    """Median GL draw calls and bytes uploaded a frame from our runner's
    --stats CSV: (draws, bytes), each None where the file lacks it."""
    def key(name):
        return re.sub(r"[^a-z]", "", name.lower())
    try:
        with open(path, newline="") as f:
            rows = list(csv.DictReader(f))
    except OSError:
        return None, None
    # Frames of the warm-up and the measured ones alike: the counts of this
    # game do not change from frame to frame once its bunnies are made.
    rows = rows[len(rows) // 2:]

    def median(wanted):
        values = []
        for row in rows:
            for name, value in row.items():
                if name is not None and key(name) == wanted:
                    try:
                        values.append(float(value))
                    except (TypeError, ValueError):
                        pass
        return statistics.median(values) if values else None
    return median("drawcalls"), median("bytesuploaded")


class Side:
    """One runtime of a pair: started pinned to a core; perf samples its main
    thread from the game's "bunnymark measuring" line to its report."""

    def __init__(self, command, env, core, perf_data):
        self.command, self.env, self.core, self.perf_data = command, env, core, perf_data
        self.report, self.perf, self.proc = None, None, None
        self.done = threading.Event()
        self.log = tempfile.TemporaryFile(mode="w+")

    def start(self):
        pin = ["taskset", "-c", str(self.core)] if self.core is not None else []
        try:
            self.proc = subprocess.Popen(pin + self.command, env=self.env, stdout=subprocess.PIPE, stderr=self.log,
                                         stdin=subprocess.DEVNULL, text=True)
        except OSError as e:
            self.report = "cannot start: %s" % e
            self.done.set()
            return
        threading.Thread(target=self._pump, daemon=True).start()

    def _pump(self):
        for line in self.proc.stdout:
            if line.startswith("bunnymark measuring") and self.perf_data and self.perf is None:
                self.perf = subprocess.Popen(["perf", "record", "-q", "-e", "task-clock", "-F", str(SAMPLE_HZ), "-t",
                                              str(self.proc.pid), "-o", self.perf_data],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            m = REPORT.match(line)
            if m and self.report is None:
                self.report = m
                self._stop_perf()
                self.done.set()
        self.done.set()

    def _stop_perf(self):
        if self.perf is not None and self.perf.poll() is None:
            self.perf.send_signal(signal.SIGINT)
            try:
                self.perf.wait(15)
            except subprocess.TimeoutExpired:
                self.perf.kill()
                self.perf.wait()

    def finish(self, deadline):
        """Waits for the report until the deadline, then ends the run.
        Returns (frames, wall ms, cpu ms or None, draws or None) or a
        reason."""
        self.done.wait(max(0.0, deadline - time.monotonic()))
        self._stop_perf()
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if hasattr(self.report, "group"):
            m = self.report
            cpu = None if m.group(4) == "-" else float(m.group(4))
            draws = DRAWS.search(m.string)
            return int(m.group(2)), float(m.group(3)), cpu, int(draws.group(1)) if draws else None
        if isinstance(self.report, str):
            return self.report
        self.log.seek(0)
        tail = " | ".join(l.strip() for l in self.log.read().splitlines()[-3:])
        code = self.proc.returncode if self.proc else None
        return "no figures (exit %s)%s" % (code, ": " + tail if tail else "")


def core_times(cores):
    """Wall-clock seconds a short fixed piece of work takes on each core: a
    core shared with other work, or one whose processor is slowed by its
    neighbours on a virtual machine, takes longer."""
    mine = os.sched_getaffinity(0)
    times = {}
    try:
        for c in cores:
            os.sched_setaffinity(0, {c})
            started = time.perf_counter()
            x = 0
            for i in range(200000):
                x += i * i
            times[c] = time.perf_counter() - started
    finally:
        os.sched_setaffinity(0, mine)
    return times


def pick_cores(count):
    """The count cores a pair's sides are pinned to, the quickest this
    process may use at the moment, and a note; (None, note) when it cannot
    pin."""
    if shutil.which("taskset") is None:
        return None, "taskset is missing: the sides are not pinned"
    cores = sorted(os.sched_getaffinity(0))
    if len(cores) < count:
        return None, "fewer than %d cores: the sides are not pinned" % count
    times = core_times(cores)
    cores.sort(key=lambda c: times[c])
    return tuple(cores[:count]), None


def cores_text(pin):
    """" on core 12", " on cores 12 and 4", " on cores 12, 4 and 7"."""
    names = [str(c) for c in pin]
    if len(names) == 1:
        return " on core " + names[0]
    return " on cores %s and %s" % (", ".join(names[:-1]), names[-1])


def under_xvfb(mark, script, args):
    """Runs `script` with `args` again on a virtual display of its own, with
    the environment variable `mark` set so that it knows; its exit code, or
    None when xvfb-run is missing."""
    xvfb = shutil.which("xvfb-run")
    if not xvfb:
        return None
    env = dict(os.environ, **{mark: "1"})
    return subprocess.call([xvfb, "-a", "-s", "-screen 0 1280x800x24", sys.executable, os.path.abspath(script)]
                           + list(args), env=env)


def fmt(x, digits=2):
    return "n/a" if x is None else "%.*f" % (digits, x)


def peer_label():
    try:
        out = subprocess.run(["love", "--version"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=20).stdout
    except (OSError, subprocess.TimeoutExpired):
        out = ""
    m = re.search(r"(\d+\.\d+(\.\d+)?)", out)
    return "LÖVE %s" % m.group(1) if m else "LÖVE"


def peer_interpreter(scratch):
    """The Lua interpreter LÖVE carries ("LuaJIT 2.1.0-beta3"), or "": asked
    of a game that opens no window and prints it."""
    probe = os.path.join(scratch, "interpreter")
    os.makedirs(probe, exist_ok=True)
    with open(os.path.join(probe, "conf.lua"), "w") as f:
        f.write("function love.conf(t)\n    t.window = nil\n"
                "    t.modules.window, t.modules.graphics, t.modules.audio = false, false, false\nend\n")
    with open(os.path.join(probe, "main.lua"), "w") as f:
        f.write('print("interpreter " .. (jit and jit.version or _VERSION))\nos.exit(0)\n')
    try:
        out = subprocess.run(["love", probe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             stdin=subprocess.DEVNULL, timeout=20).stdout
    except (OSError, subprocess.TimeoutExpired):
        out = ""
    m = re.search(r"^interpreter (.+)$", out, re.M)
    return m.group(1).strip() if m else ""


def runner_version(runner):
    """The runner's version line, which names its Lua interpreter, or ""."""
    try:
        out = subprocess.run([runner, "--version"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             timeout=20)
    except (OSError, subprocess.TimeoutExpired):
        return ""
    lines = out.stdout.splitlines()
    return lines[0].strip() if out.returncode == 0 and lines else ""


def runner_has_stats(runner):
    try:
        out = subprocess.run([runner, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=20).stdout
    except (OSError, subprocess.TimeoutExpired):
        return False
    return "--stats" in out


class Cell:
    """One side at one N on one renderer: the pairs' figures and samples."""

    def __init__(self):
        self.cpu, self.wall, self.samples = [], [], collections.Counter()
        self.draws = self.bytes = None

    def median(self):
        return statistics.median(self.cpu) if self.cpu else None

    def parts(self):
        """Median total split by the pooled samples' shares, or Nones."""
        total, n = self.median(), sum(self.samples.values())
        if total is None or n == 0:
            return {p: None for p in PARTS}
        return {p: total * self.samples[p] / n for p in PARTS}


def run(build, data_dir, peer, notes, luajit_build=None):
    """Measures and prints the table; returns nothing. luajit_build is the
    folder of a runner built against LuaJIT, played as a third side, or
    None."""
    runner = os.path.join(build, "qnrun")
    jit_runner = os.path.join(luajit_build, "qnrun") if luajit_build else None
    if jit_runner and not os.access(jit_runner, os.X_OK):
        notes.append("GPU path: no runner at %s, so the LuaJIT rows are skipped" % jit_runner)
        jit_runner = None
    scratch = tempfile.mkdtemp(prefix="bunnymark-gpu-")
    no_perf = perf_usable(scratch)
    if no_perf:
        notes.append(no_perf + ": the split into Lua VM, runtime and driver reads n/a; the totals come from "
                     "/proc/thread-self/schedstat")
    # One core for each side: ours, ours built with LuaJIT, LÖVE.
    width = 1 + bool(jit_runner) + bool(peer)
    cores, why = pick_cores(width)
    if why:
        notes.append(why)
    stats = runner_has_stats(runner)
    if not stats:
        notes.append("this runner has no --stats: our GL draws and bytes uploaded read n/a")
    jit_stats = jit_runner is not None and runner_has_stats(jit_runner)
    peer_name = peer_label() if peer else None
    if not peer:
        notes.append("GPU path: no `love`, so LÖVE's rows are skipped")
    peer_lua = peer_interpreter(scratch) if peer else ""

    started = time.monotonic()
    frames = 10 ** 8  # more than a run can reach: the harness ends ours once it has reported
    load = os.getloadavg()[0]
    print("GPU path, drawing thrown away (GALLIUM_NOOP=1): main-thread CPU ms a frame; %d pairs at each N, %s "
          "sides at once, each pinned to its own core; load average %.1f" % (
              PAIRS, "all three" if width == 3 else "both", load), flush=True)
    print("ours: %s, QN_RENDER_COMPOSE=gpu%s%s" % (
        runner_version(runner) or runner,
        "; ours, LuaJIT: %s" % (runner_version(jit_runner) or jit_runner) if jit_runner else "",
        "; %s%s with love.graphics.draw per bunny" % (peer_name, " (%s)" % peer_lua if peer_lua else "")
        if peer else ""), flush=True)
    cells = {}
    for label, ours_env, peer_env in RENDERERS:
        for n in SIZES:
            ours, love = cells.setdefault((label, n, "ours"), Cell()), cells.setdefault((label, n, "love"), Cell())
            jit = cells.setdefault((label, n, "luajit"), Cell())
            for p in range(PAIRS):
                base = dict(os.environ, **RUN, **NOOP, BUNNIES=str(n))
                # The quickest cores at the moment, looked for again before
                # every pair as the machine's other work moves; the sides
                # pass them round, one place a pair.
                if cores:
                    cores, _ = pick_cores(width)
                pin = (cores[p % width:] + cores[:p % width]) if cores else (None,) * width
                data = (lambda side: None if no_perf else os.path.join(scratch, "%s-%d-%d.data" % (side, n, p)))
                stats_file = os.path.join(scratch, "stats-%d-%d.csv" % (n, p))
                jit_stats_file = os.path.join(scratch, "stats-luajit-%d-%d.csv" % (n, p))
                command = [runner, "--uncapped", "--frames", str(frames), "--data-dir", data_dir]
                jit_command = [jit_runner, "--uncapped", "--frames", str(frames), "--data-dir", data_dir]
                # The renderer's counts are the same in every pair; the first
                # writes them, so the file's writing is in one pair only.
                if stats and p == 0:
                    command += ["--stats", stats_file]
                if jit_stats and p == 0:
                    jit_command += ["--stats", jit_stats_file]
                sides = [("ours", ours, Side(command + [GAME], dict(base, **ours_env), pin[0], data("ours")))]
                if jit_runner:
                    sides.append(("luajit", jit, Side(jit_command + [GAME], dict(base, **ours_env), pin[len(sides)],
                                                      data("luajit"))))
                if peer:
                    sides.append(("love", love, Side(["love", PEER], dict(base, **peer_env, BENCH_MODE="draw"),
                                                     pin[len(sides)], data("love"))))
                for _, _, side in sides:
                    side.start()
                deadline = time.monotonic() + RUN_TIMEOUT
                shown = []
                for key, cell, side in sides:
                    r = side.finish(deadline)
                    if isinstance(r, str):
                        notes.append("GPU path, %s, N=%d, %s: %s" % (label, n, key, r))
                        shown.append("%s failed" % key)
                        continue
                    k, wall, cpu, draws = r
                    cell.wall.append(wall)
                    if draws is not None:
                        cell.draws = draws
                    if cpu is None:
                        shown.append("%s %.2f ms wall, no CPU time" % (key, wall))
                    else:
                        cell.cpu.append(cpu)
                        shown.append("%s %.2f" % (key, cpu))
                    if side.perf_data and os.path.exists(side.perf_data):
                        cell.samples.update(samples_by_part(side.perf_data))
                        os.remove(side.perf_data)
                    elif side.perf_data:
                        notes.append("GPU path, %s, N=%d, %s: perf recorded no samples of the main thread" % (
                            label, n, key))
                for cell, path in ((ours, stats_file), (jit, jit_stats_file)):
                    if os.path.exists(path):
                        draws, uploaded = render_stats(path)
                        cell.draws = draws if draws is not None else cell.draws
                        cell.bytes = uploaded if uploaded is not None else cell.bytes
                        os.remove(path)
                print("  %s N=%d pair %d/%d%s: %s ms" % (label, n, p + 1, PAIRS, cores_text(pin) if cores else "",
                                                        ", ".join(shown)), flush=True)

    if any(c.wall and not c.cpu for c in cells.values()):
        notes.append("a game could not read its thread's CPU time (/proc/thread-self/schedstat): its totals "
                     "read n/a")

    def ratio(a, b):
        return "n/a" if a is None or b is None or b <= 0 else "%.2f" % (a / b)

    def uploaded(cell, n):
        return "n/a" if cell.bytes is None else "%s (%.0f)" % (format(int(cell.bytes), ","), cell.bytes / n)

    print("| main-thread CPU, ms a frame | N | total | Lua VM | runtime + SDL + binding | driver | GL draws a frame "
          "| bytes uploaded a frame (a sprite) |")
    print("|---|---|---|---|---|---|---|---|")
    for label, _, _ in RENDERERS:
        for n in SIZES:
            ours, love, jit = cells[(label, n, "ours")], cells[(label, n, "love")], cells[(label, n, "luajit")]
            op, lp, jp = ours.parts(), love.parts(), jit.parts()
            print("| ours, %s | %s | %s | %s | %s | %s | %s | %s |" % (
                label, format(n, ","), fmt(ours.median()), fmt(op["lua"]), fmt(op["runtime"]), fmt(op["driver"]),
                fmt(ours.draws, 0), uploaded(ours, n)))
            if peer:
                print("| %s, %s | %s | %s | %s | %s | %s | %s | |" % (
                    peer_name, label, format(n, ","), fmt(love.median()), fmt(lp["lua"]), fmt(lp["runtime"]),
                    fmt(lp["driver"]), fmt(love.draws, 0)))
                print("| ratio ours/LÖVE | %s | %s | %s | %s | %s | | |" % (
                    format(n, ","), ratio(ours.median(), love.median()), ratio(op["lua"], lp["lua"]),
                    ratio(op["runtime"], lp["runtime"]), ratio(op["driver"], lp["driver"])))
            if not jit_runner:
                continue
            print("| ours, LuaJIT, %s | %s | %s | %s | %s | %s | %s | %s |" % (
                label, format(n, ","), fmt(jit.median()), fmt(jp["lua"]), fmt(jp["runtime"]), fmt(jp["driver"]),
                fmt(jit.draws, 0), uploaded(jit, n)))
            if peer:
                print("| ratio ours LuaJIT/LÖVE | %s | %s | %s | %s | %s | | |" % (
                    format(n, ","), ratio(jit.median(), love.median()), ratio(jp["lua"], lp["lua"]),
                    ratio(jp["runtime"], lp["runtime"]), ratio(jp["driver"], lp["driver"])))
    end = os.getloadavg()[0]
    print("load average %.1f at the start of the GPU path's runs, %.1f at the end; %.0f s" % (
        load, end, time.monotonic() - started))
    shutil.rmtree(scratch, ignore_errors=True)

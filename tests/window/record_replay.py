#!/usr/bin/env python3
"""A window session recorded with real input, then replayed headless twice.

Run on a display (xvfb-run): plays GAME in an 852x480 window (three quarters
of the design size) with --record and sends it input through xdotool, each
step a few frames after the one before (the frames are read from the
recording as it grows), then lets the run end. The recording is played
headless twice, each time from an empty data folder like the window's. Both
replays must print exactly what the window printed and give byte-identical
screenshots at the frames the events fell in and at the last frame, and the
recording must hold what was sent.

SESSION is one of:
  clicks  clicks, a drag, the stats overlay (F3), a reload (F5) and Escape
          as the host's back button
  typing  a tap on an edit box, typing, backspace, Escape ending the typing,
          keys typed after it (which reach nothing), and Escape again as the
          back button

usage: record_replay.py RUNNER GAME WORK SESSION
"""
import os
import re
import shutil
import subprocess
import sys
import time

TITLE = "qnrun record and replay"
FRAMES = 420
DESIGN_HEIGHT = 640
SCALE = 0.75  # window pixels a design point
# Design points (y up), multiples of 4 so that they are whole window pixels.
CLICKS = [(568, 320), (200, 480), (900, 152)]
DRAG = [(300, 300), (360, 320), (420, 340)]
EDIT_BOX = (312, 472)


def fail(why):
    print("record_replay: " + why)
    sys.exit(1)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)


def recorded_frame(path):
    """The last frame the recording has a delta for (0 before the first)."""
    try:
        with open(path) as f:
            frames = [int(m.group(1)) for m in re.finditer(r"^(\d+) dt ", f.read(), re.M)]
    except FileNotFoundError:
        return 0
    return frames[-1] if frames else 0


class Window:
    """The game's window while it is recorded; each step waits a few frames."""

    def __init__(self, proc, record, wid):
        self.proc, self.record, self.wid = proc, record, wid

    def wait(self, count):
        target = recorded_frame(self.record) + count
        deadline = time.time() + 60
        while recorded_frame(self.record) < target:
            if self.proc.poll() is not None:
                fail("the window run ended before its input was sent")
            if time.time() > deadline:
                fail("the window run stopped drawing frames")
            time.sleep(0.01)

    def at(self, point):
        return [round(point[0] * SCALE), round((DESIGN_HEIGHT - point[1]) * SCALE)]

    def click(self, point):
        xdo("mousemove", "--window", self.wid, *self.at(point), "click", "1")
        self.wait(15)

    def drag(self, points):
        xdo("mousemove", "--window", self.wid, *self.at(points[0]), "mousedown", "1")
        for point in points[1:]:
            self.wait(3)
            xdo("mousemove", "--window", self.wid, *self.at(point))
        self.wait(3)
        xdo("mouseup", "1")
        self.wait(10)

    def key(self, name):
        xdo("key", "--window", self.wid, name)
        self.wait(10)

    def type(self, text):
        xdo("type", "--window", self.wid, "--delay", "50", text)
        self.wait(10)


def clicks(window):
    window.wait(20)
    for point in CLICKS:
        window.click(point)
    window.drag(DRAG)
    window.key("F3")
    window.key("F5")
    window.key("Escape")


def typing(window):
    window.wait(20)
    window.click(EDIT_BOX)
    window.type("abc")
    window.key("BackSpace")
    window.key("Escape")
    window.type("zz")
    window.key("Escape")


def check_clicks(events):
    kinds = [" ".join(e.split()[1:3]) for e in events]
    if kinds.count("touch began") != len(CLICKS) + 1 or kinds.count("touch ended") != len(CLICKS) + 1:
        fail("the recording holds other touches than the clicks and the drag:\n" + "\n".join(events))
    if kinds.count("touch moved") < len(DRAG) - 1:
        fail("the recording misses the drag:\n" + "\n".join(events))
    if kinds.count("reload") != 1:
        fail("F5 is not recorded as one reload:\n" + "\n".join(events))
    if "host back" not in kinds:
        fail("Escape is not recorded as the host's back button:\n" + "\n".join(events))
    # The clicks come back in design coordinates, whatever the window's size.
    began = [[float(v) for v in e.split()[3:5]] for e in events if " touch began " in e]
    if began != [[float(x), float(y)] for x, y in CLICKS + DRAG[:1]]:
        fail("the clicks are recorded at %s, not %s" % (began, CLICKS + DRAG[:1]))


def check_typing(events):
    point = "%d %d" % EDIT_BOX
    want = ["touch began " + point, "touch ended " + point, "text a", "text b", "text c", "key backspace",
            "key enter", "host back"]
    got = [e.split(" ", 1)[1] for e in events]
    if got != want:
        fail("the typing session is recorded as\n%s\ninstead of\n%s" % ("\n".join(got), "\n".join(want)))


SESSIONS = {"clicks": (clicks, check_clicks), "typing": (typing, check_typing)}


def main():
    runner, game, work, session = sys.argv[1:5]
    send, check = SESSIONS[session]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    record = os.path.join(work, "session.txt")

    with open(os.path.join(work, "window.out"), "wb") as out, open(os.path.join(work, "window.err"), "wb") as err:
        proc = subprocess.Popen(
            [runner, "--record", record, "--window", "852x480", "--title", TITLE, "--frames", str(FRAMES),
             "--data-dir", os.path.join(work, "data-window"), game], stdout=out, stderr=err)
        try:
            wid = subprocess.run(["xdotool", "search", "--sync", "--name", TITLE], check=True, timeout=60,
                                 capture_output=True, text=True).stdout.split()[0]
            send(Window(proc, record, wid))
            rc = proc.wait(timeout=120)
        finally:
            if proc.poll() is None:
                proc.kill()
    if rc != 0:
        fail("the window run ended with exit code %d" % rc)

    with open(record) as f:
        lines = f.read().splitlines()
    events = [l for l in lines if l and not l.startswith("#") and " dt " not in l]
    last = re.match(r"# (\d+) frames", lines[-1]) if lines else None
    if not last:
        fail("the recording does not end with its frame count:\n" + "\n".join(lines[-3:]))
    frames = int(last.group(1))
    check(events)

    shots = sorted({min(frames, int(e.split()[0]) + 1) for e in events} | {frames})
    with open(os.path.join(work, "window.out"), "rb") as f:
        window_out = f.read()
    pictures = []
    for run in ("replay-1", "replay-2"):
        args = [runner, "--headless", "--frames", str(frames), "--input", record,
                "--data-dir", os.path.join(work, "data-" + run)]
        for frame in shots:
            args += ["--screenshot", "%d:%s" % (frame, os.path.join(work, "%s-%d.png" % (run, frame)))]
        done = subprocess.run(args + [game], capture_output=True, timeout=300)
        if done.returncode != 0:
            fail("%s ended with exit code %d:\n%s" % (run, done.returncode, done.stderr.decode(errors="replace")))
        if done.stdout != window_out:
            fail("%s printed\n%s\nwhere the window printed\n%s" % (run, done.stdout.decode(errors="replace"),
                                                                     window_out.decode(errors="replace")))
        images = []
        for frame in shots:
            with open(os.path.join(work, "%s-%d.png" % (run, frame)), "rb") as f:
                images.append(f.read())
        pictures.append(images)
    for frame, a, b in zip(shots, *pictures):
        if a != b:
            fail("the replays' screenshots of frame %d differ (%s)" % (frame, work))
    print("record_replay: %d frames, %d events, screenshots of frames %s identical" % (frames, len(events), shots))


if __name__ == "__main__":
    main()

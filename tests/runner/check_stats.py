#!/usr/bin/env python3
"""--stats FILE: one CSV line a frame with the game's counts, and nothing else
changed: the game prints the same with and without it.

usage: check_stats.py RUNNER GAME WORK
"""
import csv
import os
import shutil
import subprocess
import sys

FRAMES = 40


def fail(why):
    print("check_stats: " + why)
    sys.exit(1)


def play(runner, game, work, name, extra):
    done = subprocess.run([runner, "--headless", "--frames", str(FRAMES), "--data-dir", os.path.join(work, name),
                           *extra, game], capture_output=True, timeout=120)
    if done.returncode != 0:
        fail("%s: exit code %d\n%s" % (name, done.returncode, done.stderr.decode(errors="replace")))
    return done.stdout


def main():
    runner, game, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    stats = os.path.join(work, "stats.csv")
    plain = play(runner, game, work, "plain", [])
    measured = play(runner, game, work, "measured", ["--stats", stats])
    if plain != measured:
        fail("the game printed\n%s\nwith --stats and\n%s\nwithout" % (measured.decode(), plain.decode()))

    with open(stats, newline="") as f:
        rows = list(csv.DictReader(f))
    if [int(r["frame"]) for r in rows] != list(range(1, FRAMES + 1)):
        fail("the frames are %s" % [r["frame"] for r in rows])
    # Counts after the frame: three actors, two colliders, four images, three
    # windows (the two and the root window every game has), one timer and one
    # particle effect; from frame 20 one actor and one image fewer and a timer
    # more.
    for r in rows:
        late = int(r["frame"]) >= 20
        want = {"actors": 2 if late else 3, "render_images": 3 if late else 4, "windows": 3, "effects": 0,
                "particle_effects": 1, "timers": 2 if late else 1, "colliders": 2}
        got = {k: int(r[k]) for k in want}
        if got != want:
            fail("frame %s counts %s, expected %s" % (r["frame"], got, want))
        for k in ("dt_ms", "frame_ms", "script_ms", "engine_ms", "render_ms"):
            if float(r[k]) < 0:
                fail("frame %s: %s is %s" % (r["frame"], k, r[k]))
        if abs(float(r["dt_ms"]) - 1000 / 60) > 0.001:
            fail("frame %s ran %s ms" % (r["frame"], r["dt_ms"]))
        if int(r["draw_calls"]) < 1 or int(r["quads"]) < 3:
            fail("frame %s drew %s calls of %s quads" % (r["frame"], r["draw_calls"], r["quads"]))
        if float(r["frame_ms"]) + 0.002 < float(r["render_ms"]) + float(r["script_ms"]):
            fail("frame %s: the parts are longer than the frame: %s" % (r["frame"], r))
    # The endless effect has emitted by the end and holds at most its ten.
    if not 0 < int(rows[-1]["particles"]) <= 10:
        fail("%s particles at the end" % rows[-1]["particles"])
    print("check_stats: %d frames" % len(rows))


if __name__ == "__main__":
    main()

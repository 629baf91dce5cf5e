#!/usr/bin/env python3
"""--watch: a change to a file of the game folder runs the scripts again,
while what the runner itself writes there (the user data, the debug log
copy) does not.

A game in WORK/game saves user data every frame into WORK/game/data and
copies its log to WORK/game/run.log; once it has played a while, main.lua
is rewritten, and the new version must run, once, with the watch's line in
the debug log.

usage: check_watch.py RUNNER WORK
"""
import os
import shutil
import subprocess
import sys
import threading
import time

VERSION = """runs = (runs or 0) + 1
print("version %d, run " .. runs)
function InitEngine() frame = 0 end
function UpdateEngine(ms)
    frame = frame + 1
    qn_SaveUserInteger("FRAME", frame)
    if frame == 90 then print("played a while") end
end
"""


def fail(why, proc=None):
    if proc and proc.poll() is None:
        proc.kill()
    print("check_watch: " + why)
    sys.exit(1)


def main():
    runner, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    game = os.path.join(work, "game")
    os.makedirs(game)
    with open(os.path.join(game, "main.lua"), "w") as f:
        f.write(VERSION % 1)
    # Frames paced by the script's own work: headless runs go as fast as they
    # can, and the watch looks every few frames.
    proc = subprocess.Popen([runner, "--headless", "--frames", "100000000", "--watch", "--data-dir",
                             os.path.join(game, "data"), "--log", os.path.join(game, "run.log"), game],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    errors = []
    threading.Thread(target=lambda: errors.extend(proc.stderr), daemon=True).start()
    seen = []
    deadline = time.time() + 60
    timer = threading.Timer(60, proc.kill)
    timer.start()
    try:
        for line in proc.stdout:
            seen.append(line.rstrip("\n"))
            if line.startswith("played a while"):
                time.sleep(0.3)  # the data and the log keep changing meanwhile
                with open(os.path.join(game, "main.lua"), "w") as f:
                    f.write(VERSION % 2 + "-- a longer file\n")
            if line.startswith("version 2"):
                # Long enough for several more looks at the folder.
                time.sleep(0.5)
                proc.kill()
                seen += proc.stdout.read().splitlines()
                break
    finally:
        timer.cancel()
        if proc.poll() is None:
            proc.kill()
        proc.wait()
    if time.time() > deadline:
        fail("no reload within a minute:\n" + "\n".join(seen))
    want = ["version 1, run 1", "played a while", "version 2, run 2"]
    if seen != want:
        fail("the game printed\n%s\ninstead of\n%s\n--- stderr:\n%s" % ("\n".join(seen), "\n".join(want),
                                                                       "".join(errors)))
    if "watch: main.lua changed; the scripts are reloaded\n" not in errors:
        fail("the debug log lacks the watch's line:\n" + "".join(errors))
    print("check_watch: reloaded once")


if __name__ == "__main__":
    main()

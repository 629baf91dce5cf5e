#!/usr/bin/env python3
"""The runner's new options and input lines, refused before launch: exit
code 2 and one line naming what was wrong.

usage: check_refused.py RUNNER GAME WORK
"""
import os
import shutil
import subprocess
import sys

# (extra arguments, input file or None, the line standard error must hold)
CASES = [
    ([], "3 dt -1\n", "input.txt:1: dt takes milliseconds >= 0, not '-1'"),
    ([], "3 dt fast\n", "input.txt:1: dt takes milliseconds >= 0, not 'fast'"),
    ([], "3 dt 1 2\n", "input.txt:1: dt takes one number"),
    ([], "# two deltas\n3 dt 1\n3 dt 2\n", "input.txt:3: a second dt for frame 3"),
    ([], "3 key tab\n", "input.txt:1: key takes backspace or enter, not 'tab'"),
    ([], "3 key enter now\n", "input.txt:1: key enter takes nothing more"),
    ([], "3 reload now\n", "input.txt:1: reload takes nothing more"),
    (["--window", "0x480"], None, "--window takes WxH in pixels, 1 to 16384 each, not '0x480'"),
    (["--window", "640"], None, "--window takes WxH in pixels, 1 to 16384 each, not '640'"),
    (["--window", "20000x480"], None, "--window takes WxH in pixels, 1 to 16384 each, not '20000x480'"),
    (["--record", "/proc/qnrun-session.txt"], None, "cannot write the recording /proc/qnrun-session.txt"),
    (["--stats", "/proc/qnrun-stats.csv"], None, "cannot write the stats file /proc/qnrun-stats.csv"),
    (["--screenshot", "1:/dev/null/shot.png"], None, "cannot write the screenshot /dev/null/shot.png: no folder /dev/null"),
]


def main():
    runner, game, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    for extra, text, want in CASES:
        args = [runner, "--headless", "--frames", "5", "--data-dir", os.path.join(work, "data"), *extra]
        if text is not None:
            path = os.path.join(work, "input.txt")
            with open(path, "w") as f:
                f.write(text)
            args += ["--input", path]
        done = subprocess.run(args + [game], capture_output=True, text=True, timeout=60)
        lines = done.stderr.splitlines()
        if done.returncode != 2 or not lines or not lines[0].startswith("qnrun: ") or want not in lines[0] \
                or done.stdout or "launching" in done.stderr:
            failures.append("%s %r: exit code %d, stderr:\n%s" % (extra, text, done.returncode, done.stderr))
    if failures:
        print("check_refused:\n" + "\n".join(failures))
        sys.exit(1)
    print("check_refused: %d cases" % len(CASES))


if __name__ == "__main__":
    main()

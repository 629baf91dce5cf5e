#!/usr/bin/env python3
"""Checks what the tone game played, from the raw mix SDL's disk driver wrote.

    check-tone-recording.py MIX.raw

The mix is 44,100 Hz, signed 16-bit little-endian, stereo. The recording is
cut into sounding stretches wherever it stays silent for 10 ms or more; the
game must have played exactly two: the looping music (440 Hz, full volume,
then half), then the effect (1000 Hz, half volume) for the length of its
file, once, with silence before it (the music muted, a play while muted and
the unmuting all silent) and after it (a play while effects are muted).
Each stretch must be a pure tone at its frequency in every 50 ms window
(but the one where the music's volume steps),
the same on both sides (centred).
"""
import math
import struct
import sys

RATE = 44100
SILENT = 2            # a sample this close to 0 is silence
QUIET_RUN = RATE // 100  # 10 ms of silence separates two stretches
WINDOW = RATE // 20   # 50 ms: whole cycles of both tones
TONE_RMS = 0.5 * 32767 / math.sqrt(2)  # the fixtures' peak is half of full scale


def fail(why):
    sys.exit("recording check failed: " + why)


def goertzel_share(x, freq):
    """The share of the window's energy at `freq` (about 1 for a pure tone)."""
    w = 2 * math.pi * freq / RATE
    coeff = 2 * math.cos(w)
    s1 = s2 = 0.0
    for v in x:
        s1, s2 = v + coeff * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    energy = sum(v * v for v in x)
    return 2 * power / (len(x) * energy) if energy else 0.0


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def stretches(mono):
    """(start, end) sample ranges that sound, split by runs of silence."""
    found, start, quiet = [], None, 0
    for i, v in enumerate(mono):
        if abs(v) <= SILENT:
            quiet += 1
            if start is not None and quiet == QUIET_RUN:
                found.append((start, i - QUIET_RUN + 1))
                start = None
        else:
            if start is None:
                start = i
            quiet = 0
    if start is not None:
        found.append((start, len(mono)))
    return found


def check_tone(name, x, freq, level_changes=0):
    """Every window a pure tone; a window where the volume steps holds two
    levels and so a little less of its energy at the one frequency."""
    stepped = 0
    for at in range(0, len(x) - WINDOW + 1, WINDOW):
        share = goertzel_share(x[at:at + WINDOW], freq)
        if 0.98 < share < 1.02:
            continue
        stepped += 1
        if not 0.85 < share < 1.02 or stepped > level_changes:
            fail(f"{name}: the window at {at / RATE:.3f} s into it is not a pure {freq} Hz tone (share {share:.2f})")


def near(name, got, want, tolerance):
    if abs(got - want) > tolerance * want:
        fail(f"{name} is {got:.0f}, expected {want:.0f} within {tolerance:.0%}")


def main(path):
    raw = open(path, "rb").read()
    if len(raw) < RATE * 4:
        fail(f"{path} holds {len(raw)} bytes, less than a second of sound")
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw[:len(raw) // 4 * 4])
    left, right = samples[0::2], samples[1::2]
    if left != right:
        fail("the two sides differ: the mix is not centred")

    found = stretches(left)
    desc = ", ".join(f"{a / RATE:.3f}-{b / RATE:.3f} s" for a, b in found)
    print(f"{len(left) / RATE:.3f} s recorded; sounding: {desc}")
    if len(found) != 2:
        fail(f"{len(found)} sounding stretches, expected the music then the effect")
    (m0, m1), (e0, e1) = found
    music, effect = left[m0:m1], left[e0:e1]

    # The music: a 0.1 s file looped for about a second (0.5 s is plenty
    # even if the recording thread lagged), full volume then half.
    if m1 - m0 < RATE // 2:
        fail(f"the music lasted {(m1 - m0) / RATE:.3f} s: it did not loop")
    check_tone("the music", music, 440, level_changes=1)
    tenth = RATE // 10
    near("the music's first 0.1 s RMS", rms(music[:tenth]), TONE_RMS, 0.03)
    near("the music's last 0.1 s RMS", rms(music[-tenth:]), TONE_RMS / 2, 0.03)

    # Muted music, a play while muted and the unmuting: silence, 0.4 s
    # nominally.
    if e0 - m1 < RATE // 5:
        fail(f"only {(e0 - m1) / RATE:.3f} s of silence between the music and the effect")

    # The effect: its file's 0.3 s once, at half volume, not cut short by
    # the mute that came right after it started.
    if abs((e1 - e0) - round(0.3 * RATE)) > RATE // 500:
        fail(f"the effect lasted {(e1 - e0) / RATE:.4f} s, not the 0.3 s of its file")
    check_tone("the effect", effect, 1000)
    near("the effect's RMS", rms(effect), TONE_RMS / 2, 0.03)

    # Silence after it: the play while effects are muted made no sound.
    if len(left) - e1 < RATE // 5:
        fail(f"the recording ends {(len(left) - e1) / RATE:.3f} s after the effect, too soon to show the silence")
    print("recording holds the music, its mute and the effect")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])

#!/usr/bin/env python3
"""Writes a pure sine tone as a mono 16-bit PCM WAV file.

    make-tone.py OUT.wav FREQUENCY_HZ SECONDS [AMPLITUDE] [RATE]

AMPLITUDE is the peak as a fraction of full scale (default 0.5), RATE the
sample rate (default 44100). A whole number of cycles fits in the file when
FREQUENCY_HZ x SECONDS is whole, so the tone loops without a click.
"""
import math
import struct
import sys
import wave


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out, freq, seconds = argv[1], float(argv[2]), float(argv[3])
    amplitude = float(argv[4]) if len(argv) > 4 else 0.5
    rate = int(argv[5]) if len(argv) > 5 else 44100
    frames = round(seconds * rate)
    peak = amplitude * 32767
    data = b"".join(
        struct.pack("<h", round(peak * math.sin(2 * math.pi * freq * i / rate))) for i in range(frames))
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes the images of the example armature in examples/character/, then
its compact form character.csb from the hand-written character.json (through
tools/armature.py). Each image is described below as code; running the tool
again rewrites the same bytes.

    tools/make-character.py
"""
import os
import struct
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "examples", "character")
CLEAR = (0, 0, 0, 0)


def png(path, width, height, colour):
    """colour(x, y) -> (r, g, b, a), x from the left, y from the top."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for x in range(width):
            raw.extend(colour(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def limb(width, height, fill, edge):
    """A rounded bar with a darker outline: an arm or a leg."""
    r = width / 2

    def colour(x, y):
        cx = x + 0.5
        cy = y + 0.5
        # Distance to the bar's centre line, capped by half circles at the ends.
        ny = min(max(cy, r), height - r)
        d = ((cx - r) ** 2 + (cy - ny) ** 2) ** 0.5
        if d > r:
            return CLEAR
        return edge if d > r - 1.5 else fill
    return colour


def body(width, height):
    """A tunic: a rounded block with a belt."""
    def colour(x, y):
        inset = max(0, 4 - y) if y < 4 else 0
        if x < inset or x >= width - inset:
            return CLEAR
        if x < 1 or x >= width - 1 or y < 1 or y >= height - 1:
            return (30, 50, 110, 255)
        if height - 16 <= y < height - 11:
            return (90, 60, 30, 255)  # belt
        return (60, 100, 200, 255)
    return colour


def head(size, blink):
    """A round face looking right, eyes open or shut."""
    c = size / 2

    def colour(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = (dx * dx + dy * dy) ** 0.5
        if d > c:
            return CLEAR
        if d > c - 1.5:
            return (120, 70, 40, 255)
        if y < size * 0.3:
            return (110, 60, 30, 255)  # hair
        ex, ey = c + size * 0.18, size * 0.45
        if blink:
            if abs(y + 0.5 - ey) < 1 and abs(x + 0.5 - ex) < 3:
                return (40, 30, 30, 255)
        elif (x + 0.5 - ex) ** 2 + (y + 0.5 - ey) ** 2 < 5:
            return (40, 30, 30, 255)
        if abs(y + 0.5 - size * 0.7) < 1 and c < x + 0.5 < c + size * 0.3:
            return (160, 60, 60, 255)  # mouth
        return (240, 200, 160, 255)
    return colour


def sword(length, height):
    """A blade pointing right from a hilt at the left end."""
    def colour(x, y):
        if x < 6:
            return (120, 80, 30, 255) if 2 <= y < height - 2 else CLEAR
        if x < 9:
            return (200, 170, 60, 255)  # guard
        mid = (height - 1) / 2
        taper = max(0.0, (x - (length - 8)) / 8) * mid
        if abs(y - mid) > mid - taper:
            return CLEAR
        return (235, 240, 250, 255) if y <= mid else (170, 180, 200, 255)
    return colour


def main():
    os.makedirs(FOLDER, exist_ok=True)
    out = lambda name: os.path.join(FOLDER, name)
    png(out("body.png"), 40, 60, body(40, 60))
    png(out("head.png"), 36, 36, head(36, False))
    png(out("head-blink.png"), 36, 36, head(36, True))
    png(out("arm.png"), 12, 44, limb(12, 44, (240, 200, 160, 255), (120, 70, 40, 255)))
    png(out("leg.png"), 14, 56, limb(14, 56, (70, 60, 60, 255), (30, 25, 25, 255)))
    png(out("sword.png"), 56, 9, sword(56, 9))
    # The image a game swaps a bone's display to before drawing its own
    # picture on top: one clear pixel.
    png(out("empty.png"), 1, 1, lambda x, y: CLEAR)
    tool = os.path.join(ROOT, "tools", "armature.py")
    subprocess.run([sys.executable, tool, out("character.json"), "-o", out("character.csb")], check=True)


if __name__ == "__main__":
    main()

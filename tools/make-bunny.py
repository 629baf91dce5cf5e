#!/usr/bin/env python3
"""Writes the 32x32 RGBA bunny the bunnymark benchmark draws.

Only the standard library: the picture is drawn into a pixel list from a few
ellipses, then written as a PNG with zlib and struct. The edges are hard and
the background fully transparent, so every drawn bunny costs alpha blending
the way a game sprite does.

    tools/make-bunny.py bench/bunnymark/game/bunny.png
"""
import struct
import sys
import zlib

SIZE = 32


def inside(x, y, cx, cy, rx, ry):
    """Whether the pixel centre (x, y) lies in the ellipse."""
    dx = (x + 0.5 - cx) / rx
    dy = (y + 0.5 - cy) / ry
    return dx * dx + dy * dy <= 1.0


def bunny():
    clear = (0, 0, 0, 0)
    fur = (245, 245, 245, 255)
    shade = (205, 205, 215, 255)
    pink = (240, 150, 170, 255)
    eye = (30, 30, 40, 255)
    px = [[clear] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            c = clear
            # ears, standing up from the head
            for cx in (11.5, 20.5):
                if inside(x, y, cx, 8, 3.2, 7.5):
                    c = fur
                if inside(x, y, cx, 8.5, 1.4, 5.5):
                    c = pink
            # body, then head over it
            if inside(x, y, 16, 25, 10, 6.5):
                c = shade
            if inside(x, y, 16, 18, 8, 6.5):
                c = fur
            # eyes and nose
            if inside(x, y, 13, 17, 1.2, 1.4) or inside(x, y, 19, 17, 1.2, 1.4):
                c = eye
            if inside(x, y, 16, 20.5, 1.3, 0.9):
                c = pink
            px[y][x] = c
    return px


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-bunny.py OUT.png")
    with open(sys.argv[1], "wb") as out:
        out.write(png(bunny()))


if __name__ == "__main__":
    main()

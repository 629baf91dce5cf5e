#!/usr/bin/env python3
"""Halves a PNG screenshot (each output pixel the mean of a 2 x 2 block)
and writes it as RGB, for the small pictures of the README.

    tools/shrink-png.py IN.png OUT.png

Reads the 8-bit RGB and RGBA images the runner writes; uses nothing but the
standard library.
"""
import struct
import sys
import zlib


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG file" % path)
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit("%s: only 8-bit RGB or RGBA without interlacing is read" % path)
        elif kind == b"IDAT":
            idat += body
    ch = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * ch
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if kind == 1:
            for x in range(ch, stride):
                line[x] = (line[x] + line[x - ch]) & 255
        elif kind == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 255
        elif kind == 3:
            for x in range(stride):
                left = line[x - ch] if x >= ch else 0
                line[x] = (line[x] + (left + prev[x]) // 2) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - ch] if x >= ch else 0
                b, c = prev[x], (prev[x - ch] if x >= ch else 0)
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, ch, rows


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    w, h, ch, rows = read(argv[1])
    out = bytearray()
    for y in range(h // 2):
        top, bottom = rows[2 * y], rows[2 * y + 1]
        out.append(0)
        for x in range(w // 2):
            a, b = 2 * x * ch, (2 * x + 1) * ch
            for c in range(3):
                out.append((top[a + c] + top[b + c] + bottom[a + c] + bottom[b + c] + 2) // 4)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w // 2, h // 2, 8, 2, 0, 0, 0)
    with open(argv[2], "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9))
                + chunk(b"IEND", b""))


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes the particle description files (XML property lists) and the
particle image that the particle example and tests use. Running it again
rewrites the same bytes.

    tools/make-particles.py         write every file into its folder

fire.plist names its image (spark.png, beside it); swirl.plist carries its
own image inside, as base64 of the gzip-compressed PNG, so both ways of
giving the texture are played.
"""
import base64
import gzip
import io
import math
import os
import struct
import zlib

from plistfile import colour, plist

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def png_bytes(width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def soft_dot(size):
    """A white disc whose alpha falls off smoothly from the centre."""
    rows = []
    c = (size - 1) / 2.0
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2.0)
            a = max(0.0, 1.0 - d)
            row.append((255, 255, 255, int(round(255 * a * a))))
        rows.append(row)
    return rows


def common(total, life, life_var, duration):
    return [("maxParticles", total), ("particleLifespan", life), ("particleLifespanVariance", life_var),
            ("duration", duration)]


# Fire: gravity mode, rising from a wide base, orange to red, fading,
# additive.
FIRE = (common(250, 1.2, 0.4, -1.0) + [
    ("emitterType", 0),
    ("angle", 90.0), ("angleVariance", 12.0),
    ("speed", 110.0), ("speedVariance", 30.0),
    ("gravityx", 0.0), ("gravityy", 40.0),
    ("radialAcceleration", 0.0), ("radialAccelVariance", 0.0),
    ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0),
    ("sourcePositionx", 568.0), ("sourcePositiony", 200.0),
    ("sourcePositionVariancex", 40.0), ("sourcePositionVariancey", 6.0),
    ("startParticleSize", 44.0), ("startParticleSizeVariance", 12.0),
    ("finishParticleSize", 10.0), ("finishParticleSizeVariance", 4.0),
    ("rotationStart", 0.0), ("rotationStartVariance", 0.0),
    ("rotationEnd", 0.0), ("rotationEndVariance", 0.0),
] + colour("startColor", 1.0, 0.55, 0.12, 0.9) + colour("startColorVariance", 0.0, 0.12, 0.05, 0.1)
  + colour("finishColor", 0.9, 0.1, 0.02, 0.0) + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0) + [
    ("blendFuncSource", 770), ("blendFuncDestination", 1),
    ("textureFileName", "spark.png"),
])


# Burst: a short gravity-mode explosion of sparks in every direction that
# fall back down; with a duration of 0.3 s it removes itself when done.
BURST = (common(80, 0.8, 0.2, 0.3) + [
    ("emitterType", 0),
    ("angle", 90.0), ("angleVariance", 180.0),
    ("speed", 220.0), ("speedVariance", 60.0),
    ("gravityx", 0.0), ("gravityy", -300.0),
    ("radialAcceleration", -80.0), ("radialAccelVariance", 0.0),
    ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0),
    ("rotationIsDir", True),
    ("sourcePositionVariancex", 0.0), ("sourcePositionVariancey", 0.0),
    ("startParticleSize", 14.0), ("startParticleSizeVariance", 4.0),
    ("finishParticleSize", 4.0), ("finishParticleSizeVariance", 0.0),
] + colour("startColor", 1.0, 0.95, 0.5, 1.0) + colour("startColorVariance", 0.0, 0.05, 0.3, 0.0)
  + colour("finishColor", 1.0, 0.4, 0.1, 0.0) + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0) + [
    ("blendFuncSource", 770), ("blendFuncDestination", 1),
    ("textureFileName", "spark.png"),
])


def swirl(image):
    # Radius mode: particles born on a ring of 180 spiral in to the centre
    # while turning, blue to white, normal blending, the image inside.
    return (common(300, 2.5, 0.3, -1.0) + [
        ("emitterType", 1),
        ("angle", 0.0), ("angleVariance", 180.0),
        ("maxRadius", 180.0), ("maxRadiusVariance", 10.0),
        ("minRadius", 0.0), ("minRadiusVariance", 0.0),
        ("rotatePerSecond", 120.0), ("rotatePerSecondVariance", 20.0),
        ("sourcePositionx", 568.0), ("sourcePositiony", 320.0),
        ("sourcePositionVariancex", 0.0), ("sourcePositionVariancey", 0.0),
        ("startParticleSize", 24.0), ("startParticleSizeVariance", 6.0),
        ("finishParticleSize", 6.0), ("finishParticleSizeVariance", 0.0),
        ("rotationStart", 0.0), ("rotationStartVariance", 0.0),
        ("rotationEnd", 360.0), ("rotationEndVariance", 0.0),
    ] + colour("startColor", 0.25, 0.45, 1.0, 1.0) + colour("startColorVariance", 0.1, 0.1, 0.0, 0.0)
      + colour("finishColor", 1.0, 1.0, 1.0, 0.2) + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0) + [
        ("blendFuncSource", 770), ("blendFuncDestination", 771),
        ("textureFileName", "swirl-dot.png"),
        ("textureImageData", embedded(image)),
    ])


def embedded(image_bytes):
    buf = io.BytesIO()
    # A fixed time stamp keeps the bytes the same on every run.
    with gzip.GzipFile(fileobj=buf, mode="wb", mtime=0) as f:
        f.write(image_bytes)
    return base64.b64encode(buf.getvalue()).decode("ascii")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def main():
    dot = png_bytes(32, 32, soft_dot(32))
    folder = os.path.join(ROOT, "examples", "particles")
    write(os.path.join(folder, "spark.png"), dot)
    write(os.path.join(folder, "fire.plist"), plist(FIRE))
    write(os.path.join(folder, "swirl.plist"), plist(swirl(dot)))
    write(os.path.join(folder, "burst.plist"), plist(BURST))


if __name__ == "__main__":
    main()

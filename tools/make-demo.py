#!/usr/bin/env python3
"""Writes every asset of the demo game in examples/demo/: its images, its
armature (hero.json and its compact form hero.csb, through
tools/armature.py), its particle file, its music and sound effects, its
level sheet and its string table. Each asset is described below as code;
running the tool again rewrites the same bytes, and a test checks that the
committed files are what it writes.

    tools/make-demo.py              write into examples/demo/
    tools/make-demo.py --out DIR    write into DIR instead

Uses nothing but the standard library. Texts are drawn by the runtime with
the system's default font (fonts-dejavu-core); the score's digits are drawn
here as shapes.
"""
import argparse
import json
import math
import os
import struct
import subprocess
import sys
import wave
import zlib

from plistfile import colour, plist

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLEAR = (0, 0, 0, 0)

# ---------------------------------------------------------------- drawing


class Canvas:
    """RGBA pixels, y from the top; shapes are painted over with coverage
    from a signed distance, so edges are smooth."""

    def __init__(self, width, height, fill=CLEAR):
        self.w, self.h = width, height
        self.px = [list(fill) for _ in range(width * height)]

    def blend(self, x, y, colour, cover):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b, a = colour
        a = a / 255.0 * min(cover, 1.0)
        p = self.px[y * self.w + x]
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = (c * a + p[i] * p[3] / 255.0 * (1 - a)) / out_a
        p[3] = out_a * 255

    def shape(self, distance, colour, box=None):
        """Paints where distance(x, y) < 0 (pixel centres), half a pixel of
        fade on the edge. colour may be a function of (x, y)."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                d = distance(x + 0.5, y + 0.5)
                if d < 0.5:
                    c = colour(x, y) if callable(colour) else colour
                    self.blend(x, y, c, 0.5 - d)

    def png(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)  # no filter
            for x in range(self.w):
                raw.extend(max(0, min(255, int(round(v)))) for v in self.px[y * self.w + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(data)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_rect(x0, y0, x1, y1, r):
    def d(x, y):
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        if qx > 0 or qy > 0:
            return math.hypot(qx, qy) - r
        return max(x0 - x, x - x1, y0 - y, y - y1)
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - ax - t * vx, y - ay - t * vy) - r
    return d


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def vertical(c0, c1, y0, y1):
    return lambda x, y: mix(c0, c1, max(0.0, min(1.0, (y - y0) / max(1, y1 - y0))))


# ---------------------------------------------------------------- images


def background():
    """The meadow, the whole screen (1136 x 640): a sky, the sun, far and
    near hills and the grass the hero stands on (its line at y 130 from the
    bottom). Worked out pixel by pixel, each layer over the one behind with
    a pixel of smoothing on its edge; opaque, so it draws fast."""
    w, h = 1136, 640
    c = Canvas(w, h)
    sky0, sky1 = (70, 120, 200), (170, 210, 240)
    far, near = (120, 170, 150), (80, 150, 90)
    grass0, grass1, rim = (90, 180, 70), (60, 130, 50), (140, 210, 100)
    sun = (255, 240, 180)
    flowers = [((i * 194 + 26) % w, 550 + (i * 74) % 80) for i in range(24)]

    def over(base, top, cover):
        cover = max(0.0, min(1.0, cover))
        return tuple(b + (t - b) * cover for b, t in zip(base, top))

    for y in range(h):
        sky = mix(sky0, sky1, min(1.0, y / 510.0))
        for x in range(w):
            p = sky
            p = over(p, sun, 24 * 2 - math.hypot(x - 980, y - 124) + 0.5)
            p = over(p, far, y - (400 + 36 * math.sin(x / 94.0) + 20 * math.sin(x / 38.0 + 1)) + 0.5)
            p = over(p, near, y - (456 + 28 * math.sin(x / 122.0 + 2)) + 0.5)
            if y >= 508:
                p = over(p, mix(grass0, grass1, (y - 510) / 130.0), y - 510 + 0.5)
                p = over(p, rim, 2.9 - abs(y - 512))
            c.px[y * w + x] = [p[0], p[1], p[2], 255]
    for fx, fy in flowers:
        c.shape(circle(fx, fy, 4.4), (230, 230, 120, 255), (fx - 6, fy - 6, fx + 6, fy + 6))
    return c


def panel(w, h):
    """A dark, slightly clear board with a light rim: help pages, results."""
    c = Canvas(w, h)
    c.shape(rounded_rect(0, 0, w, h, 22), (235, 225, 200, 255))
    c.shape(rounded_rect(5, 5, w - 5, h - 5, 18), vertical((40, 48, 80, 235), (24, 28, 50, 235), 0, h))
    return c


def button(w, h, down):
    """A rounded orange button; pressed it is darker and sits lower."""
    c = Canvas(w, h)
    top, bottom = ((250, 180, 70, 255), (220, 110, 30, 255)) if not down else ((210, 130, 40, 255),
                                                                               (170, 80, 20, 255))
    shift = 3 if down else 0
    c.shape(rounded_rect(2, 6, w - 2, h - 1, 16), (110, 50, 10, 255))
    c.shape(rounded_rect(2, 1 + shift, w - 2, h - 6 + shift, 16), (120, 55, 15, 255))
    c.shape(rounded_rect(5, 4 + shift, w - 5, h - 9 + shift, 13), vertical(top, bottom, 4, h - 9))
    return c


def dot(on):
    c = Canvas(16, 16)
    c.shape(circle(8, 8, 7), (250, 190, 70, 255) if on else (120, 120, 140, 255))
    return c


def bar(w, h, fill_top, fill_bottom):
    c = Canvas(w, h)
    c.shape(rounded_rect(0, 0, w, h, h / 2), vertical(fill_top, fill_bottom, 0, h))
    c.shape(rounded_rect(3, 2, w - 3, h / 2 - 1, h / 4), (255, 255, 255, 60))
    return c


def bar_frame(w, h):
    c = Canvas(w, h)
    c.shape(rounded_rect(0, 0, w, h, h / 2), (30, 24, 30, 255))
    c.shape(rounded_rect(3, 3, w - 3, h - 3, h / 2 - 3), (70, 60, 70, 255))
    return c


# Seven segments per digit: which are lit (top, upper right, lower right,
# bottom, lower left, upper left, middle).
SEGMENTS = ["1111110", "0110000", "1101101", "1111001", "0110011",
            "1011011", "1011111", "1110000", "1111111", "1111011"]


def digit(n):
    """A bold rounded digit, yellow with a dark outline, 40 x 56."""
    w, h = 40, 56
    l, r, t, m, b = 9, 31, 8, 28, 48
    lines = [(l, t, r, t), (r, t, r, m), (r, m, r, b), (l, b, r, b), (l, m, l, b), (l, t, l, m), (l, m, r, m)]
    lit = [lines[i] for i, on in enumerate(SEGMENTS[n]) if on == "1"]

    def d(x, y):
        return min(segment(ax, ay, bx, by, 0)(x, y) for ax, ay, bx, by in lit)
    c = Canvas(w, h)
    c.shape(lambda x, y: d(x, y) - 7.5, (50, 30, 10, 255))
    c.shape(lambda x, y: d(x, y) - 4.5, vertical((255, 240, 120, 255), (250, 170, 40, 255), 4, 52))
    return c


def slime(squash):
    """A green jelly looking left, 64 x 52; squash flattens it for the hop."""
    w, h = 64, 52
    c = Canvas(w, h)
    ry = 20 - 4 * squash
    rx = 27 + 3 * squash
    cy = h - 2 - ry

    def body(x, y):
        dy = (y - cy) / ry if y < cy else (y - cy) / (ry * 0.55)
        return (math.hypot((x - 32) / rx, dy) - 1) * min(rx, ry)
    c.shape(body, (30, 90, 30, 255))
    c.shape(lambda x, y: body(x, y) + 2.5, vertical((150, 230, 110, 255), (60, 160, 60, 255), cy - ry, h))
    c.shape(circle(24, cy - ry * 0.45, 5), (245, 255, 240, 220))
    for ex in (20, 34):
        c.shape(circle(ex, cy - 2, 4.5), (255, 255, 255, 255))
        c.shape(circle(ex - 1.5, cy - 1.5, 2.3), (20, 30, 20, 255))
    return c


def soft_dot(size):
    c = Canvas(size, size)
    half = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - half, y + 0.5 - half) / half
            a = max(0.0, 1.0 - d)
            c.px[y * size + x] = [255, 255, 255, 255 * a * a]
    return c


# The hero: the parts of a knight in a red tunic, put together by hero.json.
def limb(w, h, fill, edge):
    c = Canvas(w, h)
    r = w / 2.0
    c.shape(segment(r, r, r, h - r, r), edge)
    c.shape(segment(r, r, r, h - r, r - 1.5), fill)
    return c


def tunic(w, h):
    c = Canvas(w, h)
    c.shape(rounded_rect(0, 0, w, h, 6), (100, 25, 25, 255))
    c.shape(rounded_rect(1.5, 1.5, w - 1.5, h - 1.5, 5), (200, 50, 45, 255))
    c.shape(lambda x, y: abs(y - (h - 14)) - 2.5, (90, 60, 30, 255))
    c.shape(lambda x, y: max(abs(x - w / 2) - 3, abs(y - (h - 14)) - 3.5), (230, 200, 80, 255))
    return c


def head(size, blink):
    c = Canvas(size, size)
    half = size / 2.0
    c.shape(circle(half, half, half - 0.5), (120, 70, 40, 255))
    c.shape(circle(half, half, half - 2), (240, 200, 160, 255))
    # A helmet over the top half, with a plume.
    c.shape(lambda x, y: max(circle(half, half, half - 0.5)(x, y), y - size * 0.42), (150, 160, 175, 255))
    c.shape(lambda x, y: abs(y - size * 0.42) - 1.5 if abs(x - half) < half else 9, (90, 95, 110, 255))
    ex, ey = half + size * 0.18, size * 0.56
    if blink:
        c.shape(segment(ex - 3, ey, ex + 3, ey, 0.9), (40, 30, 30, 255))
    else:
        c.shape(circle(ex, ey, 2.2), (40, 30, 30, 255))
    c.shape(segment(half + 2, size * 0.76, half + size * 0.28, size * 0.74, 0.9), (160, 60, 60, 255))
    return c


def blade(length, height):
    c = Canvas(length, height)
    mid = height / 2.0
    c.shape(segment(1, mid, 6, mid, 2), (120, 80, 30, 255))
    c.shape(lambda x, y: max(abs(x - 8) - 1.5, abs(y - mid) - mid + 0.5), (220, 180, 60, 255))
    c.shape(lambda x, y: max(10 - x, abs(y - mid) - (mid - 1) * min(1.0, (length - x) / 10.0)),
            vertical((240, 245, 255, 255), (160, 170, 195, 255), 0, height))
    return c


def hero_document():
    """The knight's skeleton and movements (docs/armature-format.md): a
    breathing idle, a quick swing with a "hit" event when the blade is out,
    and a flinch when a slime gets through."""
    bones = [
        {"name": "hip", "y": 56},
        {"name": "legL", "parent": "hip", "x": -8, "drawOrder": 1, "displays": [{"image": "leg.png", "anchorY": 1}]},
        {"name": "legR", "parent": "hip", "x": 8, "drawOrder": 2, "displays": [{"image": "leg.png", "anchorY": 1}]},
        {"name": "body", "parent": "hip", "y": -6, "drawOrder": 3, "displays": [{"image": "body.png", "anchorY": 0}]},
        {"name": "head", "parent": "body", "x": 2, "y": 56, "drawOrder": 4,
         "displays": [{"image": "head.png", "anchorY": 0.1}, {"image": "head-blink.png", "anchorY": 0.1}]},
        {"name": "armL", "parent": "body", "x": -14, "y": 50, "drawOrder": 0,
         "displays": [{"image": "arm.png", "anchorY": 0.9}]},
        {"name": "armR", "parent": "body", "x": 14, "y": 50, "drawOrder": 6,
         "displays": [{"image": "arm.png", "anchorY": 0.9}]},
        {"name": "sword", "parent": "armR", "y": -36, "rotation": -10, "drawOrder": 5,
         "displays": [{"image": "sword.png", "anchorX": 0.1}]},
    ]
    ease = "easeInOut"
    idle = {
        "name": "idle", "duration": 60, "loop": True, "blend": 6,
        "bones": {
            "body": [{"frame": 0, "tween": ease}, {"frame": 30, "y": -2, "tween": ease}, {"frame": 60}],
            "head": [{"frame": 0, "display": 0, "tween": ease}, {"frame": 30, "rotation": 3, "tween": ease},
                     {"frame": 50, "rotation": 1, "display": 1}, {"frame": 54, "rotation": 0.5, "display": 0},
                     {"frame": 60}],
            "armL": [{"frame": 0, "rotation": -4, "tween": ease}, {"frame": 30, "rotation": 4, "tween": ease},
                     {"frame": 60, "rotation": -4}],
            "armR": [{"frame": 0, "rotation": 4, "tween": ease}, {"frame": 30, "rotation": -4, "tween": ease},
                     {"frame": 60, "rotation": 4}],
        },
    }
    attack = {
        "name": "attack", "duration": 22, "loop": False, "blend": 2,
        "bones": {
            "armR": [{"frame": 0, "tween": "easeOut"}, {"frame": 6, "rotation": 150, "tween": "easeIn"},
                     {"frame": 11, "rotation": -80, "tween": "easeOut"}, {"frame": 22}],
            "body": [{"frame": 0}, {"frame": 6, "rotation": -8, "tween": "easeIn"},
                     {"frame": 11, "x": 4, "rotation": 10}, {"frame": 22}],
            "legR": [{"frame": 0}, {"frame": 11, "x": 3, "rotation": -12}, {"frame": 22}],
            "sword": [{"frame": 0, "tween": "easeOut"}, {"frame": 6, "rotation": 120, "tween": "easeIn"},
                      {"frame": 11, "rotation": 90, "color": [255, 230, 120]}, {"frame": 22}],
        },
        "events": [{"frame": 9, "name": "hit", "bone": "sword"}],
    }
    hurt = {
        "name": "hurt", "duration": 24, "loop": False, "blend": 2,
        "bones": {
            "body": [{"frame": 0}, {"frame": 5, "x": -6, "rotation": -14, "color": [255, 120, 120]},
                     {"frame": 24}],
            "head": [{"frame": 0, "display": 1}, {"frame": 5, "rotation": -10}, {"frame": 18, "display": 0},
                     {"frame": 24}],
        },
    }
    return {"version": 1, "name": "hero", "bones": bones, "movements": [idle, attack, hurt]}


# ---------------------------------------------------------------- particles


# A splash of goo where the sword meets a slime: a short burst that falls
# back down and removes itself.
SPLASH = ([("duration", 0.12), ("maxParticles", 40), ("emissionRate", 400.0), ("particleLifespan", 0.6), ("particleLifespanVariance", 0.2),
           ("emitterType", 0), ("angle", 90.0), ("angleVariance", 70.0), ("speed", 260.0), ("speedVariance", 80.0),
           ("gravityx", 0.0), ("gravityy", -700.0), ("startParticleSize", 18.0), ("startParticleSizeVariance", 6.0),
           ("finishParticleSize", 6.0), ("finishParticleSizeVariance", 0.0)]
          + colour("startColor", 0.55, 0.95, 0.4, 1.0) + colour("startColorVariance", 0.1, 0.05, 0.1, 0.0)
          + colour("finishColor", 0.2, 0.6, 0.2, 0.0) + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0)
          + [("blendFuncSource", 770), ("blendFuncDestination", 771), ("textureFileName", "spark.png")])

# Sparks of a level up around the hero: golden, additive, rising.
STARS = ([("duration", 0.3), ("maxParticles", 60), ("emissionRate", 240.0), ("particleLifespan", 0.9), ("particleLifespanVariance", 0.3),
          ("emitterType", 0), ("angle", 90.0), ("angleVariance", 40.0), ("speed", 200.0), ("speedVariance", 60.0),
          ("gravityx", 0.0), ("gravityy", -150.0), ("sourcePositionVariancex", 40.0),
          ("sourcePositionVariancey", 10.0), ("startParticleSize", 16.0), ("startParticleSizeVariance", 4.0),
          ("finishParticleSize", 2.0), ("finishParticleSizeVariance", 0.0)]
         + colour("startColor", 1.0, 0.9, 0.4, 1.0) + colour("startColorVariance", 0.0, 0.1, 0.2, 0.0)
         + colour("finishColor", 1.0, 0.5, 0.1, 0.0) + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0)
         + [("blendFuncSource", 770), ("blendFuncDestination", 1), ("textureFileName", "spark.png")])

# ---------------------------------------------------------------- sound

RATE = 22050


def write_wav(path, samples, rate=RATE):
    """Mono, 8-bit unsigned: small files, and the game's chiptune sound
    needs no more."""
    data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(data)


def square(phase):
    return 1.0 if (phase % 1.0) < 0.5 else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


class Noise:
    """The same pseudo-random numbers on every run (a linear congruence)."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def sweep(seconds, f0, f1, wave_fn, volume, rate=RATE):
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += (f0 + (f1 - f0) * t) / rate
        out.append(volume * wave_fn(phase) * (1 - t) ** 1.5)
    return out


def swing_sound():
    noise = Noise(7)
    n = int(0.16 * RATE)
    out, low = [], 0.0
    for i in range(n):
        t = i / n
        low += (noise() - low) * (0.08 + 0.5 * t)  # the whoosh brightens as the blade comes down
        out.append(0.9 * low * math.sin(math.pi * t))
    return out


def hit_sound():
    noise = Noise(11)
    squelch = sweep(0.18, 420, 90, square, 0.45)
    return [s + 0.25 * noise() * (1 - i / len(squelch)) ** 3 for i, s in enumerate(squelch)]


def notes(sequence, step, wave_fn, volume, rate=RATE):
    """sequence: MIDI note numbers (None: rest), each lasting step seconds."""
    out = []
    per = int(step * rate)
    for note in sequence:
        if note is None:
            out.extend([0.0] * per)
            continue
        f = 440.0 * 2 ** ((note - 69) / 12.0)
        for i in range(per):
            env = min(1.0, i / 60.0) * (1 - i / per) ** 0.6
            out.append(volume * wave_fn(f * i / rate) * env)
    return out


def music():
    """Four bars at 150 beats a minute, a square-wave tune over a triangle
    bass; the loop ends where it starts, so it repeats without a gap."""
    rate = 11025
    step = 60.0 / 150 / 2  # eighth notes
    tune = [72, 76, 79, 76, 72, 76, 79, 84, 81, 77, 74, 77, 81, None, 79, None,
            71, 74, 79, 74, 71, 74, 77, 79, 76, 72, 79, 76, 72, None, None, None]
    bass = []
    for root in [48, 53, 43, 48]:
        bass += [root, root + 12, root + 7, root + 12] * 2
    a = notes(tune, step, square, 0.22, rate)
    b = notes(bass, step, triangle, 0.35, rate)
    return [x + y for x, y in zip(a, b)], rate


def jingle(sequence, step, volume):
    return notes(sequence, step, square, volume)


# ---------------------------------------------------------------- text

# The level sheet: one row a level. kills: slimes to defeat to pass it;
# spawnMs: time between two slimes; speed: how fast they come, points a
# second; hue: the slimes' colour, a shift on the green of slime.png.
LEVELS = """// level,kills,spawnMs,speed,hue
1,6,1300,140,0
2,8,1100,165,60
3,10,900,190,120
4,14,750,215,150
5,999,600,240,30
"""

STRINGS = [
    ("title", "Slime Knight"),
    ("tagline", "Keep the slimes off the meadow!"),
    ("play", "Play"),
    ("help", "How to play"),
    ("best", "Best score: %d"),
    ("back", "Back"),
    ("next", "Next"),
    ("done", "Play!"),
    ("help1_title", "Slimes are coming"),
    ("help1_a", "They hop in from both sides of the meadow."),
    ("help1_b", "Each one that reaches you costs some health."),
    ("help2_title", "Swing your sword"),
    ("help2_a", "Tap the left half of the screen to strike left,"),
    ("help2_b", "the right half to strike right."),
    ("help3_title", "Level up"),
    ("help3_a", "Every level brings faster slimes, and more of them."),
    ("help3_b", "Your best score is kept for next time."),
    ("level", "Level %d"),
    ("health", "Health"),
    ("to_next", "Next level"),
    ("over", "Game over"),
    ("score", "Score"),
    ("new_best", "New best score!"),
    ("again", "Play again"),
    ("menu", "Title"),
]


# ---------------------------------------------------------------- main


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "examples", "demo"))
    folder = parser.parse_args().out
    os.makedirs(folder, exist_ok=True)
    out = lambda name: os.path.join(folder, name)

    background().png(out("meadow.png"))
    panel(640, 380).png(out("page.png"))
    panel(640, 420).png(out("board.png"))
    button(280, 76, False).png(out("button_up.png"))
    button(280, 76, True).png(out("button_down.png"))
    button(160, 60, False).png(out("small_up.png"))
    button(160, 60, True).png(out("small_down.png"))
    dot(True).png(out("dot_on.png"))
    dot(False).png(out("dot_off.png"))
    bar(300, 26, (255, 110, 90, 255), (190, 30, 40, 255)).png(out("health.png"))
    bar(300, 12, (140, 200, 255, 255), (60, 110, 220, 255)).png(out("progress.png"))
    bar_frame(308, 34).png(out("health_frame.png"))
    bar_frame(308, 20).png(out("progress_frame.png"))
    for n in range(10):
        digit(n).png(out("digit%d.png" % n))
    slime(0).png(out("slime.png"))
    slime(1).png(out("slime_hop.png"))
    soft_dot(24).png(out("spark.png"))

    tunic(40, 60).png(out("body.png"))
    head(36, False).png(out("head.png"))
    head(36, True).png(out("head-blink.png"))
    limb(12, 44, (240, 200, 160, 255), (120, 70, 40, 255)).png(out("arm.png"))
    limb(14, 56, (90, 70, 60, 255), (40, 30, 25, 255)).png(out("leg.png"))
    blade(56, 9).png(out("sword.png"))
    # The image a bone's display is swapped to before another is drawn on
    # top: one clear pixel.
    Canvas(1, 1).png(out("empty.png"))
    with open(out("hero.json"), "w") as f:
        json.dump(hero_document(), f, indent=1)
        f.write("\n")
    tool = os.path.join(ROOT, "tools", "armature.py")
    subprocess.run([sys.executable, tool, out("hero.json"), "-o", out("hero.csb")], check=True)

    with open(out("splash.plist"), "w") as f:
        f.write(plist(SPLASH, doctype=False))
    with open(out("stars.plist"), "w") as f:
        f.write(plist(STARS, doctype=False))

    tune, rate = music()
    write_wav(out("music.wav"), tune, rate)
    write_wav(out("swing.wav"), swing_sound())
    write_wav(out("hit.wav"), hit_sound())
    write_wav(out("hurt.wav"), sweep(0.3, 220, 60, square, 0.5))
    write_wav(out("levelup.wav"), jingle([72, 76, 79, 84], 0.08, 0.4))
    write_wav(out("over.wav"), jingle([67, 64, 60, 55, None, 48], 0.16, 0.4))

    with open(out("levels.csv"), "w") as f:
        f.write(LEVELS)
    with open(out("strings.txt"), "w", encoding="utf-8") as f:
        f.write("// The demo's texts: key, a tab, the text.\n")
        for key, text in STRINGS:
            f.write("%s\t%s\n" % (key, text))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the small images the tests and examples use, so that none is drawn
by hand. Each image is described below as code; running the tool again
rewrites the same bytes.

    tools/make-images.py            write every image into its folder
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def png(path, width, height, pixels, alpha=True):
    """pixels: rows top to bottom of (r, g, b, a) tuples."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for p in row:
            raw.extend(p[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def grid(width, height, colour):
    return [[colour(x, y) for x in range(width)] for y in range(height)]


# A 4 x 2 map: top row red, green, blue, white; bottom row black, grey,
# yellow, cyan. Saved with and without alpha (the alpha one has one
# half-transparent pixel, whose colour must still read the same).
MAP_4X2 = [[(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 255, 128)],
           [(0, 0, 0, 255), (128, 128, 128, 255), (255, 255, 0, 255), (0, 255, 255, 255)]]


def arrow(size, body, tip):
    """A square with a transparent border, filled with `body`, and a `tip`
    coloured block in its upper-right quarter, so that a rotation or a flip
    shows in a screenshot."""
    def colour(x, y):
        if x == 0 or y == 0 or x == size - 1 or y == size - 1:
            return (0, 0, 0, 0)
        if x >= size // 2 and y < size // 2:
            return tip
        return body
    return grid(size, size, colour)


def main():
    menu_images()
    shop_images()
    scene_images()
    widget_images()
    # The actors benchmark's bone image.
    png(os.path.join(ROOT, "bench", "actors", "game", "block.png"), 12, 24,
        grid(12, 24, lambda x, y: (60 + x * 15, 140, 220, 255)))
    scen = os.path.join(ROOT, "tests", "scenarios")
    for folder in ("pixel_maps",):
        png(os.path.join(scen, folder, "map_rgba.png"), 4, 2, MAP_4X2, alpha=True)
        png(os.path.join(scen, folder, "map_rgb.png"), 4, 2, MAP_4X2, alpha=False)
    for folder in ("render_images", "textures", "scene_objects"):
        png(os.path.join(scen, folder, "arrow.png"), 32, 32, arrow(32, (230, 120, 40, 255), (40, 90, 220, 255)))
    # A 2 x 2 image: one opaque and one transparent pixel on each row.
    png(os.path.join(scen, "textures", "quad.png"), 2, 2,
        [[(200, 40, 40, 255), (0, 0, 0, 0)], [(10, 20, 30, 0), (40, 200, 90, 128)]])
    # Actors: a plain box and the transparent display that replaced bone
    # images are drawn over.
    png(os.path.join(scen, "actors", "box.png"), 8, 8, grid(8, 8, lambda x, y: (200, 200, 60, 255)))
    png(os.path.join(scen, "actors", "empty.png"), 1, 1, [[(0, 0, 0, 0)]])
    images = os.path.join(ROOT, "examples", "images")
    png(os.path.join(images, "arrow.png"), 64, 64, arrow(64, (230, 120, 40, 255), (40, 90, 220, 255)))
    png(os.path.join(images, "dot.png"), 16, 16, grid(16, 16, lambda x, y:
        (255, 255, 255, 255) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56 else (0, 0, 0, 0)))


def panel(width, height, fill, edge, edge_width=3):
    def colour(x, y):
        if x < edge_width or y < edge_width or x >= width - edge_width or y >= height - edge_width:
            return edge
        return fill
    return grid(width, height, colour)


def menu_images():
    """The menu example's buttons and check boxes."""
    menu = os.path.join(ROOT, "examples", "menu")
    png(os.path.join(menu, "button_up.png"), 240, 64, panel(240, 64, (60, 110, 200, 255), (150, 190, 255, 255)))
    png(os.path.join(menu, "button_down.png"), 240, 64, panel(240, 64, (30, 60, 130, 255), (90, 130, 210, 255)))
    png(os.path.join(menu, "check_off.png"), 40, 40, panel(40, 40, (30, 30, 40, 255), (220, 220, 230, 255)))
    png(os.path.join(menu, "check_on.png"), 40, 40, grid(40, 40, lambda x, y:
        (220, 220, 230, 255) if x < 3 or y < 3 or x >= 37 or y >= 37 else
        (90, 210, 110, 255) if 9 <= x < 31 and 9 <= y < 31 else (30, 30, 40, 255)))
    png(os.path.join(menu, "dialogue.png"), 900, 150, panel(900, 150, (20, 24, 40, 230), (200, 200, 220, 255)))


def icon(size, shape, colour):
    """A shop icon on a transparent ground: a sword (a diagonal blade), a
    shield (a disc), a potion (a bottle) or a gem (a diamond)."""
    c = (size - 1) / 2.0
    def inside(x, y):
        if shape == "sword":
            return abs(x - (size - 1 - y)) <= 3 and 6 <= x < size - 6 or (abs(x - y) <= 1 and 8 <= x <= 18)
        if shape == "shield":
            return (x - c) ** 2 + (y - c) ** 2 <= (size * 0.42) ** 2
        if shape == "potion":
            return (x - c) ** 2 + (y - size * 0.62) ** 2 <= (size * 0.32) ** 2 or (abs(x - c) <= 4 and size * 0.12 <= y < size * 0.4)
        return abs(x - c) + abs(y - c) <= size * 0.45
    return grid(size, size, lambda x, y: colour if inside(x, y) else (0, 0, 0, 0))


def shop_images():
    """The shop's rows, icons and buy buttons; the tutorial's pages and page
    dots."""
    shop = os.path.join(ROOT, "examples", "shop")
    png(os.path.join(shop, "row.png"), 520, 80, panel(520, 80, (34, 38, 60, 255), (90, 100, 150, 255), 2))
    png(os.path.join(shop, "buy_up.png"), 110, 50, panel(110, 50, (60, 150, 80, 255), (150, 230, 160, 255)))
    png(os.path.join(shop, "buy_down.png"), 110, 50, panel(110, 50, (30, 90, 45, 255), (90, 170, 100, 255)))
    png(os.path.join(shop, "frame.png"), 560, 420, panel(560, 420, (16, 18, 30, 255), (200, 180, 90, 255), 4))
    png(os.path.join(shop, "thumb.png"), 8, 60, grid(8, 60, lambda x, y: (200, 180, 90, 255)))
    for shape, colour in (("sword", (200, 210, 230, 255)), ("shield", (180, 110, 50, 255)),
                          ("potion", (220, 60, 90, 255)), ("gem", (80, 200, 240, 255))):
        png(os.path.join(shop, shape + ".png"), 48, 48, icon(48, shape, colour))
    tutorial = os.path.join(ROOT, "examples", "tutorial")
    png(os.path.join(tutorial, "page.png"), 640, 380, panel(640, 380, (24, 40, 70, 255), (140, 180, 240, 255), 4))
    png(os.path.join(tutorial, "dot_on.png"), 16, 16, grid(16, 16, lambda x, y:
        (250, 250, 250, 255) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56 else (0, 0, 0, 0)))
    png(os.path.join(tutorial, "dot_off.png"), 16, 16, grid(16, 16, lambda x, y:
        (90, 100, 130, 255) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56 else (0, 0, 0, 0)))
    png(os.path.join(tutorial, "next_up.png"), 160, 56, panel(160, 56, (60, 110, 200, 255), (150, 190, 255, 255)))
    png(os.path.join(tutorial, "next_down.png"), 160, 56, panel(160, 56, (30, 60, 130, 255), (90, 130, 210, 255)))


def day(x, y):
    """A full-screen day scene: blue sky, a yellow sun at the upper left, a
    green hill along the bottom and a white flag in the top-right corner, so
    that a turn, a mirror or a slide shows."""
    if 1040 <= x < 1110 and 30 <= y < 90:
        return (255, 255, 255, 255)
    if (x - 230) ** 2 + (y - 170) ** 2 <= 110 ** 2:
        return (250, 210, 40, 255)
    if y >= 470 + 40 * ((x / 1136.0 - 0.5) ** 2) * 4 - 40:
        return (50, 160, 60, 255)
    return (90, 160, 235, 255)


def night(x, y):
    """The night scene: dark purple, a red band from the bottom left to the
    top right, white stars, and a cyan block in the bottom-left corner."""
    if 30 <= x < 130 and 540 <= y < 610:
        return (40, 220, 220, 255)
    if abs((640 - y) - x * 640 / 1136.0) < 60:
        return (220, 60, 50, 255)
    if (x * 7 + y * 13) % 97 == 0 and (x % 53 < 3 and y % 41 < 3):
        return (255, 255, 255, 255)
    if (x - 850) ** 2 + (y - 420) ** 2 <= 70 ** 2:
        return (240, 240, 210, 255)
    return (40, 20, 70, 255)


def scene_images():
    """The two scenes the transitions run between (tests and the gallery)."""
    for folder in (os.path.join(ROOT, "tests", "scenarios", "transitions"), os.path.join(ROOT, "examples", "gallery")):
        png(os.path.join(folder, "day.png"), 1136, 640, grid(1136, 640, day), alpha=False)
        png(os.path.join(folder, "night.png"), 1136, 640, grid(1136, 640, night), alpha=False)


# Which of the seven segments each digit lights: top, upper right, lower
# right, bottom, lower left, upper left, middle.
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def digit(value, width, height, colour, thickness=4):
    """A seven-segment digit on a transparent background, a one-pixel margin
    all round."""
    lit = SEGMENTS[value]
    mid = height // 2
    right, bottom = width - 2, height - 2

    def on(x, y):
        horizontal = 1 + thickness // 2 <= x <= right - thickness // 2
        left_bar = 1 <= x < 1 + thickness
        right_bar = right - thickness < x <= right
        upper = 1 <= y <= mid
        lower = mid <= y <= bottom
        return (("a" in lit and horizontal and 1 <= y < 1 + thickness) or
                ("d" in lit and horizontal and bottom - thickness < y <= bottom) or
                ("g" in lit and horizontal and abs(y - mid) < thickness // 2 + 1) or
                ("b" in lit and right_bar and upper) or ("c" in lit and right_bar and lower) or
                ("f" in lit and left_bar and upper) or ("e" in lit and left_bar and lower))
    return grid(width, height, lambda x, y: colour if on(x, y) else (0, 0, 0, 0))


def disc(size, inside, outside=(0, 0, 0, 0)):
    r = size / 2
    return grid(size, size, lambda x, y: inside(x, y) if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r
                else outside)


def portrait(size):
    """A face on a sky-blue ground: skin, two eyes, a smile, hair on top."""
    c = size / 2

    def colour(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        face = dx * dx / (0.34 * size) ** 2 + dy * dy / (0.4 * size) ** 2 <= 1
        if not face:
            return (90, 150, 220, 255)
        if dy < -0.22 * size:
            return (90, 60, 30, 255)  # hair
        for ex in (-0.13 * size, 0.13 * size):
            if (dx - ex) ** 2 + (dy + 0.06 * size) ** 2 <= (0.05 * size) ** 2:
                return (30, 30, 40, 255)
        if 0.12 * size < dy < 0.19 * size and abs(dx) < 0.16 * size - (dy - 0.12 * size) * 1.2:
            return (180, 40, 60, 255)
        return (240, 200, 160, 255)
    return grid(size, size, colour)


def star(size):
    """A five-pointed white star, the shape of a mask."""
    import math
    c = size / 2
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = c * (0.98 if i % 2 == 0 else 0.42)
        points.append((c + r * math.cos(a), c + r * math.sin(a)))

    def inside(x, y):
        px, py, n, hit = x + 0.5, y + 0.5, len(points), False
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return grid(size, size, lambda x, y: (255, 255, 255, 255) if inside(x, y) else (0, 0, 0, 0))


def widget_images():
    """Digits, bars, a cooldown icon, a portrait and masks for the image
    number, progress and clipping scenarios and the HUD example."""
    scen = os.path.join(ROOT, "tests", "scenarios")
    numbers = os.path.join(scen, "gui_image_number")
    for v in range(10):
        png(os.path.join(numbers, "digit%d.png" % v), 20, 30, digit(v, 20, 30, (255, 220, 60, 255)))
    png(os.path.join(numbers, "digit7_tall.png"), 20, 32, digit(7, 20, 32, (120, 230, 255, 255)))
    progress = os.path.join(scen, "gui_progress")
    # Green to orange from left to right, a white band along the top and a
    # yellow one along the bottom, so the part shown tells its side.
    png(os.path.join(progress, "bar.png"), 200, 40, grid(200, 40, lambda x, y:
        (250, 250, 250, 255) if y < 6 else (250, 220, 0, 255) if y >= 34 else (40 + x, 200 - x // 2, 60, 255)))
    png(os.path.join(progress, "cooldown.png"), 96, 96, disc(96, lambda x, y: (60, 120 + y, 230, 255)))
    clip = os.path.join(scen, "gui_clipping")
    png(os.path.join(clip, "portrait.png"), 160, 160, portrait(160))
    png(os.path.join(clip, "star.png"), 120, 120, star(120))
    hud = os.path.join(ROOT, "examples", "hud")
    for v in range(10):
        png(os.path.join(hud, "digit%d.png" % v), 28, 40, digit(v, 28, 40, (255, 230, 90, 255), thickness=5))
    png(os.path.join(hud, "health.png"), 300, 28, grid(300, 28, lambda x, y:
        (230 - x // 3, 60 + x // 2, 70, 255) if 3 <= y < 25 and 3 <= x < 297 else (240, 240, 240, 255)))
    png(os.path.join(hud, "skill.png"), 110, 110, disc(110, lambda x, y: (240, 140 + y // 2, 40, 255)))
    png(os.path.join(hud, "skill_ring.png"), 120, 120, disc(120, lambda x, y: (90, 100, 140, 255)))
    png(os.path.join(hud, "portrait.png"), 160, 160, portrait(160))
    png(os.path.join(hud, "round_mask.png"), 140, 140, disc(140, lambda x, y: (255, 255, 255, 255)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the game's drawn sprites into content/sprites: the projectile icons of the shop and the
battle buttons, and the tutorial's hand and press ring.

The sprites are simple shapes, drawn 4x4 supersampled so that their edges are smooth; run this
again after changing a shape or a colour and commit the pictures.
"""
import math
import os
import struct
import zlib

SAMPLES = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "sprites")


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def capsule(x1, y1, x2, y2, r):
    """The points within r of the segment from (x1, y1) to (x2, y2)."""
    def inside(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        px, py = x1 + t * dx - x, y1 + t * dy - y
        return px * px + py * py <= r * r
    return inside


def any_of(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def polygon(points):
    def inside(x, y):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def shaded_ball(cx, cy, r, colour):
    """A ball lit from the top left: the colour, lighter towards the highlight."""
    def paint(x, y):
        dx, dy = (x - cx + r * 0.35) / r, (y - cy + r * 0.35) / r
        light = max(0.0, 1.0 - math.sqrt(dx * dx + dy * dy))
        return tuple(min(1.0, c * (0.75 + 0.35 * light) + 0.25 * light * light) for c in colour)
    return disc(cx, cy, r), paint


def solid(shape, colour):
    return shape, lambda x, y: colour


def picture(size, layers):
    """Layers are (inside, paint) pairs, later ones over earlier ones, on a transparent ground."""
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    for inside, paint in reversed(layers):
                        if inside(x, y):
                            colour = paint(x, y)
                            for i in range(3):
                                acc[i] += colour[i]
                            acc[3] += 1.0
                            break
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] else 0.0 for i in range(3)]
            row += bytes(int(round(c * 255)) for c in rgb) + bytes([int(round(alpha * 255))])
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = zlib.compress(b"".join(rows), 9)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


OUTLINE = (0.12, 0.1, 0.08)
SKIN = (1.0, 0.85, 0.7)


def hand(tip_y, finger_shade):
    """A hand seen from its back, its index finger pointing up with the tip at (38, tip_y): the
    pointer's pivot. A shorter finger is a pressing one."""
    finger = capsule(38, tip_y + 12, 38, 72, 12)
    folded = any_of(disc(58, 70, 11), disc(76, 74, 11), disc(91, 82, 10))
    palm = any_of(disc(62, 92, 30), polygon([(34, 70), (96, 76), (96, 112), (40, 122)]))
    thumb = capsule(30, 96, 14, 74, 10)
    grown = lambda shape: lambda x, y: any(shape(x + dx, y + dy) for dx, dy in ((3, 0), (-3, 0), (0, 3), (0, -3)))
    whole = any_of(finger, folded, palm, thumb)
    return [
        solid(grown(whole), OUTLINE),
        solid(whole, SKIN),
        solid(folded, tuple(c * 0.93 for c in SKIN)),
        solid(finger, tuple(c * finger_shade for c in SKIN)),
        solid(capsule(38, tip_y + 10, 38, tip_y + 14, 5), (1.0, 0.95, 0.9)),
    ]


SPRITES = {
    "tutorial/HandPointing": (128, hand(2, 1.0)),
    "tutorial/HandPressing": (128, hand(16, 0.9)),
    "tutorial/HandUp": (128, hand(2, 1.0)[:2] + [solid(capsule(38, 8, 38, 40, 6), (1.0, 0.92, 0.82))]),
    "tutorial/PressRing": (96, [solid(ring(48, 48, 44, 7), (1.0, 1.0, 1.0))]),
    # White, for the sprite renderer's colour to tint: a ring round a dot, where a throw comes down.
    "markers/LandingSpot": (96, [solid(ring(48, 48, 44, 9), (1.0, 1.0, 1.0)), solid(disc(48, 48, 13), (1.0, 1.0, 1.0))]),
}
ICONS = {
    "Stone": [solid(disc(32, 32, 24), OUTLINE), shaded_ball(32, 32, 21, (0.95, 0.95, 0.3))],
    "Stun": [
        solid(disc(32, 32, 24), OUTLINE),
        shaded_ball(32, 32, 21, (0.4, 0.6, 1.0)),
        solid(polygon([(35, 10), (21, 35), (31, 35), (27, 54), (43, 27), (33, 27), (39, 10)]), (1.0, 0.92, 0.25)),
    ],
    "Fire": [
        solid(disc(32, 36, 22), OUTLINE),
        shaded_ball(32, 36, 19, (1.0, 0.45, 0.1)),
        solid(polygon([(32, 8), (42, 24), (44, 38), (32, 48), (20, 38), (22, 24)]), (1.0, 0.8, 0.2)),
        solid(polygon([(32, 22), (38, 33), (32, 44), (26, 33)]), (1.0, 0.97, 0.8)),
    ],
    "Fan": [
        solid(disc(14, 22, 11), OUTLINE), shaded_ball(14, 22, 9, (0.55, 0.8, 0.35)),
        solid(disc(50, 22, 11), OUTLINE), shaded_ball(50, 22, 9, (0.55, 0.8, 0.35)),
        solid(disc(32, 42, 13), OUTLINE), shaded_ball(32, 42, 11, (0.55, 0.8, 0.35)),
    ],
    "Bomb": [
        solid(polygon([(40, 14), (44, 6), (47, 8), (44, 16)]), (0.55, 0.4, 0.25)),
        solid(disc(46, 7, 5), (1.0, 0.75, 0.2)),
        solid(disc(46, 7, 2.5), (1.0, 1.0, 0.8)),
        solid(disc(30, 36, 24), OUTLINE),
        shaded_ball(30, 36, 21, (0.3, 0.3, 0.34)),
        solid(ring(30, 36, 21, 2), (0.05, 0.05, 0.06)),
    ],
}

SPRITES.update({"projectiles/" + name: (64, layers) for name, layers in ICONS.items()})

if __name__ == "__main__":
    for name, (size, layers) in SPRITES.items():
        path = os.path.join(OUT, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, size, picture(size, layers))

#!/usr/bin/env python3
"""Draws the program icon, a photo with a privacy shield in front of it, and writes velmora.ico
with a 48 x 48 and a 32 x 32 image at 32 bits per pixel. Standard library only.

Run it from this folder after changing the picture: python3 make_icon.py
"""
import math
import struct
import sys

SUPERSAMPLE = 4


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def in_shield(x, y, left, top, width, height):
    u = (x - left) / width
    v = (y - top) / height
    if not (0 <= u <= 1 and 0 <= v <= 1):
        return False
    # A flat top with a dip in the middle, straight sides, a rounded point at the bottom.
    top_edge = 0.08 + 0.06 * math.cos(u * math.pi * 2) * 0.5 + 0.03
    if v < top_edge:
        return False
    if v <= 0.5:
        return True
    half = 0.5 * (1 - ((v - 0.5) / 0.5) ** 1.6)
    return abs(u - 0.5) <= half


def near_polyline(x, y, points, thickness):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (thickness / 2) ** 2:
            return True
    return False


def shade(x, y):
    """The colour (r, g, b, a) at a point of the 1 x 1 picture, a = 0 for nothing."""
    # The shield stands in front, at the bottom right.
    sl, st, sw, sh = 0.50, 0.42, 0.46, 0.56
    if in_shield(x, y, sl, st, sw, sh):
        inner = in_shield(x, y, sl + 0.045, st + 0.04, sw - 0.09, sh - 0.075)
        if not inner:
            return (255, 255, 255, 255)
        tick = [(sl + 0.27 * sw, st + 0.50 * sh), (sl + 0.45 * sw, st + 0.68 * sh),
                (sl + 0.76 * sw, st + 0.30 * sh)]
        if near_polyline(x, y, tick, 0.075):
            return (255, 255, 255, 255)
        return lerp((0, 150, 150), (0, 100, 110), (y - st) / sh) + (255,)
    # The photo: a white mount with a dark edge round a landscape.
    left, top, right, bottom = 0.04, 0.12, 0.84, 0.80
    if not in_rounded_rect(x, y, left, top, right, bottom, 0.05):
        return (0, 0, 0, 0)
    if not in_rounded_rect(x, y, left + 0.025, top + 0.025, right - 0.025, bottom - 0.025, 0.035):
        return (70, 80, 95, 255)
    il, it, ir, ib = left + 0.08, top + 0.08, right - 0.08, bottom - 0.08
    if not (il <= x <= ir and it <= y <= ib):
        return (250, 250, 250, 255)
    if (x - 0.60) ** 2 + (y - 0.32) ** 2 <= 0.065 ** 2:
        return (255, 200, 40, 255)
    if in_triangle(x, y, (il - 0.05, ib), (0.30, 0.38), (0.58, ib)):
        return lerp((60, 160, 70), (30, 110, 50), (y - 0.38) / (ib - 0.38)) + (255,)
    if in_triangle(x, y, (0.36, ib), (0.56, 0.50), (ir + 0.08, ib)):
        return (80, 175, 90, 255)
    return lerp((120, 185, 240), (200, 230, 250), (y - it) / (ib - it)) + (255,)


def render(size):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (px + (sx + 0.5) / SUPERSAMPLE) / size
                    y = (py + (sy + 0.5) / SUPERSAMPLE) / size
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SUPERSAMPLE * SUPERSAMPLE
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(alpha),))
        rows.append(row)
    return rows


def icon_image(size):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, AND mask rows bottom-up."""
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def main(path):
    sizes = [48, 32]
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b"".join(images)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "velmora.ico")

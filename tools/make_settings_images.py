#!/usr/bin/env python3
"""Draws the two images of the settings window into assets/:

settings_background.png (128 x 128, RGB): a seamless tile in muted
  blue-violet, mostly the flat colour (99, 99, 156), with two faint embossed
  pictograms: a small scope screen showing a sine wave in the middle and a
  quill feather across the corners (wrapped, so the tile repeats without a
  seam).
credits.png (148 x 46, paletted), three masks in three channels:
  red   - the logo: a quill feather and the word "quillfen";
  green - the shine band, a parallelogram 79 pixels wide over columns 16 to
          94 on the top row and 1 to 79 on the bottom row;
  blue  - 0.

Run: python3 tools/make_settings_images.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import png_writer  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "assets")

TILE = 128
BASE = (99, 99, 156)
# Colour change per unit of emboss shading: light from the top left.
LIGHT = (34, 34, 40)
SHADOW = (-30, -30, -26)

CREDITS_W, CREDITS_H = 148, 46
BAND_WIDTH = 79


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / length2)
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def arc_distance(px, py, cx, cy, r, a0, a1):
    """Distance to the arc of radius r around (cx, cy) from angle a0 to a1
    (degrees, counter-clockwise on screen: y grows downwards)."""
    angle = math.degrees(math.atan2(-(py - cy), px - cx)) % 360
    sweep = a1 - a0
    if sweep >= 360 or (angle - a0) % 360 <= sweep:
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = []
    for a in (a0, a1):
        ex = cx + r * math.cos(math.radians(a))
        ey = cy - r * math.sin(math.radians(a))
        ends.append(math.hypot(px - ex, py - ey))
    return min(ends)


# ---------------------------------------------------------------------------
# The quill feather, along an axis from its tip at the lower left to the top
# of the vane at the upper right. t runs from 0 at the tip to 1 at the top.

def feather_parts(x, y, tip, top, width):
    """(inside the vane 0..1 as a soft edge distance, distance to the shaft,
    along-axis t) for a feather whose vane is `width` wide at its widest."""
    ax, ay = tip
    bx, by = top
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    # Along the axis and across it (positive to the upper left).
    along = (x - ax) * ux + (y - ay) * uy
    across = (x - ax) * uy - (y - ay) * ux
    t = along / length
    # The vane starts a quarter of the way up, is widest at two thirds and
    # ends in a round top; the left side is a little wider than the right.
    if 0.22 < t < 1.0:
        s = (t - 0.22) / 0.78
        half = width * 0.5 * math.sin(math.pi * s) ** 0.7 * (1.0 - 0.25 * s * s)
        half *= 1.1 if across > 0 else 0.9
        vane = half - abs(across)
    else:
        vane = -10.0
    shaft = abs(across) if 0.0 <= t <= 0.93 else 10.0
    return vane, shaft, t


def feather_notch(x, y, tip, top, width, notches):
    """Distance to the barb notches: short slanted cuts into the vane edge."""
    ax, ay = tip
    bx, by = top
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = uy, -ux  # across, to the upper left
    best = 99.0
    for t, side in notches:
        px, py = ax + ux * length * t, ay + uy * length * t
        edge = width * 0.5 * side
        sx, sy = px + nx * edge, py + ny * edge
        # Cut inwards and back towards the tip.
        ex = sx - nx * edge * 0.45 - ux * 4.0
        ey = sy - ny * edge * 0.45 - uy * 4.0
        best = min(best, segment_distance(x, y, sx + nx * side * 2, sy + ny * side * 2, ex, ey))
    return best


def feather_mask(x, y, tip, top, width, cut):
    """Coverage 0..1 of a flat feather: the vane minus the shaft line and the
    notches (both `cut` wide), plus the bare quill below the vane."""
    vane, shaft, t = feather_parts(x, y, tip, top, width)
    notch = feather_notch(x, y, tip, top, width, ((0.45, 1), (0.62, -1), (0.78, 1)))
    inside = clamp(vane + 0.5)
    inside *= clamp(shaft - cut * 0.5 + 0.5)
    inside *= clamp(notch - cut * 0.5 + 0.5)
    if t < 0.3:
        inside = max(inside, clamp(1.3 - shaft) if t >= 0.0 else 0.0)
    return inside


# ---------------------------------------------------------------------------
# The background tile: a height field of two pictograms, lit from the top
# left. Flat ground keeps the base colour exactly.

def wrapped(x, y, cx, cy):
    """The offset from (cx, cy) to (x, y) on the repeating tile."""
    dx = (x - cx + TILE / 2) % TILE - TILE / 2
    dy = (y - cy + TILE / 2) % TILE - TILE / 2
    return dx, dy


def scope_height(x, y):
    """A raised rounded screen with a sine wave engraved into it, centred."""
    dx, dy = wrapped(x, y, 64.0, 64.0)
    half_w, half_h, radius = 19.0, 14.0, 5.0
    qx = max(abs(dx) - (half_w - radius), 0.0)
    qy = max(abs(dy) - (half_h - radius), 0.0)
    outside = math.hypot(qx, qy) - radius
    plate = clamp(0.5 - outside / 1.6)
    # The wave: one and a half periods across the screen.
    wave = 99.0
    for i in range(60):
        a = -15.0 + 30.0 * i / 59
        b = -15.0 + 30.0 * (i + 1) / 59
        ya = -7.5 * math.sin(a / 30.0 * 3 * math.pi)
        yb = -7.5 * math.sin(b / 30.0 * 3 * math.pi)
        wave = min(wave, segment_distance(dx, dy, a, ya, b, yb))
    groove = clamp(1.4 - wave / 1.1)
    # A rim just inside the edge of the screen.
    rim_d = abs(outside + 3.5)
    rim = clamp(0.9 - rim_d / 0.9) * 0.6
    return plate * (1.0 - 0.8 * groove - rim)


def feather_height(x, y):
    """A raised feather across the tile's corners."""
    dx, dy = wrapped(x, y, 0.0, 0.0)
    vane, shaft, t = feather_parts(dx, dy, (-13.0, 15.0), (14.0, -14.0), 15.0)
    raised = clamp(0.5 + vane / 1.6)
    groove = clamp(1.2 - shaft / 0.9) if 0.1 < t < 0.9 else 0.0
    quill = clamp(1.0 - shaft / 1.4) if -0.02 < t < 0.3 else 0.0
    return max(raised * (1.0 - 0.7 * groove), quill)


def tile_height(x, y):
    return max(scope_height(x, y), feather_height(x, y))


def make_background():
    heights = [[0.0] * TILE for _ in range(TILE)]
    for y in range(TILE):
        for x in range(TILE):
            # 2 x 2 samples per pixel for smooth slopes.
            heights[y][x] = sum(tile_height(x + 0.25 + 0.5 * i, y + 0.25 + 0.5 * j)
                                for i in range(2) for j in range(2)) / 4.0

    def pixel(x, y):
        h = lambda u, v: heights[v % TILE][u % TILE]  # noqa: E731
        # Light from the top left: slopes facing it brighten, the others darken.
        slope = (h(x - 1, y - 1) - h(x + 1, y + 1)) * 0.5
        slope += (h(x - 1, y) - h(x + 1, y)) * 0.25 + (h(x, y - 1) - h(x, y + 1)) * 0.25
        tone = LIGHT if slope > 0 else SHADOW
        amount = min(1.0, abs(slope) * 1.6)
        # The top of a raised shape is a shade lighter than the ground.
        top = h(x, y) * 5.0
        return tuple(int(round(clamp(b + t * amount + top, 0, 255))) for b, t in zip(BASE, tone))

    png_writer.write_rgb(os.path.join(ASSETS, "settings_background.png"), TILE, TILE, pixel)


# ---------------------------------------------------------------------------
# The credits image.

STROKE = 1.6  # half the stroke width of the lettering
X_HEIGHT = 15.0
BASELINE = 31.0


def letter_strokes(letter, x0):
    """Segments ("s", ax, ay, bx, by), arcs ("a", cx, cy, r, a0, a1) and dots
    ("d", cx, cy, r) of one lowercase letter whose left edge is at x0.
    Returns (parts, advance)."""
    b = BASELINE
    mid = b - X_HEIGHT / 2
    top = b - X_HEIGHT + STROKE
    r = X_HEIGHT / 2 - STROKE
    left, right = x0 + STROKE, x0 + STROKE + 2 * r
    cx = x0 + STROKE + r
    if letter == "q":
        return [("a", cx, mid, r, 0, 360), ("s", right, top, right, b + 7.0)], 2 * r + 2 * STROKE
    if letter == "u":
        return [("s", left, top, left, mid), ("a", cx, mid, r, 180, 360),
                ("s", right, top, right, b - STROKE)], 2 * r + 2 * STROKE
    if letter == "n":
        return [("s", left, top, left, b - STROKE), ("a", cx, mid, r, 0, 180),
                ("s", right, mid, right, b - STROKE)], 2 * r + 2 * STROKE
    if letter == "e":
        return [("a", cx, mid, r, 0, 320), ("s", left, mid, right, mid)], 2 * r + 2 * STROKE
    if letter == "i":
        return [("s", left, top, left, b - STROKE), ("d", left, b - X_HEIGHT - 4.2, 2.1)], 2 * STROKE
    if letter == "l":
        return [("s", left, b - 23.0, left, b - STROKE)], 2 * STROKE
    if letter == "f":
        stem = x0 + STROKE
        hook = 4.4
        return [("s", stem, b - 23.0 + hook, stem, b - STROKE),
                ("a", stem + hook, b - 23.0 + hook, hook, 90, 180),
                ("s", x0 - 1.0, top, stem + 5.5, top)], STROKE + hook + 1.0
    raise ValueError(letter)


def word_parts(word, x0, spacing):
    parts = []
    x = x0
    for letter in word:
        strokes, advance = letter_strokes(letter, x)
        parts.extend(strokes)
        x += advance + spacing
    return parts, x - spacing - x0


def part_distance(part, x, y):
    kind = part[0]
    if kind == "s":
        return segment_distance(x, y, *part[1:]) - STROKE
    if kind == "a":
        return arc_distance(x, y, *part[1:]) - STROKE
    return math.hypot(x - part[1], y - part[2]) - part[3]


FEATHER_TIP = (5.0, 42.0)
FEATHER_TOP = (31.0, 3.5)
FEATHER_WIDTH = 17.0


def make_credits():
    word = "quillfen"
    spacing = 3.2
    _, width = word_parts(word, 0.0, spacing)
    feather_right = 30.0
    x0 = feather_right + (CREDITS_W - 2 - feather_right - width) / 2 + 1
    parts, _ = word_parts(word, x0, spacing)

    def logo(x, y):
        samples = 4
        total = 0.0
        for j in range(samples):
            for i in range(samples):
                px = x + (i + 0.5) / samples
                py = y + (j + 0.5) / samples
                d = min(part_distance(p, px, py) for p in parts)
                ink = 1.0 if d <= 0 else 0.0
                ink = max(ink, 1.0 if feather_mask(px, py, FEATHER_TIP, FEATHER_TOP, FEATHER_WIDTH, 1.2) > 0.5 else 0.0)
                total += ink
        return total / (samples * samples)

    levels = 16
    palette = [(round(255 * r / (levels - 1)), 255 * g, 0) for r in range(levels) for g in range(2)]

    def band(x, y):
        left = 16 - y // 3
        return 1 if left <= x < left + BAND_WIDTH else 0

    def index(x, y):
        return int(round(logo(x, y) * (levels - 1))) * 2 + band(x, y)

    png_writer.write_paletted(os.path.join(ASSETS, "credits.png"), CREDITS_W, CREDITS_H, palette, index, 8)


if __name__ == "__main__":
    make_background()
    make_credits()

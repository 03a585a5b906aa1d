#!/usr/bin/env python3
"""Draws the two images of the oscilloscope screen into assets/:

screen_base.png (800 x 600, RGB), three masks in three channels:
  red   - the tube face: brightest a little below the centre, falling off
          towards the borders and to almost black in the rounded corners;
  green - the graticule: 10 x 8 divisions of anti-aliased lines about two
          pixels wide, with ticks every fifth of a division on the centre lines;
  blue  - a faint glare along the top edge.
screen_noise.png (512 x 512, four colours): random coloured grain.

Run: python3 tools/make_screen_images.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import png_writer  # noqa: E402

W, H = 800, 600
ASSETS = os.path.join(os.path.dirname(__file__), "..", "assets")

# Graticule geometry, in image pixels. The centre lines go through the
# image's centre (400, 300), which is where the trace's zero is drawn.
GRID_DX, COLUMNS = 74.1, 10
GRID_DY, ROWS = 72.0, 8
GRID_X0 = W / 2 - GRID_DX * COLUMNS / 2  # 29.5
GRID_Y0 = H / 2 - GRID_DY * ROWS / 2     # 12.0
LINE_CORE = 0.22       # green value in the middle of a line
LINE_HALF_WIDTH = 1.0  # a line is about two pixels wide
TICK_LENGTH = 13.0


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def screen_mask(x, y):
    """Brightness of the tube face, 0..1."""
    px, py = x + 0.5, y + 0.5
    u = (px - W / 2) / (W / 2)
    v = (py - H * 0.53) / (H * 0.53 if py < H * 0.53 else H * 0.47)
    vignette = 0.94 * (1 - 0.15 * u * u - 0.15 * v * v) * (1 - 0.28 * u * u * v * v)

    # Rounded corners: outside a quarter circle of radius R the face fades
    # to almost black within a few pixels.
    r = 95.0
    cx = min(max(px, r), W - r)
    cy = min(max(py, r), H - r)
    outside = math.hypot(px - cx, py - cy) - r
    corner = 1 - smoothstep(-6.0, 10.0, outside)
    return max(7 / 255, vignette * corner)


def line_coverage(distance, half_width=LINE_HALF_WIDTH):
    """How much of a pixel a line covers at this distance from its centre."""
    return min(1.0, max(0.0, half_width + 0.5 - abs(distance)))


def tick_extent(distance):
    """Coverage along a tick that crosses its line, with soft ends."""
    return min(1.0, max(0.0, TICK_LENGTH / 2 + 0.5 - abs(distance)))


def graticule(x, y):
    """1 off the lines, about LINE_CORE on them."""
    px, py = x + 0.5, y + 0.5
    x_end = GRID_X0 + GRID_DX * COLUMNS
    y_end = GRID_Y0 + GRID_DY * ROWS
    cover = 0.0
    inside_x = GRID_X0 - 1.5 <= px <= x_end + 1.5
    inside_y = GRID_Y0 - 1.5 <= py <= y_end + 1.5

    if inside_y:
        k = round((px - GRID_X0) / GRID_DX)
        if 0 <= k <= COLUMNS:
            cover = max(cover, line_coverage(px - (GRID_X0 + k * GRID_DX)))
    if inside_x:
        k = round((py - GRID_Y0) / GRID_DY)
        if 0 <= k <= ROWS:
            cover = max(cover, line_coverage(py - (GRID_Y0 + k * GRID_DY)))

    centre_x = GRID_X0 + GRID_DX * COLUMNS / 2
    centre_y = GRID_Y0 + GRID_DY * ROWS / 2
    # Ticks across the horizontal centre line, every fifth of a division.
    if abs(py - centre_y) <= TICK_LENGTH / 2 and inside_x:
        k = round((px - GRID_X0) / (GRID_DX / 5))
        cover = max(cover, line_coverage(px - (GRID_X0 + k * GRID_DX / 5), 0.6) * tick_extent(py - centre_y))
    # Ticks across the vertical centre line.
    if abs(px - centre_x) <= TICK_LENGTH / 2 and inside_y:
        k = round((py - GRID_Y0) / (GRID_DY / 5))
        cover = max(cover, line_coverage(py - (GRID_Y0 + k * GRID_DY / 5), 0.6) * tick_extent(px - centre_x))
    return 1 - (1 - LINE_CORE) * cover


def glare(x, y):
    """Light reflected along the top edge, fading downwards and to the sides."""
    fy = (y + 0.5) / H
    fx = (x + 0.5) / W
    down = (1 - fy) ** 4
    across = math.sin(math.pi * fx) ** 0.8
    return 0.145 * down * across


def base_pixel(x, y):
    return (round(255 * screen_mask(x, y)), round(255 * graticule(x, y)), round(255 * glare(x, y)))


NOISE_COLOURS = [(0x66, 0xDD, 0x55), (0x88, 0x00, 0xAA), (0xFF, 0x66, 0x33), (0, 0, 0)]
NOISE_SHARES = [0.325, 0.282, 0.200, 0.193]


def main():
    os.makedirs(ASSETS, exist_ok=True)
    png_writer.write_rgb(os.path.join(ASSETS, "screen_base.png"), W, H, base_pixel)

    rng = random.Random(20261216)
    bounds = []
    total = 0.0
    for share in NOISE_SHARES:
        total += share
        bounds.append(total)

    def noise_index(x, y):
        r = rng.random() * total
        return next(i for i, b in enumerate(bounds) if r < b)

    png_writer.write_paletted(os.path.join(ASSETS, "screen_noise.png"), 512, 512, NOISE_COLOURS, noise_index, 2)


if __name__ == "__main__":
    main()

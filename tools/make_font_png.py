#!/usr/bin/python3
"""Makes assets/font.png: a 128 x 256 one-bit image of 16 x 16 cells of 8 x 16
pixels, white glyphs on black, cell c (column c % 16, row c // 16) holding the
glyph of byte value c in code page 437 order.

The glyphs come from the "Fixed" 8 x 16 console fonts that Debian's
console-setup-linux package installs in /usr/share/consolefonts (public
domain). Each font file covers part of Unicode; every code page 437 character
is looked up through the files' Unicode tables, first file first.

Usage: tools/make_font_png.py [output.png]
"""

import glob
import gzip
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402

FONT_FOLDER = "/usr/share/consolefonts"
FONT_FILES = "*-Fixed16.psf.gz"
CELL_W, CELL_H = 8, 16

# The graphic symbols that code page 437 shows for the control codes 0..31,
# and for 127; byte 0 stays blank.
CONTROL_SYMBOLS = "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
DELETE_SYMBOL = "⌂"
# Shapes that some fonts list under a near twin.
TWINS = {"►": "▶", "◄": "◀"}


def code_page_437():
    chars = list(CONTROL_SYMBOLS)
    chars += [chr(c) for c in range(32, 127)]
    chars.append(DELETE_SYMBOL)
    chars += list(bytes(range(128, 256)).decode("cp437"))
    return chars


def read_psf(path):
    """Returns (glyph bitmaps, {character: glyph index}) of an 8 x 16 PSF
    version 1 or 2 font with a Unicode table."""
    data = gzip.open(path).read()
    table = {}
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        width = 8
        p = 4 + count * height
        if mode & 2:
            for index in range(count):
                while True:
                    (u,) = struct.unpack("<H", data[p:p + 2])
                    p += 2
                    if u == 0xFFFF:
                        break
                    if u != 0xFFFE:
                        table.setdefault(chr(u), index)
    else:
        magic, _, header, flags, count, size, height, width = struct.unpack("<8I", data[:32])
        if magic != 0x864AB572:
            raise ValueError(path + ": not a PSF font")
        glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
        p = header + count * size
        if flags & 1:
            for index in range(count):
                while data[p] != 0xFF:
                    if data[p] == 0xFE:  # sequences of characters: not needed
                        while data[p] != 0xFF:
                            p += 1
                        break
                    lead = data[p]
                    length = 1 if lead < 0x80 else 2 if lead < 0xE0 else 3 if lead < 0xF0 else 4
                    table.setdefault(data[p:p + length].decode("utf-8"), index)
                    p += length
                p += 1
    if (width, height) != (CELL_W, CELL_H):
        return [], {}
    return glyphs, table


def find_glyphs(fonts, chars):
    found = []
    for c in chars:
        bitmap = bytes(CELL_H) if c == "\u0000" else None
        for wanted in (c, TWINS.get(c)):
            for glyphs, table in fonts:
                if bitmap is None and wanted in table:
                    bitmap = glyphs[table[wanted]]
        if bitmap is None:
            raise SystemExit("no glyph for U+%04X in %s/%s" % (ord(c), FONT_FOLDER, FONT_FILES))
        found.append(bitmap)
    return found


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "font.png")
    paths = sorted(glob.glob(os.path.join(FONT_FOLDER, FONT_FILES)))
    if not paths:
        raise SystemExit("no fonts in %s: install console-setup-linux" % FONT_FOLDER)
    glyphs = find_glyphs([read_psf(p) for p in paths], code_page_437())

    # One bit per pixel, eight pixels (one cell row) per byte, most significant
    # bit leftmost: exactly the PSF bitmap rows.
    rows = []
    for cell_row in range(16):
        for y in range(CELL_H):
            rows.append(bytes(glyphs[cell_row * 16 + col][y] for col in range(16)))
    write_png(out, 16 * CELL_W, 16 * CELL_H, 1, 0, rows)


if __name__ == "__main__":
    main()

"""Writes PNG files with nothing but the standard library, byte for byte the
same on every run (no time stamps, fixed compression level)."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, bit_depth, colour_type, rows, palette=None):
    """rows: one bytes object per image row, already packed for the given bit
    depth and colour type (0 grey, 2 RGB, 3 paletted); each gets filter byte 0.
    palette: (r, g, b) entries for colour type 3."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
    if palette is not None:
        data += _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    data += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_rgb(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), each 0..255."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    write_png(path, width, height, 8, 2, rows)


def write_paletted(path, width, height, palette, index, bit_depth):
    """palette: list of (r, g, b); index(x, y) -> palette entry."""
    per_byte = 8 // bit_depth
    rows = []
    for y in range(height):
        row = bytearray()
        for x0 in range(0, width, per_byte):
            byte = 0
            for i in range(per_byte):
                x = x0 + i
                value = index(x, y) if x < width else 0
                byte |= value << (8 - bit_depth * (i + 1))
            row.append(byte)
        rows.append(bytes(row))
    write_png(path, width, height, bit_depth, 3, rows, palette)

"""A small PNG writer for the asset generators: 8-bit RGB and paletted images."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, bit_depth, colour_type, rows, extra_chunks=()):
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
    for kind, data in extra_chunks:
        out += _chunk(kind, data)
    out += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    return out


def write_rgb(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), each 0..255."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(_png(width, height, 8, 2, rows))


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
    plte = b"".join(bytes(c) for c in palette)
    with open(path, "wb") as f:
        f.write(_png(width, height, bit_depth, 3, rows, [(b"PLTE", plte)]))

#!/usr/bin/env python3
"""Writes a tiny TrueType font: an empty glyph 0 and a box for the W. The box's advance and the units per em are
chosen, so that the same few lines make the fuzzers' seed and fonts with
absurd cells.

usage: make_tiny_font.py OUTPUT.ttf [UNITS_PER_EM [ADVANCE [CUT_BYTES]]]

CUT_BYTES leaves that many bytes off the font's end.
"""

import struct
import sys


def table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def box_glyph(units):
    """One closed contour of four on-curve points, a quarter to three
    quarters of the em wide and up to three quarters of it high."""
    low, high, top = units // 4, units * 3 // 4, units * 3 // 4
    points = [(low, 0), (low, top), (high, top), (high, 0)]
    header = struct.pack(">hhhhh", 1, low, 0, high, top)
    body = struct.pack(">H", len(points) - 1) + struct.pack(">H", 0) + bytes([1] * len(points))
    x = y = 0
    xs, ys = b"", b""
    for px, py in points:
        xs += struct.pack(">h", px - x)
        ys += struct.pack(">h", py - y)
        x, y = px, py
    glyph = header + body + xs + ys
    return glyph + b"\0" * (-len(glyph) % 4)


def cmap_table():
    """Format 4: 'W' to glyph 1, and the closing segment."""
    starts, ends, deltas = [0x57, 0xFFFF], [0x57, 0xFFFF], [(1 - 0x57) & 0xFFFF, 1]
    segments = len(starts)
    search = 2 * (1 << (segments.bit_length() - 1))
    subtable = struct.pack(">HHHHHHH", 4, 16 + 8 * segments, 0, 2 * segments, search,
                           search.bit_length() - 2, 2 * segments - search)
    subtable += struct.pack(f">{segments}H", *ends) + b"\0\0"
    subtable += struct.pack(f">{segments}H", *starts)
    subtable += struct.pack(f">{segments}H", *deltas)
    subtable += struct.pack(f">{segments}H", *([0] * segments))
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable


def font(units_per_em, advance):
    glyph = box_glyph(units_per_em)
    ascender, descender = units_per_em * 4 // 5, -(units_per_em // 5)
    tables = {
        b"cmap": cmap_table(),
        b"glyf": glyph,
        b"head": struct.pack(">IIIIHHQQhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0,
                             units_per_em, 0, 0, 0, 0, units_per_em, units_per_em, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, ascender, descender, 0, advance,
                             0, 0, units_per_em, 1, 0, 0, 0, 0, 0, 0, 0, 2),
        b"hmtx": struct.pack(">HhHh", 0, 0, advance, units_per_em // 4),
        b"loca": struct.pack(">HHH", 0, 0, len(glyph) // 2),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": struct.pack(">HHH", 0, 0, 6),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, 0, 0, 1, 0, 0, 0, 0),
    }
    count = len(tables)
    search = 16 * (1 << (count.bit_length() - 1))
    out = struct.pack(">IHHHH", 0x00010000, count, search, count.bit_length() - 1, count * 16 - search)
    # The glyphs come last, as in most fonts, so that a font cut short
    # keeps every table but the glyphs' whole.
    offsets, body = {}, b""
    for tag in sorted(tables, key=lambda tag: tag == b"glyf"):
        offsets[tag] = 12 + 16 * count + len(body)
        body += tables[tag] + b"\0" * (-len(tables[tag]) % 4)
    for tag in sorted(tables):
        out += tag + struct.pack(">III", table_checksum(tables[tag]), offsets[tag], len(tables[tag]))
    return out + body


def main():
    if len(sys.argv) not in (2, 3, 4, 5):
        sys.exit(__doc__)
    units = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    advance = int(sys.argv[3]) if len(sys.argv) > 3 else units * 3 // 5
    cut = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    whole = font(units, advance)
    with open(sys.argv[1], "wb") as out:
        out.write(whole[:len(whole) - cut])


main()

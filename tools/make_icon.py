#!/usr/bin/env python3
"""Draws the programs' window icon, a 32x32 24-bit BMP.

usage: make_icon.py OUTPUT.bmp

A key-shaped dark blue tile with the Morse letters "K" (dash dot dash) and
"Z" (dash dash dot dot) in yellow on it.
"""

import struct
import sys

SIZE = 32
BACKGROUND = (0x00, 0x00, 0x00)
TILE = (0x10, 0x30, 0x90)
BORDER = (0x55, 0xFF, 0xFF)
SIGN = (0xFF, 0xFF, 0x55)

# Each Morse row: (top row, elements); a dash is 6 pixels, a dot 2, gaps 2.
MORSE_ROWS = [(10, "-.-"), (19, "--..")]
DOT, DASH, GAP, THICKNESS = 2, 6, 2, 3


def draw():
    pixels = [[BACKGROUND] * SIZE for _ in range(SIZE)]
    for y in range(2, SIZE - 2):
        for x in range(2, SIZE - 2):
            on_edge = y in (2, SIZE - 3) or x in (2, SIZE - 3)
            pixels[y][x] = BORDER if on_edge else TILE
    for top, elements in MORSE_ROWS:
        x = 5
        for element in elements:
            length = DASH if element == "-" else DOT
            for y in range(top, top + THICKNESS):
                for dx in range(length):
                    pixels[y][x + dx] = SIGN
            x += length + GAP
    return pixels


def bmp_bytes(pixels):
    row_size = (SIZE * 3 + 3) // 4 * 4
    image_size = row_size * SIZE
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + image_size, 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for row in reversed(pixels):  # BMP rows run bottom-up
        data = b"".join(bytes((b, g, r)) for r, g, b in row)
        rows.append(data + b"\0" * (row_size - len(data)))
    return file_header + info_header + b"".join(rows)


def main():
    with open(sys.argv[1], "wb") as output:
        output.write(bmp_bytes(draw()))


if __name__ == "__main__":
    main()

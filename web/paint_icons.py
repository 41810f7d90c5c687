#!/usr/bin/env python3
"""Paints the page's icons: a pixel-art burger on the lobby's cream, at the
sizes browsers and phones ask for (icon-32.png, icon-180.png, icon-192.png,
icon-512.png). Every picture of the game is painted in code; so are these.

    paint_icons.py OUT_DIR
"""
import pathlib
import struct
import sys
import zlib

# The palette of the game's pictures (diner at dusk).
PALETTE = {
    ".": None,
    "#": (0x3B, 0x24, 0x17),  # outline
    "B": (0xE7, 0xA0, 0x4A),  # bun
    "T": (0xB8, 0x64, 0x2A),  # toasted
    "s": (0xFF, 0xF1, 0xD6),  # sesame
    "L": (0x6C, 0xBF, 0x4B),  # lettuce
    "C": (0xF5, 0xC1, 0x3D),  # cheese
    "P": (0x7A, 0x4A, 0x2B),  # patty
    "R": (0xE5, 0x48, 0x3B),  # tomato
}
CREAM = (0xFF, 0xF1, 0xD6)

BURGER = [
    "................",
    ".....######.....",
    "...##BBBBBB##...",
    "..#BBsBBBBsBB#..",
    ".#BBBBBBsBBBBB#.",
    ".#BsBBBBBBBBsB#.",
    "#TTTTTTTTTTTTTT#",
    "#LLLLLLLLLLLLLL#",
    ".#L#CCCCCCCC#L#.",
    "#RRRRRRCCRRRRRR#",
    "#PPPPPPPPPPPPPP#",
    "#PPPPPPPPPPPPPP#",
    "#TTTTTTTTTTTTTT#",
    "#BBBBBBBBBBBBBB#",
    ".#BBBBBBBBBBBB#.",
    "..############..",
]


def paint(size):
    """The burger centred on cream, its pixels whole multiples of a cell,
    inside the middle 70 % so a round mask never cuts it."""
    art = len(BURGER)
    cell = max(1, int(size * 0.7) // art)
    if size < art * 2:
        cell = max(1, size // art)
    offset = (size - art * cell) // 2
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            ax = (x - offset) // cell if x >= offset else -1
            ay = (y - offset) // cell if y >= offset else -1
            colour = CREAM
            if 0 <= ax < art and 0 <= ay < art:
                colour = PALETTE[BURGER[ay][ax]] or CREAM
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


def png(rows):
    width = len(rows[0]) // 3
    height = len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: paint_icons.py OUT_DIR")
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (32, 180, 192, 512):
        (out / f"icon-{size}.png").write_bytes(png(paint(size)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the placeholder shovel pictures (standard library only).

Usage: tools/make_shovel_pictures.py  (writes game/Assets/Texture/Shovel/*.png)
"""
import os
import struct
import zlib

SIZE = 64
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Shovel")


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shovel(blade):
    """A wooden handle from the top left to a metal blade at the bottom right, drawn on its diagonal."""
    wood, grip, edge = (150, 100, 50, 255), (110, 70, 35, 255), (60, 60, 60, 255)
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            along = (x + y) / 2.0  # distance along the diagonal
            across = abs(x - y) / 2.0  # distance from it
            if along < 10 and across < 6:
                pixels[y][x] = grip  # the grip
            elif along < 34 and across < 2.5:
                pixels[y][x] = wood
            elif 34 <= along < 60 and across < 4 + (along - 34) * 0.45:
                inner = across < 2 + (along - 34) * 0.45 and along < 58
                pixels[y][x] = blade if inner else edge
    return pixels


def main():
    os.makedirs(ROOT, exist_ok=True)
    png(os.path.join(ROOT, "ShovelDefault.png"), shovel((190, 195, 200, 255)))
    png(os.path.join(ROOT, "ShovelRecycle.png"), shovel((250, 205, 40, 255)))


if __name__ == "__main__":
    main()

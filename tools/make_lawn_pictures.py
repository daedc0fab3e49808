#!/usr/bin/env python3
"""Writes the placeholder lawn pictures: the ice strip and its rounded end, and two tombstones with
their mounds.

Standard library only. Run from anywhere: python3 tools/make_lawn_pictures.py
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture")


def ice(width, height):
    def pixel(x, y):
        shine = 30 if abs(y - height * 0.3) < 3 else 0
        return (min(255, 185 + shine), min(255, 225 + shine), 250, 200)

    return pixel


def ice_end(width, height):
    r = height / 2

    def pixel(x, y):
        if (x - 0) ** 2 / max(width, 1) ** 2 + (y - r) ** 2 / r ** 2 <= 1.0:
            return (150, 205, 245, 230)
        return (0, 0, 0, 0)

    return pixel


def stone(width, height, round_top):
    def pixel(x, y):
        cx = width / 2
        top = height * 0.3
        if y < top:
            if round_top and (x - cx) ** 2 + (y - top) ** 2 > (width / 2 - 2) ** 2:
                return (0, 0, 0, 0)
            if not round_top and abs(x - cx) > (width / 2 - 2) * y / top:
                return (0, 0, 0, 0)
        if x < 2 or x > width - 3:
            return (0, 0, 0, 0)
        edge = x < 5 or x > width - 6 or y > height - 4
        return (90, 90, 100, 255) if edge else (140, 140, 150, 255)

    return pixel


def mound(width, height):
    def pixel(x, y):
        if ((x - width / 2) / (width / 2)) ** 2 + ((y - height) / height) ** 2 <= 1.0:
            return (110, 80, 50, 255)
        return (0, 0, 0, 0)

    return pixel


def main():
    battle = os.path.join(ROOT, "Battle", "Ice")
    write_png(os.path.join(battle, "Ice.png"), 150, 60, ice(150, 60))
    write_png(os.path.join(battle, "IceCap.png"), 12, 60, ice_end(12, 60))
    tomb = os.path.join(ROOT, "Character", "Tombstone")
    write_png(os.path.join(tomb, "Tombstone0.png"), 50, 64, stone(50, 64, True))
    write_png(os.path.join(tomb, "Tombstone1.png"), 50, 64, stone(50, 64, False))
    write_png(os.path.join(tomb, "TombstoneMound0.png"), 70, 18, mound(70, 18))
    write_png(os.path.join(tomb, "TombstoneMound1.png"), 64, 16, mound(64, 16))


if __name__ == "__main__":
    main()

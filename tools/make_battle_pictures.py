#!/usr/bin/env python3
"""Writes the placeholder battle pictures (lawn backgrounds, debuff pictures, the award picture)
under game/Assets/Texture/Battle.

The lawns are 1400 by 600 with a 9 by 5 checkerboard of cells at the default grid (origin
(256, 80), cells of 80 by 95); made with the standard library only.
Run from anywhere: python3 tools/make_battle_pictures.py
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Battle")


def lawn(light, dark, edge):
    def pixel(x, y):
        column = (x - 256) // 80
        row = (y - 80) // 95
        if 0 <= column < 9 and 0 <= row < 5:
            return light if (column + row) % 2 == 0 else dark
        return edge
    return pixel


def badge(colour):
    def pixel(x, y):
        d = (x - 31.5) ** 2 + (y - 31.5) ** 2
        if d > 30 ** 2:
            return (0, 0, 0, 0)
        if d > 26 ** 2:
            return (40, 30, 20, 255)
        return colour
    return pixel


def main():
    write_png(os.path.join(ROOT, "Background", "BackgroundDefault.png"), 1400, 600,
              lawn((104, 168, 64, 255), (88, 150, 52, 255), (150, 120, 80, 255)))
    write_png(os.path.join(ROOT, "Background", "BackgroundNight.png"), 1400, 600,
              lawn((52, 84, 96, 255), (40, 70, 84, 255), (60, 56, 72, 255)))
    write_png(os.path.join(ROOT, "Debuff", "DebuffZombieHpUp.png"), 64, 64, badge((190, 50, 50, 255)))
    write_png(os.path.join(ROOT, "Debuff", "DebuffZombieFast.png"), 64, 64, badge((220, 170, 40, 255)))
    write_png(os.path.join(ROOT, "Debuff", "DebuffPointUp.png"), 64, 64, badge((60, 110, 200, 255)))
    write_png(os.path.join(ROOT, "Award", "AwardEvolution.png"), 64, 64, badge((120, 80, 200, 255)))


if __name__ == "__main__":
    main()

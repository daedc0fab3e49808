#!/usr/bin/env python3
"""Writes the placeholder pictures of shed body parts ("Arm", "Head") under
game/Assets/Texture/Character/BreakPart, for the test zombie and the first zombies.

A grey-green limb and a head with eyes, made with the standard library only.
Run from anywhere: python3 tools/make_part_pictures.py
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Character", "BreakPart")
SKIN = (150, 170, 130, 255)
EDGE = (60, 70, 55, 255)
NONE = (0, 0, 0, 0)


def arm(x, y):
    # A rounded limb 12 px wide, 36 px long, with a darker outline.
    cx, w = 8, 6
    if not (2 <= y <= 37):
        return NONE
    d = abs(x - cx)
    if d <= w - 1:
        return SKIN
    if d <= w:
        return EDGE
    return NONE


def head(x, y):
    cx, cy, r = 20, 20, 18
    d2 = (x - cx) ** 2 + (y - cy) ** 2
    for ex in (13, 26):
        if (x - ex) ** 2 + (y - 16) ** 2 <= 9:
            return (245, 245, 235, 255) if (x - ex) ** 2 + (y - 16) ** 2 > 2 else (20, 20, 20, 255)
    if 24 <= y <= 26 and 12 <= x <= 28:
        return EDGE
    if d2 <= (r - 1) ** 2:
        return SKIN
    if d2 <= r * r:
        return EDGE
    return NONE


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Arm.png"), 16, 40, arm)
    write_png(os.path.join(ROOT, "Head.png"), 40, 40, head)

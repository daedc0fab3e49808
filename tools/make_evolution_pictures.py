#!/usr/bin/env python3
"""Draws the card picture of the placeholder evolved pea shooter, PeaShooterDouble: a darker head
with two snouts (standard library only).

Usage: tools/make_evolution_pictures.py  (writes game/Assets/Texture/Character/Plant/PeaShooterDouble/)
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Character",
                    "Plant", "PeaShooterDouble")


def pea_shooter_double(size):
    green, dark, eye = (45, 140, 50), (25, 90, 30), (20, 20, 20)

    def pixel(x, y):
        u, v = x / size, y / size
        if (u - 0.42) ** 2 + (v - 0.38) ** 2 < 0.24 ** 2:
            if (u - 0.46) ** 2 + (v - 0.3) ** 2 < 0.05 ** 2:
                return (*eye, 255)
            return (*green, 255)
        for snout in (0.28, 0.46):
            if 0.6 < u < 0.88 and abs(v - snout) < 0.06:
                return (*green, 255) if u < 0.82 else (*dark, 255)
        if abs(u - 0.42) < 0.04 and 0.55 < v < 0.92:
            return (*dark, 255)
        if (u - 0.3) ** 2 / 0.2 ** 2 + (v - 0.9) ** 2 / 0.06 ** 2 < 1 or (u - 0.55) ** 2 / 0.2 ** 2 + (
            v - 0.9
        ) ** 2 / 0.06 ** 2 < 1:
            return (*green, 255)
        return (0, 0, 0, 0)

    return pixel


write_png(os.path.join(ROOT, "PeaShooterDoubleCard.png"), 48, 48, pea_shooter_double(48))

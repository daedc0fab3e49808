#!/usr/bin/env python3
"""Writes the placeholder seed-bank pictures: the bank's bar, the card background, the sun and
experience boxes, the shovel slot, and the card picture of the placeholder pea shooter.

Standard library only. Run from anywhere: python3 tools/make_seedbank_pictures.py
"""
import math
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture")


def rounded(width, height, radius, border, fill, edge, shade=0.0):
    """A rounded box with a border; shade darkens the fill towards the bottom."""

    def inside(x, y, inset):
        r = max(radius - inset, 0)
        cx = min(max(x, inset + r), width - 1 - inset - r)
        cy = min(max(y, inset + r), height - 1 - inset - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and inset <= x < width - inset and inset <= y < height - inset

    def pixel(x, y):
        if not inside(x, y, 0):
            return (0, 0, 0, 0)
        if not inside(x, y, border):
            return (*edge, 255)
        k = 1.0 - shade * y / max(height - 1, 1)
        return tuple(round(c * k) for c in fill) + (255,)

    return pixel


def pea_shooter(size):
    """A green head with a snout to the right on a stem: the placeholder pea shooter's card picture."""
    green, dark, eye = (70, 170, 60), (40, 110, 35), (20, 20, 20)

    def pixel(x, y):
        u, v = x / size, y / size
        if (u - 0.42) ** 2 + (v - 0.38) ** 2 < 0.24 ** 2:
            if (u - 0.48) ** 2 + (v - 0.32) ** 2 < 0.05 ** 2:
                return (*eye, 255)
            return (*green, 255)
        if 0.6 < u < 0.86 and abs(v - 0.36) < 0.09:
            return (*green, 255) if u < 0.8 else (*dark, 255)
        if abs(u - 0.42) < 0.04 and 0.55 < v < 0.92:
            return (*dark, 255)
        if (u - 0.3) ** 2 / 0.2 ** 2 + (v - 0.9) ** 2 / 0.06 ** 2 < 1 or (u - 0.55) ** 2 / 0.2 ** 2 + (
            v - 0.9
        ) ** 2 / 0.06 ** 2 < 1:
            return (*green, 255)
        return (0, 0, 0, 0)

    return pixel


def sun(size):
    def pixel(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
        a = math.atan2(y - size / 2, x - size / 2)
        rays = size * (0.42 + 0.06 * math.cos(8 * a))
        if d < size * 0.28:
            return (255, 220, 60, 255)
        if d < rays:
            return (250, 180, 30, 255)
        return (0, 0, 0, 0)

    return pixel


def main():
    gui = os.path.join(ROOT, "GUI", "SeedBank")
    write_png(os.path.join(gui, "SeedBank.png"), 600, 84, rounded(600, 84, 10, 3, (140, 90, 50), (80, 50, 25), 0.3))
    write_png(os.path.join(gui, "SunBox.png"), 64, 76, rounded(64, 76, 8, 2, (200, 170, 110), (110, 80, 40)))
    write_png(os.path.join(gui, "Sun.png"), 40, 40, sun(40))
    write_png(os.path.join(gui, "ExpBox.png"), 64, 24, rounded(64, 24, 6, 2, (90, 60, 150), (50, 30, 90)))
    write_png(os.path.join(gui, "ShovelBank.png"), 72, 72, rounded(72, 72, 8, 3, (120, 80, 45), (70, 45, 20), 0.2))
    write_png(os.path.join(gui, "CardLayout.png"), 50, 70, rounded(50, 70, 4, 2, (235, 225, 170), (120, 100, 60), 0.25))
    # Cards priced in experience, and button cards, told apart at a glance.
    write_png(os.path.join(gui, "CardLayoutExp.png"), 50, 70, rounded(50, 70, 4, 2, (190, 170, 235), (80, 60, 130), 0.25))
    write_png(os.path.join(gui, "CardLayoutButton.png"), 50, 70, rounded(50, 70, 4, 2, (170, 215, 235), (50, 100, 130), 0.25))
    plant = os.path.join(ROOT, "Character", "Plant", "PeaShooterSingle")
    write_png(os.path.join(plant, "PeaShooterSingleCard.png"), 48, 48, pea_shooter(48))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the placeholder GUI pictures (dialog panel, picture buttons) under game/Assets/Texture/GUI.

Plain rounded boxes with a border and a soft vertical shade, made with the standard library only.
Run from anywhere: python3 tools/make_gui_pictures.py
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "GUI")


def box(width, height, radius, border, top, bottom, edge):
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
        t = y / max(height - 1, 1)
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)

    return pixel


def main():
    write_png(os.path.join(ROOT, "DialogBox", "DialogPanel.png"), 480, 340,
              box(480, 340, 24, 5, (96, 72, 48), (64, 46, 30), (220, 190, 120)))
    button = {
        "Normal": ((92, 150, 70), (52, 104, 40)),
        "Hover": ((122, 182, 96), (72, 130, 58)),
        "Pressed": ((52, 104, 40), (40, 80, 30)),
        "Disabled": ((110, 110, 110), (80, 80, 80)),
    }
    for name, (top, bottom) in button.items():
        write_png(os.path.join(ROOT, "Button", "Button" + name + ".png"), 160, 46,
                  box(160, 46, 12, 3, top, bottom, (30, 50, 20)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the placeholder pictures of the adventure map and the home under
game/Assets/Texture/GUI/Map and game/Assets/Texture/GUI/Home.

A 2400 by 1400 meadow, a house, level stones, a won level's flag, two decorations, the home's room
and an evolved plant; made with the standard library only.
Run from anywhere: python3 tools/make_map_pictures.py
"""
import os

from pictures import write_png

GUI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "GUI")


def meadow(x, y):
    # Broad bands of grass with a darker edge, so the corners can be told apart while dragging.
    if x < 24 or y < 24 or x >= 2376 or y >= 1376:
        return (60, 90, 40, 255)
    band = ((x // 300) + (y // 280)) % 2
    g = 150 + ((x * 7 + y * 13) % 23) - 11
    return (90, g, 60, 255) if band else (100, g + 12, 64, 255)


def house(x, y):
    w, h = 160, 140
    roof = y < 60 and abs(x - w / 2) <= (y + 6) * 1.3
    if roof:
        return (170, 60, 50, 255)
    if 20 <= x < w - 20 and 60 <= y < h:
        if 66 <= x < 94 and 90 <= y:
            return (90, 56, 30, 255)  # door
        if (34 <= x < 56 or 104 <= x < 126) and 76 <= y < 98:
            return (190, 220, 250, 255)  # windows
        return (230, 210, 170, 255)
    return (0, 0, 0, 0)


def disc(size, colour, edge=(50, 40, 30, 255), rim=5):
    c = (size - 1) / 2.0
    r = size / 2.0 - 1

    def pixel(x, y):
        d = (x - c) ** 2 + (y - c) ** 2
        if d > r * r:
            return (0, 0, 0, 0)
        return edge if d > (r - rim) ** 2 else colour
    return pixel


def flag(x, y):
    if 20 <= x < 26 and 10 <= y < 96:
        return (80, 60, 40, 255)
    if 26 <= x < 80 and 10 <= y < 10 + (80 - x) * 0.7:
        return (220, 60, 60, 255)
    return (0, 0, 0, 0)


def tree(x, y):
    if 52 <= x < 68 and 100 <= y < 160:
        return (110, 70, 40, 255)
    d = (x - 60) ** 2 + (y - 60) ** 2
    return (50, 120, 50, 255) if d <= 56 ** 2 else (0, 0, 0, 0)


def pond(x, y):
    d = ((x - 99.5) / 98.0) ** 2 + ((y - 59.5) / 58.0) ** 2
    if d > 1:
        return (0, 0, 0, 0)
    return (70, 130, 200, 255) if d < 0.85 else (120, 100, 70, 255)


def room(x, y):
    if y < 380:
        return (200, 170, 130, 255) if (x // 70) % 2 else (190, 160, 122, 255)
    return (130, 90, 56, 255) if ((x // 120) + (y // 40)) % 2 else (120, 82, 50, 255)


def double_pea(x, y):
    for cx, cy in ((40, 40), (66, 52)):
        if (x - cx) ** 2 + (y - cy) ** 2 <= 22 ** 2:
            return (80, 190, 60, 255)
    if 44 <= x < 54 and 56 <= y < 100:
        return (60, 150, 40, 255)
    return (0, 0, 0, 0)


def main():
    m = os.path.join(GUI, "Map")
    write_png(os.path.join(m, "AdventureMap.png"), 2400, 1400, meadow)
    write_png(os.path.join(m, "House.png"), 160, 140, house)
    write_png(os.path.join(m, "LevelStone.png"), 100, 100, disc(100, (150, 150, 160, 255)))
    write_png(os.path.join(m, "LevelFlag.png"), 100, 100, flag)
    write_png(os.path.join(m, "Tree.png"), 120, 160, tree)
    write_png(os.path.join(m, "Pond.png"), 200, 120, pond)
    h = os.path.join(GUI, "Home")
    write_png(os.path.join(h, "HomeBackground.png"), 1050, 600, room)
    write_png(os.path.join(h, "Pedestal.png"), 120, 120, disc(120, (170, 140, 100, 255), rim=6))
    write_png(os.path.join(h, "PeaShooterDouble.png"), 100, 100, double_pea)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the placeholder pictures of a level's battle screen: the day background (under
game/Assets/Texture/Battle/Background) and the flag meter's pieces (under
game/Assets/Texture/GUI/FlagMeter).

BackgroundDay.png is 1430 by 600 and stands with its left edge at world x -15, so it covers what the
opening's camera pan shows (the view centred at x 510 frames the lawn, at 890 the street): the house
on the left, the 9 by 5 lawn at world (256, 80) in cells of 80 by 95, the street on the right where
the zombie previews stand. Standard library only. Run from anywhere:
python3 tools/make_level_pictures.py
"""
import os

from pictures import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURE = os.path.join(HERE, "..", "game", "Assets", "Texture")
LEFT = -15  # world x of the picture's first column


def background(px, y):
    x = px + LEFT
    # The house: wall, roof and a door, left of the lawn.
    if x < 200:
        if y < 90 + (200 - x) // 4 and y < 140:
            return (150, 60, 50, 255) if (x + y) % 24 < 12 else (130, 50, 42, 255)
        if 330 <= y < 440 and 110 <= x < 170:
            return (96, 64, 40, 255)
        if x < 190:
            return (226, 214, 180, 255) if (y // 30) % 2 == 0 else (214, 200, 166, 255)
        return (120, 100, 80, 255)
    column = (x - 256) // 80
    row = (y - 80) // 95
    if 0 <= column < 9 and 0 <= row < 5 and x >= 256 and y >= 80:
        return (104, 168, 64, 255) if (column + row) % 2 == 0 else (88, 150, 52, 255)
    if x < 1010:
        return (70, 130, 48, 255)  # the lawn's edge and hedges
    if x < 1060:
        return (190, 186, 176, 255) if (y // 40) % 2 == 0 else (176, 172, 162, 255)  # the pavement
    # The street, with a dashed middle line.
    if 1230 <= x < 1238 and (y // 50) % 2 == 0:
        return (230, 220, 120, 255)
    return (84, 84, 90, 255)


def bar(colour, edge):
    def pixel(x, y):
        if x < 2 or x >= 156 or y < 2 or y >= 14:
            return edge
        return colour
    return pixel


def head(x, y):
    d = (x - 11.5) ** 2 + (y - 11.5) ** 2
    if d > 11 ** 2:
        return (0, 0, 0, 0)
    if d > 9.5 ** 2:
        return (40, 50, 40, 255)
    if 6 <= y <= 9 and (5 <= x <= 8 or 15 <= x <= 18):
        return (250, 250, 240, 255)  # eyes
    if 15 <= y <= 16 and 7 <= x <= 16:
        return (60, 30, 30, 255)  # mouth
    return (150, 170, 130, 255)


def main():
    write_png(os.path.join(TEXTURE, "Battle", "Background", "BackgroundDay.png"), 1430, 600, background)
    meter = os.path.join(TEXTURE, "GUI", "FlagMeter")
    write_png(os.path.join(meter, "FlagMeterUnder.png"), 158, 16, bar((40, 40, 48, 255), (20, 20, 24, 255)))
    write_png(os.path.join(meter, "FlagMeterProgress.png"), 158, 16, bar((120, 200, 60, 255), (20, 20, 24, 255)))
    write_png(os.path.join(meter, "FlagMeterZombieHead.png"), 24, 24, head)
    write_png(os.path.join(meter, "FlagMeterFlagPart.png"), 3, 26, lambda x, y: (90, 70, 50, 255))
    write_png(os.path.join(meter, "FlagMeterFlag.png"), 14, 10,
              lambda x, y: (200, 40, 40, 255) if (x + y) % 6 else (160, 30, 30, 255))


if __name__ == "__main__":
    main()

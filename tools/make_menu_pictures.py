#!/usr/bin/env python3
"""Writes the placeholder pictures of the main menu, the level chooser and the level option panel
under game/Assets/Texture/GUI/MainMenu and game/Assets/Texture/GUI/LevelChoose.

Gradients, rounded boxes, badges and arrows, made with the standard library only.
Run from anywhere: python3 tools/make_menu_pictures.py
"""
import os

from make_gui_pictures import box
from pictures import write_png

GUI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "GUI")


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def menu_background(x, y):
    # Sky over a rolling lawn, with a darker yard on the right where the hand rises.
    hill = 430 + 30 * ((x / 1050.0 - 0.5) ** 2) * 4
    if y < hill:
        return (*mix((120, 180, 235), (200, 230, 250), y / hill), 255)
    yard = x > 700 and y > hill + 20
    base = (70, 110, 60) if yard else (92, 160, 64)
    return (*mix(base, (52, 100, 40), (y - hill) / (600 - hill)), 255)


def garden_background(x, y):
    # Raked sand in waves, framed by a wooden border.
    if x < 16 or y < 16 or x >= 1034 or y >= 584:
        return (110, 76, 44, 255)
    stripe = ((y + 6 * ((x // 40) % 2)) // 12) % 2
    return (224, 206, 160, 255) if stripe else (210, 190, 144, 255)


def wood(width, height):
    def pixel(x, y):
        edge = x < 5 or y < 5 or x >= width - 5 or y >= height - 5
        if edge:
            return (70, 44, 22, 255)
        grain = (y // 9) % 2
        return (150, 100, 56, 255) if grain else (136, 90, 50, 255)
    return pixel


def badge(size, colour):
    c = (size - 1) / 2.0
    r = size / 2.0 - 1

    def pixel(x, y):
        d = (x - c) ** 2 + (y - c) ** 2
        if d > r * r:
            return (0, 0, 0, 0)
        if d > (r - 4) ** 2:
            return (40, 30, 20, 255)
        return colour
    return pixel


def arrow(size, colour, left):
    def pixel(x, y):
        u = (size - 1 - x) if left else x
        half = size / 2.0
        # A triangle pointing away from u = 0.
        if 8 <= u <= size - 8 and abs(y - half) <= (size - 8 - u) * 0.6:
            return colour
        return (0, 0, 0, 0)
    return pixel


def level_picture(width, height, light, dark):
    def pixel(x, y):
        if x < 4 or y < 4 or x >= width - 4 or y >= height - 4:
            return (60, 40, 20, 255)
        return light if ((x - 4) // 24 + (y - 4) // 28) % 2 == 0 else dark
    return pixel


def check(size):
    def pixel(x, y):
        on = (abs(y - (size * 0.55 + (x - size * 0.3))) < 3 and size * 0.15 <= x <= size * 0.4) or \
             (abs(y - (size * 0.8 - (x - size * 0.4) * 1.2)) < 3 and size * 0.38 <= x <= size * 0.88)
        return (40, 200, 60, 255) if on else (0, 0, 0, 0)
    return pixel


def main():
    menu = os.path.join(GUI, "MainMenu")
    write_png(os.path.join(menu, "MainMenuBackground.png"), 1050, 600, menu_background)
    write_png(os.path.join(menu, "WoodSign.png"), 320, 110, wood(320, 110))
    tomb = {"Normal": ((150, 150, 160), (110, 110, 122)), "Hover": ((180, 180, 190), (136, 136, 150)),
            "Pressed": ((100, 100, 110), (80, 80, 90)), "Disabled": ((90, 90, 90), (70, 70, 70))}
    for name, (top, bottom) in tomb.items():
        write_png(os.path.join(menu, "Tomb" + name + ".png"), 300, 80, box(300, 80, 30, 4, top, bottom, (50, 50, 60)))

    choose = os.path.join(GUI, "LevelChoose")
    write_png(os.path.join(choose, "LevelChooseBackground.png"), 1050, 600, garden_background)
    write_png(os.path.join(choose, "Level1.png"), 240, 170, level_picture(240, 170, (104, 168, 64, 255), (88, 150, 52, 255)))
    write_png(os.path.join(choose, "Level2.png"), 240, 170, level_picture(240, 170, (150, 190, 70, 255), (120, 160, 60, 255)))
    for n, colour in ((1, (196, 120, 60, 255)), (2, (190, 190, 205, 255)), (3, (240, 200, 40, 255))):
        write_png(os.path.join(choose, "Difficult%dFinish.png" % n), 48, 48, badge(48, colour))
    for side, left in (("Left", True), ("Right", False)):
        write_png(os.path.join(choose, "Arrow%s.png" % side), 64, 64, arrow(64, (250, 240, 200, 255), left))
        write_png(os.path.join(choose, "Arrow%sHover.png" % side), 64, 64, arrow(64, (255, 255, 255, 255), left))
    write_png(os.path.join(choose, "Cup.png"), 40, 40, badge(40, (240, 200, 40, 255)))
    player = {"Normal": ((120, 90, 60), (90, 66, 44)), "Pressed": ((80, 160, 70), (50, 120, 40)),
              "Hover": ((150, 116, 80), (110, 84, 56))}
    for name, (top, bottom) in player.items():
        write_png(os.path.join(choose, "Player" + name + ".png"), 70, 44, box(70, 44, 10, 3, top, bottom, (40, 28, 16)))
    write_png(os.path.join(choose, "LevelOptionPanel.png"), 760, 500,
              box(760, 500, 28, 6, (96, 72, 48), (64, 46, 30), (220, 190, 120)))
    difficult = {"Normal": ((120, 100, 70), (90, 74, 52)), "Pressed": ((200, 150, 40), (160, 110, 20)),
                 "Hover": ((150, 126, 90), (114, 94, 66)), "Disabled": ((80, 80, 80), (60, 60, 60))}
    for name, (top, bottom) in difficult.items():
        write_png(os.path.join(choose, "Difficult" + name + ".png"), 150, 56, box(150, 56, 12, 3, top, bottom, (40, 28, 16)))
    write_png(os.path.join(choose, "DebuffSlot.png"), 64, 64, badge(64, (70, 56, 40, 255)))
    write_png(os.path.join(choose, "DebuffFinish.png"), 28, 28, check(28))


if __name__ == "__main__":
    main()

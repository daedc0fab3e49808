#!/usr/bin/env python3
"""Writes the placeholder pictures of a battle's end and of its HUD under game/Assets/Texture/Battle:
the award prizes (wallet, cup, evolution book, card), the pick-up glow and arrow, the three difficulty
pictures and the defend line. Made with the standard library only.
Run from anywhere: python3 tools/make_award_pictures.py
"""
import math
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Battle")
CLEAR = (0, 0, 0, 0)
EDGE = (40, 30, 20, 255)


def wallet(x, y):
    if 8 <= x < 56 and 16 <= y < 52:
        if x < 10 or x >= 54 or y < 18 or y >= 50:
            return EDGE
        if 40 <= x < 54 and 28 <= y < 40:
            return (230, 200, 70, 255) if not (x == 40 or y in (28, 39)) else EDGE
        return (150, 90, 40, 255)
    return CLEAR


def cup(x, y):
    # Bowl, stem and foot in gold.
    gold = (240, 200, 60, 255)
    if 14 <= x < 50 and 8 <= y < 34:
        r = ((x - 31.5) / 18) ** 2 + ((y - 8) / 26) ** 2
        if r <= 1.0:
            return EDGE if r > 0.82 else gold
    if 28 <= x < 36 and 34 <= y < 48:
        return gold
    if 18 <= x < 46 and 48 <= y < 56:
        return EDGE if y in (48, 55) or x in (18, 45) else gold
    if (8 <= x < 14 or 50 <= x < 56) and 12 <= y < 24:
        return gold
    return CLEAR


def book(x, y):
    if 2 <= x < 94 and 4 <= y < 76:
        if x < 4 or x >= 92 or y < 6 or y >= 74 or 47 <= x < 49:
            return EDGE
        return (110, 60, 160, 255) if x < 47 else (130, 80, 180, 255)
    return CLEAR


def card(x, y):
    # A blank seed card with a leaf on it: a packet award whose plant has no card yet.
    if 4 <= x < 60 and 0 <= y < 76:
        if x < 6 or x >= 58 or y < 2 or y >= 74:
            return EDGE
        if math.hypot(x - 32, y - 30) < 14:
            return (80, 170, 210, 255)
        return (235, 220, 170, 255)
    return CLEAR


def glow(x, y):
    d = math.hypot(x - 63.5, y - 63.5) / 64
    if d >= 1.0:
        return CLEAR
    return (255, 240, 170, int(180 * (1.0 - d) ** 2))


def arrow(x, y):
    # Pointing down at the prize.
    if 12 <= x < 20 and 0 <= y < 14:
        return (250, 230, 80, 255)
    half = 28 - y
    if 14 <= y < 28 and abs(x - 15.5) <= half:
        return (250, 230, 80, 255)
    return CLEAR


def difficult(colour, skulls):
    def pixel(x, y):
        d = math.hypot(x - 23.5, y - 23.5)
        if d > 23:
            return CLEAR
        if d > 20:
            return EDGE
        for i in range(skulls):
            cx = 24 + (i - (skulls - 1) / 2) * 12
            if math.hypot(x - cx, y - 24) < 5:
                return (245, 240, 230, 255)
        return colour
    return pixel


def defend_line(x, y):
    # A dashed red post line the height of the lawn.
    if (y // 12) % 2 == 0:
        return (220, 40, 40, 230) if 4 <= x < 8 else (220, 40, 40, 90)
    return CLEAR


def main():
    award = os.path.join(ROOT, "Award")
    write_png(os.path.join(award, "AwardWallet.png"), 64, 64, wallet)
    write_png(os.path.join(award, "AwardCup.png"), 64, 64, cup)
    write_png(os.path.join(award, "AwardBook.png"), 96, 80, book)
    write_png(os.path.join(award, "AwardCard.png"), 64, 76, card)
    write_png(os.path.join(award, "AwardPickupGlow.png"), 128, 128, glow)
    write_png(os.path.join(award, "AwardDownArrow.png"), 32, 28, arrow)
    folder = os.path.join(ROOT, "Difficult")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "Difficult1.png"), 48, 48, difficult((90, 170, 70, 255), 1))
    write_png(os.path.join(folder, "Difficult2.png"), 48, 48, difficult((220, 160, 40, 255), 2))
    write_png(os.path.join(folder, "Difficult3.png"), 48, 48, difficult((170, 40, 50, 255), 3))
    write_png(os.path.join(ROOT, "DefendLine.png"), 12, 480, defend_line)


if __name__ == "__main__":
    main()

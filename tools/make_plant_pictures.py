#!/usr/bin/env python3
"""Writes the head shooters' placeholder card pictures (48 by 48) into
game/Assets/Texture/Character/Plant/<Name>/<Name>Card.png: a head with a snout on a stem, in each
plant's colours, with its crown (ice, spikes, petals) or helmet. The plain pea shooter's card is
made by make_seedbank_pictures.py.

Usage: tools/make_plant_pictures.py
"""
import math
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Character", "Plant")

# name: (head, snout tip, crown colour, crown kind, backwards head)
PLANTS = {
    "IceConeShooter": ((185, 232, 255), (90, 150, 190), (235, 250, 255), "ice", False),
    "IceCrystalShooter": ((210, 244, 255), (90, 150, 190), (255, 255, 255), "ice", False),
    "SnowPea": ((143, 208, 240), (60, 120, 160), (235, 250, 255), "leaf", False),
    "PeaShooter": ((63, 160, 56), (40, 110, 35), (47, 122, 42), "leaf", False),
    "GatlingPea": ((85, 184, 69), (40, 110, 35), (31, 90, 26), "helmet", False),
    "SplitPea": ((124, 200, 72), (40, 110, 35), None, None, True),
    "CactusShooter": ((106, 168, 79), (60, 110, 44), (240, 224, 96), "spikes", False),
    "CrazyGatling": ((176, 79, 208), (90, 40, 110), (58, 16, 80), "helmet", False),
    "BlazingSunShooter": ((255, 154, 42), (190, 100, 20), (255, 210, 58), "petals", False),
    "SunflowerPeaShooterSingle": ((85, 184, 69), (40, 110, 35), (255, 210, 58), "petals", False),
}


def card(head, tip, crown, kind, back, size=48):
    dark, eye = (40, 110, 35), (20, 20, 20)

    def pixel(x, y):
        u, v = x / size, y / size
        d = math.hypot(u - 0.42, v - 0.38)
        a = math.atan2(v - 0.38, u - 0.42)
        if kind == "petals" and 0.22 < d < 0.31 and math.cos(7 * a) > 0.1:
            return (*crown, 255)
        if kind == "helmet" and d < 0.27 and v < 0.3:
            return (*crown, 255)
        if d < 0.24 ** 1:
            if (u - 0.48) ** 2 + (v - 0.32) ** 2 < 0.05 ** 2:
                return (*eye, 255)
            return (*head, 255)
        if kind in ("ice", "spikes", "leaf") and d < 0.34 and -2.6 < a < -0.6 and math.cos(5 * a) > 0.6:
            return (*crown, 255)
        if 0.6 < u < 0.86 and abs(v - 0.36) < 0.09:
            return (*head, 255) if u < 0.8 else (*tip, 255)
        if back and 0.02 < u < 0.2 and abs(v - 0.36) < 0.08:
            return (*head, 255)
        if abs(u - 0.42) < 0.04 and 0.55 < v < 0.92:
            return (*dark, 255)
        if (u - 0.3) ** 2 / 0.2 ** 2 + (v - 0.9) ** 2 / 0.06 ** 2 < 1 or (u - 0.55) ** 2 / 0.2 ** 2 + (
            v - 0.9
        ) ** 2 / 0.06 ** 2 < 1:
            return (70, 170, 60, 255)
        return (0, 0, 0, 0)

    return pixel


for name, look in PLANTS.items():
    folder = os.path.join(ROOT, name)
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, name + "Card.png"), 48, 48, card(*look))

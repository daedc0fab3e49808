#!/usr/bin/env python3
"""Draws the placeholder evolution card of the plant level panel (standard library only).

Usage: tools/make_level_pictures.py  (writes game/Assets/Texture/GUI/LevelComponent/Card.png)
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "GUI",
                    "LevelComponent")


def card(x, y, w=36, h=50):
    """A pale card with a brown rim and a green band at the foot, where the price sits below."""
    if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
        return (110, 70, 35, 255)
    if y >= h - 12:
        return (90, 160, 70, 255)
    return (235, 225, 180, 255)


write_png(os.path.join(ROOT, "Card.png"), 36, 50, card)

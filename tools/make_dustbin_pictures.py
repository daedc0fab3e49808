#!/usr/bin/env python3
"""Draws the card picture of the placeholder bin plant, Dustbin: a grey ribbed bin with its lid
(standard library only).

Usage: tools/make_dustbin_pictures.py  (writes game/Assets/Texture/Character/Plant/Dustbin/)
"""
import os

from pictures import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Texture", "Character",
                    "Plant", "Dustbin")


def dustbin(size):
    body, dark, lid = (150, 155, 160), (95, 100, 105), (120, 125, 130)

    def pixel(x, y):
        u, v = x / size, y / size
        if 0.44 < u < 0.56 and 0.1 < v < 0.18:
            return (*dark, 255)  # the lid's handle
        if 0.16 < u < 0.84 and 0.18 <= v < 0.28:
            return (*lid, 255)
        # The body narrows toward the bottom.
        inset = 0.22 + 0.08 * (v - 0.3) / 0.6
        if 0.3 <= v < 0.92 and inset < u < 1.0 - inset:
            for rib in (0.38, 0.5, 0.62):
                if abs(u - rib) < 0.025:
                    return (*dark, 255)
            return (*body, 255)
        return (0, 0, 0, 0)

    return pixel


write_png(os.path.join(ROOT, "DustbinCard.png"), 48, 48, dustbin(48))

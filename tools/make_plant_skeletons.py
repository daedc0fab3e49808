#!/usr/bin/env python3
"""Writes the head shooters' placeholder shape skeletons under game/Assets/Skeleton/Plant:

- HeadShooter.json: leaves and stem for the body sprite, head, mouth, eye, a crown behind the head
  and a helmet in front of it for the head sprite. The body's looping "Idle" (1 s) and the head's
  "HeadIdle" (looping, 1 s, so the head can follow the body's time) and "HeadFire" (1.4 s: the
  head draws back, puffs at 0.5 s, where the event "Fire" is, and settles; a fast shooter's play
  starts at 0.4 s, and one that also fires on the event still passes it). One pair of skins per
  look: "<Look>/Body" and "<Look>/Head".
- HeadShooterBack.json: the backward head of the split pea, "HeadBackIdle" and "HeadBackFire"
  (with its "Fire" at 0.1 s), skin "Split/HeadBack".

Both sprites of a plant stand at its feet; the head bone sits 48 px up. Run from anywhere:
    python3 tools/make_plant_skeletons.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Skeleton", "Plant")

HEAD_Y = -48
FIRE_EVENT = 0.5
# The back head puffs early, so both of its puffs in one Fire state fire before the front completes.
BACK_FIRE_EVENT = 0.1
FIRE_LENGTH = 1.4


def rect(w, h, x=0.0, y=0.0, color="#ffffff", rotation=0.0):
    a = {"kind": "rect", "size": [w, h], "position": [x, y], "color": color}
    if rotation:
        a["rotation"] = rotation
    return a


def circle(r, x=0.0, y=0.0, color="#ffffff"):
    return {"kind": "circle", "radius": r, "position": [x, y], "color": color}


def keys(kind, *ks):
    name = "angle" if kind == "rotate" else "value"
    return [{"time": t, name: (v if kind == "rotate" else list(v))} for t, v in ks]


# Look: (leaves, stem, head, mouth, crown attachments, helmet attachment or None)
LOOKS = {
    "Pea": ("#3f9b35", "#2f7a2a", "#55b845", "#4aaa3c", [], None),
    "SnowPea": ("#4f8fb8", "#3a6f94", "#8fd0f0", "#7cc0e6", [rect(10, 6, -14, -10, "#e8f8ff", 30),
                                                               rect(10, 6, -16, 2, "#e8f8ff", -20)], None),
    "IceCone": ("#5a9cc0", "#3f7898", "#b8e8ff", "#9cd8f4", [rect(8, 22, -6, -20, "#e0f6ff", -20),
                                                             rect(8, 18, 6, -20, "#e0f6ff", 20)], None),
    "IceCrystal": ("#5a9cc0", "#3f7898", "#d0f4ff", "#b0e4f8", [rect(6, 26, 0, -22, "#ffffff", 0),
                                                                rect(6, 20, -10, -16, "#ffffff", -35),
                                                                rect(6, 20, 10, -16, "#ffffff", 35)], None),
    "PeaShooter": ("#358a2e", "#2a6e25", "#3fa038", "#389033", [rect(14, 6, -16, -12, "#2f7a2a", 35)], None),
    "Gatling": ("#3f9b35", "#2f7a2a", "#55b845", "#4aaa3c", [], rect(30, 10, -2, -14, "#1f5a1a")),
    "Split": ("#3f9b35", "#2f7a2a", "#7cc848", "#6ab83c", [], None),
    "Cactus": ("#4f8a3a", "#3c6e2c", "#6aa84f", "#5c9844", [rect(3, 8, -10, -16, "#f0e060", -20),
                                                            rect(3, 8, 0, -20, "#f0e060", 0),
                                                            rect(3, 8, 10, -16, "#f0e060", 20)], None),
    "CrazyGatling": ("#6b3f8a", "#55306e", "#b04fd0", "#9c44bc", [], rect(30, 10, -2, -14, "#3a1050")),
    "BlazingSun": ("#3f9b35", "#2f7a2a", "#ff9a2a", "#f08020", [circle(8, x, y, "#ffd23a") for x, y in
                                                               ((-20, 0), (-14, -16), (0, -22), (14, -16), (20, 0))], None),
    "SunflowerPea": ("#3f9b35", "#2f7a2a", "#55b845", "#4aaa3c", [circle(7, x, y, "#ffd23a") for x, y in
                                                                 ((-19, 4), (-15, -12), (-2, -20), (12, -14), (18, 6))], None),
}


def head_shooter():
    bones = [
        {"name": "root"},
        {"name": "stem", "parent": "root"},
        {"name": "head", "parent": "root", "position": [0, HEAD_Y]},
        {"name": "mouth", "parent": "head", "position": [20, -2]},
    ]
    slots = [
        {"name": "leaves", "bone": "root", "attachment": "leaves"},
        {"name": "stem", "bone": "stem", "attachment": "stem"},
        {"name": "crown0", "bone": "head", "attachment": "crown0"},
        {"name": "crown1", "bone": "head", "attachment": "crown1"},
        {"name": "crown2", "bone": "head", "attachment": "crown2"},
        {"name": "crown3", "bone": "head", "attachment": "crown3"},
        {"name": "crown4", "bone": "head", "attachment": "crown4"},
        {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "eye", "bone": "head", "attachment": "eye"},
        {"name": "helmet", "bone": "head", "attachment": "helmet"},
    ]
    skins = {}
    for look, (leaves, stem, head, mouth, crown, helmet) in LOOKS.items():
        skins[look + "/Body"] = {
            "leaves": {"leaves": rect(44, 8, 0, -4, leaves)},
            "stem": {"stem": rect(6, 44, 0, -24, stem)},
        }
        h = {
            "mouth": {"mouth": rect(20, 14, 2, 0, mouth)},
            "head": {"head": circle(18, 0, 0, head)},
            "eye": {"eye": circle(3, 6, -6, "#141414")},
        }
        for i, a in enumerate(crown):
            h["crown%d" % i] = {"crown%d" % i: a}
        if helmet:
            h["helmet"] = {"helmet": helmet}
        skins[look + "/Head"] = h
    animations = {
        "Idle": {
            "duration": 1.0,
            "bones": {
                "stem": {"rotate": keys("rotate", (0, -3), (0.5, 3), (1.0, -3))},
            },
        },
        "HeadIdle": {
            "duration": 1.0,
            "bones": {
                "head": {"translate": keys("translate", (0, (0, 0)), (0.5, (1, -2)), (1.0, (0, 0)))},
            },
        },
        "HeadFire": {
            "duration": FIRE_LENGTH,
            "bones": {
                "head": {"translate": keys("translate", (0, (0, 0)), (0.42, (-6, 1)), (FIRE_EVENT, (4, 0)),
                                           (FIRE_LENGTH, (0, 0)))},
                "mouth": {"scale": keys("scale", (0, (1, 1)), (0.42, (0.8, 0.8)), (FIRE_EVENT, (1.4, 1.3)),
                                        (0.8, (1, 1)), (FIRE_LENGTH, (1, 1)))},
            },
            "events": [{"time": FIRE_EVENT, "name": "Fire"}],
        },
    }
    return {"class": "SkeletonData", "bones": bones, "slots": slots, "skins": skins, "animations": animations}


def head_shooter_back():
    bones = [
        {"name": "root"},
        {"name": "head", "parent": "root", "position": [-4, HEAD_Y - 2]},
        {"name": "mouth", "parent": "head", "position": [-18, -2]},
    ]
    slots = [
        {"name": "mouth", "bone": "mouth", "attachment": "mouth"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "eye", "bone": "head", "attachment": "eye"},
    ]
    skins = {
        "Split/HeadBack": {
            "mouth": {"mouth": rect(18, 12, -2, 0, "#4aaa3c")},
            "head": {"head": circle(15, 0, 0, "#55b845")},
            "eye": {"eye": circle(3, -6, -5, "#141414")},
        }
    }
    animations = {
        "HeadBackIdle": {
            "duration": 1.0,
            "bones": {"head": {"translate": keys("translate", (0, (0, 0)), (0.5, (-1, -2)), (1.0, (0, 0)))}},
        },
        "HeadBackFire": {
            "duration": FIRE_LENGTH,
            "bones": {
                "head": {"translate": keys("translate", (0, (0, 0)), (0.05, (5, 1)), (BACK_FIRE_EVENT, (-4, 0)),
                                           (FIRE_LENGTH, (0, 0)))},
                "mouth": {"scale": keys("scale", (0, (1, 1)), (0.05, (0.8, 0.8)), (BACK_FIRE_EVENT, (1.4, 1.3)),
                                        (0.5, (1, 1)), (FIRE_LENGTH, (1, 1)))},
            },
            "events": [{"time": BACK_FIRE_EVENT, "name": "Fire"}],
        },
    }
    return {"class": "SkeletonData", "bones": bones, "slots": slots, "skins": skins, "animations": animations}


def write(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("HeadShooter", head_shooter())
    write("HeadShooterBack", head_shooter_back())

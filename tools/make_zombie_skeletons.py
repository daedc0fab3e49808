#!/usr/bin/env python3
"""Writes the zombies' placeholder shape skeletons under game/Assets/Skeleton/Zombie:

- ZombieNormal.json: the plain walker. Bones for body, head, both arms, legs, the flag, the cone,
  the bucket and the held door, and the "ground" bone that root motion follows. Every named skin
  the walker's skin refresh combines ("Mode/...", "Dress/Tongue", three stages of "Cone",
  "GreenCone", "Bucket" and "Screendoor") and the animations "Idle1", "Idle2", "Walk1", "Walk2",
  "Eat" and "Die".
- ZombieAsh.json: the burnt remains, "Blink" then "Ash".

The walk speed is the ground bone's slide: its x rises linearly over each loop (14 px/s at time
scale 1), so a zombie crosses the lawn in about a minute. Run from anywhere:
    python3 tools/make_zombie_skeletons.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Skeleton", "Zombie")

SKIN = "#8fa67e"
SKIN_DARK = "#6f8660"
COAT = "#6b5a44"
TROUSERS = "#4a4a66"
SHIRT = "#d8d0b8"
# Walk speed in px per second at time scale 1.
WALK_SPEED = 14.0


def rect(w, h, x=0.0, y=0.0, color="#ffffff", rotation=0.0):
    a = {"kind": "rect", "size": [w, h], "position": [x, y], "color": color}
    if rotation:
        a["rotation"] = rotation
    return a


def circle(r, x=0.0, y=0.0, color="#ffffff"):
    return {"kind": "circle", "radius": r, "position": [x, y], "color": color}


def rot(*keys):
    """Rotation keys as (time, degrees) pairs."""
    return [{"time": t, "angle": a} for t, a in keys]


def move(*keys):
    """Translation keys as (time, x, y)."""
    return [{"time": t, "value": [x, y]} for t, x, y in keys]


def zombie_normal():
    bones = [
        {"name": "root"},
        # Root motion: slides back under the left-facing body while walking.
        {"name": "ground", "parent": "root"},
        {"name": "hip", "parent": "root", "position": [0, -52]},
        {"name": "legBack", "parent": "hip", "position": [5, 0]},
        {"name": "legFront", "parent": "hip", "position": [-5, 0]},
        {"name": "torso", "parent": "hip"},
        {"name": "armBack", "parent": "torso", "position": [8, -48]},
        {"name": "flag", "parent": "armBack", "position": [-4, 30]},
        {"name": "head", "parent": "torso", "position": [-4, -62]},
        {"name": "cone", "parent": "head", "position": [0, -18]},
        {"name": "bucket", "parent": "head", "position": [0, -12]},
        {"name": "arm", "parent": "torso", "position": [-8, -46]},
        {"name": "screendoor", "parent": "torso", "position": [-34, -28]},
        # The held door rides on this one, so it can shake about its place.
        {"name": "screendoorShake", "parent": "screendoor"},
    ]
    slots = [
        {"name": "flagPole", "bone": "flag", "attachment": "flagPole"},
        {"name": "flag", "bone": "flag", "attachment": "flag"},
        {"name": "armBack", "bone": "armBack", "attachment": "armBack"},
        {"name": "legBack", "bone": "legBack", "attachment": "leg"},
        {"name": "torso", "bone": "torso", "attachment": "torso"},
        {"name": "legFront", "bone": "legFront", "attachment": "leg"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "tongue", "bone": "head", "attachment": "tongue"},
        {"name": "cone", "bone": "cone", "attachment": "cone"},
        {"name": "bucket", "bone": "bucket", "attachment": "bucket"},
        {"name": "arm", "bone": "arm", "attachment": "arm"},
        {"name": "screendoor", "bone": "screendoorShake", "attachment": "screendoor"},
    ]

    legs = {
        "legBack": {"leg": rect(12, 52, 0, 26, TROUSERS)},
        "legFront": {"leg": rect(12, 52, 0, 26, "#56567a")},
    }
    torso = {"torso": {"torso": rect(34, 62, 0, -30, COAT)}}
    hanging_back_arm = {"armBack": {"armBack": rect(10, 40, 0, 18, SKIN_DARK, rotation=-20)}}

    def union(*parts):
        out = {}
        for p in parts:
            for slot, atts in p.items():
                out.setdefault(slot, {}).update(atts)
        return out

    skins = {
        "Mode/NormalMode": union(legs, torso, hanging_back_arm),
        "Mode/FlagMode": union(
            legs,
            torso,
            {"armBack": {"armBack": rect(10, 38, -6, 16, SKIN_DARK, rotation=40)}},
            {"flagPole": {"flagPole": rect(5, 130, 0, -50, "#7a5a30")}},
            {"flag": {"flag": rect(36, 26, -20, -100, "#b02020")}},
        ),
        "Mode/ScreendoorMode": union(
            legs, torso, {"armBack": {"armBack": rect(34, 9, -16, 10, SKIN_DARK, rotation=-10)}}
        ),
        "Mode/HeadMode": {"head": {"head": circle(21, 0, 0, SKIN)}},
        "Mode/NormalArmWholeMode": {"arm": {"arm": rect(10, 46, -6, 20, SKIN, rotation=25)}},
        "Mode/NormalArmBreakMode": {"arm": {"arm": rect(10, 14, -2, 5, SHIRT, rotation=25)}},
        "Mode/FlagArmWholeMode": {"arm": {"arm": rect(10, 46, -6, 20, SKIN, rotation=15)}},
        "Mode/FlagArmBreakMode": {"arm": {"arm": rect(10, 14, -2, 5, SHIRT, rotation=15)}},
        "Mode/ScreendoorArmWholeMode": {"arm": {"arm": rect(30, 10, -14, 14, SKIN, rotation=-15)}},
        "Mode/ScreendoorArmBreakMode": {"arm": {"arm": rect(12, 10, -4, 4, SHIRT, rotation=-15)}},
        "Dress/Tongue": {"tongue": {"tongue": rect(9, 5, -17, 9, "#c04040")}},
    }
    cone_colors = ["#f08020", "#c86818", "#98500f"]
    green_colors = ["#40b040", "#309030", "#206820"]
    for stage in range(3):
        # Each stage is smaller and darker: chipped, then crushed.
        h = 34 - stage * 7
        skins[f"Cone/Cone{stage + 1}"] = {"cone": {"cone": rect(22 - stage * 2, h, 2, -h / 2 + 8, cone_colors[stage])}}
        skins[f"GreenCone/GreenCone{stage + 1}"] = {
            "cone": {"cone": rect(22 - stage * 2, h, 2, -h / 2 + 8, green_colors[stage])}
        }
        skins[f"Bucket/Bucket{stage + 1}"] = {
            "bucket": {"bucket": rect(34 - stage * 2, 26 - stage * 4, 2, -4 + stage * 2, ["#a0a4a8", "#80848a", "#606468"][stage])}
        }
        skins[f"Screendoor/Screendoor{stage + 1}"] = {
            "screendoor": {"screendoor": rect(40, 78 - stage * 4, 0, 0, ["#9aa8b8c0", "#7a8898c0", "#5a6878c0"][stage])}
        }
    skins["default"] = union(skins["Mode/NormalMode"], skins["Mode/HeadMode"], skins["Mode/NormalArmWholeMode"])

    def walk(duration, stride, sway):
        half = duration / 2.0
        quarter = duration / 4.0
        return {
            "duration": duration,
            "bones": {
                "ground": {"translate": move((0, 0, 0), (duration, WALK_SPEED * duration, 0))},
                "legFront": {"rotate": rot((0, -stride), (half, stride), (duration, -stride))},
                "legBack": {"rotate": rot((0, stride), (half, -stride), (duration, stride))},
                "hip": {"translate": move((0, 0, 0), (quarter, 0, -2), (half, 0, 0), (3 * quarter, 0, -2), (duration, 0, 0))},
                "torso": {"rotate": rot((0, -sway), (half, sway), (duration, -sway))},
                "arm": {"rotate": rot((0, 8), (half, -8), (duration, 8))},
                "armBack": {"rotate": rot((0, -6), (half, 6), (duration, -6))},
                "head": {"rotate": rot((0, 3), (half, -4), (duration, 3))},
            },
        }

    def idle(duration, head, arm):
        half = duration / 2.0
        return {
            "duration": duration,
            "bones": {
                "head": {"rotate": rot((0, -head), (half, head), (duration, -head))},
                "arm": {"rotate": rot((0, arm), (half, -arm), (duration, arm))},
                "torso": {"rotate": rot((0, -1.5), (half, 1.5), (duration, -1.5))},
            },
        }

    animations = {
        "Idle1": idle(2.0, 4, 6),
        "Idle2": idle(2.6, 6, 3),
        "Walk1": walk(2.0, 18, 3),
        "Walk2": walk(2.5, 14, 5),
        # Played three times as fast: one bite every half second.
        "Eat": {
            "duration": 1.5,
            "bones": {
                "head": {"rotate": rot((0, 0), (0.6, -14), (1.1, 6), (1.5, 0))},
                "arm": {"rotate": rot((0, 0), (0.75, -35), (1.5, 0))},
                "torso": {"rotate": rot((0, 0), (0.75, -4), (1.5, 0))},
            },
        },
        # Played twice as fast: the body falls back and hits the ground about a second in.
        "Die": {
            "duration": 3.0,
            "bones": {
                "torso": {"rotate": rot((0, 0), (0.6, -8), (2.0, 84), (2.2, 80), (3.0, 80))},
                "hip": {"translate": move((0, 0, 0), (2.0, 8, 42), (3.0, 8, 42))},
                "head": {"rotate": rot((0, 0), (1.0, 10), (2.0, 20), (3.0, 20))},
                "arm": {"rotate": rot((0, 0), (2.0, -60), (3.0, -60))},
                # Feet fly forward as the body goes down on its back.
                "legFront": {"rotate": rot((0, 0), (2.0, 78), (3.0, 78))},
                "legBack": {"rotate": rot((0, 0), (2.0, 66), (3.0, 66))},
            },
        },
    }
    return {"class": "SkeletonData", "bones": bones, "slots": slots, "skins": skins, "animations": animations}


def zombie_ash():
    """A charred silhouette: it flickers, then crumbles into a heap."""
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "position": [0, -50]},
        {"name": "head", "parent": "body", "position": [-4, -56]},
        {"name": "heap", "parent": "root"},
    ]
    slots = [
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "heap", "bone": "heap", "attachment": "heap"},
    ]
    skins = {
        "default": {
            "body": {"body": rect(36, 104, 0, 0, "#202020")},
            "head": {"head": circle(20, 0, 0, "#1a1a1a")},
            "heap": {"heap": rect(46, 10, 0, -5, "#303030")},
        }
    }
    animations = {
        "Blink": {
            "duration": 0.6,
            "slots": {
                "body": {"color": [{"time": t, "color": c} for t, c in ((0, "#ffffff"), (0.15, "#ff9040"), (0.3, "#ffffff"), (0.45, "#ff9040"), (0.6, "#ffffff"))]},
                "head": {"color": [{"time": t, "color": c} for t, c in ((0, "#ffffff"), (0.15, "#ff9040"), (0.3, "#ffffff"), (0.45, "#ff9040"), (0.6, "#ffffff"))]},
                "heap": {"attachment": [{"time": 0, "name": None}]},
            },
        },
        "Ash": {
            "duration": 1.0,
            "bones": {
                "body": {"scale": [{"time": 0, "value": [1, 1]}, {"time": 1.0, "value": [1.2, 0.05]}],
                         "translate": move((0, 0, 0), (1.0, 0, 48))},
                "head": {"translate": move((0, 0, 0), (1.0, 6, 50))},
            },
            "slots": {
                "body": {"color": [{"time": 0, "color": "#ffffff"}, {"time": 1.0, "color": "#ffffff00"}]},
                "head": {"color": [{"time": 0, "color": "#ffffff"}, {"time": 0.6, "color": "#ffffff00"}]},
                "heap": {"attachment": [{"time": 0, "name": "heap"}]},
            },
        },
    }
    return {"class": "SkeletonData", "bones": bones, "slots": slots, "skins": skins, "animations": animations}


def write(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("ZombieNormal", zombie_normal())
    write("ZombieAsh", zombie_ash())

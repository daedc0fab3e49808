#!/usr/bin/env python3
"""Writes the shooters' placeholder fire sounds (16-bit mono WAV) into game/Assets/Audio/Effect/Fire:
three short pops, played as the randomised set Fire.json.

Usage: tools/make_fire_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Audio", "Effect", "Fire")


def write(name, samples):
    os.makedirs(ROOT, exist_ok=True)
    with wave.open(os.path.join(ROOT, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def pop(seconds, pitch, seed):
    """A rising blip over a puff of noise, gone in a few hundredths of a second."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        phase += 2.0 * math.pi * pitch * (1.0 + 0.8 * t) / RATE
        env = math.exp(-t * 6.0) * min(1.0, i / 40.0)
        out.append(0.55 * env * (0.7 * math.sin(phase) + 0.3 * rng.uniform(-1.0, 1.0)))
    return out


names = []
for i, (seconds, pitch) in enumerate(((0.07, 300.0), (0.08, 340.0), (0.06, 270.0)), start=1):
    name = "Fire%d.wav" % i
    write(name, pop(seconds, pitch, i))
    names.append("Assets/Audio/Effect/Fire/" + name)
with open(os.path.join(ROOT, "Fire.json"), "w") as f:
    json.dump({"class": "AudioStreamRandomizer", "streams": names}, f, indent=2)
    f.write("\n")

#!/usr/bin/env python3
"""Writes the projectiles' short placeholder splash sounds (16-bit mono WAV) into game/Assets.

Usage: tools/make_splash_sounds.py (pea, snow pea, spike and ice splats)
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Assets", "Audio", "Projectile")


def write(name, samples):
    os.makedirs(ROOT, exist_ok=True)
    with wave.open(os.path.join(ROOT, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def splat(seconds, pitch_from, pitch_to, noise, seed):
    """A falling tone mixed with a burst of noise, both decaying fast."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        phase += 2.0 * math.pi * (pitch_from + (pitch_to - pitch_from) * t) / RATE
        env = (1.0 - t) ** 3
        out.append(0.6 * env * ((1.0 - noise) * math.sin(phase) + noise * rng.uniform(-1.0, 1.0)))
    return out


write("PeaSplash.wav", splat(0.12, 420.0, 160.0, 0.45, 1))
write("SnowPeaSplash.wav", splat(0.16, 900.0, 500.0, 0.3, 2))
write("SpikeSplash.wav", splat(0.08, 1400.0, 700.0, 0.6, 3))
write("IceSplash.wav", splat(0.14, 1300.0, 700.0, 0.5, 4))

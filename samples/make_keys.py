#!/usr/bin/python3
"""Synthesises keys.flac: two bars of electric piano, bass and shaker at 120 BPM, which loop without a seam."""

import array
import math
import random
import subprocess
from pathlib import Path

RATE = 48000
BEAT = RATE // 2
FRAMES = 8 * BEAT
TAU = 2 * math.pi

mix = array.array("f", bytes(8 * FRAMES))
noise = random.Random(1)


def play(voice, beat, beats, gain, pan):
    """Adds `voice`, a function of seconds; whatever rings past the end comes round to the start."""
    left, right = gain * math.cos((pan + 1) * TAU / 8), gain * math.sin((pan + 1) * TAU / 8)
    length = int(beats * BEAT)
    for i in range(length):
        value = voice(i / RATE) * min(1, i / 96, (length - i) / (length / 8))
        frame = (int(beat * BEAT) + i) % FRAMES
        mix[2 * frame] += left * value
        mix[2 * frame + 1] += right * value


def tine(note, brightness):
    omega = TAU * 440 * 2 ** ((note - 69) / 12)

    def voice(t):
        modulation = brightness * math.exp(-1.5 * t) * math.sin(omega * t)
        strike = 0.12 * brightness * math.exp(-18 * t) * math.sin(14 * omega * t)
        return math.exp(-0.5 * t) * math.sin(omega * t + modulation + strike)

    return voice


def shaker(t):
    return math.exp(-45 * t) * sum(math.sin(TAU * hertz * t + noise.uniform(0, 2)) for hertz in (7300, 10900))


for bar, (root, chord) in enumerate([(38, (53, 57, 60, 64, 69)), (43, (53, 59, 62, 64, 71))]):
    for index, note in enumerate(chord):
        play(tine(note, 1.6), 4 * bar + 0.02 * index, 4.2, 0.085, 0.35 * index * (-1) ** index / 2)
    for beat, beats, note in ((0, 2.4, root), (2.5, 0.9, root + 7), (3.5, 0.5, root + 12)):
        play(tine(note, 0.9), 4 * bar + beat, beats, 0.2, 0)
for eighth in range(16):
    play(shaker, eighth / 2, 0.3, 0.035 if eighth % 2 else 0.018, 0.5)

out = Path(__file__).with_name("keys.flac")
subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "2", "-", "-b", "16", out], input=mix.tobytes(), check=True)

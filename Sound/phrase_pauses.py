#!/usr/bin/env python3
"""Phrase breaks of a spoken sentence made as long as a presenter's.

The voice marks a comma, semicolon or colon with a dip of a few hundredths
of a second. This puts a pause of the given length into each such break: the
sentence is parted at the quietest point between the phrase's last word and
the next one's first, both new edges are faded
with a half-sine as a sentence's are, and the silence goes between. The
speech itself is neither cut nor stretched.

Usage: phrase_pauses.py IN.wav OUT.wav PAUSE FADE_IN FADE_OUT < WORDS
WORDS as word_times.py prints them for IN.wav; all times in seconds.
"""

import math
import sys
import wave
from array import array

# The break is searched from a little before the aligner's end of the
# phrase's last word to well into the next word, as the aligner often gives
# the voice's own pause to the word after it.
BEFORE, AFTER = 0.05, 0.15
WINDOW = 0.02                     # the quietest stretch of this length is the break


def readWave(path):
    with wave.open(path) as w:
        params = w.getparams()
        samples = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return params, samples


def writeWave(path, params, samples):
    if sys.byteorder == "big":
        samples = array("h", samples)
        samples.byteswap()
    with wave.open(path, "wb") as w:
        w.setparams(params)
        w.writeframes(samples.tobytes())


def quietest(samples, first, last, window):
    """Sample index at the centre of the quietest window between first and last."""
    first, last = max(first, 0), min(last, len(samples) - window)
    best, bestEnergy = first, None
    energy = sum(s * s for s in samples[first:first + window])
    for at in range(first, last):
        if bestEnergy is None or energy < bestEnergy:
            best, bestEnergy = at, energy
        energy += samples[at + window] ** 2 - samples[at] ** 2
    return best + window // 2


def halfSine(samples, first, count, rising):
    """Fades samples[first:first+count] in (rising) or out with a half-sine,
    the curve of sox's "fade h" that fades a sentence's edges: it leaves and
    reaches silence flat, so a phrase that still sounds at the break ends
    without a click."""
    for k in range(max(count, 1)):
        at = first + k
        if 0 <= at < len(samples):
            gain = (1 - math.cos(math.pi * (k / count if rising else 1 - (k + 1) / count))) / 2
            samples[at] = int(round(samples[at] * gain))


def breaks(words):
    """Indices of the words that end a phrase inside the sentence."""
    return [k for k, (_, _, word) in enumerate(words[:-1]) if word[-1] in ",;:"]


def main():
    source, target = sys.argv[1], sys.argv[2]
    pause, fadeIn, fadeOut = (float(v) for v in sys.argv[3:6])
    words = []
    for line in sys.stdin:
        _, start, end, word = line.rstrip("\n").split("\t")
        words.append((float(start), float(end), word))
    params, samples = readWave(source)
    rate = params.framerate
    cuts = []
    for k in breaks(words) if pause > 0 else []:
        last = min(words[k + 1][0] + AFTER, words[k + 1][1])
        cut = quietest(samples, int((words[k][1] - BEFORE) * rate), int(last * rate),
                       int(WINDOW * rate))
        if not cuts or cut > cuts[-1]:
            cuts.append(cut)
    out, taken = array("h"), 0
    for cut in cuts + [len(samples)]:
        piece = samples[taken:cut]
        if taken:
            halfSine(piece, 0, int(fadeIn * rate), True)
        if cut < len(samples):
            halfSine(piece, len(piece) - int(fadeOut * rate), int(fadeOut * rate), False)
            piece.extend(array("h", [0]) * int(round(pause * rate)))
        out.extend(piece)
        taken = cut
    writeWave(target, params, out)


if __name__ == "__main__":
    main()

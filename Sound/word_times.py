#!/usr/bin/env python3
"""Where each word of a spoken sentence is heard, by forced alignment.

The voice reports no word times, so the recogniser pocketsphinx is told the
one sentence it may hear (a grammar of exactly its words, one token per
written word with the phones the voice says for it) and reports where each
token starts and ends. The aligner is least sure where a word starts after a
pause, so the first word of the sentence and of each phrase (after a comma,
semicolon or colon) starts where the sound does, if a pause ends within SNAP
seconds of the aligner's start. The captions are timed from these.

Usage: word_times.py SENTENCE OFFSET WAV16K DICTIONARY MODEL < TEXT
prints one line per written word, "SENTENCE<tab>START<tab>END<tab>WORD",
seconds from the WAV's start plus OFFSET; the last word ends with the WAV.
"""

import os
import re
import subprocess
import sys
import tempfile
import wave

from spoken_text import phones
from voice_measures import preciseBounds, readWave, soundRuns

# The default beams first; wider ones when a sentence does not align.
BEAMS = [[], ["-beam", "1e-80", "-pbeam", "1e-80", "-wbeam", "1e-60"]]
SNAP = 0.3


def readDictionary(path):
    words = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            head, _, rest = line.strip().partition(" ")
            words.setdefault(head, rest.strip())
    return words


def align(wav, words, dictionary, model):
    """(start, end) in seconds of each word, or None when it did not align."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "words.dict"), "w", encoding="utf-8") as out:
            for k, word in enumerate(words):
                sound = phones(word, dictionary)
                if sound is None:
                    sys.exit("word_times: no pronunciation for %r" % word)
                out.write("w%d %s\n" % (k, sound))
        with open(os.path.join(work, "sentence.jsgf"), "w", encoding="utf-8") as out:
            out.write("#JSGF V1.0;\ngrammar sentence;\npublic <s> = %s;\n"
                      % " ".join("w%d" % k for k in range(len(words))))
        for beams in BEAMS:
            heard = subprocess.run(
                ["pocketsphinx_continuous", "-infile", wav, "-hmm", os.path.join(model, "en-us"),
                 "-jsgf", os.path.join(work, "sentence.jsgf"),
                 "-dict", os.path.join(work, "words.dict"), "-time", "yes",
                 "-remove_silence", "no", "-logfn", os.devnull] + beams,
                capture_output=True, text=True, check=True).stdout
            times = {}
            # After the line of what was heard: "TOKEN START END PROBABILITY", the
            # end being the start of the token's last 10-ms frame.
            for found in re.finditer(r"^w(\d+) ([0-9.]+) ([0-9.]+) ", heard, re.M):
                times[int(found[1])] = (float(found[2]), float(found[3]) + 0.01)
            if len(times) == len(words):
                return [times[k] for k in range(len(words))]
    return None


def onsets(wavPath):
    """Seconds at which sound starts after a pause (voice_measures.soundRuns)."""
    rate, samples = readWave(wavPath)
    return [preciseBounds(samples, start, end, rate)[0] / rate
            for start, end in soundRuns(samples, rate)]


def heardFrom(aligned, starts):
    """The onset nearest to an aligned word start, if within SNAP of it."""
    near = [t for t in starts if abs(t - aligned) <= SNAP]
    return min(near, key=lambda t: abs(t - aligned)) if near else aligned


def main():
    sentence, offset, wav, dictPath, model = sys.argv[1:6]
    offset = float(offset)
    words = sys.stdin.read().split()
    with wave.open(wav) as w:
        length = w.getnframes() / w.getframerate()
    times = align(wav, words, readDictionary(dictPath), model)
    if times is None:
        sys.exit("word_times: the sentence did not align: %s" % " ".join(words))
    starts = onsets(wav)
    for k in range(len(words)):
        if k == 0 or words[k - 1][-1] in ",;:":
            start = heardFrom(times[k][0], starts)
            times[k] = (start, max(start, times[k][1]))
            if k:
                times[k - 1] = (times[k - 1][0], min(times[k - 1][1], start))
    for k, (word, (start, end)) in enumerate(zip(words, times)):
        if k == len(words) - 1:
            end = length
        print("%s\t%.6f\t%.6f\t%s" % (sentence, offset + start, offset + min(end, length), word))


if __name__ == "__main__":
    main()

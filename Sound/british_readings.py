#!/usr/bin/env python3
"""Forced choice between the British and the American reading of the words
the narrations respell, as a listener would make it.

For each caption cue that holds such a word, the recogniser is given the
cue's audio and a grammar of exactly the cue's words, in which that word may
be either reading (its phones as the respelling says it, or as the
recogniser's dictionary has it); it picks the one it hears.

Usage: british_readings.py CAPTIONS WAV16K DICTIONARY MODEL
prints "CHOSEN<tab>ASKED<tab>WORDS HEARD AMERICAN" ("-" for none).
"""

import os
import subprocess
import sys
import tempfile
import wave

from spoken_text import RESPELLINGS, phones, split
from caption_split import readCues
from word_times import readDictionary

AMERICAN = {
    "schedule": "S K EH JH UH L",
    "schedules": "S K EH JH UH L Z",
    "scheduled": "S K EH JH UH L D",
    "mobile": "M OW B AH L",
    "addresses": "AE D R EH S IH Z",
}
MARGIN = 0.15   # seconds of audio kept around a cue


def cut(wavPath, start, end, out):
    with wave.open(wavPath) as w:
        rate = w.getframerate()
        w.setpos(max(0, int((start - MARGIN) * rate)))
        frames = w.readframes(int((end - start + 2 * MARGIN) * rate))
        params = w.getparams()
    with wave.open(out, "wb") as o:
        o.setparams(params)
        o.writeframes(frames)


def choose(wav, words, target, dictionary, model, work):
    """Whether the recogniser hears the British reading of words[target]."""
    with open(os.path.join(work, "choice.dict"), "w", encoding="utf-8") as out:
        for k, word in enumerate(words):
            if k != target:
                out.write("w%d %s\n" % (k, phones(word, dictionary)))
        word = split(words[target])[1].lower()
        out.write("british %s\namerican %s\n" % (RESPELLINGS[word][1], AMERICAN[word]))
    tokens = ["(british | american)" if k == target else "w%d" % k for k in range(len(words))]
    with open(os.path.join(work, "choice.jsgf"), "w", encoding="utf-8") as out:
        out.write("#JSGF V1.0;\ngrammar choice;\npublic <s> = %s;\n" % " ".join(tokens))
    heard = subprocess.run(
        ["pocketsphinx_continuous", "-infile", wav, "-hmm", os.path.join(model, "en-us"),
         "-jsgf", os.path.join(work, "choice.jsgf"), "-dict", os.path.join(work, "choice.dict"),
         "-remove_silence", "no", "-logfn", os.devnull],
        capture_output=True, text=True, check=True).stdout.split()
    return "british" in heard


def main():
    vttPath, wavPath, dictPath, model = sys.argv[1:5]
    dictionary = readDictionary(dictPath)
    asked, chosen, american = 0, 0, []
    with tempfile.TemporaryDirectory() as work:
        for start, end, lines in readCues(vttPath):
            words = " ".join(lines).split()
            for k, word in enumerate(words):
                if split(word)[1].lower() not in AMERICAN:
                    continue
                cut(wavPath, start, end, os.path.join(work, "cue.wav"))
                asked += 1
                if choose(os.path.join(work, "cue.wav"), words, k, dictionary, model, work):
                    chosen += 1
                else:
                    american.append(split(word)[1])
    print("%d\t%d\t%s" % (chosen, asked, " ".join(american) or "-"))


if __name__ == "__main__":
    main()

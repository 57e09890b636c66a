#!/usr/bin/env python3
"""Checks that every caption starts with the speech it shows.

Each sentence of the captions is cut from the decoded narration, with the
silence around it up to halfway to the next sentence, and aligned afresh with
its words (word_times.align). Where a pause ends within SNAP seconds of the
start the aligner gives a cue's first word, the word is heard from the end of
that pause, as the aligner is least sure of a word's start after a pause. A
cue must start within TOLERANCE seconds of where its first word is heard.

Usage: caption_timing.py TOLERANCE CAPTIONS WAV16K DICTIONARY MODEL
prints one line per cue further off than TOLERANCE, then
"CUES<tab>WORST OFFSET"; exits with 1 if any cue is off.
"""

import os
import sys
import tempfile
import wave

from caption_split import readCues
from word_times import align, heardFrom, onsets, readDictionary


def sentences(cues):
    """The cues grouped by sentence: a sentence ends with ".", "!" or "?"."""
    groups, run = [], []
    for cue in cues:
        run.append(cue)
        if cue[2][-1].rstrip()[-1:] in ".!?":
            groups.append(run)
            run = []
    return groups + ([run] if run else [])


def cut(wavPath, start, end, out):
    with wave.open(wavPath) as w:
        rate = w.getframerate()
        first = max(0, int(start * rate))
        w.setpos(min(first, w.getnframes()))
        frames = w.readframes(max(0, int(end * rate) - first))
        params = w.getparams()
    with wave.open(out, "wb") as o:
        o.setparams(params)
        o.writeframes(frames)
    return first / rate


def main():
    tolerance = float(sys.argv[1])
    vttPath, wavPath, dictPath, model = sys.argv[2:6]
    dictionary = readDictionary(dictPath)
    groups = sentences(readCues(vttPath))
    starts = onsets(wavPath)
    worst, count, failed = 0.0, 0, False
    with tempfile.TemporaryDirectory() as work:
        clip = os.path.join(work, "sentence.wav")
        for k, group in enumerate(groups):
            before = groups[k - 1][-1][1] if k else 0.0
            after = groups[k + 1][0][0] if k + 1 < len(groups) else group[-1][1] + 1.0
            start = cut(wavPath, (before + group[0][0]) / 2, (group[-1][1] + after) / 2, clip)
            words, firsts = [], []
            for _, _, lines in group:
                firsts.append(len(words))
                words.extend(" ".join(lines).split())
            times = align(clip, words, dictionary, model)
            for (cueStart, _, lines), first in zip(group, firsts):
                count += 1
                if times is None:
                    print("no alignment: %s" % " ".join(lines))
                    failed = True
                    continue
                off = cueStart - heardFrom(start + times[first][0], starts)
                worst = max(worst, abs(off))
                if abs(off) > tolerance:
                    print("%+.3f s at %.3f: %s" % (off, cueStart, " / ".join(lines)))
                    failed = True
    print("%d\t%.3f" % (count, worst))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

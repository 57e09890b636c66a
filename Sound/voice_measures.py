#!/usr/bin/env python3
"""Measures of one narration for check_voice.sh, printed as one table row.

Reads the narration's text, what the recogniser heard, and the decoded MP3
(16-bit mono WAV), and prints: word error rate without the brand name, how
often "call", "calls" and "called" were heard right, the pauses inside the
speech, the syllable rate, the pitch movement at the end of the first
sentence, how much lower the last sentence of a paragraph is than the one
before it, the places where sound starts or stops with a click, and for every
sentence (as its captions place it) its pitch range and how its end moves in
Praat's pitch track (pitch_track.praat).

Usage: voice_measures.py TEXT HYPOTHESIS WAV DICTIONARY CAPTIONS PITCH
"""

import math
import re
import statistics
import sys
import wave
from array import array

from caption_split import readCues

BRAND = "voxtally"
CALL_WORDS = {"call", "calls", "called"}
# British spellings the recogniser's vocabulary holds only in the American form.
SPELLINGS = {"dialled": "dialed", "itemised": "itemized", "harbour": "harbor", "e-mail": "email"}
DIGITS = "oh one two three four five six seven eight nine".split()
TEENS = "ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
# Word sequences the recogniser writes another way than the texts do; both
# sides are brought to the first form.
SAME_WORDS = [(["spreadsheet"], ["spread", "sheet"]), (["user", "name"], ["username"]),
              (["p", "d", "f"], ["pdf"]), (["email"], ["e", "mail"])]
VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}

PAUSE_DB = -45.0     # a pause is quieter than this
PAUSE_MIN = 0.1      # and at least this long (seconds)
EDGE_DB = -40.0      # a sentence end louder than this in its last 3 ms was cut hard
EDGE_SECONDS = 0.003
ONSET_DB = -30.0     # a start louder than this in its first millisecond was cut hard
SENTENCE_PAUSE = 0.35   # a pause at least this long ends a sentence (seconds)
PARAGRAPH_PAUSE = 0.8   # and one at least this long a paragraph


def twoDigits(n):
    if n < 10:
        return ["oh", DIGITS[n]] if n else ["hundred"]
    if n < 20:
        return [TEENS[n - 10]]
    return [TENS[n // 10]] + ([DIGITS[n % 10]] if n % 10 else [])


def spokenNumber(token):
    """An extension number as the narration says it: 202 is "two oh two"."""
    n = int(token)
    if 100 <= n <= 999:
        return [DIGITS[n // 100]] + twoDigits(n % 100)
    return [token]


def normalise(words):
    out = []
    for word in words:
        word = word.lower().strip(".,;:!?\"()")
        word = SPELLINGS.get(word, word)
        for part in word.split("-") if word != "email" else [word]:
            part = part.strip("'")
            if not part:
                continue
            out.extend(spokenNumber(part) if part.isdigit() else [part])
    return out


def canonical(words):
    out, k = [], 0
    while k < len(words):
        for first, other in SAME_WORDS:
            if words[k:k + len(other)] == other:
                out.extend(first)
                k += len(other)
                break
        else:
            out.append(words[k])
            k += 1
    return out


def referenceWords(textPath):
    lines = [l for l in open(textPath, encoding="utf-8") if not l.startswith("#")]
    text = re.sub(r"(^|\s)@[0-9.]+", " ", " ".join(lines))
    return canonical(normalise(text.split()))


def align(ref, hyp):
    """Levenshtein alignment as a list of (op, refIndex, hypIndex)."""
    rows, cols = len(ref) + 1, len(hyp) + 1
    cost = [[0] * cols for _ in range(rows)]
    for i in range(rows):
        cost[i][0] = i
    for j in range(cols):
        cost[0][j] = j
    for i in range(1, rows):
        for j in range(1, cols):
            same = ref[i - 1] == hyp[j - 1]
            cost[i][j] = min(cost[i - 1][j - 1] + (0 if same else 1), cost[i - 1][j] + 1, cost[i][j - 1] + 1)
    ops, i, j = [], len(ref), len(hyp)
    while i or j:
        if i and j and cost[i][j] == cost[i - 1][j - 1] + (0 if ref[i - 1] == hyp[j - 1] else 1):
            ops.append(("ok" if ref[i - 1] == hyp[j - 1] else "sub", i - 1, j - 1))
            i, j = i - 1, j - 1
        elif i and cost[i][j] == cost[i - 1][j] + 1:
            ops.append(("del", i - 1, None))
            i -= 1
        else:
            ops.append(("ins", None, j - 1))
            j -= 1
    return ops[::-1]


def wordErrors(ref, hyp):
    """(errors, words, call words heard right, call words) without the brand:
    the brand's own substitution or deletion and the words inserted next to it
    (the recogniser hears it as two or three words) are not counted."""
    ops = align(ref, hyp)
    errors = 0
    for k, (op, r, _) in enumerate(ops):
        if r is not None and ref[r] == BRAND:
            continue
        if op == "ins":
            near = [ops[m][1] for m in (k - 1, k + 1) if 0 <= m < len(ops) and ops[m][1] is not None]
            run = k
            while run > 0 and ops[run][0] == "ins":
                run -= 1
            if any(ref[r2] == BRAND for r2 in near) or (ops[run][1] is not None and ref[ops[run][1]] == BRAND):
                continue
        if op != "ok":
            errors += 1
    calls = [(op, r) for op, r, _ in ops if r is not None and ref[r] in CALL_WORDS]
    return errors, sum(w != BRAND for w in ref), sum(op == "ok" for op, _ in calls), len(calls)


def syllables(words, dictPath):
    counts = {}
    for line in open(dictPath, encoding="utf-8"):
        head, *phones = line.split()
        if "(" not in head:
            counts[head] = sum(p in VOWELS for p in phones)
    return sum(counts.get(w, 3 if w == BRAND else max(1, len(re.findall(r"[aeiouy]+", w)))) for w in words)


def readWave(path):
    with wave.open(path) as w:
        rate = w.getframerate()
        samples = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return rate, samples


def db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


def soundRuns(samples, rate):
    """Sound as (start, end) sample ranges split by pauses: 10-ms blocks quieter
    than PAUSE_DB for at least PAUSE_MIN seconds."""
    block = rate // 100
    loud = []
    for at in range(0, len(samples) - block + 1, block):
        peak = max(max(samples[at:at + block]), -min(samples[at:at + block]))
        loud.append(db(peak / 32768) > PAUSE_DB)
    runs, start, quiet = [], None, 0
    for k, on in enumerate(loud):
        if on:
            if start is None:
                start = k
            elif quiet * block >= PAUSE_MIN * rate:
                runs.append((start * block, (k - quiet) * block))
                start = k
            quiet = 0
        elif start is not None:
            quiet += 1
    if start is not None:
        runs.append((start * block, (len(loud) - quiet) * block))
    return runs


def preciseBounds(samples, start, end, rate):
    """First and last sample of a sound run louder than PAUSE_DB (the block grid is coarse)."""
    limit = 32768 * 10 ** (PAUSE_DB / 20)
    first = max(start - rate // 100, 0)
    while first < end and abs(samples[first]) < limit:
        first += 1
    last = min(end + rate // 100, len(samples)) - 1
    while last > start and abs(samples[last]) < limit:
        last -= 1
    return first, last + 1


def hardEdges(samples, runs, rate):
    """Times where sound stops against a pause more than EDGE_DB loud in its
    last 3 ms, or starts more than ONSET_DB loud in its first millisecond:
    cut, not faded, and heard as a click."""
    n = int(EDGE_SECONDS * rate)
    found = []
    for start, end in runs:
        first, last = preciseBounds(samples, start, end, rate)
        for at, stretch, limit in ((first, samples[first:first + n // 3], ONSET_DB),
                                   (last, samples[max(first, last - n):last], EDGE_DB)):
            rms = math.sqrt(sum(s * s for s in stretch) / max(1, len(stretch))) / 32768
            if db(rms) > limit:
                found.append(at / rate)
    return found


def pitch(samples, rate, start, end):
    """(seconds, Hz) of the voiced 10-ms frames of a stretch, by autocorrelation
    at 8 kHz between 80 and 400 Hz."""
    step = rate // 8000
    x = samples[start:end:step]
    frame, hop, lo, hi = 240, 80, 8000 // 400, 8000 // 80
    track = []
    for at in range(0, len(x) - frame - hi, hop):
        seg = x[at:at + frame + hi]
        energy = sum(v * v for v in seg[:frame])
        if energy < frame * 300 ** 2:
            continue
        best, lag = 0.0, 0
        for t in range(lo, hi):
            c = sum(seg[i] * seg[i + t] for i in range(0, frame, 2))
            norm = math.sqrt(energy * sum(v * v for v in seg[t:t + frame]))
            if norm and c / norm * 2 > best:
                best, lag = c / norm * 2, t
        if best > 0.6:
            track.append(((start + at * step) / rate, 8000 / lag))
    return track


def endMovement(samples, rate, run):
    """Semitones from the median pitch of a sentence to the median of its last
    quarter second of voice; negative means falling."""
    track = pitch(samples, rate, run[0], run[1])
    if len(track) < 8:
        return None
    last = track[-1][0]
    body = [hz for t, hz in track if t < last - 0.25]
    tail = [hz for t, hz in track if t >= last - 0.25]
    if not body or not tail:
        return None
    return 12 * math.log2(statistics.median(tail) / statistics.median(body))


def sentences(runs, rate, pause=SENTENCE_PAUSE):
    """The sound runs joined into sentences: runs less than `pause` seconds
    apart belong to one sentence (a comma's pause is shorter)."""
    joined = [list(runs[0])]
    for start, end in runs[1:]:
        if start - joined[-1][1] < pause * rate:
            joined[-1][1] = end
        else:
            joined.append([start, end])
    return joined


def firstSentence(runs, rate):
    """The sound runs up to the first pause of at least 0.3 s, as one range."""
    return tuple(sentences(runs, rate, 0.3)[0])


def paragraphDrop(samples, rate, runs):
    """Median, over the paragraphs, of the semitones from the median pitch of
    the sentence before the last one to the median pitch of the last one
    (negative: the paragraph ends lower). A paragraph ends at a pause of at
    least PARAGRAPH_PAUSE or at the end of the narration."""
    said = sentences(runs, rate)
    drops = []
    for k in range(1, len(said)):
        before = said[k][0] - said[k - 1][1]
        after = said[k + 1][0] - said[k][1] if k + 1 < len(said) else None
        if before >= PARAGRAPH_PAUSE * rate or (after is not None and after < PARAGRAPH_PAUSE * rate):
            continue
        last = [hz for _, hz in pitch(samples, rate, *said[k])]
        previous = [hz for _, hz in pitch(samples, rate, *said[k - 1])]
        if last and previous:
            drops.append(12 * math.log2(statistics.median(last) / statistics.median(previous)))
    return statistics.median(drops) if drops else None


def captionSentences(vttPath):
    """(start, end) seconds of each sentence from the narration's captions: a
    sentence ends with the cue whose text ends with ".", "!" or "?"."""
    spans, start = [], None
    for first, last, lines in readCues(vttPath):
        start = first if start is None else start
        if lines[-1].rstrip()[-1:] in ".!?":
            spans.append((start, last))
            start = None
    return spans


def readTrack(path):
    with open(path, encoding="utf-8") as lines:
        return [tuple(float(v) for v in line.split()) for line in lines if line.strip()]


def sentencePitch(track, spans):
    """Per sentence, (pitch range in semitones from the 5th to the 95th
    percentile of its voiced frames, semitones from the median pitch of the
    sentence to the median of its last quarter second of voice)."""
    found = []
    for start, end in spans:
        voiced = [(t, hz) for t, hz in track if start <= t <= end]
        if len(voiced) < 8:
            continue
        hz = sorted(f for _, f in voiced)
        low, high = hz[len(hz) * 5 // 100], hz[len(hz) * 95 // 100]
        last = voiced[-1][0]
        body = [f for t, f in voiced if t < last - 0.25]
        tail = [f for t, f in voiced if t >= last - 0.25]
        fall = 12 * math.log2(statistics.median(tail) / statistics.median(body)) if body else None
        found.append((12 * math.log2(high / low), fall))
    return found


def main():
    textPath, hypPath, wavPath, dictPath, vttPath, pitchPath = sys.argv[1:7]
    ref = referenceWords(textPath)
    hyp = canonical(normalise(open(hypPath, encoding="utf-8").read().split()))
    errors, words, callsRight, calls = wordErrors(ref, hyp)
    rate, samples = readWave(wavPath)
    runs = soundRuns(samples, rate)
    pauses = [(b[0] - a[1]) / rate for a, b in zip(runs, runs[1:])]
    speaking = sum(e - s for s, e in runs) / rate
    syll = syllables(ref, dictPath)
    fall = endMovement(samples, rate, firstSentence(runs, rate))
    drop = paragraphDrop(samples, rate, runs)
    edges = hardEdges(samples, runs, rate)
    tunes = sentencePitch(readTrack(pitchPath), captionSentences(vttPath))
    falls = [f for _, f in tunes if f is not None]
    print("\t".join([
        str(errors), str(words), str(callsRight), str(calls),
        " ".join(f"{p:.2f}" for p in pauses),
        f"{syll / speaking:.2f}",
        "-" if fall is None else f"{fall:+.1f}",
        "-" if drop is None else f"{drop:+.1f}",
        " ".join(f"{t:.2f}" for t in edges) or "-",
        " ".join(f"{r:.2f}" for r, _ in tunes) or "-",
        " ".join(f"{f:+.2f}" for f in falls) or "-",
    ]))


if __name__ == "__main__":
    main()

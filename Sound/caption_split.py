#!/usr/bin/env python3
"""Captions in WebVTT from a narration's timed words.

A cue never spans two sentences and holds at most two lines of WIDTH
characters. A sentence too long for one cue is cut at its phrase boundaries:
after a comma, semicolon, colon or dash, else before a word that opens a
phrase, and never after an article, a preposition or another word that leans
on the next, nor before a verb's particle ("picks up"); its lines are split
the same way. A cue starts as its first word starts and ends as its last word
ends, so it is on screen exactly while it is heard. Words stay as written
("202"), whatever the voice says for them.

Usage: caption_split.py NAME < WORDS > NAME.vtt
WORDS holds one word a line, "SENTENCE<tab>START<tab>END<tab>WORD", with
seconds on the narration's timeline.
"""

import re
import sys

WIDTH = 42

OPENERS = set("and or but to from through with which that what how who whether where when "
              "while for so as if because over into on in at by of".split())
# Verbs that open a predicate: a line break before one, after a long subject,
# is better than one inside the subject ("figures / from the table").
PREDICATES = set("is are was were".split())
# Words that lean on the word after them: a line never ends with one.
LEANING = set("a an the to of in on at by for from with into over under through about as "
              "and or but so if that which who you we they it its your our their this these "
              "those each every any all one can could will would may might must should is "
              "are was were be has have had do does not no very than many much".split())
# Words that name the show's reports and their parts ("call report", "tariff
# tables"), kept with the noun that follows them.
MODIFIERS = set("summary detailed call callednumber daily usage web email tariff".split())
# Particles of a verb ("picks up"): a line never starts with one.
PARTICLES = set("up out down off".split())
# Prepositions that also end a verb ("signs in"), seen when a phrase follows.
ADVERBS = set("in on over through by about".split())


def bare(word):
    return re.sub(r"[^a-z]", "", word.lower())


def closesPhrase(word):
    return re.search(r"([,;:.!?]|-)$", word) is not None


def opensPhrase(word):
    return bare(word) in OPENERS


class Sentence:
    """The words of one sentence and where they may be broken."""

    def __init__(self, words):
        self.words = list(words)

    def word(self, k):
        return self.words[k] if 0 <= k < len(self.words) else ""

    def span(self, a, b):
        """Characters of words a..b joined by spaces."""
        return b - a + sum(len(w) for w in self.words[a:b + 1])

    def join(self, a, b):
        return " ".join(self.words[a:b + 1])

    def tornAt(self, k):
        """Whether a line or cue ending after word k tears words apart: a word
        that leans on the next one from it (but "signs in / with" is a verb and
        its particle, then a new phrase), a modifier from its noun, or a
        particle from its verb."""
        word, after = self.word(k), self.word(k + 1)
        if closesPhrase(word):
            return False
        if opensPhrase(after) and (bare(word) in ADVERBS or bare(word) in MODIFIERS):
            return False
        return bare(word) in LEANING or bare(word) in MODIFIERS or bare(after) in PARTICLES

    def breakAt(self, a, b):
        """The last word of the first line when words a..b are set as two
        lines; b when they fit on one; None when they fit on no two."""
        if self.span(a, b) <= WIDTH:
            return b
        best, bestScore = None, None
        for k in range(a, b):
            one, two = self.span(a, k), self.span(k + 1, b)
            if one > WIDTH or two > WIDTH:
                continue
            score = -abs(one - two)
            if closesPhrase(self.words[k]):
                score += 24
            elif opensPhrase(self.words[k + 1]):
                score += 12
            elif bare(self.words[k + 1]) in PREDICATES:
                score += 6
            if self.tornAt(k):
                score -= 100
            if best is None or score > bestScore:
                best, bestScore = k, score
        return best

    def cueEnd(self, a):
        """The last word of the cue that starts at word a: the longest cue that
        ends a phrase, the rest of the sentence if it fits."""
        last = len(self.words) - 1
        best, bestScore = a, None
        for b in range(a, last + 1):
            split = self.breakAt(a, b)
            if b > a and split is None:
                break
            if b == last:
                score = 1000
            else:
                score = self.span(a, b)
                if closesPhrase(self.words[b]):
                    score += 60
                elif opensPhrase(self.words[b + 1]):
                    score += 30
                if self.tornAt(b):
                    score -= 100
            # A cue whose two lines can only be split badly is a bad cue too.
            if self.span(a, b) > WIDTH and self.tornAt(-1 if split is None else split):
                score -= 1100
            # A last cue of a word or two reads badly.
            if b < last and self.span(b + 1, last) < 16:
                score -= 80
            if b == a or score > bestScore:
                best, bestScore = b, score
        return best

    def cues(self):
        """The sentence's cues as (first word, last word, lines)."""
        found, a = [], 0
        while a < len(self.words):
            b = self.cueEnd(a)
            k = self.breakAt(a, b)
            if k is None:
                k = b
            lines = [self.join(a, k)] + ([self.join(k + 1, b)] if k < b else [])
            found.append((a, b, lines))
            a = b + 1
        return found


def splitSentence(text):
    """The cues of one sentence as lists of lines."""
    return [lines for _, _, lines in Sentence(text.split()).cues()]


def timedCues(words):
    """Cues as (start, end, lines) from (sentence, start, end, word) tuples."""
    cues, run = [], []
    for item in words + [None]:
        if run and (item is None or item[0] != run[0][0]):
            for a, b, lines in Sentence(w for _, _, _, w in run).cues():
                cues.append((run[a][1], run[b][2], lines))
            run = []
        if item is not None:
            run.append(item)
    return cues


def stamp(seconds):
    ms = int(seconds * 1000 + 0.5)
    return "%02d:%02d:%02d.%03d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, ms % 1000)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def webvtt(name, words):
    out = ["WEBVTT\n\nNOTE\nCaptions of %s.mp3, written by make_sound.sh from texts/%s.txt.\n"
           % (name, name)]
    for start, end, lines in timedCues(words):
        out.append("\n%s --> %s\n%s\n" % (stamp(start), stamp(end),
                                         "\n".join(escape(line) for line in lines)))
    return "".join(out)


def readWords(stream):
    words = []
    for line in stream:
        sentence, start, end, word = line.rstrip("\n").split("\t")
        words.append((sentence, float(start), float(end), word))
    return words


def seconds(stamp):
    hours, minutes, rest = stamp.strip().split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def readCues(path):
    """The cues of a WebVTT file written by webvtt, as (start, end, lines)."""
    with open(path, encoding="utf-8") as vtt:
        blocks = vtt.read().split("\n\n")
    found = []
    for block in blocks:
        lines = block.strip().split("\n")
        if len(lines) >= 2 and " --> " in lines[0]:
            start, end = (seconds(stamp) for stamp in lines[0].split(" --> "))
            text = [line.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
                    for line in lines[1:]]
            found.append((start, end, text))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: caption_split.py NAME < WORDS > NAME.vtt")
    sys.stdout.write(webvtt(sys.argv[1], readWords(sys.stdin)))


if __name__ == "__main__":
    main()

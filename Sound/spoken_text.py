#!/usr/bin/env python3
"""What the voice is given to say for a sentence of a narration text.

The captions keep the text as written; the voice gets respellings that make
it read the way a British presenter does, and extension numbers as they are
said ("202" is "two oh two"). The same table tells the aligner how each
respelt word sounds, in the recogniser's phones.

Usage: spoken_text.py < SENTENCE   prints the sentence as the voice reads it
"""

import re
import sys

from voice_measures import spokenNumber

# Written word: (what the voice reads, its sound in the recogniser's phones).
# The voice's own readings are American ("SKED-jool", "MOH-bl", "AD-dresses")
# and its reading of the brand is heard as "folks believe".
RESPELLINGS = {
    "voxtally": ("Vaux-tally", "V AA K S T AE L IY"),
    "schedule": ("Shed-yool", "SH EH D Y UW L"),
    "schedules": ("Shed-yools", "SH EH D Y UW L Z"),
    "scheduled": ("Shed-yoold", "SH EH D Y UW L D"),
    "mobile": ("Mo-bile", "M OW B AY L"),
    "addresses": ("a-dresses", "AH D R EH S IH Z"),
}
# British spellings the recogniser's dictionary holds only in the American form.
SPELLINGS = {"dialled": "dialed", "itemised": "itemized"}


def split(word):
    """A written word as (leading punctuation, the word, trailing punctuation)."""
    found = re.fullmatch(r"([^A-Za-z0-9]*)(.*?)([^A-Za-z0-9]*)", word)
    return found.group(1), found.group(2), found.group(3)


def sayable(word):
    """One written word as the voice is given it."""
    before, core, after = split(word)
    if core.lower() in RESPELLINGS:
        core = RESPELLINGS[core.lower()][0]
    elif core.isdigit():
        core = " ".join(spokenNumber(core))
    return before + core + after


def sayableSentence(sentence):
    return " ".join(sayable(word) for word in sentence.split())


def phones(word, dictionary):
    """The recogniser's phones of one written word as the voice says it:
    from the respelling table, else from the dictionary, a hyphenated word or
    a number word by word. None when a part is in neither."""
    core = split(word)[1].lower()
    if core in RESPELLINGS:
        return RESPELLINGS[core][1]
    core = SPELLINGS.get(core, core)
    if core in dictionary:
        return dictionary[core]
    parts = spokenNumber(core) if core.isdigit() else core.split("-")
    found = [dictionary.get(part) for part in parts]
    return None if None in found or not found else " ".join(found)


def main():
    print(sayableSentence(sys.stdin.read().strip()))


if __name__ == "__main__":
    main()

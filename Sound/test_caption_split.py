"""The caption rules of the narrations: sentences and the cues they must give.

Run from this folder: python3 -m unittest
"""

import glob
import os
import re
import tempfile
import unittest

import caption_split

HERE = os.path.dirname(os.path.abspath(__file__))

# Each sentence with its cues, a cue as its lines, and the rule it shows.
SENTENCES = [
    ("a short sentence is one line",
     "Welcome to Voxtally.",
     [["Welcome to Voxtally."]]),
    ("a long subject breaks before its verb",
     "Here, figures from the table are drawn as bars.",
     [["Here, figures from the table", "are drawn as bars."]]),
    ("a verb keeps its particle, the cue ends at a comma",
     "On the office computer, Voxtally picks up each record the moment the call ends, "
     "and adds it to the call list.",
     [["On the office computer, Voxtally picks up", "each record the moment the call ends,"],
      ["and adds it to the call list."]]),
    ("a report's name stays whole, the colon continues the sentence",
     "Each call is priced from your tariff tables, by the kind of number dialled: local, "
     "long distance, mobile, or international.",
     [["Each call is priced", "from your tariff tables,"],
      ["by the kind of number dialled: local,", "long distance, mobile, or international."]]),
    ("numbers stay as written",
     "This page shows the fourteen calls of extension 202, Sales one, for the whole week, "
     "with the total at the bottom.",
     [["This page shows the fourteen calls", "of extension 202, Sales one,"],
      ["for the whole week,", "with the total at the bottom."]]),
    ("a verb's preposition may end a line before a new phrase",
     "Each user signs in with a user name and a password.",
     [["Each user signs in", "with a user name and a password."]]),
    ("with no comma left, a cue ends before a phrase's opening word",
     "The longer the bar, the bigger the figure, so the highest and the lowest stand out "
     "at once, without reading a single number.",
     [["The longer the bar, the bigger the figure,", "so the highest and the lowest stand out"],
      ["at once, without reading a single number."]]),
    ("an article never ends a line",
     "In the browser, the daily usage statistics show the table and both charts on a "
     "single page.",
     [["In the browser, the daily usage statistics", "show the table and both charts"],
      ["on a single page."]]),
    ("a modifier keeps its noun",
     "Only the detailed call report has no chart.",
     [["Only the detailed call report", "has no chart."]]),
    ("no last cue of a word or two",
     "Once signed in, people can reach the reports they need, from wherever they sit.",
     [["Once signed in,", "people can reach the reports they need,"],
      ["from wherever they sit."]]),
]


def narrationSentences():
    """Every sentence of the narration texts."""
    for path in sorted(glob.glob(os.path.join(HERE, "texts", "*.txt"))):
        with open(path, encoding="utf-8") as text:
            said = " ".join(line for line in text if not line.startswith("#"))
        said = re.sub(r"(^|\s)@[0-9.]+", " ", said)
        for sentence in re.split(r"(?<=[.!?])\s+", said.strip()):
            yield os.path.basename(path), sentence


class CaptionSplit(unittest.TestCase):
    def test_sentences_give_their_cues(self):
        for rule, sentence, cues in SENTENCES:
            with self.subTest(rule):
                self.assertEqual(cues, caption_split.splitSentence(sentence))

    def test_every_narration_sentence_is_kept_whole_in_short_lines(self):
        for name, sentence in narrationSentences():
            with self.subTest(name=name, sentence=sentence[:40]):
                cues = caption_split.splitSentence(sentence)
                self.assertEqual(sentence.split(), " ".join(" ".join(c) for c in cues).split())
                for lines in cues:
                    self.assertIn(len(lines), (1, 2))
                    for line in lines:
                        self.assertLessEqual(len(line), caption_split.WIDTH, line)

    def test_a_cue_is_on_screen_from_its_first_word_to_its_last_and_reads_back(self):
        words = [("1", 0.5, 0.9, "Welcome"), ("1", 0.9, 1.2, "to"), ("1", 1.2, 1.95, "Voxtally."),
                 ("2", 3.0, 3.2, "Calls"), ("2", 3.2, 3.4, "&"), ("2", 3.4, 4.0, "<costs>.")]
        written = caption_split.webvtt("Title", words)
        self.assertEqual(
            "WEBVTT\n\nNOTE\nCaptions of Title.mp3, written by make_sound.sh from texts/Title.txt.\n"
            "\n00:00:00.500 --> 00:00:01.950\nWelcome to Voxtally.\n"
            "\n00:00:03.000 --> 00:00:04.000\nCalls &amp; &lt;costs&gt;.\n", written)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Title.vtt")
            with open(path, "w", encoding="utf-8") as out:
                out.write(written)
            self.assertEqual([(0.5, 1.95, ["Welcome to Voxtally."]), (3.0, 4.0, ["Calls & <costs>."])],
                             caption_split.readCues(path))

    def test_a_cue_never_spans_two_sentences(self):
        words = [("1", 0.0, 0.5, "Yes."), ("2", 1.0, 1.5, "No.")]
        self.assertEqual([(0.0, 0.5, ["Yes."]), (1.0, 1.5, ["No."])],
                         caption_split.timedCues(words))


if __name__ == "__main__":
    unittest.main()

/*
 * Checks the WebVTT caption reader against inline byte strings, fixture files and the show's own
 * caption files. cuesOf flattens a readWebVtt result into one string, so each table row states its
 * expectation as text. fileText supplies the bytes for the rows that read files. Accepted input is
 * checked for its timings in milliseconds and its cleaned cue text, and refusals for the line at
 * fault and the message. The size limit is tested exactly one byte either side.
 */
#include "captions/webvtt_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "case_table.h"

namespace show {

namespace {

// The cues as "START-END:text" joined by " | ", or "refused" with the error.
std::string cuesOf(const std::string& bytes) {
    // A refusal keeps only its error, so accepted cues and refusals never compare equal. An
    // accepted file with no cues yields "", and two cues join as "1000-2000:A | 2000-3000:B".
    const CaptionFile file = readWebVtt(bytes);
    if (!file.ok) return "refused: " + file.error;
    std::string all;
    for (const CaptionCue& cue : file.cues) {
        if (!all.empty()) all += " | ";
        all += std::to_string(cue.startMs) + "-" + std::to_string(cue.endMs) + ":" + cue.text;
    }
    return all;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Ends in a newline, so rows append cue text straight after it.
const std::string kCue = "00:01.000 --> 00:02.000\n";

TEST(WebVttReader, ReadsWhatTheFormatAllows) {
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
    } rows[] = {
        {"header alone", "WEBVTT", ""},
        {"header with a title", "WEBVTT\tcaptions\n\n" + kCue + "Hi\n", "1000-2000:Hi"},
        {"minutes form and hours form", "WEBVTT\n\n00:00:01.000 --> 1:00:00.000\nHi",
         "1000-3600000:Hi"},
        {"CR line ends", "WEBVTT\r\r00:01.000 --> 00:02.000\rOne\rTwo\r", "1000-2000:One\nTwo"},
        {"cue settings ignored", "WEBVTT\n\n00:01.000 --> 00:02.000 line:0 align:start\nHi",
         "1000-2000:Hi"},
        {"identifier", "WEBVTT\n\nintro\n" + kCue + "Hi", "1000-2000:Hi"},
        {"tags removed, references decoded", "WEBVTT\n\n" + kCue + "<i>a</i> &amp; &lt;b&gt; &x;",
         "1000-2000:a & <b> &x;"},
        {"an unclosed tag runs to the line's end", "WEBVTT\n\n" + kCue + "a <b c\nd",
         "1000-2000:a \nd"},
        {"NUL and other controls dropped",
         std::string("WEBVTT\n\n") + kCue + std::string("a\0b\x01\x1B[2Jc\x7F\xC2\x85.", 13),
         "1000-2000:ab[2Jc."},
        {"a tab is a space", "WEBVTT\n\n" + kCue + "a\tb\t\tc", "1000-2000:a b  c"},
        {"letters beyond ASCII kept", "WEBVTT\n\n" + kCue + "Z\xC3\xBCrich \xC2\xA0\xE2\x80\x94",
         "1000-2000:Z\xC3\xBCrich \xC2\xA0\xE2\x80\x94"},
        {"empty cue dropped, order still checked",
         "WEBVTT\n\n00:01.000 --> 00:02.000\n\n00:02.000 --> 00:03.000\nHi", "2000-3000:Hi"},
        {"NOTE and STYLE skipped", "WEBVTT\n\nNOTE a --> b\n\nSTYLE\n::cue {}\n\n" + kCue + "Hi",
         "1000-2000:Hi"},
        {"cues may touch", "WEBVTT\n\n" + kCue + "A\n\n00:02.000 --> 00:03.000\nB",
         "1000-2000:A | 2000-3000:B"},
    };
    checkTable(
        rows, [](const auto& row) { return row.what; },
        [](const auto& row) { return cuesOf(row.bytes); });
}

// Each malformed file is refused with the line at fault.
TEST(WebVttReader, RefusesMalformedFiles) {
    // Each row names a fixture file, and its expected refusal carries the line number the reader
    // reports.
    const struct {
        const char* file;
        std::string expected;
    } rows[] = {
        {"empty.vtt", "refused: line 1: the file does not start with WEBVTT"},
        {"no_header.vtt", "refused: line 1: the file does not start with WEBVTT"},
        {"wrong_header.vtt", "refused: line 1: the file does not start with WEBVTT"},
        {"cue_in_header.vtt", "refused: line 2: a cue needs a blank line before it"},
        {"short_milliseconds.vtt", "refused: line 3: a timing line that cannot be read"},
        {"minutes_over_59.vtt", "refused: line 3: a timing line that cannot be read"},
        {"bad_arrow.vtt", "refused: line 3: a cue without a timing line"},
        {"junk_after_end.vtt", "refused: line 3: a timing line that cannot be read"},
        {"hours_overflow.vtt", "refused: line 3: a timing line that cannot be read"},
        {"ends_before_start.vtt", "refused: line 3: a cue that ends before it starts"},
        {"no_duration.vtt", "refused: line 3: a cue that ends before it starts"},
        {"overlapping.vtt",
         "refused: line 6: a cue that starts before the one before it has ended"},
        {"unordered.vtt", "refused: line 6: a cue that starts before the one before it has ended"},
        {"invalid_utf8.vtt", "refused: line 4: not valid UTF-8"},
        {"overlong_utf8.vtt", "refused: line 4: not valid UTF-8"},
        {"surrogate_utf8.vtt", "refused: line 4: not valid UTF-8"},
        {"truncated_utf8.vtt", "refused: line 4: not valid UTF-8"},
        {"missing_blank_line.vtt", "refused: line 5: a cue needs a blank line before it"},
        {"no_timing_line.vtt", "refused: line 3: a cue without a timing line"},
    };
    checkTable(
        rows, [](const auto& row) { return row.file; },
        [](const auto& row) {
            // SHOW_CAPTION_FIXTURES is pasted to "/" as an adjacent string literal, so it must
            // expand to one.
            return cuesOf(fileText(std::string(SHOW_CAPTION_FIXTURES "/") + row.file));
        });
}

TEST(WebVttReader, RefusesAFileLargerThanTheLimit) {
    // The header is followed by newlines. One byte over the limit is refused without a line
    // number. Trimmed back to exactly the limit, the same bytes read as a header with blank lines
    // and no cues.
    std::string bytes = "WEBVTT\n";
    bytes.resize(kLargestCaptionFile + 1, '\n');
    EXPECT_EQ("refused: larger than 1048576 bytes", cuesOf(bytes));
    bytes.resize(kLargestCaptionFile);
    EXPECT_EQ("", cuesOf(bytes));
}

TEST(WebVttReader, ReadsTheHandWrittenFixture) {
    EXPECT_EQ(
        "500-1810:Welcome to Voxtally. | 3000-5000:Calls & costs,\nline by line <daily>. | "
        "3600000-3601250:An hour in.",
        cuesOf(fileText(SHOW_CAPTION_FIXTURES "/valid.vtt")));
}

// The sound script's captions: every file reads, and every cue has one or two lines of at most
// 42 characters.
TEST(WebVttReader, TheShowsCaptionsReadAndKeepToTwoShortLines) {
    int files = 0;
    // Every .vtt in the sound folder is checked, and other files are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(SHOW_SOUND_FOLDER)) {
        if (entry.path().extension() != ".vtt") continue;
        const std::string name = entry.path().filename().string();
        ++files;
        const CaptionFile file = readWebVtt(fileText(entry.path().string()));
        // ASSERT stops the test at the first file that fails to read, since its cues cannot be
        // checked.
        ASSERT_TRUE(file.ok) << name << ": " << file.error;
        EXPECT_FALSE(file.cues.empty()) << name;
        for (const CaptionCue& cue : file.cues) {
            std::istringstream lines(cue.text);
            int count = 0;
            // getline splits the cue text on its line breaks. size counts bytes, so a letter
            // beyond ASCII uses more than one of the 42.
            for (std::string line; std::getline(lines, line); ++count) {
                EXPECT_LE(line.size(), 42u) << name << ": " << line;
            }
            EXPECT_TRUE(count == 1 || count == 2) << name << ": " << cue.text;
        }
    }
    // Fails if the folder held no .vtt files, which would otherwise pass with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace

}  // namespace show

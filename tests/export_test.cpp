// The video export's parts in virtual time: what the recording player notes, the show's course
// as the export plans it, and the captions moved onto the video's timeline. The file itself is
// checked end to end (e2e/export_test.sh).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_table.h"
#include "engine/slide_table.h"
#include "export/recording_player.h"
#include "export/show_plan.h"
#include "export/sound_bank.h"
#include "export/virtual_show.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_file_system.h"
#include "render/ttf_text_measurer.h"

namespace show {

namespace fs = std::filesystem;

namespace {

const std::string kTone = std::string(SHOW_TEST_FIXTURES) + "/tone_1s.mp3";

// A folder with a clip of about `seconds` seconds: copies of the one-second tone joined end to
// end, as the end-to-end tests make them.
class ClipFolder {
public:
    ClipFolder()
        : folder_(fs::temp_directory_path() / ("export_test_" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~ClipFolder() { fs::remove_all(folder_); }
    std::string clip(const std::string& name, int seconds) const {
        std::ifstream tone(kTone, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(tone)), {});
        const std::string path = (folder_ / name).string();
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < seconds; ++i) out << bytes;
        return path;
    }

private:
    fs::path folder_;
};

std::string describe(const std::vector<SoundSpan>& spans) {
    std::ostringstream text;
    for (const SoundSpan& s : spans) {
        text << fs::path(s.path).filename().string() << " at " << s.atMs << " from " << s.fromMs
             << " for " << s.lengthMs << " x" << s.gain << "; ";
    }
    return text.str();
}

TEST(ExportSounds, TheRecordingPlayerNotesEveryStretchThatSounded) {
    ClipFolder folder;
    const std::string a = folder.clip("a.mp3", 3);
    const std::string b = folder.clip("b.mp3", 1);
    SoundBank bank;
    const auto length = bank.length(a);
    ASSERT_TRUE(length);
    // The tone is 1.071 s long; three of them, decoded.
    EXPECT_NEAR(3213, *length * 1000 / kExportSampleRate, 30);

    SimClock clock;
    RecordingPlayer player(clock, bank);
    player.setVolume(80);
    player.setURL(a);  // plays from 0
    clock.set(1000);
    player.pause();  // 1 s sounded
    clock.set(5000);
    player.play();  // on from 1 s
    clock.set(5500);
    player.setURL("/no/such/file.mp3");  // silence: nothing noted
    clock.set(6000);
    player.setURL(b);  // plays to its end by itself
    clock.set(9000);
    player.setURL(a);  // cut by the stop
    clock.set(9250);
    player.stop();
    player.play();  // after a stop, play starts the item again
    clock.set(9300);
    EXPECT_EQ(
        "a.mp3 at 0 from 0 for 1000 x0.8; a.mp3 at 5000 from 1000 for 500 x0.8; "
        "b.mp3 at 6000 from 0 for 1071 x0.8; a.mp3 at 9000 from 0 for 250 x0.8; "
        "a.mp3 at 9250 from 0 for 50 x0.8; ",
        describe(player.spans()));
}

// A show whose sound files are all missing runs on the cue ticks alone: every slide lasts until
// its first tick (1950 ms) and, unless it skips the wait clip, the wait timer's first tick
// (1000 ms more); the closing slide, without its narration, until its 5000 ms tick.
TEST(ExportPlan, ChaptersFollowTheSlidesWithTheirTitles) {
    SimFileSystem files;
    TtfFonts fonts;
    SoundBank bank;
    std::ostringstream errors;
    VirtualShow show({{0, 0, 1366, 768}, 1}, files, fonts, bank, errors);
    show.start();
    const ShowPlan plan = planShow(show);
    ASSERT_EQ(25u, plan.chapters.size());
    // No music: the start screen's first tick plays the (missing) wait clip, whose timer starts
    // slide 0 a second later.
    int64_t expected = 2500 + 1000;
    for (int slide = 0; slide < kSlideCount; ++slide) {
        const Chapter& chapter = plan.chapters[slide];
        EXPECT_EQ(slide, chapter.slide);
        EXPECT_EQ(kSlideTitles[slide], chapter.title);
        EXPECT_EQ(expected, chapter.startMs) << "slide " << slide;
        const int64_t length = slide == 24 ? 5000 : kSlides[slide].skipWait ? 1950 : 1950 + 1000;
        expected += length;
        EXPECT_EQ(expected, chapter.endMs) << "slide " << slide;
        EXPECT_EQ(slide, slideAt(plan, chapter.startMs));
    }
    EXPECT_EQ(expected, plan.lengthMs);
    EXPECT_EQ(-1, slideAt(plan, 0));
    EXPECT_TRUE(plan.sounds.empty());
    EXPECT_EQ("", errors.str());
}

TEST(ExportCaptions, CaptionsAreMovedOntoTheVideoAndCutToWhatPlayed) {
    SimFileSystem files;
    files.addFile("/s/a.vtt",
                  "WEBVTT\n\n00:00:00.500 --> 00:00:01.500\nOne\n\n"
                  "00:00:02.000 --> 00:00:03.000\nTwo &amp; &lt;three&gt;\nlines\n\n"
                  "00:00:04.000 --> 00:00:05.000\nFour\n");
    files.addFile("/s/broken.vtt", "not captions");
    std::ostringstream errors;
    const std::vector<SoundSpan> spans = {
        {"/s/a.mp3", 10000, 0, 2500, 1},     // One whole, Two cut at 2.5 s
        {"/s/a.mp3", 20000, 2500, 2000, 1},  // resumed at 2.5 s: the rest of Two, Four cut
        {"/s/none.mp3", 30000, 0, 1000, 1},  // no caption file
        {"/s/broken.mp3", 40000, 0, 1000, 1},
    };
    const std::vector<CaptionCue> cues = showCaptions(spans, files, errors);
    std::string got;
    for (const CaptionCue& cue : cues) {
        got += std::to_string(cue.startMs) + "-" + std::to_string(cue.endMs) + " " + cue.text + "|";
    }
    EXPECT_EQ(
        "10500-11500 One|12000-12500 Two & <three>\nlines|20000-20500 Two & <three>\nlines|"
        "21500-22000 Four|",
        got);
    EXPECT_NE(std::string::npos, errors.str().find("/s/broken.vtt")) << errors.str();

    EXPECT_EQ(
        "WEBVTT\n\n00:00:10.500 --> 00:00:11.500\nOne\n\n"
        "00:00:12.000 --> 00:00:12.500\nTwo &amp; &lt;three&gt;\nlines\n\n"
        "00:00:20.000 --> 00:00:20.500\nTwo &amp; &lt;three&gt;\nlines\n\n"
        "00:00:21.500 --> 00:00:22.000\nFour\n",
        webVttText(cues));
    EXPECT_EQ("WEBVTT\n\n01:01:01.001 --> 01:01:01.002\nA\nB\n",
              webVttText({{3661001, 3661002, "A\n\nB"}}));
}

}  // namespace

}  // namespace show

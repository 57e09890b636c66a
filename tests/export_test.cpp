// The video export's parts in virtual time: what the recording player notes, the show's course
// as the export plans it, and the captions moved onto the video's timeline. The file itself is
// checked end to end (e2e/export_test.sh).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_table.h"
#include "engine/slide_table.h"
#include "export/audio_mix.h"
#include "export/ffmpeg_handles.h"
#include "export/mp4_writer.h"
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

// The plan of the show played at 1366x768 over these files, its complaints on `errors`.
ShowPlan planOver(const SimFileSystem& files, std::ostream& errors) {
    TtfFonts fonts;
    SoundBank bank;
    VirtualShow show({{0, 0, 1366, 768}, 1}, files, fonts, bank, errors);
    show.start();
    return planShow(show);
}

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
        std::string bytes;
        for (int i = 0; i < seconds; ++i) bytes += tone();
        return file(name, bytes);
    }
    std::string file(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder_ / name).string();
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string path() const { return folder_.string(); }
    static std::string tone() {
        std::ifstream tone(kTone, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(tone)), {});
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
    EXPECT_NEAR(3213.0, static_cast<double>(*length * 1000 / kExportSampleRate), 30);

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

// Bytes that are no sound, the same on every run.
std::string junk(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST(ExportSounds, WhatCannotBePlayedIsNamedWithWhy) {
    ClipFolder folder;
    fs::create_directories(folder.path() + "/folder.mp3");
    mkfifo((folder.path() + "/pipe.mp3").c_str(), 0600);
    const struct {
        std::string path;
        std::string expected;
    } rows[] = {
        {folder.path() + "/missing.mp3", "no such file"},
        {folder.clip("empty.mp3", 0), "the file is empty"},
        {folder.path() + "/pipe.mp3", "not a regular file"},
        {folder.path() + "/folder.mp3", "not a regular file"},
        {folder.file("random.mp3", junk(20000)), "not a sound file"},
        {folder.file("cut.mp3", ClipFolder::tone().substr(0, 40)), "not a sound file"},
        {folder.file("mostly_junk.mp3", ClipFolder::tone().substr(0, 600) + junk(20000)),
         "most of it cannot be decoded"},
        {folder.file("text.mp3", "Title narration goes here\n"), "not a sound file"},
        {folder.clip("good.mp3", 1), "plays"},
    };
    SoundBank bank;
    checkTable(
        rows, [](const auto& row) { return row.path; },
        [&](const auto& row) {
            if (bank.length(row.path)) return std::string("plays");
            return bank.unplayable().back().second;
        });
    EXPECT_EQ(std::size(rows) - 1, bank.unplayable().size());
    // Each file is decoded once, and named once however often the show asks for it.
    EXPECT_FALSE(bank.length(rows[0].path));
    EXPECT_EQ(std::size(rows) - 1, bank.unplayable().size());
}

// Bytes lost in the middle of a narration become silence as long as they sounded, so that the
// rest (and its captions) keeps its time.
TEST(ExportSounds, ADamagedStretchIsKeptAsSilenceOfItsLength) {
    ClipFolder folder;
    std::string bytes;
    for (int i = 0; i < 6; ++i) bytes += ClipFolder::tone();
    SoundBank bank;
    const auto intact = bank.length(folder.file("intact.mp3", bytes));
    bytes.replace(8000, 9000, junk(9000));
    const auto damaged = bank.length(folder.file("damaged.mp3", bytes));
    ASSERT_TRUE(intact && damaged);
    EXPECT_NEAR(static_cast<double>(*intact), static_cast<double>(*damaged),
                0.06 * kExportSampleRate);
    ASSERT_EQ(1u, bank.damaged().size());
    EXPECT_EQ(folder.path() + "/damaged.mp3", bank.damaged()[0].first);
    // 9000 bytes of a 6426-byte-per-1.6-second file: about 2.25 s.
    EXPECT_NEAR(2250.0, static_cast<double>(bank.damaged()[0].second), 150);
    EXPECT_TRUE(bank.unplayable().empty());
}

// The mix decodes its files as it is read: whether read in one go, in small pieces or backwards,
// it gives the same samples, and a copy reads on its own.
TEST(ExportSounds, TheMixGivesTheSameSamplesHoweverItIsRead) {
    ClipFolder folder;
    const std::string a = folder.clip("a.mp3", 3);
    const std::string b = folder.clip("b.mp3", 2);
    SoundBank bank;
    const AudioMix mix({{a, 0, 500, 2000, 0.8}, {b, 1000, 0, 2000, 0.5}, {a, 2500, 0, 500, 1}},
                       bank);
    constexpr size_t kCount = 3 * kExportSampleRate;
    std::vector<float> whole(kCount), pieces(kCount), backwards(kCount);
    SoundSource once = mix.source();
    once(0, kCount, whole.data());
    SoundSource inPieces = mix.source();
    for (size_t at = 0; at < kCount; at += 1000)
        inPieces(static_cast<int64_t>(at), std::min<size_t>(1000, kCount - at), pieces.data() + at);
    SoundSource back = mix.source();
    for (size_t at = kCount; at > 0; at -= std::min<size_t>(at, 44100)) {
        const size_t n = std::min<size_t>(at, 44100);
        back(static_cast<int64_t>(at - n), n, backwards.data() + at - n);
    }
    EXPECT_EQ(whole, pieces);
    EXPECT_EQ(whole, backwards);
    EXPECT_GT(*std::max_element(whole.begin(), whole.end()), 0.1f);
}

// A show whose sound files are all missing runs on the cue ticks alone: every slide lasts until
// its first tick (1950 ms) and, unless it skips the wait clip, the wait timer's first tick
// (1000 ms more); the closing slide, without its narration, until its 5000 ms tick.
TEST(ExportPlan, ChaptersFollowTheSlidesWithTheirTitles) {
    SimFileSystem files;
    std::ostringstream errors;
    const ShowPlan plan = planOver(files, errors);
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

// The viewer clicks "Click to Start" a cue tick after the title card is complete (ticks at
// 2500 ms and every 950 ms after, the card complete at the first reading 5 s or more), or as
// soon as a cue tick finds the music over; without music the show goes on by itself, through
// the wait clip's second.
TEST(ExportPlan, SlideZeroStartsAfterTheTitleCardOrWhenTheMusicIsOver) {
    const struct {
        int tones;  // of 1.071 s each
        int64_t expected;
    } rows[] = {
        {0, 2500 + 1000}, {1, 2500}, {4, 4400}, {5, 6300}, {8, 6300},
    };
    checkTable(
        rows, [](const auto& row) { return std::to_string(row.tones) + " s of music"; },
        [](const auto& row) {
            ClipFolder folder;
            SimFileSystem files(folder.path());
            if (row.tones) files.addFile(folder.clip("Sound/Music.mp3", row.tones));
            std::ostringstream errors;
            const ShowPlan plan = planOver(files, errors);
            return plan.chapters.size() == 25 ? plan.chapters[0].startMs : -1;
        });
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

    // A caption longer than a track sample holds is cut there, at a character's start.
    std::string accents;
    for (int i = 0; i < 40000; ++i) accents += "\xc3\xa9";
    files.addFile("/s/long.vtt", "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\n" + accents + "\n");
    const std::vector<CaptionCue> cut =
        showCaptions({{"/s/long.mp3", 0, 0, 1000, 1}}, files, errors);
    ASSERT_EQ(1u, cut.size());
    EXPECT_EQ(accents.substr(0, 65534), cut[0].text);
}

// A caption reaches the MP4 track as it is, however long (up to what a track sample holds) and
// whatever it contains: "\\N" and braces are text, not styling.
TEST(ExportCaptions, ACaptionReachesTheTrackAsItIs) {
    ClipFolder folder;
    const std::string path = folder.path() + "/captions.mp4";
    std::string text = "Line one \\N {not a style} caf\xc3\xa9\nline two ";
    while (text.size() < 5000) text += "and on ";
    {
        Mp4Writer writer(path, path, 64, 64, 25, {{0, 0, 1000, "Title"}});
        writer.encodeSoundInBackground(
            [](int64_t, size_t count, float* out) { std::fill(out, out + count, 0.0f); },
            kExportSampleRate);
        writer.addCaption({0, 900, text});
        const std::vector<uint8_t> grey(64 * 64 * 4, 0x80);
        for (int frame = 0; frame < 25; ++frame) writer.addFrame({grey.data(), 64 * 4}, frame == 0);
        writer.finish();
    }
    AVFormatContext* opened = nullptr;
    ASSERT_EQ(0, avformat_open_input(&opened, path.c_str(), nullptr, nullptr));
    const InputHandle input(opened);
    ASSERT_GE(avformat_find_stream_info(opened, nullptr), 0);
    const int captions = av_find_best_stream(opened, AVMEDIA_TYPE_SUBTITLE, -1, -1, nullptr, 0);
    ASSERT_GE(captions, 0);
    const PacketHandle packet(av_packet_alloc());
    std::string got;
    while (av_read_frame(opened, packet.get()) >= 0) {
        if (packet->stream_index == captions && packet->size > 2)
            got = std::string(reinterpret_cast<const char*>(packet->data) + 2, packet->size - 2);
        av_packet_unref(packet.get());
    }
    EXPECT_EQ(text, got);
}

}  // namespace

}  // namespace show

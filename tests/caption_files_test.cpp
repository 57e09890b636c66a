// Caption files read through the real, bounded file access, as the program reads them: every way
// a file can be unusable costs its sound the captions and one line of error, and nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "captions/caption_track.h"
#include "platform/sdl/sdl_file_system.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_player.h"

namespace show {

namespace fs = std::filesystem;

namespace {

// How each row's caption file is made; Missing makes none, which the table treats as no captions
// and no error.
enum class Make { Fixture, Missing, Folder, NamedPipe, Huge };

struct Row {
    const char* what;
    Make make;
    // A file in the SHOW_CAPTION_FIXTURES folder, read only for Make::Fixture and nullptr
    // otherwise.
    const char* fixture;
    // The end of the one error line, or nullptr for none.
    const char* error;
    // The caption 600 ms into the sound.
    const char* caption;
};

// clang-format off
const Row kRows[] = {
    {"a good file",            Make::Fixture,   "valid.vtt",              nullptr,                          "Welcome to Voxtally."},
    {"no file",                Make::Missing,   nullptr,                  nullptr,                          ""},
    {"missing header",         Make::Fixture,   "no_header.vtt",          "the file does not start with WEBVTT", ""},
    {"empty file",             Make::Fixture,   "empty.vtt",              "the file does not start with WEBVTT", ""},
    {"bad timestamp",          Make::Fixture,   "short_milliseconds.vtt", "a timing line that cannot be read", ""},
    {"minutes over 59",        Make::Fixture,   "minutes_over_59.vtt",    "a timing line that cannot be read", ""},
    {"hours that overflow",    Make::Fixture,   "hours_overflow.vtt",     "a timing line that cannot be read", ""},
    {"ends before it starts",  Make::Fixture,   "ends_before_start.vtt",  "a cue that ends before it starts", ""},
    {"overlapping cues",       Make::Fixture,   "overlapping.vtt",        "a cue that starts before the one before it has ended", ""},
    {"unordered cues",         Make::Fixture,   "unordered.vtt",          "a cue that starts before the one before it has ended", ""},
    {"invalid UTF-8",          Make::Fixture,   "invalid_utf8.vtt",       "not valid UTF-8",                ""},
    {"overlong UTF-8",         Make::Fixture,   "overlong_utf8.vtt",      "not valid UTF-8",                ""},
    {"a huge file",            Make::Huge,      nullptr,                  "file too large",                 ""},
    {"a folder",               Make::Folder,    nullptr,                  "not a regular file",             ""},
    {"a named pipe",           Make::NamedPipe, nullptr,                  "not a regular file",             ""},
};
// clang-format on

class CaptionFileTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's random seed and the fixture's address make the folder name, so separate runs
        // do not share a folder; TearDown removes it with everything in it, pipe included.
        folder_ = fs::temp_directory_path() /
                  ("captions-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Makes the row's caption file beside a sound and returns the sound's path.
    std::string make(const Row& row, int index) {
        // Each row gets its own numbered name because every row of the one test shares this
        // folder, and copy_file with default options fails when the target exists.
        const std::string name = "sound" + std::to_string(index);
        const fs::path captions = folder_ / (name + ".vtt");
        switch (row.make) {
            case Make::Fixture:
                fs::copy_file(fs::path(SHOW_CAPTION_FIXTURES) / row.fixture, captions);
                break;
            case Make::Missing:
                break;
            case Make::Folder:
                fs::create_directory(captions);
                break;
            case Make::NamedPipe:
                // EXPECT rather than ASSERT, so a failed pipe is reported and the loop still runs
                // the other rows.
                EXPECT_EQ(0, mkfifo(captions.c_str(), 0600));
                break;
            case Make::Huge: {
                std::ofstream out(captions, std::ios::binary);
                // Writes the header plus kLargestCaptionFile newline bytes, so the file is seven
                // bytes over that size.
                out << "WEBVTT\n" << std::string(kLargestCaptionFile, '\n');
                break;
            }
        }
        // Only the caption file is created; the sound path ends in .mp3 and is registered with
        // SimPlayer by the caller, never written.
        return (folder_ / (name + ".mp3")).string();
    }

    fs::path folder_;
};

TEST_F(CaptionFileTable, EachUnusableFileGivesOneLineAndNoCaptions) {
    // Each row builds its own clock, player, band and track, so no state passes from one row to
    // the next.
    int index = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        SimClock clock;
        SimPlayer player(clock);
        SdlFileSystem files(nullptr, std::cerr);
        std::ostringstream errors;
        StageChanges changes;
        CaptionBand band(changes);
        CaptionTrack track(player, files, clock, errors, band);
        track.switchOn();
        const std::string sound = make(row, ++index);
        player.addFile(sound, 10);

        track.setURL(sound);
        // The clock is moved to 600 ms before update, the moment each expected caption in kRows is
        // given for.
        clock.set(600);
        track.update();

        EXPECT_EQ(row.caption, band.text());
        const std::string got = errors.str();
        if (!row.error) {
            EXPECT_EQ("", got);
            continue;
        }
        // Dropping the four characters of .mp3 and adding .vtt gives the caption file's path, with
        // which the error line must begin.
        const std::string start = sound.substr(0, sound.size() - 4) + ".vtt: ";
        EXPECT_EQ(0u, got.find(start)) << got;
        EXPECT_NE(std::string::npos, got.find(row.error)) << got;
        // The first newline must be the last character: one line, ended by a newline.
        EXPECT_EQ(got.size() - 1, got.find('\n')) << "one line: " << got;
    }
}

}  // namespace

}  // namespace show

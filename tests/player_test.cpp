// The player against the real SDL2_mixer on SDL's silent "dummy" output, with a one-second tone.
// Waits are polls with generous limits; nothing here asserts how fast anything happens.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/mixer_player.h"
#include "platform/sdl/sdl_file_system.h"

namespace show {

namespace fs = std::filesystem;

namespace {

const std::string kTone = std::string(SHOW_TEST_FIXTURES) + "/tone_1s.mp3";

// Polls the condition until it holds or the limit passes.
bool waitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void pauseFor(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int linesIn(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// Collects what the process writes to its standard error, the decoder's own notes included.
class StandardErrorCapture {
public:
    StandardErrorCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        restore();
        std::fclose(file_);
    }
    std::string stop() {
        restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_ = -1;
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        folder_ =
            fs::temp_directory_path() / ("player_test_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // Starts the tone and waits until it is audibly under way.
    void startTone(double atLeastSeconds = 0.1) {
        player.setURL(kTone);
        ASSERT_TRUE(waitFor([&] { return player.currentPosition() > atLeastSeconds; }))
            << "the tone never reached " << atLeastSeconds << " s";
    }

    fs::path folder_;
    std::ostringstream errors;
    MixerPlayer player{errors};
};

TEST_F(PlayerTest, PositionRunsWhilePlayingAndIsZeroOnceTheItemHasEnded) {
    startTone();
    EXPECT_EQ(player.URL(), kTone);
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() == 0; }))
        << "still at " << player.currentPosition() << " s long after a 1 s item";
    pauseFor(200);
    EXPECT_EQ(player.currentPosition(), 0) << "the position must stay 0 after the end";
    EXPECT_FALSE(player.failedToPlay()) << "an item that played and ended has not failed";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PlayerTest, StopReadsZeroAndPlayStartsTheItemAgainFromItsStart) {
    startTone(0.5);
    player.stop();
    EXPECT_EQ(player.currentPosition(), 0);
    pauseFor(200);
    EXPECT_EQ(player.currentPosition(), 0);

    player.play();
    double restartedAt = 0;
    ASSERT_TRUE(waitFor([&] { return (restartedAt = player.currentPosition()) > 0; }));
    EXPECT_LT(restartedAt, 0.5) << "play after stop must start from the beginning";
}

TEST_F(PlayerTest, PauseHoldsThePositionAndPlayResumesFromIt) {
    startTone(0.2);
    player.pause();
    const double held = player.currentPosition();
    EXPECT_GT(held, 0);
    pauseFor(300);
    EXPECT_DOUBLE_EQ(player.currentPosition(), held) << "the position moved while paused";

    player.play();
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() > held; }));
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() == 0; })) << "never ended";
}

// A file's length is read without playing it, and leaves the held item as it was; a file that
// cannot be played has none, and nothing is written to standard error for it.
TEST_F(PlayerTest, LengthIsReadBesideTheHeldItemWithoutPlayingIt) {
    std::ofstream(file("text.mp3")) << "This is a narration script, not a recording.\n";
    {
        std::ofstream three(file("three.mp3"), std::ios::binary);
        std::ifstream tone(kTone, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(tone)), {});
        for (int i = 0; i < 3; ++i) three << bytes;
    }
    startTone(0.2);
    player.pause();
    const double held = player.currentPosition();
    StandardErrorCapture standardError;
    const std::optional<double> one = player.length(kTone);
    const std::optional<double> three = player.length(file("three.mp3"));
    ASSERT_TRUE(one && three);
    // The tone's frames hold a little more than its second (ffprobe reads 1.071 s).
    EXPECT_NEAR(1.07, *one, 0.03);
    EXPECT_NEAR(3 * *one, *three, 0.03);
    EXPECT_FALSE(player.length(file("text.mp3")));
    EXPECT_FALSE(player.length(file("missing.mp3")));
    EXPECT_EQ(standardError.stop(), "");
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(player.URL(), kTone);
    EXPECT_DOUBLE_EQ(player.currentPosition(), held) << "the held item moved";
    player.play();
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() > held; })) << "never resumed";
}

// The mixer still reports "paused" after a halt while paused; neither a new item nor a restart
// may inherit that.
TEST_F(PlayerTest, AfterAPauseANewItemOrARestartPlays) {
    struct Case {
        const char* name;
        std::function<void(MixerPlayer&)> resume;
    };
    const Case cases[] = {
        {"new item while paused", [](MixerPlayer& p) { p.setURL(kTone); }},
        {"stop while paused, then play",
         [](MixerPlayer& p) {
             p.stop();
             EXPECT_EQ(p.currentPosition(), 0);
             p.play();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTone(0.2);
        player.pause();
        c.resume(player);
        EXPECT_TRUE(waitFor([&] { return player.currentPosition() > 0; })) << "silent";
    }
}

// Whatever is found under a sound file's name, the player fails quietly, at once and with one
// line, and the file check agrees on what is a file. A named pipe or a device would block or never
// end if it were opened like a file.
TEST_F(PlayerTest, FilesThatCannotBePlayedFailSilentlyAtZeroWithOneLineEach) {
    std::ofstream(file("empty.mp3"));
    std::ofstream(file("text.mp3")) << "This is a narration script, not a recording.\n";
    {
        std::ofstream random(file("random.mp3"), std::ios::binary);
        std::mt19937 bytes(7);
        for (int i = 0; i < 16384; ++i) random.put(static_cast<char>(bytes()));
    }
    fs::create_directory(file("folder.mp3"));
    ASSERT_EQ(mkfifo(file("pipe.mp3").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", file("device.mp3"));

    const struct {
        const char* name;
        bool isFile;
        const char* why;  // part of the line on the error stream, if it matters
    } cases[] = {
        {"missing.mp3", false, ""},
        {"empty.mp3", true, ""},
        {"text.mp3", true, ""},
        {"random.mp3", true, ""},
        {"folder.mp3", false, "not a regular file"},
        {"pipe.mp3", false, "not a regular file"},
        {"device.mp3", false, "not a regular file"},
    };
    SdlFileSystem files(nullptr, std::cerr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name);
        EXPECT_EQ(files.fileExists(path), c.isFile);
        errors.str("");
        startTone();
        EXPECT_FALSE(player.failedToPlay());
        StandardErrorCapture standardError;
        player.setURL(path);
        EXPECT_EQ(player.URL(), path);
        EXPECT_TRUE(player.failedToPlay());
        EXPECT_EQ(player.currentPosition(), 0);
        EXPECT_EQ(Mix_PlayingMusic(), 0) << "the previous item must have stopped";
        player.setURL(path);
        player.play();
        pauseFor(200);
        EXPECT_EQ(player.currentPosition(), 0);
        player.pause();
        player.stop();
        EXPECT_EQ(player.currentPosition(), 0);
        EXPECT_TRUE(player.failedToPlay());
        EXPECT_EQ(standardError.stop(), "") << "only the player's own line may be written";
        EXPECT_EQ(linesIn(errors.str()), 1) << errors.str();
        EXPECT_NE(errors.str().find(path), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(c.why), std::string::npos) << errors.str();
    }
}

// Where the exact name is missing, the player and the file check both take the name that differs
// only in letter case; where it is present, both take it, playable or not.
TEST_F(PlayerTest, LetterCaseIsMatchedAlikeByThePlayerAndTheFileCheck) {
    enum class Kind { Tone, Text, Folder };
    struct Entry {
        const char* name;
        Kind kind;
    };
    const struct {
        const char* asked;
        std::vector<Entry> folder;
        bool isFile;
        bool plays;
    } cases[] = {
        {"Title.mp3", {{"TITLE.MP3", Kind::Tone}}, true, true},
        {"Title.mp3", {{"title.mp3", Kind::Tone}}, true, true},
        {"Music.mp3", {{"Music.mp3", Kind::Text}, {"MUSIC.MP3", Kind::Tone}}, true, false},
        {"Wait.mp3", {{"Wait.mp3", Kind::Folder}, {"wait.mp3", Kind::Tone}}, false, false},
        {"Main.mp3", {{"Main.mp3.bak", Kind::Tone}, {"Mainmp3", Kind::Tone}}, false, false},
    };
    SdlFileSystem files(nullptr, std::cerr);
    int n = 0;
    for (const auto& c : cases) {
        const fs::path folder = folder_ / std::to_string(n++);
        fs::create_directory(folder);
        std::string trace = std::string(c.asked) + " in a folder of";
        for (const Entry& entry : c.folder) {
            trace += std::string(" ") + entry.name;
            const fs::path made = folder / entry.name;
            if (entry.kind == Kind::Tone) fs::copy_file(kTone, made);
            if (entry.kind == Kind::Text) std::ofstream(made) << "not a sound\n";
            if (entry.kind == Kind::Folder) fs::create_directory(made);
        }
        SCOPED_TRACE(trace);
        const std::string path = (folder / c.asked).string();
        EXPECT_EQ(files.fileExists(path), c.isFile);
        player.setURL(path);
        EXPECT_EQ(player.URL(), path);
        EXPECT_EQ(player.failedToPlay(), !c.plays);
        if (c.plays) {
            EXPECT_TRUE(waitFor([&] { return player.currentPosition() > 0; })) << "silent";
        }
    }
}

TEST_F(PlayerTest, VolumeMapsOntoTheMixerScaleAndAVolumeSetBeforeOpeningHolds) {
    player.setVolume(80);
    player.setURL(kTone);
    EXPECT_EQ(Mix_VolumeMusic(-1), 102);

    const struct {
        int volume;
        int mixer;
    } cases[] = {{0, 0}, {50, 64}, {100, MIX_MAX_VOLUME}};
    for (const auto& c : cases) {
        player.setVolume(c.volume);
        EXPECT_EQ(player.volume(), c.volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << "volume " << c.volume;
    }
}

// No usable sound device: the player says so once and plays silently, in real time.
TEST_F(PlayerTest, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-device", SDL_HINT_OVERRIDE);
    startTone();
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() == 0; })) << "never ended";
    startTone();
    EXPECT_EQ(linesIn(errors.str()), 1) << errors.str();
    EXPECT_NE(errors.str().find("playing silently"), std::string::npos) << errors.str();
}

}  // namespace

}  // namespace show

/*
 * Tests the file-backed viewer state in a real scratch folder. The StateFolder fixture points HOME
 * and XDG_STATE_HOME at a temporary directory for each test. Each test then builds a
 * SavedViewerState that writes its complaints to the fixture's stream. It checks the path where()
 * gives, the outcome and text that read() returns, and what reached the stream. The state objects
 * are made inside the test bodies, after SetUp has changed the environment they read.
 */
#include "platform/sdl/saved_viewer_state.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace show {

namespace {

namespace fs = std::filesystem;
using Outcome = ViewerState::Reading::Outcome;

// A scratch folder as the user's home, with XDG_STATE_HOME set or not; both are put back after.
class StateFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Only variables that are set are remembered, so TearDown puts back exactly those and
        // leaves an unset one unset.
        for (const char* name : {"HOME", "XDG_STATE_HOME"}) {
            if (const char* value = getenv(name)) saved_.emplace_back(name, value);
        }
        // The process id and the test name keep homes apart between tests and runs; removing the
        // folder first means leftovers of an earlier run never count as kept state.
        home_ = fs::temp_directory_path() /
                ("viewer-state-test-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_);
        setenv("HOME", home_.c_str(), 1);
        // An absolute path under the scratch home, so file() names the expected location.
        setenv("XDG_STATE_HOME", (home_ / "state").c_str(), 1);
    }
    void TearDown() override {
        // Both are unset first and only the saved ones restored, so a variable that was absent
        // before the test is absent after it.
        unsetenv("HOME");
        unsetenv("XDG_STATE_HOME");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(home_);
    }
    // The expected file: the state folder, then the program's folder, then the file itself.
    fs::path file() const { return home_ / "state" / "voxtally-presentation" / "viewer-state"; }

    fs::path home_;
    std::vector<std::pair<std::string, std::string>> saved_;
    // Holds whatever SavedViewerState reports; the tests expect it to stay empty or hold one line.
    std::ostringstream errors_;
};

TEST_F(StateFolder, KeepsItsTextInTheStateFolderAndReplacesItWhole) {
    SavedViewerState state(errors_);
    EXPECT_EQ(state.where(), file().string());
    // With no file yet, read reports Nothing rather than Unreadable.
    EXPECT_EQ(state.read().outcome, Outcome::Nothing) << "nothing kept yet";
    state.write("first\n");
    state.write("second\n");
    const ViewerState::Reading reading = state.read();
    EXPECT_EQ(reading.outcome, Outcome::Read);
    EXPECT_EQ(reading.text, "second\n");
    int files = 0;
    // After two writes the folder holds one entry, so replacing the text left nothing beside the
    // file.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file().parent_path())) ++files;
    EXPECT_EQ(files, 1) << "no temporary file left beside it";
    state.clear();
    EXPECT_EQ(state.read().outcome, Outcome::Nothing);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ("", errors_.str());
}

// Without XDG_STATE_HOME, or with a relative one (which the base-directory rules ignore), the
// state goes under ~/.local/state.
TEST_F(StateFolder, FallsBackToTheHomeFoldersStateFolder) {
    // An empty value and a relative one both lead to HOME/.local/state.
    for (const char* xdg : {"", "relative/state"}) {
        setenv("XDG_STATE_HOME", xdg, 1);
        SavedViewerState state(errors_);
        EXPECT_EQ(state.where(),
                  (home_ / ".local" / "state" / "voxtally-presentation" / "viewer-state").string())
            << xdg;
    }
}

TEST_F(StateFolder, WhatIsNotASmallFileIsUnreadable) {
    SavedViewerState state(errors_);
    // A directory standing where the file should be.
    fs::create_directories(file());
    EXPECT_EQ(state.read().outcome, Outcome::Unreadable) << "a folder in its place";
    fs::remove(file());
    std::ofstream(file()) << std::string(5000, 'x');
    EXPECT_EQ(state.read().outcome, Outcome::Unreadable) << "larger than a state file";
}

// A state folder that cannot be made is told once, however many slides follow.
TEST_F(StateFolder, AFailedWriteIsToldOnce) {
    // A plain file named state stops the state folder from being made, so every write fails.
    std::ofstream(home_ / "state") << "a file where the folder should be";
    SavedViewerState state(errors_);
    state.write("first\n");
    state.write("second\n");
    const std::string text = errors_.str();
    // Two failed writes yield one newline, that is one line, and that line names the file's path.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(file().string()), std::string::npos) << text;
    EXPECT_EQ(state.read().outcome, Outcome::Nothing);
}

}  // namespace

}  // namespace show

// The viewer's own keys in virtual time: C switches captions, M mutes, Up and Down step the
// volume, each at once and with a note on screen that goes 1.5 s after the last key; Space's
// pause shows "Paused" for as long as it lasts.
#include <gtest/gtest.h>

#include "case_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

constexpr int64_t kNoteMs = 1500;

const char* const kTitleCaptions = "WEBVTT\n\n00:00.500 --> 00:30.000\nWelcome to Voxtally.\n";
const char* const kMainCaptions = "WEBVTT\n\n00:00.500 --> 00:30.000\nThe main functions.\n";

// A show started without captions, one second into slide 0's narration.
class ViewerKeys : public ::testing::Test {
protected:
    ViewerKeys() {
        show.addTextFile("Title.vtt", kTitleCaptions);
        show.addTextFile("Main.vtt", kMainCaptions);
        show.launch();
        show.startShow();
        show.advanceBy(1000);
    }
    frmMain& f() { return show.form(); }
    const std::string& note() { return f().screenNote.text(); }

    SimShow show;
};

TEST_F(ViewerKeys, CSwitchesCaptionsOnAtOnceAndOffAgain) {
    ASSERT_EQ("", f().captionBand.text());
    show.key(kVkC);
    EXPECT_TRUE(f().captionTrack.on());
    EXPECT_EQ("Welcome to Voxtally.", f().captionBand.text()) << "the caption of the moment";
    EXPECT_EQ("Captions on", note());
    show.key(kVkC);
    EXPECT_FALSE(f().captionTrack.on());
    EXPECT_EQ("", f().captionBand.text());
    EXPECT_FALSE(f().captionTrack.timer().enabled());
    EXPECT_EQ("Captions off", note());
    show.key(kVkC);
    show.click(f().ImageNext);
    show.advanceBy(1000);
    EXPECT_EQ("The main functions.", f().captionBand.text()) << "and on the next slide";
    EXPECT_EQ("", show.errors.str());
}

TEST_F(ViewerKeys, CaptionsSwitchedOnWhilePausedShowTheHeldCaption) {
    show.key(kVkSpace);
    show.advanceBy(5000);
    show.key(kVkC);
    EXPECT_EQ("Welcome to Voxtally.", f().captionBand.text());
    EXPECT_FALSE(f().captionTrack.timer().enabled()) << "nothing to schedule while paused";
}

TEST_F(ViewerKeys, MMutesAndUnmutesAndKeepsTheVolume) {
    show.key(kVkM);
    EXPECT_TRUE(show.player.mute());
    EXPECT_EQ(80, show.player.volume());
    EXPECT_EQ("Muted", note());
    show.advanceBy(2000);
    EXPECT_DOUBLE_EQ(3.0, show.player.currentPosition()) << "muted, the narration goes on";
    show.key(kVkM);
    EXPECT_FALSE(show.player.mute());
    EXPECT_EQ(80, show.player.volume());
    EXPECT_EQ("Sound on", note());
}

TEST_F(ViewerKeys, UpAndDownStepTheVolumeByTenFromTheShowsOwn) {
    struct Row {
        const char* what;
        int16_t key;
        int times;
        std::string expected;  // the note, and the player's volume
    };
    const Row rows[] = {
        {"Down from 80", kVkDown, 1, "Volume 70 % / 70"},
        {"Down again", kVkDown, 1, "Volume 60 % / 60"},
        {"Up", kVkUp, 1, "Volume 70 % / 70"},
        {"Up to the top", kVkUp, 3, "Volume 100 % / 100"},
        {"Up at the top", kVkUp, 1, "Volume 100 % / 100"},
        {"Down to nothing", kVkDown, 10, "Volume 0 % / 0"},
        {"Down at nothing", kVkDown, 1, "Volume 0 % / 0"},
    };
    checkTable(
        rows, [](const Row& row) { return row.what; },
        [this](const Row& row) {
            for (int i = 0; i < row.times; ++i) show.key(row.key);
            return note() + " / " + std::to_string(show.player.volume());
        });
}

TEST_F(ViewerKeys, AVolumeStepEndsAMute) {
    show.key(kVkM);
    show.key(kVkUp);
    EXPECT_FALSE(show.player.mute());
    EXPECT_EQ(90, show.player.volume());
    EXPECT_EQ("Volume 90 %", note());
}

TEST_F(ViewerKeys, ANoteGoesOneAndAHalfSecondsAfterTheLastKey) {
    const int64_t first = show.now();
    show.key(kVkM);
    show.advanceTo(first + 1000);
    show.key(kVkM);
    show.advanceTo(first + 1000 + kNoteMs - 1);
    EXPECT_EQ("Sound on", note());
    show.advanceTo(first + 1000 + kNoteMs);
    EXPECT_EQ("", note());
    EXPECT_FALSE(f().Paused);
}

TEST_F(ViewerKeys, TheNoteChangesNoElementOfTheStage) {
    const std::vector<std::string> before = visibleElements(f());
    for (int16_t key : {kVkC, kVkM, kVkUp, kVkDown, kVkSpace}) {
        show.key(key);
        EXPECT_EQ(before, visibleElements(f())) << "key " << key;
    }
}

// "Paused" is up for as long as the narration or music is paused, whatever ends the pause.
TEST_F(ViewerKeys, PausedIsShownWhilePausedAndGoesOnResume) {
    show.key(kVkSpace);
    EXPECT_EQ("Paused", note());
    show.advanceBy(60000);
    EXPECT_EQ("Paused", note()) << "it stays";
    show.key(kVkSpace);
    EXPECT_EQ("", note());
}

TEST(PauseNote, GoesWhenTheSlideChanges) {
    struct Row {
        const char* what;
        void (*step)(SimShow&);
        int16_t slideIndex;  // after the step
    };
    const Row rows[] = {
        {"R", [](SimShow& s) { s.key(kVkR); }, 1},
        {"Left", [](SimShow& s) { s.key(kVkLeft); }, 1},
        {"Right", [](SimShow& s) { s.key(kVkRight); }, 2},
        {"Next", [](SimShow& s) { s.click(s.form().ImageNext); }, 2},
    };
    for (const Row& row : rows) {
        SimShow show;
        frmMain& f = show.launch();
        show.startShow();
        show.advanceBy(2000);
        show.key(kVkSpace);
        ASSERT_EQ("Paused", f.screenNote.text());
        row.step(show);
        EXPECT_EQ(row.slideIndex, f.SlideIndex) << row.what;
        EXPECT_FALSE(f.Paused) << row.what;
        EXPECT_EQ("", f.screenNote.text()) << row.what;
    }
}

TEST(PauseNote, PausedMusicOnTheStartScreenSaysSoToo) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(9000);
    show.key(kVkSpace);
    EXPECT_EQ("Paused", f.screenNote.text());
    show.key(kVkSpace);
    EXPECT_EQ("", f.screenNote.text());
}

TEST_F(ViewerKeys, APassingNoteGivesWayToPausedAgain) {
    show.key(kVkSpace);
    show.key(kVkDown);
    EXPECT_EQ("Volume 70 %", note());
    show.advanceBy(kNoteMs);
    EXPECT_EQ("Paused", note());
}

TEST(ViewerKeysOutsideFullScreen, DoNothingInTheSplashOrTheClosingWindow) {
    SimShow show;
    frmMain& f = show.launch();
    for (int16_t key : {kVkC, kVkM, kVkUp, kVkDown}) show.key(key);
    EXPECT_FALSE(f.captionTrack.on());
    EXPECT_FALSE(show.player.mute());
    EXPECT_EQ(80, show.player.volume());
    EXPECT_EQ("", f.screenNote.text());
}

// A hidden page pauses the show as Space does, with the note, and holds it there however long it
// stays hidden; shown again the show resumes, unless the viewer had paused it. The splash, which
// plays nothing, is left alone.
TEST(HiddenPage, PausesTheShowAndShowingItResumesUnlessTheViewerHadPaused) {
    const struct {
        const char* what;
        int64_t at;         // virtual time of the hide
        bool viewerPaused;  // Space before the hide
        bool pausedWhileHidden;
        bool pausedWhenShown;
    } rows[] = {
        {"a slide's narration", 8000, false, true, false},
        {"a slide the viewer paused", 8000, true, true, true},
        {"the start screen's music", 7000, false, true, false},
        {"the splash", 2000, false, false, false},
    };
    for (const auto& row : rows) {
        SimShow show;
        frmMain& f = show.launch();
        if (row.at > 5500) show.startShow();
        show.advanceTo(row.at);
        if (row.viewerPaused) show.key(kVkSpace);
        const int16_t slide = f.SlideIndex;
        f.pageVisibilityChanged(true);
        const double heldAt = show.player.currentPosition();
        f.pageVisibilityChanged(true);
        show.advanceBy(20000);
        EXPECT_EQ(row.pausedWhileHidden, f.Paused) << row.what;
        if (row.pausedWhileHidden) {
            EXPECT_EQ("Paused", f.screenNote.text()) << row.what;
            EXPECT_EQ(heldAt, show.player.currentPosition()) << row.what << ": the sound went on";
            EXPECT_EQ(slide, f.SlideIndex) << row.what << ": the show moved on unseen";
        }
        f.pageVisibilityChanged(false);
        EXPECT_EQ(row.pausedWhenShown, f.Paused) << row.what;
        EXPECT_EQ(row.pausedWhenShown ? "Paused" : "", f.screenNote.text()) << row.what;
        if (row.pausedWhileHidden && !row.pausedWhenShown) {
            show.advanceBy(1000);
            EXPECT_GT(show.player.currentPosition(), heldAt) << row.what << ": no resume";
        }
    }
}

// The viewer's own Space while the page was hidden (a key still reaching it) is theirs: showing
// the page does not undo it.
TEST(HiddenPage, TheViewersOwnPauseOrResumeWhileHiddenStands) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(2000);
    f.pageVisibilityChanged(true);
    show.key(kVkSpace);
    show.key(kVkSpace);
    ASSERT_TRUE(f.Paused);
    f.pageVisibilityChanged(false);
    EXPECT_TRUE(f.Paused);
}

// What a page beside the show is told: the state its keys change, the slide on screen with its
// title, the caption on screen, and whether the viewer may leave.
TEST_F(ViewerKeys, ThePlaybackStateFollowsTheKeysTheSlideAndTheCaption) {
    PlaybackState state = f().playbackState();
    EXPECT_EQ(0, state.slide);
    EXPECT_EQ("Your office and its exchange", state.title);
    EXPECT_FALSE(state.paused || state.captions || state.muted);
    EXPECT_EQ(80, state.volume);
    EXPECT_TRUE(state.canLeave);
    EXPECT_EQ("", state.caption);

    for (int16_t key : {kVkSpace, kVkC, kVkM, kVkUp}) show.key(key);
    state = f().playbackState();
    EXPECT_TRUE(state.paused);
    EXPECT_TRUE(state.captions);
    EXPECT_FALSE(state.muted) << "a volume step ends a mute";
    EXPECT_EQ(90, state.volume);
    EXPECT_EQ("Welcome to Voxtally.", state.caption);

    show.click(f().ImageNext);
    show.advanceBy(1000);
    state = f().playbackState();
    EXPECT_EQ(1, state.slide);
    EXPECT_EQ("What Voxtally does", state.title);
    EXPECT_EQ("The main functions.", state.caption);
}

TEST(PlaybackState, BeforeTheFirstSlideAndInKioskMode) {
    SimShow::Options options;
    options.kioskIdleSeconds = 120;
    SimShow show(options);
    frmMain& f = show.launch();
    const PlaybackState splash = f.playbackState();
    EXPECT_EQ(-1, splash.slide);
    EXPECT_EQ("", splash.title);
    EXPECT_FALSE(splash.canLeave) << "only the operator ends a kiosk";
}

}  // namespace

}  // namespace show

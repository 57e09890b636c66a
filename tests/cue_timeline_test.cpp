#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_table.h"
#include "platform/key_codes.h"
#include "sim_show.h"

namespace show {

namespace {

// Makes the start music missing, or present but unplayable.
void withoutPlayableMusic(SimShow& show, bool broken) {
    if (broken) {
        show.addBrokenSound("Music.mp3");
    } else {
        show.removeSound("Music.mp3");
    }
}

// Puts the narration at a position and runs one cue tick, as Timer1 would.
void tickAt(SimShow& show, double seconds) {
    show.player.seek(seconds);
    show.form().Timer1_Timer();
}

// What an animated slide shows after a tick: the frame whose picture its element 0 has, and the
// position the timeline keeps.
struct Shown {
    int frame;
    std::string timePlay;
    bool operator==(const Shown& o) const { return frame == o.frame && timePlay == o.timePlay; }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "frame " << s.frame << ", LabelTimePlay \"" << s.timePlay << "\"";
}

// A row of a cue table: after a tick at this position, this is shown.
struct CueRow {
    double position;
    Shown expected;
};

// Ticks at every row's position and checks the frame on show; the frames' element 0 must also
// stay centred and the cues keep running (a loop's 0 is not the end of the narration).
template <std::size_t N>
void checkCues(SimShow& show, const ElementArray<PictureBox>& frames, const CueRow (&rows)[N]) {
    frmMain& f = show.form();
    checkTable(
        rows, [](const CueRow& row) { return "tick at " + std::to_string(row.position) + " s"; },
        [&](const CueRow& row) {
            tickAt(show, row.position);
            EXPECT_EQ(frames[0].left(), f.window.width() / 2 - frames[0].width() / 2);
            EXPECT_TRUE(f.Timer1.enabled());
            int frame = 1;
            while (frame < frames.size() && frames[frame].picture() != frames[0].picture()) ++frame;
            return Shown{frame, f.LabelTimePlay.caption()};
        });
}

}  // namespace

TEST(CueTimeline, StartScreenBuildsTheTitleCardWithTheMusic) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);  // music starts now
    struct Row {
        int64_t at;
        std::string expected;  // the picture Image1 shows
    };
    // Ticks come 2500 ms after the start screen and every 950 ms after that.
    const Row rows[] = {
        {8000, f.Image2.picture()->file},   // 2.5 s: s = 2
        {8950, f.Image3.picture()->file},   // 3.45 s: s = 3
        {9900, f.Image3.picture()->file},   // 4.4 s
        {10850, f.Image4.picture()->file},  // 5.35 s
        {40000, f.Image4.picture()->file},  // stays complete, never back to the first stage
    };
    checkTable(
        rows, [](const Row& row) { return "at " + std::to_string(row.at) + " ms"; },
        [&](const Row& row) {
            show.advanceTo(row.at);
            return f.Image1.picture()->file;
        });
    EXPECT_FALSE(f.ended());
}

TEST(CueTimeline, DiagramSlideShowsItsFrameAtEveryCueSecondAndThenCyclesTheCallLists) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    f.ImageAutoPlay_Click();  // off, so that s = 0 does not move the show on
    // clang-format off
    const CueRow rows[] = {
        {0.3, {13, "0"}}, {3, {1, "3"}},   {4, {1, "4"}},   {6, {2, "6"}},   {9, {3, "9"}},
        {10, {4, "10"}},  {13, {3, "13"}}, {14, {4, "14"}}, {17, {5, "17"}}, {18, {6, "18"}},
        {21, {5, "21"}},  {22, {6, "22"}}, {25, {7, "25"}}, {26, {8, "26"}}, {29, {7, "29"}},
        {30, {8, "30"}},  {33, {9, "33"}}, {34, {10, "34"}}, {37, {9, "37"}}, {38, {10, "38"}},
        {43, {11, "43"}}, {44, {12, "44"}}, {45, {13, "45"}},
        {46, {13, "46"}},  // no cue and no loop yet
        {47, {12, "2"}},  {48, {13, "0"}}, {49, {11, "1"}}, {50.4, {12, "2"}},
    };
    // clang-format on
    checkCues(show, f.Image5, rows);
    EXPECT_EQ(f.SlideIndex, 1);
    // The call lists are wider than the diagram; the picture is re-centred for them.
    tickAt(show, 43);
    EXPECT_EQ(f.Image5[0].width(), 994 * 15);
    EXPECT_EQ(f.Image5[0].left(), 20490.0 / 2 - 994 * 15 / 2.0);
    EXPECT_FALSE(f.ImageBack.visible()) << "no Back on slide 0";
    EXPECT_TRUE(f.ImageNext.visible());
    EXPECT_TRUE(f.Label1.visible());
}

TEST(CueTimeline, ReportSlideAddsItsPanelsAndHoldsTheCompletePageInItsLoop) {
    SimShow show;
    show.addSound("Feature.mp3", 200);
    frmMain& f = show.launch();
    show.startShow();
    f.SlideIndex = 3;
    f.Label1_Click();
    f.ImageAutoPlay_Click();
    ASSERT_EQ(f.SlideIndex, 4);
    // clang-format off
    const CueRow rows[] = {
        {0.2, {6, "0"}},  {2, {1, "2"}},   {3, {1, "3"}},   {4, {2, "4"}},
        {17, {3, "17"}},  {34, {4, "34"}}, {62, {5, "62"}}, {83, {6, "83"}},
        {84, {6, "84"}},  // no cue, no loop
        {85, {6, "1"}},   {120, {6, "36"}}, {168, {6, "0"}},
    };
    // clang-format on
    checkCues(show, f.Image7, rows);
    EXPECT_TRUE(f.ImageBack.visible());
}

TEST(CueTimeline, PositionsRoundHalfToEvenAndBelowHalfASecondCountsAsTheEnd) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    f.ImageNext_Click();  // slide 1: buttons only
    ASSERT_EQ(f.SlideIndex, 2);
    struct Row {
        double position;
        std::string expected;  // LabelTimePlay
    };
    const Row rows[] = {{2.5, "2"}, {3.5, "4"}, {1.5, "2"}, {2.45, "2"}, {0.5, "0"}};
    checkTable(
        rows, [](const Row& row) { return "tick at " + std::to_string(row.position) + " s"; },
        [&](const Row& row) {
            tickAt(show, row.position);
            return f.LabelTimePlay.caption();
        });
    EXPECT_FALSE(f.Timer1.enabled()) << "0.5 s rounds to 0: the narration counts as ended";
    EXPECT_TRUE(f.TimerWait.enabled());
    EXPECT_EQ(f.Label2.caption(), show.sound("Wait.mp3"));
    EXPECT_EQ(f.Label3.caption(), "2");
}

// Paused anywhere, the first half second included (whose position rounds to 0, as an ended
// narration's does), the narration holds until resumed, then plays to its end and goes on.
TEST(CueTimeline, APausedNarrationNeverCountsAsEnded) {
    const struct Row {
        int64_t pausedAtMs;
        const char* held;  // LabelTimePlay while paused
    } rows[] = {{4000, "4"}, {300, "0"}, {0, "0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE("paused at " + std::to_string(row.pausedAtMs) + " ms");
        SimShow show;
        frmMain& f = show.launch();
        show.startShow();
        f.ImageNext_Click();
        show.advanceBy(row.pausedAtMs);
        show.key(kVkSpace);
        ASSERT_TRUE(f.Paused);
        show.advanceBy(120000);
        EXPECT_EQ(f.SlideIndex, 2);
        EXPECT_TRUE(f.Timer1.enabled());
        EXPECT_FALSE(f.TimerWait.enabled());
        EXPECT_EQ(f.LabelTimePlay.caption(), row.held);
        const std::size_t handedOver = show.player.handedOver().size();
        show.key(kVkSpace);
        show.advanceBy(14000);
        ASSERT_GT(show.player.handedOver().size(), handedOver) << "resumed, it ends and goes on";
        EXPECT_EQ(show.player.handedOver()[handedOver], show.sound("Wait.mp3"));
    }
}

TEST(CueTimeline, SlidesThatGoStraightOnSetUpTheNextSlideWithinTheTick) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    f.SlideIndex = 4;
    f.Label1_Click();  // slide 4: goes straight on
    ASSERT_TRUE(f.SkipWait);
    show.advanceBy(12000);  // narration of 12 s is over
    show.advanceTo(*f.nextTimerDue());
    EXPECT_EQ(f.SlideIndex, 6);
    EXPECT_TRUE(f.ImageSum1.visible());
    EXPECT_FALSE(f.TimerWait.enabled());
    EXPECT_EQ(f.Label2.caption(), show.sound("Graphic.mp3"));
    EXPECT_EQ(show.player.handedOver().back(), show.sound("Graphic.mp3")) << "no wait clip";
}

// Music that played and ended ends the program at the first tick that finds it over, however
// short it was: one shorter than the first tick's 2500 ms is over by that tick.
TEST(StartScreen, MusicThatEndsUnattendedEndsTheProgram) {
    const struct Row {
        double seconds;
        int64_t expected;  // when the program ends, in ms
    } rows[] = {{0.3, 8000}, {2.4, 8000}, {3, 8950}, {50, 55500}};
    checkTable(
        rows, [](const Row& row) { return std::to_string(row.seconds) + " s of music"; },
        [](const Row& row) {
            SimShow show;
            show.addSound("Music.mp3", row.seconds);  // plays from 5.5 s
            frmMain& f = show.launch();
            show.advanceTo(60000);
            EXPECT_TRUE(f.ended());
            EXPECT_EQ(f.SlideIndex, 0);
            EXPECT_EQ(show.player.handedOver().back(), show.sound("Music.mp3")) << "no wait clip";
            return show.now();
        });
}

TEST(StartScreen, MissingOrUnplayableMusicGoesOnToSlideZeroWithAutoPlay) {
    for (bool broken : {false, true}) {
        SimShow show;
        withoutPlayableMusic(show, broken);
        frmMain& f = show.launch();
        show.advanceTo(8000);
        EXPECT_FALSE(f.ended()) << (broken ? "unplayable" : "missing");
        EXPECT_TRUE(f.TimerWait.enabled());
        show.advanceTo(8999);
        EXPECT_EQ(f.SlideIndex, 0);
        show.advanceTo(11000);  // wait clip of 2 s, watched every second
        EXPECT_EQ(f.SlideIndex, 1) << (broken ? "unplayable" : "missing");
        EXPECT_TRUE(f.Image5[0].visible());
    }
}

TEST(StartScreen, WithoutMusicAndAutoPlayOffItWaitsForTheViewer) {
    for (bool broken : {false, true}) {
        SimShow show;
        withoutPlayableMusic(show, broken);
        frmMain& f = show.launch();
        show.advanceTo(6000);
        show.key(kVkShift);
        ASSERT_FALSE(f.AutoPlay);
        show.advanceTo(600000);
        EXPECT_FALSE(f.ended());
        EXPECT_EQ(f.SlideIndex, 0);
        EXPECT_TRUE(f.Timer1.enabled());
        show.click(f.Label1);
        EXPECT_EQ(f.SlideIndex, 1);
    }
}

TEST(ClosingSlide, EndsTheProgramWhenTheThankYouIsOverWhateverAutoPlay) {
    struct Case {
        bool autoPlay;
        bool thankYouPresent;
        int64_t lastsMs;
    };
    // 12 s of narration ends at the first tick after it (1950 + 950k ms); a missing one after
    // a single 5000 ms tick.
    const Case cases[] = {
        {true, true, 12400}, {false, true, 12400}, {true, false, 5000}, {false, false, 5000}};
    for (const Case& c : cases) {
        SimShow show;
        if (!c.thankYouPresent) show.removeSound("Thankyou.mp3");
        frmMain& f = show.launch();
        show.startShow();
        if (!c.autoPlay) f.ImageAutoPlay_Click();
        f.SlideIndex = 24;
        f.Label1_Click();
        const int64_t start = show.now();
        EXPECT_EQ(f.Timer1.interval(), c.thankYouPresent ? 1950 : 5000);
        EXPECT_EQ(f.Label2.caption(), show.sound("Thankyou.mp3"));
        show.advanceBy(60000);
        EXPECT_TRUE(f.ended());
        EXPECT_EQ(show.now() - start, c.lastsMs);
    }
}

}  // namespace show

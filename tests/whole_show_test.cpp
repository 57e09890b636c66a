#include <gtest/gtest.h>

#include <sstream>

#include "engine/slide_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

// What the viewer met of one slide: its number, the moment its set-up ran, whether the window
// was full screen then, the screen pictures visible, the narration handed to the player and
// whether the slide goes straight on at its end.
struct Shown {
    int slide;
    int64_t at;
    bool fullScreen;
    std::string pictures;
    std::string narration;
    bool skipWait;
};

std::string visibleScreenPictures(frmMain& f) {
    std::string names;
    for (const PictureBox* picture : screenPictures(f)) {
        const PictureBox& p = *picture;
        if (p.visible()) names += (names.empty() ? "" : " ") + p.displayName();
    }
    return names;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

Shown justSetUp(SimShow& show) {
    frmMain& f = show.form();
    const PixelRect r = show.window.outerRect();
    return {f.SlideIndex - 1,
            show.now(),
            r.x == 0 && r.y == 0 && r.width == 1366,
            visibleScreenPictures(f),
            fileName(f.Label2.caption()),
            f.SkipWait};
}

// Runs the show to its end, noting each slide set-up (seen as a change of SlideIndex or a
// narration handed over again).
std::vector<Shown> runToEnd(SimShow& show, int64_t limitMs = 60 * 60 * 1000) {
    frmMain& f = show.form();
    std::vector<Shown> shown;
    size_t handed = show.player.handedOver().size();
    while (!f.ended()) {
        auto due = f.nextTimerDue();
        if (!due || *due > limitMs) break;
        const int16_t before = f.SlideIndex;
        show.advanceTo(*due);
        const bool newNarration = show.player.handedOver().size() > handed &&
                                  fileName(show.player.handedOver().back()) != "Wait.mp3";
        if (f.SlideIndex != before || (newNarration && f.SlideIndex > 0)) {
            shown.push_back(justSetUp(show));
        }
        handed = show.player.handedOver().size();
    }
    return shown;
}

// The files the player is given in a show that runs by itself from slide 0: each narration,
// followed by the wait clip unless its slide goes straight on.
std::vector<std::string> narrationOrder() {
    std::vector<std::string> names;
    for (int slide = 0; slide < kShowSlideCount; ++slide) {
        names.push_back(kShowSlides[slide].narration);
        if (slide < kThankYouSlide && !kShowSlides[slide].skipWait) names.push_back("Wait.mp3");
    }
    return names;
}

void expectSlideAsDesigned(const Shown& shown, int slide) {
    const ExpectedSlide& expected = kShowSlides[slide];
    EXPECT_EQ(shown.slide, slide);
    EXPECT_EQ(shown.pictures, expected.picture) << "slide " << slide;
    EXPECT_EQ(shown.narration, expected.narration) << "slide " << slide;
    EXPECT_EQ(shown.skipWait, expected.skipWait) << "slide " << slide;
}

}  // namespace

TEST(WholeShow, AutoPlayRunsEverySlideOnceInOrderAndEndsAfterTheThankYou) {
    SimShow show;
    frmMain& f = show.launch();
    const PixelRect splash = show.window.outerRect();
    show.advanceTo(5499);
    EXPECT_TRUE(show.window.decorated()) << "still the splash";
    show.advanceTo(5500);
    EXPECT_FALSE(show.window.decorated()) << "full screen from 5.5 s";
    show.advanceTo(12000);
    show.click(f.Label1);
    const Shown first = justSetUp(show);

    std::vector<Shown> shown = runToEnd(show);
    ASSERT_TRUE(f.ended());
    shown.insert(shown.begin(), first);
    ASSERT_EQ(shown.size(), size_t(kShowSlideCount));
    for (int slide = 0; slide < kShowSlideCount; ++slide) {
        expectSlideAsDesigned(shown[slide], slide);
        EXPECT_EQ(shown[slide].fullScreen, slide != kThankYouSlide) << "slide " << slide;
    }
    EXPECT_EQ(show.window.outerRect(), splash) << "the closing slide is in the splash's rectangle";
    EXPECT_TRUE(show.window.decorated());
    EXPECT_TRUE(f.ImageEnd.visible());
    EXPECT_TRUE(f.Label5.visible());

    std::vector<std::string> names;
    for (const auto& path : show.player.handedOver()) names.push_back(fileName(path));
    ASSERT_EQ(names.front(), "Music.mp3");
    names.erase(names.begin());
    EXPECT_EQ(names, narrationOrder());
    // The thank-you narration is 12 s; the first tick that finds it over ends the program.
    EXPECT_GE(show.now() - shown.back().at, 12000);
    EXPECT_LT(show.now() - shown.back().at, 12000 + 1950);
    EXPECT_EQ(show.player.currentPosition(), 0);
    EXPECT_EQ(show.errors.str(), "");
}

TEST(WholeShow, WithEverySoundMissingTheShowRunsByItselfOnTheFailureTimings) {
    SimShow::Options options;
    options.sounds = {};
    SimShow show(options);
    frmMain& f = show.launch();

    // First start-screen tick at 8 s finds no music: the wait clip (missing too) is handed over,
    // and TimerWait's first tick a second later starts slide 0.
    show.advanceTo(8999);
    EXPECT_EQ(f.SlideIndex, 0);
    EXPECT_TRUE(f.TimerWait.enabled());
    show.advanceTo(9000);
    EXPECT_EQ(f.SlideIndex, 1);
    EXPECT_EQ(f.Label2.caption(), show.sound("Title.mp3"));

    std::vector<Shown> shown = runToEnd(show);
    ASSERT_TRUE(f.ended());
    ASSERT_EQ(shown.size(), size_t(kShowSlideCount - 1));
    // Each slide lasts one first tick (1950 ms), plus one wait tick (1000 ms) unless it goes
    // straight on; the closing slide then waits one 5000 ms tick.
    int64_t at = 9000;
    for (int slide = 1; slide < kShowSlideCount; ++slide) {
        at += 1950 + (kShowSlides[slide - 1].skipWait ? 0 : 1000);
        expectSlideAsDesigned(shown[slide - 1], slide);
        EXPECT_EQ(shown[slide - 1].at, at) << "slide " << slide;
    }
    EXPECT_EQ(show.now(), at + 5000);
    EXPECT_EQ(f.Label2.caption(), show.sound("Thankyou.mp3"));
}

namespace {

// Everything a stray handler would leave a mark on: each key release writes Label4, each cue
// tick Label3, the auto-play button flips AutoPlay, a set-up hands over a narration.
std::string marks(SimShow& show) {
    frmMain& f = show.form();
    const PixelRect r = show.window.outerRect();
    std::ostringstream text;
    text << "SlideIndex " << f.SlideIndex << ", AutoPlay " << f.AutoPlay << ", Label3 "
         << f.Label3.caption() << ", Label4 " << f.Label4.caption() << ", picture "
         << shownPicture(f) << ", " << show.player.handedOver().size() << " handed over, URL "
         << show.player.URL() << ", window " << r.x << "," << r.y << " " << r.width << "x"
         << r.height;
    return text.str();
}

}  // namespace

// However the program ends, nothing runs afterwards: events that still reach the window (a key,
// a click on a shown button, a timer that comes due) are dropped rather than handled.
TEST(Ending, NoHandlerRunsAfterTheProgramHasEnded) {
    struct Case {
        const char* how;
        bool startShow;  // clicks "Click to Start" first
        void (*end)(SimShow&);
    };
    const Case cases[] = {
        {"X on a slide", true,
         [](SimShow& s) {
             goToSlide(s, 5);
             s.key(kVkX);
         }},
        {"Esc on the splash", false, [](SimShow& s) { s.key(kVkEscape); }},
        {"exit label", true,
         [](SimShow& s) {
             goToSlide(s, 5);
             s.click(s.form().LabelExit);
         }},
        {"window closed", true,
         [](SimShow& s) {
             goToSlide(s, 5);
             s.form().close();
         }},
        {"thank-you narration over", true,
         [](SimShow& s) {
             goToSlide(s, kThankYouSlide);
             s.advanceBy(20000);
         }},
        {"start music over", false, [](SimShow& s) { s.advanceTo(70000); }},
    };
    for (const Case& c : cases) {
        SimShow show;
        frmMain& f = show.launch();
        if (c.startShow) show.startShow();
        c.end(show);
        ASSERT_TRUE(f.ended()) << c.how;
        const std::string before = marks(show);

        f.keyUp(kVkShift, 0);
        f.ImageAutoPlay.setVisible(true);
        show.click(f.ImageAutoPlay);
        // A cue tick that has come due, delivered straight to the window as a loop that missed
        // the end would deliver it.
        f.Timer1.setEnabled(true);
        show.clock.set(show.now() + 60000);
        ASSERT_TRUE(f.nextTimerDue() && *f.nextTimerDue() <= show.now()) << c.how;
        f.runDueTimers();

        EXPECT_EQ(marks(show), before) << c.how << ": a handler ran after the end";
        EXPECT_EQ(show.player.currentPosition(), 0) << c.how << ": the sound stopped";
        EXPECT_EQ(show.errors.str(), "") << c.how;
    }
}

}  // namespace show

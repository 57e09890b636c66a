#include <gtest/gtest.h>

#include "engine/slide_table.h"
#include "sim_show.h"

namespace {

// What the viewer saw of one slide: its number, the moment its set-up ran and whether the
// window was full screen then.
struct Shown {
    int slide;
    int64_t at;
    bool fullScreen;
    std::string pictures;  // the screen pictures visible then
};

std::string visibleScreenPictures(frmMain& f) {
    std::string names;
    for (int i = 0; i < kScreenPictureCount; ++i) {
        const PictureBox& p = kScreenPictures[i](f);
        if (p.visible()) names += (names.empty() ? "" : " ") + p.displayName();
    }
    return names;
}

const char* const kSlidePictures[] = {
    "Image5(0)", "Image6",    "Image61",   "Image7(0)", "ImageSum", "ImageSum1", "ImageSum2",
    "ImageBill", "ImageBill2", "ImageAna", "ImageAna1", "ImageAna2", "ImageTra",  "ImageTra1",
    "ImageTra2", "Image10",   "Image11",   "Image12",   "Image13",  "Image14",   "Image15",
    "Image16",   "Image17",   "Image18",   "ImageEnd"};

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
                                  show.player.handedOver().back().find("Wait.mp3") ==
                                      std::string::npos;
        if (f.SlideIndex != before || (newNarration && f.SlideIndex > 0)) {
            const PixelRect r = show.window.outerRect();
            shown.push_back({f.SlideIndex - 1, show.now(), r.x == 0 && r.y == 0 && r.width == 1366,
                             visibleScreenPictures(f)});
        }
        handed = show.player.handedOver().size();
    }
    return shown;
}

std::vector<std::string> fileNames(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.substr(p.find_last_of('/') + 1));
    return names;
}

// Slides whose end goes straight on to the next slide, without the wait clip.
bool goesStraightOn(int slide) {
    for (int s : {4, 5, 7, 9, 10, 12, 13, 15, 16, 18, 19, 20, 21}) {
        if (s == slide) return true;
    }
    return false;
}

// The files the player is given in a show that runs by itself from slide 0: each narration,
// followed by the wait clip unless its slide goes straight on.
std::vector<std::string> narrationOrder() {
    std::vector<std::string> names;
    for (int slide = 0; slide < kSlideCount; ++slide) {
        names.push_back(kSlides[slide].narration);
        if (slide < kClosingSlide && !goesStraightOn(slide)) names.push_back("Wait.mp3");
    }
    return names;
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
    const int64_t started = show.now();

    std::vector<Shown> shown = runToEnd(show);
    ASSERT_TRUE(f.ended());
    shown.insert(shown.begin(), {0, started, true, "Image5(0)"});
    ASSERT_EQ(shown.size(), 25u);
    for (int slide = 0; slide < kSlideCount; ++slide) {
        EXPECT_EQ(shown[slide].slide, slide);
        EXPECT_EQ(shown[slide].pictures, kSlidePictures[slide]);
        EXPECT_EQ(shown[slide].fullScreen, slide != kClosingSlide) << "slide " << slide;
    }
    EXPECT_EQ(show.window.outerRect(), splash) << "the closing slide is in the splash's rectangle";
    EXPECT_TRUE(show.window.decorated());
    EXPECT_TRUE(f.ImageEnd.visible());
    EXPECT_TRUE(f.Label5.visible());

    std::vector<std::string> names = fileNames(show.player.handedOver());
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

    std::vector<Shown> shown = runToEnd(show);
    ASSERT_TRUE(f.ended());
    ASSERT_EQ(shown.size(), 24u);
    // Each slide lasts one first tick (1950 ms), plus one wait tick (1000 ms) unless it goes
    // straight on; the closing slide then waits one 5000 ms tick.
    int64_t at = 9000;
    for (int slide = 1; slide < kSlideCount; ++slide) {
        at += 1950 + (goesStraightOn(slide - 1) ? 0 : 1000);
        EXPECT_EQ(shown[slide - 1].slide, slide);
        EXPECT_EQ(shown[slide - 1].pictures, kSlidePictures[slide]);
        EXPECT_EQ(shown[slide - 1].at, at) << "slide " << slide;
    }
    EXPECT_EQ(show.now(), at + 5000);
    EXPECT_EQ(f.Label2.caption(), show.sound("Thankyou.mp3"));
}

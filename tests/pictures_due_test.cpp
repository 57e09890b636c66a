#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "sim_show.h"

namespace show {

namespace {

using PictureSet = std::set<const Picture*>;

PictureSet shownPictures(const frmMain& f) {
    PictureSet shown;
    for (const StageElement* element : f.drawingOrder()) {
        const auto* box = dynamic_cast<const PictureBox*>(element);
        if (box && box->visible() && box->picture()) shown.insert(box->picture());
    }
    return shown;
}

// What the renderer keeps decoded: the pictures on screen and those due soon.
PictureSet keptPictures(frmMain& f) {
    PictureSet kept = shownPictures(f);
    for (const Picture* picture : f.picturesDueSoon()) kept.insert(picture);
    return kept;
}

// Follows a show step by step as the real loop does (it asks what is due after every tick) and
// notes every picture that came on screen without having been kept before the step: the viewer
// would have waited for its decoding.
class DueWatch {
public:
    explicit DueWatch(SimShow& show) : show_(show), kept_(keptPictures(show.form())) {}

    template <typename Step>
    void step(const std::string& what, Step step) {
        step();
        frmMain& f = show_.form();
        if (f.ended()) return;
        for (const Picture* picture : shownPictures(f)) {
            if (!kept_.count(picture)) late.push_back(picture->file + " (" + what + ")");
        }
        kept_ = keptPictures(f);
        std::size_t bytes = 0;
        for (const Picture* picture : kept_)
            bytes += 4u * picture->pixelWidth * picture->pixelHeight;
        mostBytes = std::max(mostBytes, bytes);
    }
    // Runs every timer tick up to the time, one tick at a time.
    void ticksUntil(int64_t ms) {
        frmMain& f = show_.form();
        for (auto due = f.nextTimerDue(); !f.ended() && due && *due <= ms; due = f.nextTimerDue()) {
            step("tick at " + std::to_string(*due) + " ms", [&] { show_.advanceTo(*due); });
        }
    }

    std::vector<std::string> late;
    // The most decoded pixels kept at once, at 4 bytes a pixel.
    std::size_t mostBytes = 0;

private:
    SimShow& show_;
    PictureSet kept_;
};

TEST(PicturesDue, AWholeShowUnderAutoPlayNeverShowsAPictureThatWasNotKept) {
    SimShow show;
    frmMain& f = show.launch();
    DueWatch watch(show);
    watch.ticksUntil(6000);
    ASSERT_TRUE(f.Label1.visible()) << "the start screen is up";
    watch.step("Click to Start", [&] { show.click(f.Label1); });
    watch.ticksUntil(60 * 60 * 1000);
    EXPECT_TRUE(f.ended());
    EXPECT_EQ(std::vector<std::string>{}, watch.late);
    // The cache stays small whatever the length of the show: a slide's picture, a few cue frames,
    // the next slide's picture and the buttons; every picture of the show would take 89 MiB.
    EXPECT_LE(watch.mostBytes, 16u << 20)
        << static_cast<double>(watch.mostBytes) / 1048576.0 << " MiB";
}

// An animated slide replayed or shown again after a loop starts from its first frame, which
// stays due while the slide is up.
TEST(PicturesDue, TheFirstFrameOfTheSlideOnScreenStaysDue) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(30 * 1000);
    ASSERT_EQ(1, f.SlideIndex);
    const std::vector<const Picture*> due = f.picturesDueSoon();
    EXPECT_NE(due.end(), std::find(due.begin(), due.end(), f.Image5[13].picture()));
}

}  // namespace

}  // namespace show

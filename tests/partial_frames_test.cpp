#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "render/stage_renderer.h"
#include "render/surface_target.h"
#include "render/tooltip_tracker.h"
#include "show_steps.h"

namespace show {

namespace {

// Slide 0's narration has captions that come and go; slide 1's one that comes.
const char* const kTitleCaptions =
    "WEBVTT\n\n"
    "00:00.500 --> 00:01.810\nWelcome to Voxtally.\n\n"
    "00:03.000 --> 00:05.000\nHere is your office,\nand its exchange.\n";
const char* const kMainCaptions = "WEBVTT\n\n00:01.000 --> 00:04.000\nThe main functions.\n";

// An off-screen frame that counts the frames drawn in part.
class CountingTarget : public SurfaceTarget {
public:
    using SurfaceTarget::SurfaceTarget;
    void present(SDL_Renderer* renderer, const SDL_Rect* region) override {
        if (region) ++partialFrames;
        SurfaceTarget::present(renderer, region);
    }
    int partialFrames = 0;
};

// "" when the frames hold the same pixels; else how many differ and the first of them.
std::string difference(const SDL_Surface& partial, const SDL_Surface& whole) {
    int count = 0;
    char first[96] = "";
    for (int y = 0; y < whole.h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partial.pixels) +
                                                        y * partial.pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole.pixels) +
                                                        y * whole.pitch);
        for (int x = 0; x < whole.w; ++x) {
            if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
            if (count++ == 0) {
                std::snprintf(first, sizeof first,
                              " first at %d,%d: %06X drawn in part, %06X whole", x, y,
                              a[x] & 0xFFFFFF, b[x] & 0xFFFFFF);
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

SimShow::Options withCaptions() {
    SimShow::Options options;
    options.captions = true;
    return options;
}

// One show drawn after every step twice: into one frame only where something changed, as the
// window is drawn, and into another whole. A partial frame must leave exactly the pixels a whole
// one draws, at a whole scale and at one that smooths stretched pictures.
class PartialFrames : public ::testing::TestWithParam<double> {
protected:
    PartialFrames() {
        show.addTextFile("Title.vtt", kTitleCaptions);
        show.addTextFile("Main.vtt", kMainCaptions);
        frmMain& f = show.launch();
        tooltip = std::make_unique<TooltipTracker>(f);
        partial_ = std::make_unique<StageRenderer>(partialFrame, f, f, show.fonts, show.errors);
        whole_ = std::make_unique<StageRenderer>(wholeFrame, f, f, show.fonts, show.errors);
    }

    // Draws the stage as it now stands into both frames and compares them.
    void drawBoth(const std::string& step) {
        tooltip->update(show.now());
        partial_->keepPicturesDue();
        whole_->keepPicturesDue();
        partial_->draw(*tooltip, false);
        whole_->draw(*tooltip, true);
        EXPECT_EQ("", difference(partialFrame.surface(), wholeFrame.surface()))
            << step << " at " << show.now() << " ms";
    }
    // The caption left out of both frames, or drawn again.
    void drawCaptionsElsewhere(bool elsewhere) {
        partial_->drawCaptionsElsewhere(elsewhere);
        whole_->drawCaptionsElsewhere(elsewhere);
    }
    // Advances second by second, drawing after each.
    void playFor(int seconds, const std::string& step) {
        for (int i = 0; i < seconds; ++i) {
            show.advanceBy(1000);
            drawBoth(step);
        }
    }

    const double scale = GetParam();
    SimShow show{withCaptions()};
    CountingTarget partialFrame{static_cast<int>(1366 * scale), static_cast<int>(768 * scale),
                                scale};
    CountingTarget wholeFrame{static_cast<int>(1366 * scale), static_cast<int>(768 * scale), scale};
    std::unique_ptr<TooltipTracker> tooltip;

private:
    std::unique_ptr<StageRenderer> partial_;
    std::unique_ptr<StageRenderer> whole_;
};

TEST_P(PartialFrames, DrawEveryStepAsAWholeFrameWould) {
    frmMain& f = show.form();
    drawBoth("splash");
    show.advanceTo(5500);
    drawBoth("start screen");
    playFor(5, "title card building up");
    show.click(f.Label1);
    drawBoth("slide 0");
    playFor(8, "cue frames, captions coming and going");
    show.click(f.Image5[0]);
    drawBoth("zoomed in");
    playFor(3, "cue frames while zoomed in");
    show.click(f.Image5[0]);
    drawBoth("zoomed out");

    ASSERT_TRUE(f.ImageNext.visible());
    // The pointer rests on the middle of the Next button (logical pixels of the client area).
    const auto middle = [](double left, double size) {
        return static_cast<int>((left + size / 2) / kTwipsPerPixel);
    };
    tooltip->pointerMoved(middle(f.ImageNext.left(), f.ImageNext.width()),
                          middle(f.ImageNext.top(), f.ImageNext.height()), show.now());
    show.advanceBy(500);
    drawBoth("tooltip shown");
    ASSERT_TRUE(tooltip->shown());
    tooltip->pointerMoved(20, 700, show.now());
    drawBoth("tooltip hidden");

    show.click(f.ImageNext);
    drawBoth("slide 1");
    playFor(2, "slide 1 with a caption");
    // A page that shows the caption itself: it goes from the frame at once, and comes back.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> captioned(
        SDL_DuplicateSurface(&wholeFrame.surface()), &SDL_FreeSurface);
    drawCaptionsElsewhere(true);
    drawBoth("the caption left to the page");
    EXPECT_NE("", difference(*captioned, wholeFrame.surface())) << "the caption is still drawn";
    playFor(1, "slide 1, its caption shown by the page");
    drawCaptionsElsewhere(false);
    drawBoth("the caption drawn again");
    playFor(2, "slide 1 with a caption");
    show.click(f.Image6);
    drawBoth("slide 1 zoomed in");
    show.click(f.Image6);
    drawBoth("slide 1 zoomed out");

    EXPECT_GT(partialFrame.partialFrames, 10) << "most frames draw only what changed";
    EXPECT_EQ(0, wholeFrame.partialFrames);
}

INSTANTIATE_TEST_SUITE_P(Scales, PartialFrames, ::testing::Values(1.0, 1.5));

}  // namespace

}  // namespace show

/*
 * Drives a TooltipTracker over a Stage with scripted pointer moves, presses, leaves, clock updates
 * and hiding of the Next button, then checks which tooltip text ends up shown. A tooltip appears
 * once the pointer has rested on an element for 500 ms. A move, press, leave or hiding of the
 * element takes it away. The second test checks the change flags the calls return and the time
 * nextUpdate asks to be looked at again.
 */
#include "render/tooltip_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "platform/sim/sim_clock.h"
#include "render/ttf_text_measurer.h"

namespace show {

namespace {

// What happens to the pointer and the stage, at a time in milliseconds.
struct Step {
    // Only Move uses x, y and ms, and Update uses only ms; Press, Leave and HideNext carry none
    // and act between their neighbouring steps.
    enum Kind { Move, Press, Leave, Update, HideNext } kind;
    int x = 0;
    int y = 0;
    int64_t ms = 0;
};

// The Next button (tooltip "Next") covers logical pixels 728 to 773 across, 72 to 117 down; the
// title picture (no tooltip) 248 to 300 across, 8 to 72 down.
Step moveTo(int x, int y, int64_t ms) { return {Step::Move, x, y, ms}; }
// This point lies inside the Next button, whose tooltip text is "Next".
Step onNext(int64_t ms) { return moveTo(740, 90, ms); }
Step update(int64_t ms) { return {Step::Update, 0, 0, ms}; }
const Step kPress{Step::Press};
const Step kLeave{Step::Leave};
const Step kHideNext{Step::HideNext};

// A pointer's story and the tooltip it ends with ("" for none).
struct TooltipRow {
    const char* story;
    std::vector<Step> steps;
    std::string expected;
};

// Rest counts from the last move. In the third row the move at 300 ms restarts it, so at 700 ms
// only 400 ms have passed and nothing shows; at 800 ms the 500 ms are up.
const TooltipRow kTooltipRows[] = {
    {"rests half a second on the Next button", {onNext(0), update(500)}, "Next"},
    {"rests a moment less", {onNext(0), update(499)}, ""},
    {"moves within the button: the rest starts again",
     {onNext(0), moveTo(750, 100, 300), update(700)},
     ""},
    {"moves within the button, then rests",
     {onNext(0), moveTo(750, 100, 300), update(800)},
     "Next"},
    {"rests on a picture without a tooltip", {moveTo(260, 30, 0), update(1000)}, ""},
    {"rests on the background", {moveTo(5, 700, 0), update(1000)}, ""},
    {"moves once shown", {onNext(0), update(500), onNext(600)}, ""},
    {"moves once shown, then rests again",
     {onNext(0), update(500), onNext(600), update(1100)},
     "Next"},
    {"a button pressed once shown", {onNext(0), update(500), kPress, update(5000)}, ""},
    {"a button pressed while resting", {onNext(0), kPress, update(500)}, ""},
    {"the pointer leaves the window", {onNext(0), update(500), kLeave, update(5000)}, ""},
    {"the button is hidden under the resting pointer", {onNext(0), kHideNext, update(500)}, ""},
    {"the button is hidden while its tooltip shows",
     {onNext(0), update(500), kHideNext, update(600)},
     ""},
};

class TooltipTrackerTest : public ::testing::Test {
protected:
    // Both elements are shown here so that the pointer positions in the rows land on them rather
    // than on hidden elements.
    TooltipTrackerTest() {
        stage.ImageNext.setVisible(true);
        stage.Image1.setVisible(true);
    }

    SimClock clock;
    TtfFonts fonts;
    Stage stage{clock, fonts};
};

TEST_F(TooltipTrackerTest, ShowsAfterHalfASecondsRestAndGoesOnAnyChange) {
    checkTable(
        kTooltipRows, [](const TooltipRow& row) { return row.story; },
        [this](const TooltipRow& row) {
            // Every row shares this fixture, and the HideNext rows leave the button hidden, so it
            // is shown again before each row; each row still gets a fresh tracker.
            stage.ImageNext.setVisible(true);
            TooltipTracker tooltip(stage);
            for (const Step& step : row.steps) {
                switch (step.kind) {
                    case Step::Move:
                        tooltip.pointerMoved(step.x, step.y, step.ms);
                        break;
                    case Step::Press:
                        tooltip.pointerPressed();
                        break;
                    case Step::Leave:
                        tooltip.pointerLeft();
                        break;
                    case Step::Update:
                        tooltip.update(step.ms);
                        break;
                    case Step::HideNext:
                        stage.ImageNext.setVisible(false);
                        break;
                }
            }
            // shown() must agree with whether any text is held, so an empty text means nothing is
            // shown.
            EXPECT_EQ(tooltip.shown(), !tooltip.text().empty()) << row.story;
            return tooltip.text();
        });
}

TEST_F(TooltipTrackerTest, SaysWhenItChangedAndWhenToLookAgain) {
    TooltipTracker tooltip(stage);
    EXPECT_EQ(std::nullopt, tooltip.nextUpdate()) << "nothing to do before the pointer moves";
    EXPECT_FALSE(tooltip.pointerMoved(740, 90, 100)) << "nothing shown, nothing hidden";
    // The pointer arrived at 100 ms, so the rest completes at 100 + 500 = 600.
    EXPECT_EQ(600, tooltip.nextUpdate());
    EXPECT_FALSE(tooltip.update(599));
    EXPECT_TRUE(tooltip.update(600)) << "shown";
    EXPECT_EQ(std::nullopt, tooltip.nextUpdate()) << "shown until something changes";
    EXPECT_FALSE(tooltip.update(5000)) << "still shown";
    // Even a one-pixel move within the button hides the tooltip and returns true. The rest then
    // restarts, so the next look is due at 5000 + 500 = 5500.
    EXPECT_TRUE(tooltip.pointerMoved(741, 90, 5000)) << "hidden";
    EXPECT_EQ(741, tooltip.pointerX());
    EXPECT_EQ(5500, tooltip.nextUpdate());
}

}  // namespace

}  // namespace show

#include <gtest/gtest.h>

#include "show_steps.h"

namespace {

struct Point {
    double x, y;
};

Point middleOf(const StageElement& e) {
    return {e.left() + e.width() / 2, e.top() + e.height() / 2};
}

}  // namespace

// A click is a press and a release on the same element; the press that completes a double click
// raises no click of its own.
TEST(Mouse, APressAndAReleaseOnDifferentElementsClickNeither) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(1950);  // the first tick shows the buttons
    ASSERT_TRUE(f.ImageNext.visible() && f.ImageReplay.visible());
    const int16_t slide = f.SlideIndex;

    const Point next = middleOf(f.ImageNext), replay = middleOf(f.ImageReplay);
    f.mouseDown(next.x, next.y, false);
    f.mouseUp(replay.x, replay.y);
    f.mouseDown(replay.x, replay.y, false);
    f.mouseUp(next.x, next.y);
    EXPECT_EQ(f.SlideIndex, slide);
    EXPECT_TRUE(f.ImageNext.visible()) << "Next hides itself when it acts";
    EXPECT_TRUE(f.ImageReplay.visible());

    // A release with no press before it, as after a press outside the window.
    f.mouseUp(next.x, next.y);
    EXPECT_EQ(f.SlideIndex, slide);

    show.click(f.ImageNext);
    EXPECT_EQ(f.SlideIndex, slide + 1);
}

TEST(Mouse, ADoubleClickOnASlidePictureZoomsItOnce) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 4);
    const double naturalWidth = f.ImageSum.width();

    show.doubleClick(f.ImageSum);
    EXPECT_TRUE(f.ImageSum.stretch()) << "the first click zoomed it; the second press did not";
    EXPECT_GT(f.ImageSum.width(), naturalWidth);

    show.click(f.ImageSum);  // a third press starts a new click
    EXPECT_FALSE(f.ImageSum.stretch());
    EXPECT_EQ(f.ImageSum.width(), naturalWidth);
}

TEST(Mouse, AnElementThatMovesAwayBetweenPressAndReleaseIsNotClicked) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);
    ASSERT_TRUE(f.Label1.visible());
    const Point start = middleOf(f.Label1);

    f.mouseDown(start.x, start.y, false);
    f.Label1.setVisible(false);
    f.mouseUp(start.x, start.y);
    f.Label1.setVisible(true);
    EXPECT_EQ(f.SlideIndex, 0) << "the show did not start";
}

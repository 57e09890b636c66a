#include <gtest/gtest.h>

#include "show_steps.h"

namespace show {

// A click is a press and a release on the same element; the press that completes a double click
// raises no click of its own.
TEST(Mouse, APressAndAReleaseOnDifferentElementsClickNeither) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(1950);  // the first tick shows the buttons
    ASSERT_TRUE(f.ImageNext.visible() && f.ImageReplay.visible());
    const int16_t slide = f.SlideIndex;

    show.press(f.ImageNext);
    show.release(f.ImageReplay);
    show.press(f.ImageReplay);
    show.release(f.ImageNext);
    EXPECT_EQ(f.SlideIndex, slide);
    EXPECT_TRUE(f.ImageNext.visible()) << "Next hides itself when it acts";
    EXPECT_TRUE(f.ImageReplay.visible());

    // A release with no press before it, as after a press outside the window.
    show.release(f.ImageNext);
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

    show.press(f.Label1);
    f.Label1.setVisible(false);
    show.release(f.Label1);
    f.Label1.setVisible(true);
    EXPECT_EQ(f.SlideIndex, 0) << "the show did not start";
}

}  // namespace show

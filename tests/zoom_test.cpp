/*
 * Drives a simulated show through clicks and timer ticks to check picture zoom. A click records
 * the picture's natural size in ZoomBaseWidth and ZoomBaseHeight and stretches it, and a second
 * click restores it. A disabled zoom, a picture without zoom and a change of slide each leave the
 * record empty. Sizes are in twips, 15 to a pixel.
 */
#include <gtest/gtest.h>

#include "show_steps.h"

namespace show {

TEST(Zoom, ClickEnlargesByATenthOfTheScreenAndASecondClickRestores) {
    SimShow show;  // 1366 x 768: the full-screen window is 20490 x 11520 twips
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 4);
    ASSERT_TRUE(f.ImageSum.visible());

    show.click(f.ImageSum);
    // 12360 x 9600 twips is the picture's natural 824 x 640 pixels times 15.
    EXPECT_EQ(f.ZoomBaseWidth, 12360);
    EXPECT_EQ(f.ZoomBaseHeight, 9600);
    EXPECT_TRUE(f.ImageSum.stretch());
    // Each side grows by a tenth of the screen: 12360 + 2049 = 14409 and 9600 + 1152 = 10752.
    EXPECT_EQ(f.ImageSum.width(), 14409);
    EXPECT_EQ(f.ImageSum.height(), 10752);
    // The picture is centred, so (20490 - 14409) / 2 = 3040.5, and the half twip is kept.
    EXPECT_EQ(f.ImageSum.left(), 3040.5);
    EXPECT_TRUE(f.ImageSum.visible());

    show.click(f.ImageSum);
    EXPECT_FALSE(f.ImageSum.stretch());
    EXPECT_EQ(f.ImageSum.width(), 12360);
    EXPECT_EQ(f.ImageSum.height(), 9600);
    // Centred again at natural size: (20490 - 12360) / 2 = 4065.
    EXPECT_EQ(f.ImageSum.left(), 4065);
}

TEST(Zoom, ADiagramFrameOfAnotherSizeIsCutToTheRecordedBox) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    f.ImageAutoPlay_Click();
    show.player.seek(10);
    f.Timer1_Timer();
    show.click(f.Image5[0]);  // records the 924 x 665 frame
    EXPECT_EQ(f.ZoomBaseWidth, 13860);
    EXPECT_EQ(f.ZoomBaseHeight, 9975);
    show.click(f.Image5[0]);  // back to natural size
    show.player.seek(43);
    f.Timer1_Timer();  // the 994 x 600 call list at its natural size
    // The frame now on show is wider than the recorded 13860 twips, so the next click has
    // something to cut.
    ASSERT_EQ(f.Image5[0].width(), 14910);

    // A click on any element of the array acts on element 0.
    f.Image5[7].setVisible(true);
    show.click(f.Image5[7]);
    f.Image5[7].setVisible(false);
    EXPECT_FALSE(f.Image5[0].stretch());
    // The picture takes the recorded 924 x 665 box without stretching, rather than growing.
    EXPECT_EQ(f.Image5[0].width(), 13860);
    EXPECT_EQ(f.Image5[0].height(), 9975);
    EXPECT_EQ(f.Image5[0].picture(), f.Image5[11].picture()) << "drawn unscaled, cut at the edge";

    show.player.seek(44);
    f.Timer1_Timer();
    EXPECT_EQ(f.Image5[0].width(), 14910) << "the next frame brings its natural size back";
    EXPECT_EQ(f.Image5[0].height(), 9000);
}

TEST(Zoom, NothingHappensWhileZoomIsOffOrOnPicturesWithoutZoom) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 4);
    f.ZoomEnabled = false;
    const double width = f.ImageSum.width();
    show.click(f.ImageSum);
    EXPECT_EQ(f.ImageSum.width(), width);
    EXPECT_EQ(f.ZoomBaseWidth, 0);
    EXPECT_TRUE(f.ImageSum.visible());

    f.ZoomEnabled = true;
    goToSlide(show, 5);  // the summary bar chart has no zoom
    show.click(f.ImageSum1);
    EXPECT_EQ(f.ZoomBaseWidth, 0);
    EXPECT_FALSE(f.ImageSum1.stretch());
}

TEST(Zoom, TheNextSlideResetsTheRecord) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 1);
    show.click(f.Image6);
    // The banner is 817 pixels wide, which is 12255 twips.
    ASSERT_EQ(f.ZoomBaseWidth, 817 * 15);
    show.click(f.ImageNext);
    // Moving to the next slide clears both sides of the record.
    EXPECT_EQ(f.ZoomBaseWidth, 0);
    EXPECT_EQ(f.ZoomBaseHeight, 0);
    show.click(f.Image61);
    EXPECT_EQ(f.ZoomBaseWidth, 865 * 15);
    EXPECT_EQ(f.ZoomBaseHeight, 640 * 15);
    EXPECT_TRUE(f.Image61.stretch());

    show.click(f.ImageBack);  // back to slide 1: the banner is at its natural size again
    EXPECT_FALSE(f.Image6.stretch());
    EXPECT_EQ(f.Image6.width(), 817 * 15);
}

}  // namespace show

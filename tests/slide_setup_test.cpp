/*
 * Tests slide setup on a launched frmMain. They cover PlaceSlidePicture placing a picture by its
 * height and centring it, Label1_Click laying out slide 0, and Label1_Click resetting the
 * per-slide fields while an out-of-range SlideIndex leaves the stage alone. They also check that
 * AdvanceSlide stops the player and hides only screen pictures. Each test launches its own
 * SimShow, and most reach slide 0 through the start screen first.
 */
#include <gtest/gtest.h>

#include "case_table.h"
#include "sim_show.h"
#include "toolkit/int16.h"

namespace show {

TEST(SlideSetup, PicturesSitByTheirHeightAndAreCentredAcrossTheWindow) {
    struct Row {
        double height;
        bool tallScreen;
        double expected;  // Top
    };
    // The rows bracket 8700: at that height a picture sits at 840, one unit more at 799, and 9600
    // or more at 0; on a tall screen both heights tried sit at 1080.
    const Row rows[] = {
        {8700, false, 840}, {8701, false, 799}, {9975, false, 0},   {9600, false, 0},
        {9000, false, 500}, {5505, false, 840}, {9975, true, 1080}, {5505, true, 1080},
    };
    SimShow show;
    frmMain& f = show.launch();
    StageChanges changes;
    auto label = [](const Row& row) {
        return "height " + std::to_string(row.height) + (row.tallScreen ? " on a tall screen" : "");
    };
    checkTable(rows, label, [&](const Row& row) {
        // An element without a picture keeps the size it is given, so any height can be tried.
        PictureBox box("Probe", -1, changes);
        box.setHeight(row.height);
        box.setWidth(13860);
        f.TallScreen = row.tallScreen;
        // The box is 13860 wide in a 12000 window, so centring gives 12000/2 − 13860/2 = −930 even
        // though the picture is wider than the window.
        f.window.setWidth(12000);
        f.PlaceSlidePicture(box);
        EXPECT_EQ(box.left(), -930);
        EXPECT_TRUE(box.visible());
        EXPECT_FALSE(box.stretch());
        return box.top();
    });
}

TEST(SlideSetup, APictureTallerThanSixteenBitsIsAnOverflow) {
    SimShow show;
    frmMain& f = show.launch();
    StageChanges changes;
    PictureBox box("Probe", -1, changes);
    // 32768 is one past the largest signed 16-bit value.
    box.setHeight(32768);
    EXPECT_THROW(f.PlaceSlidePicture(box), OverflowError);
}

TEST(SlideSetup, SlideZeroMovesThePromptAndButtonsIntoTheTopStrip) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);
    show.click(f.Label1);
    // The width the prompt and buttons are laid out against.
    const double w = 20490;
    EXPECT_EQ(f.Label1.caption(), " ");
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(f.Label1.top(), 30);
    // The label's right edge sits 120 in from that width.
    EXPECT_EQ(f.Label1.left(), w - (f.Label1.width() + 120));
    // Back sits 1540 left of the label; Replay and Next are 690 and 960 right of Back, and
    // AutoPlay 840 left of it.
    EXPECT_EQ(f.ImageBack.left(), f.Label1.left() - 1540);
    EXPECT_EQ(f.ImageReplay.left(), f.ImageBack.left() + 690);
    EXPECT_EQ(f.ImageNext.left(), f.ImageBack.left() + 960);
    EXPECT_EQ(f.ImageAutoPlay.left(), f.ImageBack.left() - 840);
    for (const PictureBox* b : {&f.ImageBack, &f.ImageReplay, &f.ImageNext, &f.ImageAutoPlay}) {
        EXPECT_EQ(b->top(), 120) << b->name();
    }
    EXPECT_FALSE(f.ImageBack.visible());
    EXPECT_TRUE(f.ImageNext.visible()) << "started by the label, Next shows at once";
    EXPECT_TRUE(f.ImageAutoPlay.visible());
    EXPECT_TRUE(f.LabelExit.visible());
    EXPECT_FALSE(f.Image1.visible());
    EXPECT_FALSE(f.Label5.visible());
    // The picture: 924 x 665 pixels, too high for the window, so it starts at the top.
    EXPECT_TRUE(f.Image5[0].visible());
    EXPECT_EQ(f.Image5[0].top(), 1080) << "the designed frame makes the screen tall";
    // Centred across the width: 20490/2 − 6930 = 3315.
    EXPECT_EQ(f.Image5[0].left(), w / 2 - 13860 / 2.0);
    EXPECT_EQ(f.Label2.caption(), show.sound("Title.mp3"));
    EXPECT_EQ(show.player.URL(), show.sound("Title.mp3"));
    // The first cue tick, 1950 ms after the slide starts.
    EXPECT_EQ(f.Timer1.interval(), 1950);
    EXPECT_TRUE(f.Timer1.enabled());
}

TEST(SlideSetup, ClearsTheSlideStateAndOutOfRangeNumbersLeaveTheStageAlone) {
    // 25 is one past the closing slide, 26 further, −1 below the first slide and 32767 the int16
    // maximum.
    for (const int16_t outOfRange : {int16_t{25}, int16_t{26}, int16_t{-1}, int16_t{32767}}) {
        SimShow show;
        frmMain& f = show.launch();
        show.startShow();
        const std::vector<std::string> shown = visibleElements(f);
        const size_t handed = show.player.handedOver().size();
        // Each per-slide field gets a non-default value so the test can see Label1_Click reset
        // every one of them.
        f.SlideIndex = outOfRange;
        f.SkipWait = true;
        f.Paused = true;
        f.ZoomBaseWidth = 100;
        f.ZoomBaseHeight = 100;
        f.Timer1.setEnabled(false);
        f.Timer1.setInterval(950);
        f.Label1_Click();
        const std::string context = "SlideIndex " + std::to_string(outOfRange);
        EXPECT_EQ(f.SlideIndex, outOfRange) << context;
        EXPECT_FALSE(f.SkipWait) << context;
        EXPECT_FALSE(f.Paused) << context;
        EXPECT_EQ(f.ZoomBaseWidth, 0) << context;
        EXPECT_EQ(f.ZoomBaseHeight, 0) << context;
        EXPECT_TRUE(f.Timer1.enabled()) << context;
        EXPECT_EQ(f.Timer1.interval(), 1950) << context;
        EXPECT_EQ(visibleElements(f), shown) << context << ": the stage does not change";
        // No narration is handed to the player for an out-of-range slide.
        EXPECT_EQ(show.player.handedOver().size(), handed) << context << ": no narration";
    }
}

TEST(SlideSetup, NoFrameAtAllKeepsSlidePicturesByTheHeightRule) {
    SimShow::Options options;
    // A frame of no size, so the screen is not tall and pictures follow the height rule alone.
    options.frame = {0, 0};
    SimShow show(options);
    frmMain& f = show.launch();
    ASSERT_FALSE(f.TallScreen);
    show.startShow();
    // Top 0 here, where the designed frame gave 1080.
    EXPECT_EQ(f.Image5[0].top(), 0);
    f.ImageNext_Click();
    EXPECT_EQ(f.Image6.top(), 500);
}

TEST(SlideChange, AdvanceStopsEvenAPausedPlayerAndHidesOnlyScreenPictures) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(3000);
    // Paused three seconds into the narration, so the test can see AdvanceSlide stop even a paused
    // player.
    show.player.pause();
    ASSERT_EQ(show.player.URL(), show.sound("Title.mp3"));
    ASSERT_DOUBLE_EQ(show.player.currentPosition(), 3) << "the narration ran three seconds";
    ASSERT_TRUE(show.player.paused());
    f.ImageNext.setVisible(true);
    // From the closing slide, advancing makes the index 25.
    f.SlideIndex = 24;
    f.AdvanceSlide();
    EXPECT_EQ(f.SlideIndex, 25);
    // Stopped: the position is back at 0 and the player no longer reports paused.
    EXPECT_EQ(show.player.currentPosition(), 0);
    EXPECT_FALSE(show.player.paused());
    EXPECT_FALSE(f.Image5[0].visible());
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_TRUE(f.ImageNext.visible()) << "buttons are not touched";
    EXPECT_TRUE(f.LabelExit.visible());

    f.HidePictures();  // nothing shown: nothing changes, nothing raised
    // At the int16 maximum, one more step cannot be stored.
    f.SlideIndex = 32767;
    EXPECT_THROW(f.AdvanceSlide(), OverflowError);
}

}  // namespace show

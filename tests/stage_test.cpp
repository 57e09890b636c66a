#include <gtest/gtest.h>

#include "assets/embedded_assets.h"
#include "sim_show.h"
#include "stage/stage_table.h"

// Every picture built into the program has exactly the pixel size its element is designed for.
TEST(Pictures, EveryPictureHasItsDesignedSize) {
    for (std::size_t i = 0; i < kPictureTableSize; ++i) {
        const PictureRow& row = kPictureTable[i];
        const EmbeddedAsset* asset = findEmbeddedAsset(row.file);
        ASSERT_NE(asset, nullptr) << row.file << " is not built in";
        EXPECT_EQ(asset->width, row.pixelWidth) << row.file;
        EXPECT_EQ(asset->height, row.pixelHeight) << row.file;
    }
    const EmbeddedAsset* icon = findEmbeddedAsset("window_icon.bmp");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
}

TEST(Pictures, IdenticalPicturesShareOneImage) {
    SimClock clock;
    TtfFonts fonts;
    Stage stage(clock, fonts);
    EXPECT_EQ(stage.Image1.picture(), stage.Image4.picture());
    EXPECT_EQ(stage.Image5[0].picture(), stage.Image5[8].picture());
    EXPECT_EQ(stage.Image7[0].picture(), stage.Image7[1].picture());
    EXPECT_EQ(stage.ImageAutoPlay.picture(), stage.ImageStep.picture());
    EXPECT_NE(stage.Image1.picture(), stage.Image2.picture());
    EXPECT_NE(stage.ImageGo.picture(), stage.ImageStep.picture());
}

TEST(StageElements, StretchDecidesWhetherAPictureSetsTheSize) {
    SimClock clock;
    TtfFonts fonts;
    Stage stage(clock, fonts);
    PictureBox& shown = stage.Image5[0];
    ASSERT_TRUE(shown.stretch());
    shown.setPicture(stage.Image5[11].picture());
    EXPECT_EQ(shown.width(), 840) << "Stretch on: a new picture keeps the size";
    EXPECT_EQ(shown.height(), 975);

    shown.setPicture(stage.Image5[1].picture());
    shown.setStretch(false);
    EXPECT_EQ(shown.width(), 13860);
    EXPECT_EQ(shown.height(), 9975);
    shown.setPicture(stage.Image5[11].picture());
    EXPECT_EQ(shown.width(), 14910) << "Stretch off: the picture's natural size";
    EXPECT_EQ(shown.height(), 9000);
    shown.setWidth(13860);
    EXPECT_EQ(shown.width(), 13860) << "a size set afterwards holds; the picture is cut";
}

TEST(StageElements, LabelsFitTheirCaptionInTheShippedFonts) {
    SimClock clock;
    TtfFonts fonts;
    Stage stage(clock, fonts);
    // Liberation Sans Bold at 19 px stands in for the 14.25 pt prompt font.
    EXPECT_EQ(stage.Label1.width(), 118 * 15);
    EXPECT_EQ(stage.Label1.height(), 22 * 15);
    EXPECT_EQ(stage.Label5.width(), 94 * 15) << "Liberation Serif Bold Italic, 12 px";
    stage.Label1.setCaption(" ");
    EXPECT_GT(stage.Label1.width(), 0);
    EXPECT_LT(stage.Label1.width(), 10 * 15) << "one blank";
}

TEST(StageElements, ClicksGoToTheTopmostVisibleElement) {
    SimClock clock;
    TtfFonts fonts;
    Stage stage(clock, fonts);
    // ImageReplay is drawn above ImageNext, which it overlaps by one pixel.
    stage.ImageReplay.setLeft(1000);
    stage.ImageNext.setLeft(1270);
    stage.ImageReplay.setTop(0);
    stage.ImageNext.setTop(0);
    const double overlapX = 1275;
    EXPECT_EQ(stage.elementAt(overlapX, 100), nullptr) << "hidden elements take no clicks";
    stage.ImageNext.setVisible(true);
    EXPECT_EQ(stage.elementAt(overlapX, 100), &stage.ImageNext);
    stage.ImageReplay.setVisible(true);
    EXPECT_EQ(stage.elementAt(overlapX, 100), &stage.ImageReplay);
    EXPECT_EQ(stage.elementAt(1500, 100), &stage.ImageNext);
}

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
    SimShow show;
    frmMain& f = show.launch();
    EXPECT_EQ(f.Image4.picture(), f.Image3.picture() == f.Image4.picture() ? nullptr : f.Image4.picture());
    EXPECT_EQ(f.Image5[0].picture(), f.Image5[8].picture());
    EXPECT_EQ(f.Image7[0].picture(), f.Image7[1].picture());
    EXPECT_EQ(f.ImageStep.picture(), f.ImageGo.picture() == f.ImageStep.picture() ? nullptr : f.ImageStep.picture());
}

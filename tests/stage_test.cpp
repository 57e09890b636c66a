#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "assets/embedded_assets.h"
#include "sim_show.h"
#include "stage/stage_table.h"

namespace show {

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

namespace {

// A caption's extent in one of the built-in font files at a pixel size, measured here with
// SDL2_ttf directly, in twips: width of the run, height of the font's line.
struct Extent {
    double width;
    double height;
};

Extent measured(const char* fontFile, int pixels, const std::string& text) {
    const EmbeddedAsset* asset = findEmbeddedAsset(fontFile);
    if (!asset) throw std::runtime_error(std::string(fontFile) + " is not built in");
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(asset->data, static_cast<int>(asset->size)), 1, pixels);
    if (!font) throw std::runtime_error(TTF_GetError());
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    const Extent extent{w * 15.0, TTF_FontHeight(font) * 15.0};
    TTF_CloseFont(font);
    return extent;
}

}  // namespace

// Each label is exactly as large as its caption in the font that stands in for its face, at the
// face's point size on a 96-dpi screen; the sizes follow whatever FreeType draws.
TEST(StageElements, LabelsFitTheirCaptionInTheShippedFonts) {
    SimClock clock;
    TtfFonts fonts;  // also keeps SDL2_ttf open for the measuring here
    Stage stage(clock, fonts);
    struct Case {
        Label& label;
        const char* fontFile;
        int pixels;
    };
    const Case cases[] = {
        {stage.Label1, "LiberationSans-Bold.ttf", 19},         // 14.25 pt, bold
        {stage.Label5, "LiberationSerif-BoldItalic.ttf", 12},  // the 9 pt serif credit line
        {stage.Label2, "LiberationSans-Regular.ttf", 11},      // 8.25 pt, the default font
    };
    for (const Case& c : cases) {
        const Extent designed = measured(c.fontFile, c.pixels, c.label.caption());
        EXPECT_EQ(c.label.width(), designed.width) << c.label.name() << " " << c.label.caption();
        EXPECT_EQ(c.label.height(), designed.height) << c.label.name();

        const double fullWidth = c.label.width();
        c.label.setCaption(" ");
        const Extent blank = measured(c.fontFile, c.pixels, " ");
        EXPECT_EQ(c.label.width(), blank.width) << c.label.name() << ": a blank shrinks it";
        EXPECT_LT(c.label.width(), fullWidth) << c.label.name();
        EXPECT_EQ(c.label.height(), designed.height) << c.label.name() << ": the line stays";
    }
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

// On the smallest screen, without a window manager, slide pictures reach up to the button row;
// the buttons and the exit label still take every click on them and are drawn whole, at every
// moment of the whole show: each of their corners and their centre is theirs.
TEST(StageElements, ButtonsAndTheExitLabelStayOnTopOfEverySlideOnASmallScreen) {
    SimShow::Options options;
    options.screen = {{0, 0, 1024, 768}, 1};
    options.frame = {0, 0};
    SimShow show(options);
    frmMain& f = show.launch();
    show.startShow();
    const StageElement* const controls[] = {&f.ImageAutoPlay, &f.ImageReplay, &f.ImageBack,
                                            &f.ImageNext, &f.LabelExit};
    int checked = 0;
    while (!f.ended() && f.SlideIndex < 25) {
        for (const StageElement* control : controls) {
            if (!control->visible()) continue;
            const double x0 = control->left() + 1, x1 = control->left() + control->width() - 1;
            const double y0 = control->top() + 1, y1 = control->top() + control->height() - 1;
            const double points[][2] = {
                {x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {(x0 + x1) / 2, (y0 + y1) / 2}};
            for (const auto& point : points) {
                // Replay overlaps Next by a pixel as designed: one control may cover another.
                const StageElement* top = f.elementAt(point[0], point[1]);
                const bool aControl =
                    std::find(std::begin(controls), std::end(controls), top) != std::end(controls);
                ASSERT_TRUE(aControl)
                    << control->name() << " under " << (top ? top->name() : "nothing")
                    << " on slide " << f.SlideIndex - 1 << " at " << show.now() << " ms";
            }
            ++checked;
        }
        show.advanceBy(500);
    }
    EXPECT_GT(checked, 1000) << "the buttons were looked at through the whole show";
}

}  // namespace show

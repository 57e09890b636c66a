/*
 * Launches the simulated show under chosen screens and window frames and checks what start-up
 * leaves behind. It covers which elements and timers are live on the splash, the first flags and
 * volume, when TallScreen is set, and the outer size and centring of the splash window. Each case
 * builds its own SimShow, so nothing carries between rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "case_table.h"
#include "sim_show.h"

namespace show {

TEST(StartUp, SplashShowsOnlyTheFirstTitleStageAndTheCreditLine) {
    SimShow show;
    frmMain& f = show.launch();

    // visibleElements returns names in a list, so both the two names and their order are part of
    // the check.
    EXPECT_EQ(visibleElements(f), (std::vector<std::string>{"Label5", "Image1"}));
    EXPECT_EQ(f.Image1.picture(), f.Image2.picture());
    // With Stretch off, the picture sets the size: 598 by 353 pixels at 15 twips per pixel gives
    // 8970 by 5295 twips.
    EXPECT_FALSE(f.Image1.stretch());
    EXPECT_EQ(f.Image1.left(), 1440);
    EXPECT_EQ(f.Image1.top(), 1560);
    EXPECT_EQ(f.Image1.width(), 598 * 15);
    EXPECT_EQ(f.Image1.height(), 353 * 15);
    EXPECT_EQ(f.window.width(), 11900);
    EXPECT_EQ(f.window.caption(), " Presentation 1.0");
    EXPECT_EQ(show.window.title(), " Presentation 1.0");
    EXPECT_TRUE(show.window.visible());
    EXPECT_TRUE(show.window.busyPointer());
    EXPECT_EQ(f.backColor(), 0xFFFFFFu);
    EXPECT_EQ(f.Label1.backColor(), 0xFFFFFFu);

    // The first show settings are volume 80 and SlideIndex 0, with auto play on; its button
    // carries the Go picture and the ON tooltip.
    EXPECT_EQ(show.player.volume(), 80);
    EXPECT_EQ(f.SlideIndex, 0);
    EXPECT_EQ(f.SoundFolder, "/opt/show/Sound/");
    EXPECT_TRUE(f.AutoPlay);
    EXPECT_EQ(f.ImageAutoPlay.picture(), f.ImageGo.picture());
    EXPECT_EQ(f.ImageAutoPlay.toolTipText(), "Auto Play - ON");
    EXPECT_TRUE(f.ZoomEnabled);
    EXPECT_FALSE(f.SkipWait);
    EXPECT_FALSE(f.Paused);

    // Of the three timers, only Timer2 runs when start-up ends.
    EXPECT_TRUE(f.Timer2.enabled());
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_FALSE(f.TimerWait.enabled());
}

TEST(StartUp, TallScreenFollowsTheOuterHeightOnceTheWindowIsFramed) {
    struct Row {
        SimWindow::Frame frame;
        PrimaryScreen screen;
        bool expected;  // TallScreen
    };
    // Outer height is the 657-pixel client height plus the frame's top and side. For example, 657
    // + 7 + 3 = 667 px is 10005 twips and gives true, while 657 + 6 + 3 = 666 px is 9990 twips and
    // gives false.
    const PrimaryScreen plain{{0, 0, 1366, 768}, 1};
    // The client area is 657 logical pixels high; 10000 twips is 666.7 pixels. The window
    // manager adds its frame only when the window is first shown, after start-up has run.
    const Row rows[] = {
        {{26, 3}, plain, true},  // 686 px: 10290 twips, the designed frame
        {{20, 1}, plain, true},  // 678 px: 10170 twips, a common window manager's frame
        {{0, 0}, plain, false},  // no frame at all (a bare X server)
        {{6, 3}, plain, false},  // 666 px: 9990 twips
        {{7, 3}, plain, true},   // 667 px: 10005 twips
        {{40, 2}, {{0, 0, 2732, 1536}, 2}, true},   // 1356 physical px at scale 2: 678 logical
        {{12, 1}, {{0, 0, 2732, 1536}, 2}, false},  // 1327 physical px: 663.5 logical
    };
    auto label = [](const Row& row) {
        return "frame top " + std::to_string(row.frame.top) + ", side " +
               std::to_string(row.frame.side) + ", scale " + std::to_string(row.screen.scale);
    };
    // Each row launches its own show with the row's frame and screen, and reads TallScreen
    // straight after launch.
    checkTable(rows, label, [](const Row& row) {
        SimShow::Options options;
        options.frame = row.frame;
        options.screen = row.screen;
        SimShow show(options);
        return show.launch().TallScreen;
    });
}

TEST(StartUp, SplashIsElevenThousandNineHundredTwipsWideOutsideAndCentredOnThePrimaryScreen) {
    struct Case {
        const char* desktop;
        PrimaryScreen screen;
        SimWindow::Frame frame;
    };
    const Case cases[] = {
        {"one screen, window manager", {{0, 0, 1366, 768}, 1}, {20, 1}},
        {"one screen, no window manager", {{0, 0, 1366, 768}, 1}, {0, 0}},
        {"primary screen right of another", {{1024, 0, 1366, 768}, 1}, {20, 1}},
        {"primary screen below another", {{0, 900, 1920, 1080}, 1}, {26, 3}},
        {"scale 2", {{0, 0, 2732, 1536}, 2}, {40, 2}},
        {"scale 1.5, offset", {{1920, 0, 2880, 1620}, 1.5}, {30, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        SimShow::Options options;
        options.screen = c.screen;
        options.frame = c.frame;
        SimShow show(options);
        frmMain& f = show.launch();

        const PixelRect outer = show.window.outerRect();
        const PixelRect client = show.window.clientRect();
        const PixelRect& screen = c.screen.bounds;
        EXPECT_EQ(f.window.width(), 11900);
        // A large screen is scaled further than the desktop asks, to fit it.
        const double scale = show.window.primaryScreen().scale;
        EXPECT_GE(scale, c.screen.scale);
        // 11900 / 15 is integer division, so the expected outer width is 793 logical pixels times
        // the scale in use, e.g. 1586 at scale 2.
        EXPECT_EQ(outer.width, std::lround(11900 / 15 * scale)) << "frame included";
        EXPECT_EQ(client.height, std::lround(657 * scale)) << "the designed client height";
        // Centring is measured from the primary screen's own origin, so a screen offset right of
        // or below another must still centre within a pixel.
        EXPECT_NEAR(outer.x - screen.x, (screen.width - outer.width) / 2.0, 1);
        EXPECT_NEAR(outer.y - screen.y, (screen.height - outer.height) / 2.0, 1);
    }
}

}  // namespace show

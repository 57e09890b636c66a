#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "case_table.h"
#include "sim_show.h"
#include "toolkit/user32.h"

namespace show {

TEST(StartUp, SplashShowsOnlyTheFirstTitleStageAndTheCreditLine) {
    SimShow show;
    frmMain& f = show.launch();

    EXPECT_EQ(visibleElements(f), (std::vector<std::string>{"Label5", "Image1"}));
    EXPECT_EQ(f.Image1.picture(), f.Image2.picture());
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

    EXPECT_EQ(show.player.volume(), 80);
    EXPECT_EQ(f.SlideIndex, 0);
    EXPECT_EQ(f.SoundFolder, "/opt/show/Sound/");
    EXPECT_TRUE(f.AutoPlay);
    EXPECT_EQ(f.ImageAutoPlay.picture(), f.ImageGo.picture());
    EXPECT_EQ(f.ImageAutoPlay.toolTipText(), "Auto Play - ON");
    EXPECT_TRUE(f.ZoomEnabled);
    EXPECT_FALSE(f.SkipWait);
    EXPECT_FALSE(f.Paused);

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
        EXPECT_EQ(outer.width, std::lround(11900 / 15 * scale)) << "frame included";
        EXPECT_EQ(client.height, std::lround(657 * scale)) << "the designed client height";
        EXPECT_NEAR(outer.x - screen.x, (screen.width - outer.width) / 2.0, 1);
        EXPECT_NEAR(outer.y - screen.y, (screen.height - outer.height) / 2.0, 1);
    }
}

TEST(WindowModes, TitleBarComesOffAndBackWithTheOuterRectangleUnchanged) {
    SimShow show;
    frmMain& f = show.launch();
    const PixelRect before = show.window.outerRect();

    f.ShowTitleBar(false);
    EXPECT_EQ(show.window.outerRect(), before);
    EXPECT_FALSE(show.window.decorated());
    EXPECT_EQ(f.window.caption(), "");
    EXPECT_EQ(f.window.tag(), " Presentation 1.0");
    const int32_t bare = f.user32.GetWindowLongA(kGwlStyle);
    EXPECT_EQ(bare & (kWsCaption | kWsSysMenu | kWsMinimizeBox | kWsMaximizeBox), 0);
    EXPECT_EQ(show.window.clientRect(), before) << "the client area grows to the whole rectangle";

    f.ShowTitleBar(true);
    EXPECT_EQ(show.window.outerRect(), before);
    EXPECT_TRUE(show.window.decorated());
    EXPECT_EQ(f.window.caption(), " Presentation 1.0");
    const int32_t style = f.user32.GetWindowLongA(kGwlStyle);
    EXPECT_EQ(style & kWsCaption, kWsCaption);
    EXPECT_TRUE(style & kWsSysMenu);
    EXPECT_TRUE(style & kWsMinimizeBox);
    EXPECT_FALSE(style & kWsMaximizeBox) << "the window has no maximise button";
}

TEST(WindowModes, FullScreenCoversThePrimaryScreenAndLeavingRestoresTheSplashRectangle) {
    struct Case {
        PrimaryScreen screen;
        PixelSize logical;  // the screen as the show sees it
    };
    const Case cases[] = {
        {{{0, 0, 1366, 768}, 1}, {1366, 768}},
        {{{0, 0, 1024, 768}, 1}, {1024, 768}},
        {{{0, 0, 1920, 1080}, 1}, {1366, 768}},      // scaled to fit: 1.40625
        {{{0, 0, 2560, 1440}, 1}, {1366, 768}},      // 1.875
        {{{1024, 0, 1366, 768}, 1}, {1366, 768}},    // primary right of a smaller screen
        {{{-1920, 0, 1920, 1080}, 1}, {1366, 768}},  // primary left of the desktop's origin
        {{{0, 0, 2732, 1536}, 2}, {1366, 768}},
        {{{1366, 0, 2880, 1620}, 1.5}, {1366, 768}},
        // Desktops at 144, 168 and 200 dots per inch: the logical screen is rounded up, and full
        // screen still covers exactly the primary screen, not a pixel more.
        {{{0, 0, 1366, 768}, 1.5}, {911, 512}},
        {{{0, 0, 1366, 768}, 1.75}, {781, 439}},
        {{{0, 0, 1366, 768}, 200 / 96.0}, {656, 369}},
        {{{1366, 0, 1366, 768}, 1.5}, {911, 512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "primary at " << c.screen.bounds.x << ","
                                          << c.screen.bounds.y << ", scale " << c.screen.scale);
        SimShow::Options options;
        options.screen = c.screen;
        SimShow show(options);
        frmMain& f = show.launch();
        const PixelRect splash = show.window.outerRect();
        const double splashLeft = f.window.left();
        const double splashHeight = f.window.height();

        show.advanceTo(5500);
        EXPECT_EQ(show.window.outerRect(), c.screen.bounds);
        EXPECT_FALSE(show.window.decorated());
        EXPECT_TRUE(show.window.visible());
        EXPECT_FALSE(show.window.busyPointer());
        EXPECT_EQ(f.window.width(), c.logical.width * 15.0);
        EXPECT_EQ(f.window.height(), c.logical.height * 15.0);
        EXPECT_EQ(f.StartWidth, 11900);
        EXPECT_EQ(f.StartHeight, splashHeight);
        EXPECT_EQ(f.StartLeft, splashLeft);
        // The start screen is centred on the screen's width.
        EXPECT_EQ(f.Image1.left(), c.logical.width * 15.0 / 2 - f.Image1.width() / 2);
        EXPECT_EQ(f.Label1.left(), c.logical.width * 15.0 / 2 - f.Label1.width() / 2);

        f.LeaveFullScreen();
        // The rectangle went through whole logical pixels: at a scale other than 1 an odd
        // physical size comes back one pixel off.
        const int slack = show.window.primaryScreen().scale == 1 ? 0 : 1;
        const PixelRect back = show.window.outerRect();
        EXPECT_NEAR(back.x, splash.x, slack);
        EXPECT_NEAR(back.y, splash.y, slack);
        EXPECT_NEAR(back.width, splash.width, slack);
        EXPECT_NEAR(back.height, splash.height, slack);
        EXPECT_TRUE(show.window.decorated());
        EXPECT_EQ(f.window.width(), 11900);
        EXPECT_EQ(f.window.caption(), " Presentation 1.0");
    }
}

TEST(WindowModes, AMaximisedWindowIsSavedMaximisedAndRestoredAsANormalWindow) {
    SimShow show;
    frmMain& f = show.launch();
    show.window.maximize();

    show.advanceTo(5500);
    EXPECT_EQ(f.StartWidth, 1366 * 15);
    EXPECT_EQ(f.StartHeight, 768 * 15);
    EXPECT_EQ(f.StartLeft, 0);
    EXPECT_EQ(f.StartTop, 0);
    EXPECT_FALSE(show.window.maximized());

    f.LeaveFullScreen();
    EXPECT_EQ(show.window.outerRect(), (PixelRect{0, 0, 1366, 768}));
    EXPECT_FALSE(show.window.maximized());
    EXPECT_TRUE(show.window.decorated());
}

TEST(WindowModes, ClosingTheWindowEndsTheProgramAndNothingRunsAfterwards) {
    SimShow show;
    frmMain& f = show.launch();
    f.close();
    EXPECT_TRUE(f.ended());

    // Events that a loop might still deliver are refused: the splash's tick is due, a key and a
    // click on the title picture arrive.
    show.clock.set(20000);
    f.runDueTimers();
    f.keyUp(39, 0);
    f.mouseDown(f.Image1.left() + 15, f.Image1.top() + 15, false);
    f.mouseUp(f.Image1.left() + 15, f.Image1.top() + 15);
    EXPECT_TRUE(f.Timer2.enabled()) << "the splash's tick did not run";
    EXPECT_TRUE(show.window.decorated());
    EXPECT_EQ(f.Label4.caption(), "Label4") << "the key handler did not run";
    EXPECT_EQ(show.player.URL(), "");
}

TEST(WindowModes, ExitLabelEndsTheProgramAndTheTitlePictureIgnoresClicks) {
    SimShow show;
    frmMain& f = show.launch();
    show.click(f.Image1);
    EXPECT_FALSE(f.ended());
    EXPECT_EQ(f.Image1.left(), 1440);

    show.startShow();
    ASSERT_TRUE(f.LabelExit.visible());
    show.click(f.LabelExit);
    EXPECT_TRUE(f.ended());
    EXPECT_EQ(show.player.currentPosition(), 0) << "sound stops with the program";
}

// The desktop resizes the full-screen window itself when the screen changes size, and says so:
// the start screen is centred on the new width at once. The splash keeps its own layout, and a
// slide keeps its place until its next set-up.
TEST(WindowModes, AResizedWindowCentresTheStartScreenAfreshAtOnce) {
    struct Case {
        const char* name;
        std::function<void(SimShow&)> reach;
        bool startScreen;
    };
    const Case cases[] = {
        {"splash", [](SimShow&) {}, false},
        {"start screen", [](SimShow& s) { s.advanceBy(5600); }, true},
        {"slide 0", [](SimShow& s) { s.startShow(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimShow show;
        frmMain& f = show.launch();
        c.reach(show);
        const double titleLeft = f.Image1.left(), labelLeft = f.Label1.left();
        const double backLeft = f.ImageBack.left();
        show.window.setOuterRect({0, 0, 1024, 600});
        f.windowResized();
        if (c.startScreen) {
            EXPECT_DOUBLE_EQ(f.Image1.left(), 1024 * 15 / 2.0 - f.Image1.width() / 2);
            EXPECT_DOUBLE_EQ(f.Label1.left(), 1024 * 15 / 2.0 - f.Label1.width() / 2);
            EXPECT_DOUBLE_EQ(f.ImageBack.left(), f.Label1.left() - 1540);
        } else {
            EXPECT_EQ(f.Image1.left(), titleLeft);
            EXPECT_EQ(f.Label1.left(), labelLeft);
            EXPECT_EQ(f.ImageBack.left(), backLeft);
        }
        EXPECT_FALSE(f.ended());
    }
}

}  // namespace show

#include <gtest/gtest.h>

#include <functional>

#include "sim_show.h"
#include "toolkit/user32.h"

namespace show {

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

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "sim_show.h"

namespace {

std::vector<std::string> visibleElements(const frmMain& f) {
    std::vector<std::string> names;
    for (const StageElement* e : f.drawingOrder()) {
        if (e->visible()) names.push_back(e->displayName());
    }
    return names;
}

}  // namespace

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

TEST(StartUp, TallScreenFollowsTheOuterHeight) {
    struct Case {
        SimWindow::Frame frame;
        bool tall;
    };
    // The client area is 657 pixels high; 10000 twips is 666.7 pixels.
    const Case cases[] = {
        {{26, 3}, true},  // 686 px: 10290 twips, the designed frame
        {{0, 0}, false},  // no frame at all (a bare X server)
        {{6, 3}, false},  // 666 px: 9990 twips
        {{7, 3}, true},   // 667 px: 10005 twips
    };
    for (const Case& c : cases) {
        SimShow::Options options;
        options.frame = c.frame;
        SimShow show(options);
        frmMain& f = show.launch();
        EXPECT_EQ(f.TallScreen, c.tall) << "frame top " << c.frame.top << ", side " << c.frame.side;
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
    const int32_t bare = f.user32.GetWindowLongA(GWL_STYLE);
    EXPECT_EQ(bare & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(show.window.clientRect(), before) << "the client area grows to the whole rectangle";

    f.ShowTitleBar(true);
    EXPECT_EQ(show.window.outerRect(), before);
    EXPECT_TRUE(show.window.decorated());
    EXPECT_EQ(f.window.caption(), " Presentation 1.0");
    const int32_t style = f.user32.GetWindowLongA(GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "the window has no maximise button";
}

TEST(WindowModes, FullScreenCoversTheScreenAndLeavingRestoresTheSplashRectangle) {
    const PixelSize screens[] = {{1366, 768}, {1024, 768}, {1920, 1080}};
    for (const PixelSize& screen : screens) {
        SimShow::Options options;
        options.screen = screen;
        SimShow show(options);
        frmMain& f = show.launch();
        const PixelRect splash = show.window.outerRect();
        const double splashLeft = f.window.left();

        show.advanceTo(5500);
        EXPECT_EQ(show.window.outerRect(), (PixelRect{0, 0, screen.width, screen.height}));
        EXPECT_FALSE(show.window.decorated());
        EXPECT_TRUE(show.window.visible());
        EXPECT_FALSE(show.window.busyPointer());
        EXPECT_EQ(f.window.width(), screen.width * 15.0);
        EXPECT_EQ(f.StartWidth, 11900);
        EXPECT_EQ(f.StartHeight, 10290);
        EXPECT_EQ(f.StartLeft, splashLeft);
        // The start screen is centred on the screen's width.
        EXPECT_EQ(f.Image1.left(), screen.width * 15.0 / 2 - f.Image1.width() / 2);
        EXPECT_EQ(f.Label1.left(), screen.width * 15.0 / 2 - f.Label1.width() / 2);

        f.LeaveFullScreen();
        EXPECT_EQ(show.window.outerRect(), splash);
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

TEST(WindowModes, ClosingTheWindowEndsTheProgram) {
    SimShow show;
    frmMain& f = show.launch();
    f.close();
    EXPECT_TRUE(f.ended());
    show.advanceTo(20000);
    EXPECT_TRUE(f.Timer2.enabled()) << "no handler runs after the end";
    EXPECT_EQ(f.SlideIndex, 0);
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

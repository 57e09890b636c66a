// The contents menu in virtual time: G lists the slides over a held show, a slide chosen there is
// set up as Next sets one up, Esc and G give the show back as it was, the keys move the mark, the
// time left adds up the narrations, and the menu fits every screen the show plays full screen on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "case_table.h"
#include "engine/slide_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

constexpr int kSlideOnScreen = 5;

// A show with auto-play on, on slide 5 three seconds into its narration, or on the start screen
// a second into its music; with a viewer's hands on the menu.
struct MenuShow {
    explicit MenuShow(bool onStartScreen = false, SimShow::Options options = {}) : show(options) {
        show.launch();
        if (onStartScreen) {
            show.advanceTo(6500);
            return;
        }
        show.startShow();
        goToSlide(show, kSlideOnScreen);
        show.advanceBy(1050);
    }
    frmMain& f() { return show.form(); }
    const ContentsMenu& menu() { return show.form().contentsMenu; }
    // A press and a release on the middle of a slide's row.
    void clickRow(int slide) {
        const TwipsRect& area = menu().view().rows[static_cast<std::size_t>(slide)].area;
        clickAt(area.left + area.width / 2, area.top + area.height / 2);
    }
    void clickAt(double x, double y) {
        f().mouseDown(x, y, false);
        f().mouseUp(x, y);
    }
    // Marks the slide with Home and Down and jumps there with Enter.
    void chooseByKeys(int slide) {
        show.key(kVkHome);
        for (int i = 0; i < slide; ++i) show.key(kVkDown);
        show.key(kVkReturn);
    }
    // The narration's file name, where it is, and whether it plays.
    std::string sound() {
        char position[16];
        std::snprintf(position, sizeof position, "%g", show.player.currentPosition());
        return show.player.URL().substr(show.sound("").size()) + " at " + position +
               (show.player.paused() ? " held" : " playing");
    }

    SimShow show;
};

TEST(ContentsMenu, GListsEverySlideOverTheStageWithTheOneOnScreenMarked) {
    MenuShow m;
    // Slide 0 played into its loop, which leaves a call list in its picture element.
    goToSlide(m.show, 0);
    m.show.advanceBy(50000);
    goToSlide(m.show, kSlideOnScreen);
    m.show.advanceBy(1050);
    m.show.key(kVkG);
    ASSERT_TRUE(m.menu().open());
    const ContentsView& view = m.menu().view();
    ASSERT_EQ(static_cast<std::size_t>(kSlideCount), view.rows.size());
    EXPECT_EQ(kSlideOnScreen, view.marked);
    EXPECT_EQ(kSlideOnScreen, view.current);
    EXPECT_EQ("Your office and its exchange", view.rows[0].title);
    EXPECT_EQ("Thank you", view.rows[24].title);
    EXPECT_EQ(m.f().ImageSum1.picture(), view.rows[kSlideOnScreen].picture);
    EXPECT_EQ(m.f().Image5[8].picture(), view.rows[0].picture)
        << "the complete diagram slide 0 opens with, not the frame its cues left";
    EXPECT_EQ(m.f().Image7[1].picture(), view.rows[3].picture);
    const PictureBox& next = m.f().ImageNext;
    EXPECT_EQ(nullptr, m.f().elementAt(next.left() + 10, next.top() + 10)) << "covered";
    EXPECT_EQ("Graphic.mp3 at 3 held", m.sound());
}

// A jump sets the slide up as Next would: its picture, its narration from the start, playing,
// whether the show was playing or paused, by keys or by a click, from a slide or the start screen.
TEST(ContentsMenu, AJumpSetsTheChosenSlideUpAsNextWould) {
    enum From { Playing, Paused, StartScreen };
    const char* const fromNames[] = {"playing", "paused", "the start screen"};
    struct Row {
        From from;
        int slide;
        bool byClick;
        std::string expected;  // picture, narration a second later, slide index, auto-play
    };
    auto expect = [](int slide) {
        return std::string(kShowSlides[slide].picture) + ", " + kShowSlides[slide].narration +
               " at 1 playing, index " + std::to_string(slide + 1) + ", auto-play on";
    };
    const Row rows[] = {
        {Playing, 0, false, expect(0)},      {Playing, 12, true, expect(12)},
        {Playing, 24, false, expect(24)},    {Paused, 0, true, expect(0)},
        {Paused, 12, false, expect(12)},     {Paused, 24, true, expect(24)},
        {StartScreen, 12, true, expect(12)}, {StartScreen, 0, false, expect(0)},
    };
    checkTable(
        rows,
        [&](const Row& row) {
            return std::string("from ") + fromNames[row.from] + " to " + std::to_string(row.slide) +
                   (row.byClick ? " by a click" : " by keys");
        },
        [](const Row& row) {
            MenuShow m(row.from == StartScreen);
            if (row.from == Paused) m.show.key(kVkSpace);
            m.show.key(kVkG);
            if (row.byClick) {
                m.clickRow(row.slide);
            } else {
                m.chooseByKeys(row.slide);
            }
            const bool closed = !m.menu().open() && !m.f().Paused;
            m.show.advanceBy(1000);
            return std::string(closed ? "" : "(menu open or paused) ") + shownPicture(m.f()) +
                   ", " + m.sound() + ", index " + std::to_string(m.f().SlideIndex) +
                   (m.f().AutoPlay ? ", auto-play on" : ", auto-play off");
        });
}

TEST(ContentsMenu, AJumpKeepsAutoPlayOff) {
    MenuShow m;
    m.show.key(kVkShift);
    m.show.key(kVkG);
    m.clickRow(12);
    EXPECT_FALSE(m.f().AutoPlay);
    EXPECT_TRUE(m.show.runUntilSlideIndex(13, 60000));
    m.show.advanceBy(60000);
    EXPECT_EQ(13, m.f().SlideIndex) << "no auto-play: the slide waits at its end";
}

// While the menu is open nothing moves, however long it stays; Esc, G or a click beside the panel
// close it and the show goes on from where it was, paused if the viewer had paused it.
TEST(ContentsMenu, ClosingLeavesTheShowAsItWas) {
    enum Close { Esc, G, ClickBeside };
    const char* const closeNames[] = {"Esc", "G", "a click beside the panel"};
    struct Row {
        Close close;
        bool paused;
        std::string expected;  // while open; after closing; a second later
    };
    const Row rows[] = {
        {Esc, false, "Graphic.mp3 at 3 held / at 3 playing / at 4 playing, Paused 0"},
        {G, false, "Graphic.mp3 at 3 held / at 3 playing / at 4 playing, Paused 0"},
        {ClickBeside, false, "Graphic.mp3 at 3 held / at 3 playing / at 4 playing, Paused 0"},
        {Esc, true, "Graphic.mp3 at 3 held / at 3 held / at 3 held, Paused 1"},
        {G, true, "Graphic.mp3 at 3 held / at 3 held / at 3 held, Paused 1"},
        {ClickBeside, true, "Graphic.mp3 at 3 held / at 3 held / at 3 held, Paused 1"},
    };
    checkTable(
        rows,
        [&](const Row& row) {
            return std::string(closeNames[row.close]) + (row.paused ? ", paused" : ", playing");
        },
        [](const Row& row) {
            MenuShow m;
            if (row.paused) m.show.key(kVkSpace);
            const std::vector<std::string> before = visibleElements(m.f());
            m.show.key(kVkG);
            // Long past the narration's end: auto-play would have moved on twice over.
            m.show.advanceBy(40000);
            const std::string open = m.sound();
            const bool stillOpen = m.menu().open() && m.f().SlideIndex == kSlideOnScreen + 1;
            if (row.close == Esc) m.show.key(kVkEscape);
            if (row.close == G) m.show.key(kVkG);
            if (row.close == ClickBeside) m.clickAt(30, 30);
            const std::string closed = m.sound();
            const bool same = !m.menu().open() && !m.f().ended() &&
                              m.f().SlideIndex == kSlideOnScreen + 1 &&
                              visibleElements(m.f()) == before;
            m.show.advanceBy(1000);
            return std::string(stillOpen ? "" : "(moved while open) ") +
                   (same ? "" : "(changed) ") + open + " / " +
                   closed.substr(closed.find(" at ") + 1) + " / " +
                   m.sound().substr(m.sound().find(" at ") + 1) + ", Paused " +
                   std::to_string(m.f().Paused);
        });
}

TEST(ContentsMenu, AClickOnThePanelBesideTheRowsDoesNothing) {
    MenuShow m;
    m.show.key(kVkG);
    const TwipsRect& heading = m.menu().view().heading;
    m.clickAt(heading.left + 15, heading.top + 15);
    EXPECT_TRUE(m.menu().open());
    EXPECT_EQ(kSlideOnScreen + 1, m.f().SlideIndex);
}

// The arrows, Home, End, Page Up and Page Down move the mark within the two columns (slides 0 to
// 12, then 13 to 24) and stop at the ends; nothing else happens meanwhile.
TEST(ContentsMenu, KeysMoveTheMarkAndStopAtTheEnds) {
    struct Row {
        std::vector<int16_t> keys;
        const char* what;
        int expected;
    };
    const Row rows[] = {
        {{kVkUp}, "Up", 4},
        {{kVkDown, kVkDown}, "Down twice", 7},
        {{kVkHome}, "Home", 0},
        {{kVkHome, kVkUp}, "Up at the top stops", 0},
        {{kVkEnd}, "End", 24},
        {{kVkEnd, kVkDown}, "Down at the foot stops", 24},
        {{kVkRight}, "Right: the next column", 18},
        {{kVkRight, kVkLeft}, "and Left back", 5},
        {{kVkLeft}, "Left in the first column stops", 5},
        {{kVkEnd, kVkUp, kVkRight}, "Right from a row the next column lacks", 24},
        {{kVkNext}, "Page Down: the column's foot", 12},
        {{kVkRight, kVkPrior}, "Page Up: the column's top", 13},
        {{kVkRight, kVkNext}, "Page Down in the short column", 24},
        {{kVkDown, kVkDown, kVkDown, kVkDown, kVkDown, kVkDown, kVkDown, kVkDown},
         "Down across columns",
         13},
    };
    MenuShow m;
    checkTable(
        rows, [](const Row& row) { return row.what; },
        [&](const Row& row) {
            m.show.key(kVkG);
            for (int16_t key : row.keys) m.show.key(key);
            const int marked = m.menu().view().marked;
            const bool unmoved = m.menu().open() && m.f().SlideIndex == kSlideOnScreen + 1 &&
                                 m.show.player.volume() == 80;
            m.show.key(kVkEscape);
            return unmoved ? marked : -1;
        });
}

TEST(ContentsMenu, XStillEndsTheProgramAndOtherKeysAreTheMenus) {
    MenuShow m;
    m.show.key(kVkG);
    for (int16_t key : {kVkSpace, kVkR, kVkC, kVkM, kVkShift}) m.show.key(key);
    EXPECT_TRUE(m.menu().open());
    EXPECT_FALSE(m.f().Paused);
    EXPECT_FALSE(m.f().captionTrack.on());
    EXPECT_FALSE(m.show.player.mute());
    EXPECT_TRUE(m.f().AutoPlay);
    m.show.key(kVkX);
    EXPECT_TRUE(m.f().ended());
}

// Nobody gets the menu in kiosk mode, on the splash or in the closing window.
TEST(ContentsMenu, NotOfferedInKioskModeOnTheSplashOrTheClosingSlide) {
    {
        SimShow::Options options;
        options.kioskIdleSeconds = 120;
        SimShow kiosk(options);
        kiosk.launch();
        ASSERT_TRUE(kiosk.runUntilSlideIndex(3, 5 * 60 * 1000));
        kiosk.key(kVkG);
        EXPECT_FALSE(kiosk.form().contentsMenu.open()) << "kiosk";
    }
    {
        SimShow splash;
        splash.launch();
        splash.advanceTo(1000);
        splash.key(kVkG);
        EXPECT_FALSE(splash.form().contentsMenu.open()) << "splash";
    }
    MenuShow closing;
    goToSlide(closing.show, 24);
    closing.show.key(kVkG);
    EXPECT_FALSE(closing.menu().open()) << "closing slide";
}

// The time left is the narration still to come, from the lengths the player gives: the start
// screen counts every slide, a slide what is left of its own and every later one, the wait clip
// none of the slide it follows; a narration that cannot be played counts nothing.
TEST(ContentsMenu, TheHeadingSaysWhereTheShowIsAndHowLongItHasLeft) {
    // The typical sounds: 12 s each, slide 0 55 s, slide 3 95 s; 426 s in all.
    struct Row {
        const char* what;
        std::string expected;
    };
    const Row rows[] = {
        {"start screen", "Start screen \u00b7 7:06 left"},
        {"slide 5 at 3 s", "Slide 6 of 25 \u00b7 3:57 left"},
        {"slide 5 at 3 s, paused", "Slide 6 of 25 \u00b7 3:57 left"},
        {"slide 3 at 10 s", "Slide 4 of 25 \u00b7 5:37 left"},
        {"wait clip after slide 1", "Slide 2 of 25 \u00b7 5:59 left"},
        {"slide 5 at 3 s, Sum2.mp3 missing", "Slide 6 of 25 \u00b7 3:45 left"},
    };
    checkTable(
        rows, [](const Row& row) { return row.what; },
        [](const Row& row) {
            const std::string what = row.what;
            SimShow::Options options;
            if (what.find("missing") != std::string::npos) options.sounds.erase("Sum2.mp3");
            MenuShow m(what == "start screen", options);
            if (what == "slide 3 at 10 s") {
                goToSlide(m.show, 3);
                m.show.advanceBy(10000 - 1950);
            }
            if (what == "wait clip after slide 1") {
                goToSlide(m.show, 1);
                m.show.advanceBy(11000);
                while (!m.f().TimerWait.enabled()) m.show.advanceBy(50);
                m.show.advanceBy(500);
            }
            if (what.find("paused") != std::string::npos) {
                m.show.key(kVkSpace);
                m.show.advanceBy(5000);
            }
            m.show.key(kVkG);
            return m.menu().view().status;
        });
}

// Two columns of rows inside a panel inside the window, none on another, every row tall enough to
// read and click, from the smallest full screen the keys work on to a tall one.
TEST(ContentsMenu, TheLayoutFitsEveryWindowTheShowPlaysFullScreenOn) {
    const struct {
        int width, height;
    } sizes[] = {{800, 600}, {1024, 768}, {1366, 768}, {1229, 768}, {1024, 1829}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ContentsView view;
        const double width = size.width * kTwipsPerPixel, height = size.height * kTwipsPerPixel;
        layOutContents(view, width, height, kSlideCount);
        // Rows meet edge to edge, where sums of fractions may differ in their last digit.
        constexpr double e = 1e-6;
        const auto inside = [](const TwipsRect& in, const TwipsRect& r) {
            return r.left >= in.left - e && r.top >= in.top - e &&
                   r.left + r.width <= in.left + in.width + e &&
                   r.top + r.height <= in.top + in.height + e;
        };
        EXPECT_TRUE(inside({0, 0, width, height}, view.panel));
        ASSERT_EQ(static_cast<std::size_t>(kSlideCount), view.rows.size());
        for (std::size_t i = 0; i < view.rows.size(); ++i) {
            const TwipsRect& row = view.rows[i].area;
            EXPECT_TRUE(inside(view.panel, row)) << "row " << i;
            EXPECT_GE(row.height / kTwipsPerPixel, 30) << "row " << i;
            EXPECT_GE(row.width / kTwipsPerPixel, 300) << "row " << i;
            for (std::size_t j = 0; j < i; ++j) {
                const TwipsRect& other = view.rows[j].area;
                const bool apart = row.left >= other.left + other.width - e ||
                                   other.left >= row.left + row.width - e ||
                                   row.top >= other.top + other.height - e ||
                                   other.top >= row.top + row.height - e;
                EXPECT_TRUE(apart) << "rows " << j << " and " << i;
            }
        }
        EXPECT_DOUBLE_EQ(view.rows[12].area.left, view.rows[0].area.left)
            << "slides 0 to 12 in one column";
        EXPECT_DOUBLE_EQ(view.rows[13].area.top, view.rows[0].area.top) << "13 heads the second";
    }
}

TEST(ContentsMenu, FollowsAResizedScreenWhileOpen) {
    MenuShow m;
    m.show.key(kVkG);
    m.show.key(kVkDown);
    const TwipsRect before = m.menu().view().panel;
    m.show.window.setOuterRect({0, 0, 1024, 600});
    m.f().windowResized();
    EXPECT_LT(m.menu().view().panel.width, before.width);
    EXPECT_EQ(kSlideOnScreen + 1, m.menu().view().marked);
}

}  // namespace

}  // namespace show

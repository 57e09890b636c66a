/*
 * Checks every way of stepping through the show, whether by a button click or a key, against the
 * slide it should bring up, along with opening the show at a later slide, following slides, and
 * auto-play with its wait clip. Each Step pairs an action on a SimShow with the button expected to
 * hide itself after acting. Each test launches its own SimShow and drives it by simulated time
 * (advanceTo, advanceBy, runUntilSlideIndex). It then reads frmMain's state: SlideIndex is one
 * above the zero-based slide number, and 0 means the start screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

// name labels failure messages; act performs the step; button picks out the button whose
// visibility the navigation test checks.
struct Step {
    const char* name;
    std::function<void(SimShow&)> act;
    // The button that hides itself after acting, if any.
    PictureBox& (*button)(frmMain&);
};

// Image1 serves as a marker for steps with no button of their own; callers compare its address
// with &f.Image1 to skip the button checks.
PictureBox& noButton(frmMain& f) { return f.Image1; }

const Step kNext{"Next", [](SimShow& s) { s.click(s.form().ImageNext); },
                 [](frmMain& f) -> PictureBox& { return f.ImageNext; }};
const Step kBack{"Back", [](SimShow& s) { s.click(s.form().ImageBack); },
                 [](frmMain& f) -> PictureBox& { return f.ImageBack; }};
const Step kReplay{"Replay", [](SimShow& s) { s.click(s.form().ImageReplay); },
                   [](frmMain& f) -> PictureBox& { return f.ImageReplay; }};
// Each key step names the button it stands for, so a key and its button share the same visibility
// checks.
const Step kLeftKey{"Left key", [](SimShow& s) { s.key(kVkLeft); },
                    [](frmMain& f) -> PictureBox& { return f.ImageBack; }};
const Step kRightKey{"Right key", [](SimShow& s) { s.key(kVkRight); },
                     [](frmMain& f) -> PictureBox& { return f.ImageNext; }};
const Step kRKey{"R key", [](SimShow& s) { s.key(kVkR); },
                 [](frmMain& f) -> PictureBox& { return f.ImageReplay; }};
const Step kEnterKey{"Enter key", [](SimShow& s) { s.key(kVkReturn); },
                     [](frmMain& f) -> PictureBox& { return f.ImageReplay; }};
const Step kStartLabel{"start label", [](SimShow& s) { s.click(s.form().Label1); }, noButton};

}  // namespace

TEST(Navigation, EveryWayOfSteppingShowsTheRightSlide) {
    // from and expected are zero-based slides, so {5, kBack, 4} expects SlideIndex 5 and
    // kShowSlides[4].picture.
    struct Case {
        int from;  // -1: the start screen
        const Step& step;
        int expected;  // -1: nothing happens
    };
    const Case cases[] = {
        {-1, kLeftKey, 0},   {-1, kRightKey, 0}, {-1, kStartLabel, 0}, {-1, kRKey, -1},
        {-1, kEnterKey, -1}, {0, kLeftKey, 0},   {0, kNext, 1},        {0, kReplay, 0},
        {0, kRightKey, 1},   {0, kRKey, 0},      {1, kBack, 0},        {5, kBack, 4},
        {5, kNext, 6},       {5, kReplay, 5},    {5, kLeftKey, 4},     {5, kEnterKey, 5},
        {5, kStartLabel, 6}, {23, kNext, 24},    {23, kBack, 22},      {23, kReplay, 23},
    };
    for (const Case& c : cases) {
        SimShow show;
        frmMain& f = show.launch();
        // At 5500 ms the start screen shows Label1, which both the start-screen cases and the
        // click below need.
        show.advanceTo(5500);
        if (c.from >= 0) {
            // Clicking Label1 starts the show at slide 0 before goToSlide moves on from there.
            show.click(f.Label1);
            goToSlide(show, c.from);
        }
        const std::string context =
            std::string(c.step.name) + " from " +
            (c.from < 0 ? "the start screen" : "slide " + std::to_string(c.from));
        // Taking these before the step lets the checks require exactly one more narration and, for
        // no-op cases, an unchanged picture.
        const std::string before = shownPicture(f);
        const size_t handed = show.player.handedOver().size();

        c.step.act(show);

        if (c.expected < 0) {
            EXPECT_EQ(f.SlideIndex, 0) << context;
            EXPECT_EQ(shownPicture(f), before) << context;
            EXPECT_EQ(show.player.handedOver().size(), handed) << context;
            continue;
        }
        EXPECT_EQ(f.SlideIndex, c.expected + 1) << context;
        EXPECT_EQ(shownPicture(f), kShowSlides[c.expected].picture) << context;
        EXPECT_EQ(show.player.handedOver().size(), handed + 1) << context << ": one narration";
        // Label2's caption shows the address the player was last given.
        EXPECT_EQ(f.Label2.caption(), show.player.URL()) << context;
        PictureBox& button = c.step.button(f);
        if (&button != &f.Image1) {
            EXPECT_FALSE(button.visible()) << context << ": the pressed button hides itself";
        }
        // Slide 24 skips the cue-tick checks below.
        if (c.expected == 24) continue;
        show.advanceBy(1950);
        // On slide 0 Back stays hidden after the cue tick, since there is no slide before it; the
        // check below expects Back visible exactly off slide 0.
        if (&button != &f.Image1 && !(c.expected == 0 && &button == &f.ImageBack)) {
            EXPECT_TRUE(button.visible()) << context << ": the first cue tick shows it again";
        }
        EXPECT_EQ(f.ImageBack.visible(), c.expected != 0) << context;
    }
}

// A link can open the show at a later slide: the start (the prompt, Right or a kiosk's own start)
// shows that slide with its narration alone, the stage as stepping there leaves it after a cue
// tick, and only once: Back steps back from it, and the start screen later opens slide 0.
TEST(Navigation, AShowOpenedAtALaterSlideStartsThereOnce) {
    // Slide 0 is included so that opening at the first slide is checked to behave like a plain
    // start.
    const struct {
        int slide;
        const Step& start;
    } cases[] = {{1, kStartLabel}, {5, kRightKey}, {23, kStartLabel}, {0, kStartLabel}};
    for (const auto& c : cases) {
        const std::string context =
            std::string("slide ") + std::to_string(c.slide) + " by the " + c.start.name;
        // A show that reached the slide by stepping is the reference for what stays visible and
        // where Label1 sits after a cue tick.
        SimShow stepped;
        stepped.launch();
        stepped.startShow();
        goToSlide(stepped, c.slide);

        SimShow show;
        frmMain& f = show.launch();
        f.openAtSlide(static_cast<int16_t>(c.slide));
        show.advanceTo(5500);
        c.start.act(show);
        EXPECT_EQ(f.SlideIndex, c.slide + 1) << context;
        EXPECT_EQ(shownPicture(f), kShowSlides[c.slide].picture) << context;
        // Two hand-overs, the music and the target's narration, show that no slide in between was
        // narrated.
        ASSERT_EQ(show.player.handedOver().size(), 2u) << context << ": music and one narration";
        EXPECT_EQ(show.player.URL(), show.sound(kShowSlides[c.slide].narration)) << context;
        show.advanceBy(1950);
        EXPECT_EQ(visibleElements(f), visibleElements(stepped.form())) << context;
        EXPECT_EQ(f.Label1.left(), stepped.form().Label1.left()) << context;

        if (c.slide > 0) {
            show.click(f.ImageBack);
            EXPECT_EQ(shownPicture(f), kShowSlides[c.slide - 1].picture) << context << ", Back";
        }
    }
    // With 60 idle seconds the kiosk starts on its own within 20000 ms at slide 7 (SlideIndex 8);
    // its second round opens slide 0, so openAtSlide acts only once.
    SimShow::Options kiosk;
    kiosk.kioskIdleSeconds = 60;
    SimShow show(kiosk);
    frmMain& f = show.launch();
    f.openAtSlide(7);
    ASSERT_TRUE(show.runUntilSlideIndex(8, 20000)) << "the kiosk's own start";
    f.returnToStartScreen();
    ASSERT_TRUE(show.runUntilSlideIndex(1, 20000)) << "the kiosk's second round";
    EXPECT_EQ(shownPicture(f), kShowSlides[0].picture);
}

// Whoever follows the show (the page's address) hears of every slide that comes on screen,
// however it came, and of a kiosk's return to the start screen.
TEST(Navigation, EverySlideOnScreenIsPassedOnToItsFollower) {
    SimShow::Options options;
    options.kioskIdleSeconds = 60;
    SimShow show(options);
    frmMain& f = show.launch();
    std::vector<int> seen;
    // The follower gets the zero-based slide, and -1 for the return to the start screen.
    f.followSlides([&](int slide) { seen.push_back(slide); });
    f.openAtSlide(7);
    ASSERT_TRUE(show.runUntilSlideIndex(8, 20000)) << "the kiosk's own start";
    show.advanceBy(1950);
    for (const Step* step : {&kNext, &kBack, &kReplay, &kLeftKey}) {
        step->act(show);
        show.advanceBy(1950);
    }
    goToSlide(show, 22);
    ASSERT_TRUE(show.runUntilSlideIndex(25)) << "the closing slide by auto-play";
    ASSERT_TRUE(show.runUntilSlideIndex(0, 20000)) << "the kiosk's return";
    // Kiosk start 7, Next 8, Back 7, Replay 7, Left 6, then 22, auto-play 23 and 24, and the
    // kiosk's return -1.
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 7, 7, 6, 22, 23, 24, -1}));
}

TEST(Navigation, ReplayHandlerOnTheStartScreenOnlyHidesItsButton) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);
    // The button is shown by hand and its handler called directly, since the start screen offers
    // no Replay button to click.
    f.ImageReplay.setVisible(true);
    f.ImageReplay_Click();
    EXPECT_FALSE(f.ImageReplay.visible());
    EXPECT_EQ(f.SlideIndex, 0);
    // Image1 is the picture the start screen shows.
    EXPECT_EQ(shownPicture(f), "Image1");
}

TEST(Navigation, ReplayOfTheDiagramKeepsTheLastFrameUntilTheFirstCue) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    // By 44000 ms into slide 0 the diagram shows its last frame, the same picture as Image5[12].
    show.advanceBy(44000);
    ASSERT_EQ(f.Image5[0].picture(), f.Image5[12].picture());
    show.click(f.ImageReplay);
    EXPECT_EQ(f.SlideIndex, 1);
    EXPECT_EQ(f.Image5[0].picture(), f.Image5[12].picture());
    EXPECT_EQ(f.Image5[0].width(), 994 * 15);
    show.advanceBy(1950 + 950);  // s = 2, then 3: the base diagram
    EXPECT_EQ(f.Image5[0].picture(), f.Image5[1].picture());
}

TEST(AutoPlay, TogglingTwiceChangesNothing) {
    SimShow show;
    frmMain& f = show.launch();
    // Two rounds check the toggle pair from both starting states, since the first round leaves
    // AutoPlay as it found it.
    for (int i = 0; i < 2; ++i) {
        const bool on = f.AutoPlay;
        const Picture* picture = f.ImageAutoPlay.picture();
        const std::string tip = f.ImageAutoPlay.toolTipText();
        f.ImageAutoPlay_Click();
        EXPECT_NE(f.AutoPlay, on);
        EXPECT_EQ(f.ImageAutoPlay.toolTipText(), on ? "Auto Play - OFF" : "Auto Play - ON");
        EXPECT_EQ(f.ImageAutoPlay.picture(), on ? f.ImageStep.picture() : f.ImageGo.picture());
        f.ImageAutoPlay_Click();
        EXPECT_EQ(f.AutoPlay, on);
        EXPECT_EQ(f.ImageAutoPlay.picture(), picture);
        EXPECT_EQ(f.ImageAutoPlay.toolTipText(), tip);
    }
}

TEST(AutoPlay, OffStopsTheShowAtTheEndOfTheNarrationAndOnLetsItGoOn) {
    for (bool switchOnBeforeTheEnd : {false, true}) {
        SimShow show;
        frmMain& f = show.launch();
        show.startShow();
        goToSlide(show, 1);  // Main.mp3, 12 s
        // This click turns auto-play off; the ASSERT below guards that.
        show.click(f.ImageAutoPlay);
        ASSERT_FALSE(f.AutoPlay);
        if (switchOnBeforeTheEnd) {
            show.advanceBy(5000);
            show.click(f.ImageAutoPlay);
            show.advanceBy(15000);
            // 5 s plus 15 s passes the 12 s narration and the wait clip, landing on slide 2.
            EXPECT_EQ(f.SlideIndex, 3) << "went on through the wait clip";
            continue;
        }
        show.advanceBy(60000);
        EXPECT_EQ(f.SlideIndex, 2) << "stays on slide 1";
        // With auto-play off, Timer1 keeps ticking at "0" and no wait starts, so the show holds on
        // slide 1.
        EXPECT_TRUE(f.Timer1.enabled());
        EXPECT_EQ(f.LabelTimePlay.caption(), "0");
        EXPECT_FALSE(f.TimerWait.enabled());
        show.click(f.ImageAutoPlay);
        // 950 ms reaches the next Timer1 tick, which sees the narration over and hands over
        // Wait.mp3.
        show.advanceBy(950);
        EXPECT_TRUE(f.TimerWait.enabled()) << "the next tick finds the narration ended";
        EXPECT_EQ(f.Label2.caption(), show.sound("Wait.mp3"));
        show.advanceBy(2000);
        EXPECT_EQ(f.SlideIndex, 3);
    }
}

TEST(AutoPlay, WaitClipIsWaitedOutInWholeSecondsBeforeTheNextSlide) {
    SimShow show;
    show.addSound("Wait.mp3", 2.5);
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 1);
    while (!f.TimerWait.enabled()) show.advanceTo(*f.nextTimerDue());
    const int64_t handed = show.now();
    // The 2.5 s clip is still playing at the 1 s and 2 s ticks and is over at 3 s, so 2999 ms is
    // the last moment on slide 1.
    show.advanceTo(handed + 2999);
    EXPECT_EQ(f.SlideIndex, 2) << "ticks at 1 s and 2 s find the clip playing";
    show.advanceTo(handed + 3000);
    EXPECT_EQ(f.SlideIndex, 3);
    EXPECT_FALSE(f.TimerWait.enabled());
}

// A step made while the wait clip plays replaces the pending wait: the wait timer must not set up
// another slide on top of the one the viewer asked for.
TEST(AutoPlay, SteppingDuringTheWaitClipNeverSkipsASlide) {
    const Step* const steps[] = {&kNext,     &kBack, &kReplay,    &kLeftKey,
                                 &kRightKey, &kRKey, &kStartLabel};
    // Removing the narrations of slides 1 to 3 leaves the slides reached here with no narration to
    // hand over, the second way the wait could misfire.
    for (bool nextNarrationMissing : {true, false}) {
        for (const Step* step : steps) {
            SimShow show;
            show.addSound("Wait.mp3", 3);
            if (nextNarrationMissing) {
                for (int slide = 1; slide <= 3; ++slide) {
                    show.removeSound(kShowSlides[slide].narration);
                }
            }
            frmMain& f = show.launch();
            show.startShow();
            goToSlide(show, 2);
            while (!f.TimerWait.enabled()) show.advanceTo(*f.nextTimerDue());
            // 300 ms into the 3 s wait clip, so the wait is still pending when the step is made.
            show.advanceBy(300);
            const std::string context =
                std::string(step->name) + (nextNarrationMissing ? ", narrations missing" : "");

            step->act(show);
            const int16_t shownIndex = f.SlideIndex;
            EXPECT_FALSE(f.TimerWait.enabled()) << context;
            // 1949 ms stays just short of the new slide's first cue tick at 1950, so any change to
            // SlideIndex here would come from a leftover wait.
            show.advanceBy(1949);
            EXPECT_EQ(f.SlideIndex, shownIndex) << context << ": a slide was skipped";
        }
    }
}

}  // namespace show

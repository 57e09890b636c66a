/*
 * Checks the show's key handling in a simulated show. `reach` drives a fresh `SimShow` to one of
 * four moments, and `snapshot` records everything a key may change, so a test can press a key and
 * compare before and after. X and Esc end the program at every moment. When the show is outside
 * full screen at its full width, the acting keys only rewrite the `Label4` readout. The remaining
 * tests pin single keys: the readout's code and modifier sum, Right waiting for `ImageNext`, Shift
 * and R together, Shift switching auto-play, and Space pausing only while `Timer1` runs.
 */
#include <gtest/gtest.h>

#include "case_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

enum class Moment { Splash, StartScreen, Slide, Closing };

// The trailing return covers values outside the four enumerators.
const char* stageName(Moment s) {
    switch (s) {
        case Moment::Splash:
            return "splash";
        case Moment::StartScreen:
            return "start screen";
        case Moment::Slide:
            return "slide 5";
        case Moment::Closing:
            return "closing slide";
    }
    return "";
}

void reach(SimShow& show, Moment stage) {
    if (stage == Moment::Splash) return;
    // 5500 ms into the show is the start screen; a click on `Label1` then starts the slides.
    show.advanceTo(5500);
    if (stage == Moment::StartScreen) return;
    show.click(show.form().Label1);
    goToSlide(show, stage == Moment::Slide ? 5 : 24);
}

// What a key may change: if none of it changes, the key only updated the readout.
struct Snapshot {
    // Compared by `operator==`; `handedOver` counts the sounds given to the player, so a replay
    // would grow it.
    int16_t slideIndex;
    bool autoPlay;
    bool paused;
    size_t handedOver;
    std::string picture;
    bool captions;
    bool mute;
    int volume;
    std::string note;
    bool operator==(const Snapshot& o) const {
        return slideIndex == o.slideIndex && autoPlay == o.autoPlay && paused == o.paused &&
               handedOver == o.handedOver && picture == o.picture && captions == o.captions &&
               mute == o.mute && volume == o.volume && note == o.note;
    }
};

Snapshot snapshot(SimShow& show) {
    frmMain& f = show.form();
    return {f.SlideIndex,       f.AutoPlay,
            f.Paused,           show.player.handedOver().size(),
            shownPicture(f),    f.captionTrack.on(),
            show.player.mute(), show.player.volume(),
            f.screenNote.text()};
}

// Keys that act in full screen, each expected to change nothing in the cases below.
const int16_t kActingKeys[] = {kVkR,     kVkReturn, kVkLeft, kVkRight, kVkSpace,
                               kVkShift, kVkC,      kVkM,    kVkUp,    kVkDown};

}  // namespace

TEST(Keyboard, XAndEscEndTheProgramEverywhere) {
    for (int16_t key : {kVkX, kVkEscape}) {
        for (Moment stage : {Moment::Splash, Moment::StartScreen, Moment::Slide, Moment::Closing}) {
            SimShow show;
            show.launch();
            reach(show, stage);
            show.key(key, kShiftMask);
            EXPECT_TRUE(show.form().ended()) << key << " on the " << stageName(stage);
        }
    }
}

TEST(Keyboard, OutsideFullScreenWidthOtherKeysOnlyUpdateTheReadout) {
    struct Case {
        Moment stage;
        PixelSize screen;
    };
    const Case cases[] = {
        {Moment::Splash, {1366, 768}},
        {Moment::Closing, {1366, 768}},
        {Moment::StartScreen, {640, 480}},  // full screen, but narrower than 12000 twips
        {Moment::Slide, {640, 480}},
    };
    for (const Case& c : cases) {
        for (int16_t key : kActingKeys) {
            SimShow::Options options;
            options.screen = {{0, 0, c.screen.width, c.screen.height}, 1};
            SimShow show(options);
            show.launch();
            reach(show, c.stage);
            const Snapshot before = snapshot(show);
            show.key(key);
            EXPECT_TRUE(snapshot(show) == before)
                << "key " << key << " on the " << stageName(c.stage);
            // The readout shows "code | modifiers", here with no modifiers held.
            EXPECT_EQ(show.form().Label4.caption(), std::to_string(key) + " | 0");
            EXPECT_FALSE(show.form().ended());
        }
    }
}

TEST(Keyboard, ReadoutShowsCodeAndModifiers) {
    SimShow show;
    frmMain& f = show.launch();
    struct Row {
        int16_t key;
        int16_t shift;
        std::string expected;  // Label4
    };
    // The modifier sum takes Shift as 1, Ctrl as 2 and Alt as 4: Shift with Ctrl gives 3, and Alt
    // alone gives 4.
    const Row rows[] = {{kVkRight, 0, "39 | 0"},
                        {65, kShiftMask | kCtrlMask, "65 | 3"},
                        {kVkDown, kAltMask, "40 | 4"}};
    checkTable(
        rows, [](const Row& row) { return "key " + std::to_string(row.key); },
        [&](const Row& row) {
            show.key(row.key, row.shift);
            return f.Label4.caption();
        });
    // The readout is updated but stays hidden.
    EXPECT_FALSE(f.Label4.visible());
}

TEST(Keyboard, RightArrowWaitsForTheStartLabel) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);
    // On the start screen, Right starts the show at index 1.
    show.key(kVkRight);
    EXPECT_EQ(f.SlideIndex, 1);
    EXPECT_FALSE(f.ImageNext.visible()) << "hidden until the first cue tick";
    show.advanceBy(1000);
    show.key(kVkRight);
    EXPECT_EQ(f.SlideIndex, 1) << "the start label is still hidden";
    // 1000 ms plus 950 ms after the start, the first cue tick has shown `ImageNext`, and only then
    // does Right step.
    show.advanceBy(950);
    EXPECT_TRUE(f.ImageNext.visible());
    show.key(kVkRight);
    EXPECT_EQ(f.SlideIndex, 2);
}

TEST(Keyboard, ShiftWithRActsAsRThenSwitchesAutoPlay) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    goToSlide(show, 5);
    const size_t handed = show.player.handedOver().size();
    show.key(kVkR, kShiftMask);
    // Index 6 is slide 5, as `goToSlide(show, 5)` left it. The replay hands over one more sound
    // and hides `ImageReplay`, while the Shift mask on R leaves auto-play alone.
    EXPECT_EQ(f.SlideIndex, 6) << "slide 5 again";
    EXPECT_EQ(show.player.handedOver().size(), handed + 1);
    EXPECT_FALSE(f.ImageReplay.visible());
    EXPECT_TRUE(f.AutoPlay);
    // The Shift key itself, not the Shift mask, switches auto-play off and rewrites the tooltip.
    show.key(kVkShift);
    EXPECT_FALSE(f.AutoPlay);
    EXPECT_EQ(f.ImageAutoPlay.toolTipText(), "Auto Play - OFF");
}

TEST(Keyboard, ShiftSwitchesAutoPlayEvenWithTheButtonHidden) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(5500);
    ASSERT_FALSE(f.ImageAutoPlay.visible());
    show.key(kVkShift);
    EXPECT_FALSE(f.AutoPlay);
    // With auto-play off, the hidden button takes `ImageStep`'s picture.
    EXPECT_EQ(f.ImageAutoPlay.picture(), f.ImageStep.picture());
}

TEST(Keyboard, SpacePausesAndResumesOnlyWhileTheCuesRun) {
    SimShow show;
    frmMain& f = show.launch();
    show.advanceTo(9000);  // start screen, music at 3.5 s
    show.key(kVkSpace);
    EXPECT_TRUE(f.Paused);
    EXPECT_TRUE(show.player.paused());
    show.advanceBy(5000);
    // Five seconds while paused leave the music where the pause found it.
    EXPECT_DOUBLE_EQ(show.player.currentPosition(), 3.5);
    show.key(kVkSpace);
    EXPECT_FALSE(f.Paused);
    EXPECT_FALSE(show.player.paused());

    show.key(kVkSpace);  // paused again, then a step to a slide clears it
    // A step to a slide clears the pause even though Space set it.
    show.click(f.Label1);
    EXPECT_FALSE(f.Paused);
    show.key(kVkSpace);
    EXPECT_TRUE(f.Paused) << "after a step, Space pauses first";
    EXPECT_TRUE(show.player.paused());
    show.key(kVkSpace);

    while (!f.TimerWait.enabled()) show.advanceTo(*f.nextTimerDue());
    ASSERT_FALSE(f.Timer1.enabled());
    show.key(kVkSpace);
    EXPECT_FALSE(f.Paused) << "Space does nothing while the cue timer is off";
    EXPECT_FALSE(show.player.paused());
}

}  // namespace show

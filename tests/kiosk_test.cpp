#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "case_table.h"
#include "engine/slide_table.h"
#include "platform/key_codes.h"
#include "sim_show.h"

namespace show {

// Kiosk mode in virtual time: the show loops by itself, returns to the start screen after idle
// time, and only the operator's chord ends it.
namespace {

constexpr int kIdleSeconds = 60;
// The splash ends at 5.5 s; the start screen starts the show 8 s later.
constexpr int64_t kStartScreenMs = 5500;
constexpr int64_t kSelfStartMs = kStartScreenMs + 8000;

SimShow::Options kioskOptions() {
    SimShow::Options options;
    options.kioskIdleSeconds = kIdleSeconds;
    return options;
}

// What the start screen looks like and plays.
std::string startScreen(SimShow& show) {
    frmMain& f = show.form();
    std::string state;
    for (const std::string& name : visibleElements(f)) state += name + " ";
    state += "| " + f.Label1.caption() + " at " + std::to_string(f.Label1.left()) + "," +
             std::to_string(f.Label1.top());
    state += f.Image1.picture() == f.Image2.picture() ? " | first title stage" : " | other title";
    state += " | " + show.player.URL() + (f.AutoPlay ? " | auto-play" : "");
    return state;
}

bool fullScreen(SimShow& show) {
    const PixelRect client = show.window.clientRect();
    return client.x == 0 && client.y == 0 && client.width == 1366 && client.height == 768;
}

TEST(Kiosk, StartsByItselfAndComesBackToTheStartScreenAfterTheClosingNarration) {
    SimShow show(kioskOptions());
    frmMain& f = show.launch();
    show.advanceTo(kStartScreenMs);
    const std::string first = startScreen(show);
    show.advanceTo(kSelfStartMs - 1);
    EXPECT_EQ(0, f.SlideIndex) << "started before the title card was seen";
    show.advanceTo(kSelfStartMs);
    EXPECT_EQ(1, f.SlideIndex) << "the start screen did not start the show";
    EXPECT_FALSE(f.LabelExit.visible()) << "the exit label is offered to passers-by";

    ASSERT_TRUE(show.runUntilSlideIndex(25));
    EXPECT_TRUE(fullScreen(show)) << "the closing slide left full screen";
    EXPECT_TRUE(f.ImageEnd.visible());
    ASSERT_TRUE(show.runUntilSlideIndex(0, 20000)) << "no return after the closing narration";
    EXPECT_FALSE(f.ended());
    EXPECT_TRUE(fullScreen(show));
    // The return shows what the splash left, laid out by the start screen's first tick on.
    show.advanceBy(1);
    EXPECT_EQ(first, startScreen(show));
    const int64_t back = show.now();
    ASSERT_TRUE(show.runUntilSlideIndex(1, 9000)) << "the second round did not start";
    EXPECT_EQ(8000 - 1, show.now() - back);
    EXPECT_EQ("", show.errors.str());
}

TEST(Kiosk, IdleTimeInTheMiddleOfTheShowReturnsToTheStartScreen) {
    const struct {
        const char* what;
        std::vector<int64_t> inputsAfterMs;  // more input after the first, from the first
        int64_t returnAfterMs;               // from the first input
    } rows[] = {
        {"one key", {}, kIdleSeconds * 1000},
        {"a key and a click 30 s later", {30000}, 30000 + kIdleSeconds * 1000},
        {"input until 59 s", {20000, 40000, 59000}, 59000 + kIdleSeconds * 1000},
    };
    for (const auto& row : rows) {
        SimShow show(kioskOptions());
        frmMain& f = show.launch();
        ASSERT_TRUE(show.runUntilSlideIndex(4));
        // Auto-play off: the slide would stay for good.
        show.key(kVkShift);
        const int64_t first = show.now();
        ASSERT_FALSE(f.AutoPlay);
        for (const int64_t after : row.inputsAfterMs) {
            show.advanceTo(first + after);
            f.mouseDown(10, 9000, false);
            f.mouseUp(10, 9000);
        }
        show.advanceTo(first + row.returnAfterMs - 1);
        EXPECT_EQ(4, f.SlideIndex) << row.what << ": returned early";
        show.advanceTo(first + row.returnAfterMs);
        EXPECT_EQ(0, f.SlideIndex) << row.what << ": no return";
        EXPECT_TRUE(f.AutoPlay) << row.what << ": the loop needs auto-play";
        EXPECT_TRUE(f.Label1.visible() && f.Image1.visible()) << row.what;
    }
}

TEST(Kiosk, PassersByCannotEndItAndTheOperatorsChordDoes) {
    const struct {
        int16_t key;
        int16_t shift;
        bool expected;  // ended
    } rows[] = {
        {kVkX, 0, false},
        {kVkEscape, 0, false},
        {kVkX, kCtrlMask | kAltMask, false},
        {kVkQ, 0, false},
        {kVkQ, kCtrlMask, false},
        {kVkQ, kAltMask, false},
        {kVkQ, kCtrlMask | kAltMask, true},
        {kVkQ, kShiftMask | kCtrlMask | kAltMask, true},
    };
    checkTable(
        rows,
        [](const auto& row) {
            return "key " + std::to_string(row.key) + " with " + std::to_string(row.shift);
        },
        [](const auto& row) {
            SimShow show(kioskOptions());
            frmMain& f = show.launch();
            show.runUntilSlideIndex(3);
            f.close();
            show.click(f.LabelExit);
            show.key(row.key, row.shift);
            return f.ended();
        });
}

// Ctrl+Alt+Q as people and tools press it: whichever order the three keys are let go in, the
// show ends once Q is down with Ctrl and Alt held; Q pressed first still ends it when let go
// under Ctrl and Alt. Each step is a key going down (+) or up (-); the modifier mask of each
// event is what is held at that moment, as the keyboard reports it.
TEST(Kiosk, TheOperatorsChordEndsItWhateverOrderTheKeysAreLetGo) {
    const struct {
        const char* steps;
        bool expected;  // ended
    } rows[] = {
        {"C+ A+ Q+ C- A- Q-", true},  // as xdotool key ctrl+alt+q sends it
        {"C+ A+ Q+ A- C- Q-", true},
        {"A+ C+ Q+ Q- A- C-", true},
        {"C+ A+ Q+ Q- C- A-", true},
        {"Q+ C+ A+ Q- A- C-", true},  // Q first, let go under the chord
        {"Q+ C+ A+ A- C- Q-", false},
        {"C+ Q+ Q- C- A+ Q+ Q- A-", false},
        {"C+ A+ C- Q+ Q- A-", false},
    };
    checkTable(
        rows, [](const auto& row) { return std::string(row.steps); },
        [](const auto& row) {
            SimShow show(kioskOptions());
            frmMain& f = show.launch();
            show.runUntilSlideIndex(3);
            int16_t held = 0;
            const std::string steps = row.steps;
            for (std::size_t i = 0; i + 1 < steps.size(); i += 3) {
                const char key = steps[i];
                const bool down = steps[i + 1] == '+';
                const int16_t code = key == 'C' ? kVkControl : key == 'A' ? kVkMenu : kVkQ;
                const int16_t mask = key == 'C' ? kCtrlMask : key == 'A' ? kAltMask : 0;
                held = static_cast<int16_t>(down ? held | mask : held & ~mask);
                if (down) {
                    show.keyDown(code, held);
                } else {
                    show.keyUp(code, held);
                }
            }
            return f.ended();
        });
}

TEST(Kiosk, StartMusicThatEndsFirstStartsTheShowInsteadOfEndingIt) {
    SimShow::Options options = kioskOptions();
    options.sounds["Music.mp3"] = 3;
    SimShow show(options);
    frmMain& f = show.launch();
    show.advanceTo(kStartScreenMs + 4000);
    EXPECT_FALSE(f.ended());
    EXPECT_EQ(1, f.SlideIndex);
}

// A day of looping with random visitors: the show never ends or fails and keeps looping, every
// time it is back on the start screen that screen is the same as the first time (elements,
// captions, pictures kept due, what plays), and the labels' texts stay short.
TEST(Kiosk, ADayOfRandomVisitorsGrowsNothing) {
    SimShow::Options options = kioskOptions();
    options.captions = true;
    SimShow show(options);
    frmMain& f = show.launch();
    const std::string captions = "WEBVTT\n\n00:00:00.500 --> 00:00:04.000\nA caption\n";
    for (const SlideRow& slide : kSlides) {
        const std::string sound = slide.narration;
        show.addTextFile(sound.substr(0, sound.size() - 4) + ".vtt", captions);
    }
    const int16_t keys[] = {kVkX,     kVkEscape, kVkR,     kVkReturn, kVkLeft,
                            kVkRight, kVkSpace,  kVkShift, kVkQ};
    auto footprint = [&] {
        std::string state;
        for (const std::string& name : visibleElements(f)) state += name + " ";
        state += "| " + f.Label1.caption() + " at " + std::to_string(f.Label1.left()) + "," +
                 std::to_string(f.Label1.top()) + " | " + show.player.URL();
        state += " | " + std::to_string(f.drawingOrder().size()) + " elements, " +
                 std::to_string(f.picturesDueSoon().size()) + " pictures due, caption \"" +
                 f.captionBand.text() + "\"";
        return state;
    };
    auto labelText = [&] {
        size_t length = 0;
        for (const StageElement* e : f.drawingOrder()) {
            if (const auto* label = dynamic_cast<const Label*>(e))
                length += label->caption().size();
        }
        return length;
    };
    std::mt19937 rng(19);
    std::string firstStartScreen;
    while (show.now() < 24 * 3600 * 1000) {
        switch (rng() % 4) {
            case 0: {
                const auto& order = f.drawingOrder();
                show.click(*order[rng() % order.size()]);
                break;
            }
            case 1: {
                const int16_t key = keys[rng() % std::size(keys)];
                const auto shift = static_cast<int16_t>(rng() % 8);
                // Anything but the operator's chord.
                if (!f.operatorChord(key, shift)) show.key(key, shift);
                break;
            }
            case 2:
                f.close();
                break;
            default:
                show.advanceBy(rng() % 10 == 0 ? rng() % (20 * 60 * 1000) : rng() % 10000);
                break;
        }
        ASSERT_FALSE(f.ended()) << "at " << show.now() << " ms";
        ASSERT_EQ("", show.errors.str());
        ASSERT_LE(labelText(), 200u) << "at " << show.now() << " ms";
        if (f.SlideIndex == 0 && show.now() >= kStartScreenMs) {
            if (firstStartScreen.empty()) firstStartScreen = footprint();
            ASSERT_EQ(firstStartScreen, footprint()) << "at " << show.now() << " ms";
        }
    }
    // Each time round, the start screen plays its music.
    const auto& played = show.player.handedOver();
    const auto loops = std::count(played.begin(), played.end(), show.sound("Music.mp3"));
    EXPECT_GT(loops, 24) << "the show did not keep looping";
}

}  // namespace

}  // namespace show

#include <gtest/gtest.h>

#include <string>

#include "case_table.h"
#include "engine/slide_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

// The place in the show kept between viewings, in virtual time on the simulated state: the start
// screen offers the slide a viewing ended on, and opens it as a link to it would.
namespace {

constexpr int64_t kStartScreenMs = 5500;
constexpr int64_t kDay = 24 * 60 * 60;

// A viewing that goes to the slide and ends there with Esc; what it kept is in show.state.
void viewUntilEsc(SimShow& show, int slide) {
    show.launch();
    show.startShow();
    goToSlide(show, slide);
    show.key(kVkEscape);
    ASSERT_TRUE(show.form().ended());
}

// The next run's start screen, on the state the last one left.
frmMain& nextStartScreen(SimShow& next, const SimShow& last) {
    next.state = last.state;
    frmMain& f = next.launch();
    next.advanceTo(kStartScreenMs);
    return f;
}

TEST(Resume, AViewingEndedWithEscIsOfferedAndOpenedOnTheNextStartScreen) {
    SimShow first;
    viewUntilEsc(first, 14);

    SimShow second;
    frmMain& f = nextStartScreen(second, first);
    ASSERT_TRUE(f.LabelResume.visible());
    EXPECT_EQ(f.LabelResume.caption(),
              "Continue from slide 15 \u2014 " + std::string(kSlideTitles[14]))
        << "counted from 1, as the contents menu counts";
    EXPECT_TRUE(f.Label1.visible()) << "\"Click to Start\" stays";
    EXPECT_GT(f.LabelResume.top(), f.Label1.top() + f.Label1.height()) << "under Click to Start";
    EXPECT_NEAR(f.LabelResume.left() + f.LabelResume.width() / 2,
                f.Label1.left() + f.Label1.width() / 2, 1)
        << "centred as Click to Start";

    second.click(f.LabelResume);
    EXPECT_EQ(f.SlideIndex, 15);
    EXPECT_EQ(shownPicture(f), kShowSlides[14].picture);
    EXPECT_EQ(second.player.URL(), second.sound(kShowSlides[14].narration));
    EXPECT_FALSE(f.LabelResume.visible());
    second.advanceBy(1950);
    SimShow stepped;
    stepped.launch();
    stepped.startShow();
    goToSlide(stepped, 14);
    EXPECT_EQ(visibleElements(f), visibleElements(stepped.form()))
        << "the stage as stepping to the slide leaves it";
    second.click(f.ImageBack);
    EXPECT_EQ(shownPicture(f), kShowSlides[13].picture);
    EXPECT_EQ("", second.errors.str());

    // "Click to Start" beside the offer still starts at the beginning.
    SimShow third;
    frmMain& g = nextStartScreen(third, first);
    third.click(g.Label1);
    EXPECT_EQ(shownPicture(g), kShowSlides[0].picture);
    EXPECT_FALSE(g.LabelResume.visible());
}

// The offer is for a viewing that stopped part way, lately, by a viewer: not after the show was
// seen to its end, nor from a stand's loop, nor when switched off.
TEST(Resume, NoOfferAfterTheClosingSlideInKioskModeOrWhenSwitchedOff) {
    const struct {
        const char* what;
        bool kiosk;
        bool noResume;
        int endSlide;  // -1: the show plays to its own end
        int64_t daysLater;
        bool expected;  // offered
    } rows[] = {
        {"Esc on slide 14", false, false, 14, 0, true},
        {"Esc on slide 23, 30 days later", false, false, 23, 30, true},
        {"Esc on slide 14, 31 days later", false, false, 14, 31, false},
        {"Esc on slide 0", false, false, 0, 0, false},
        {"played to the end", false, false, -1, 0, false},
        {"Esc on the closing slide", false, false, 24, 0, false},
        {"kiosk", true, false, 14, 0, false},
        {"--no-resume", false, true, 14, 0, false},
    };
    checkTable(
        rows, [](const auto& row) { return row.what; },
        [](const auto& row) {
            SimShow::Options options;
            if (row.kiosk) options.kioskIdleSeconds = 60;
            options.noResume = row.noResume;
            SimShow first(options);
            // Yesterday's place, which a kiosk and --no-resume neither offer nor replace.
            first.state.text = "voxtally-presentation viewer state 1\nslide 3\nsaved " +
                               std::to_string(first.state.now - kDay) + "\n";
            first.launch();
            first.startShow();
            if (row.endSlide < 0) {
                EXPECT_TRUE(first.runUntilSlideIndex(25)) << row.what;
                first.advanceBy(60000);
            } else {
                goToSlide(first, row.endSlide);
                first.key(kVkEscape);
            }
            if (row.kiosk || row.noResume) {
                EXPECT_EQ(first.state.writes, 0) << row.what;
            }
            first.state.now += row.daysLater * kDay;
            SimShow second(options);
            frmMain& f = nextStartScreen(second, first);
            EXPECT_EQ("", second.errors.str()) << row.what;
            return f.LabelResume.visible();
        });
}

// A kept place that is not one (another program's file, a damaged one) or cannot be read is
// named on one line; the show starts as usual and the next slide keeps a good place again.
TEST(Resume, ABrokenOrUnreadablePlaceIsIgnoredWithOneLine) {
    const struct {
        const char* what;
        const char* text;  // nullptr: unreadable
        std::string expected;
    } rows[] = {
        {"empty", "", "not a place in this show"},
        {"foreign", "[window]\nwidth=800\n", "not a place in this show"},
        {"other version", "voxtally-presentation viewer state 2\nslide 14\nsaved 1\n",
         "not a place in this show"},
        {"cut short", "voxtally-presentation viewer state 1\nslide 14\n",
         "not a place in this show"},
        {"closing slide", "voxtally-presentation viewer state 1\nslide 24\nsaved 1\n",
         "not a place in this show"},
        {"negative slide", "voxtally-presentation viewer state 1\nslide -3\nsaved 1\n",
         "not a place in this show"},
        {"huge slide", "voxtally-presentation viewer state 1\nslide 99999999999\nsaved 1\n",
         "not a place in this show"},
        {"trailing junk", "voxtally-presentation viewer state 1\nslide 14\nsaved 1\nmore\n",
         "not a place in this show"},
        {"binary",
         "\x7f"
         "ELF\x02\x01\x01",
         "not a place in this show"},
        {"unreadable", nullptr, "permission denied"},
    };
    checkTable(
        rows, [](const auto& row) { return row.what; },
        [](const auto& row) {
            SimShow show;
            if (row.text) {
                show.state.text = row.text;
            } else {
                show.state.unreadable = true;
            }
            frmMain& f = show.launch();
            show.advanceTo(kStartScreenMs);
            EXPECT_FALSE(f.LabelResume.visible()) << row.what;
            show.click(f.Label1);
            EXPECT_EQ(shownPicture(f), kShowSlides[0].picture) << row.what;
            show.state.unreadable = false;
            goToSlide(show, 5);
            EXPECT_EQ(show.state.text.value_or(""),
                      "voxtally-presentation viewer state 1\nslide 5\nsaved " +
                          std::to_string(show.state.now) + "\n")
                << row.what;
            const std::string line = show.errors.str();
            const std::string start = "presentation: ignored the place kept in memory: ";
            if (line.rfind(start, 0) != 0 || line.back() != '\n' ||
                line.find('\n') != line.size() - 1) {
                return "not one line: " + line;
            }
            return line.substr(start.size(), line.size() - start.size() - 1);
        });
}

}  // namespace

}  // namespace show

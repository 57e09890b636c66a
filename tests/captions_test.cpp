#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "case_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

// Slide 0's narration: three captions, with a long pause in the speech between the first two and
// a short one between the last two.
const char* const kTitleCaptions =
    "WEBVTT\n\n"
    "00:00.500 --> 00:01.810\nWelcome to Voxtally.\n\n"
    "00:03.400 --> 00:05.000\nHere is your office,\nand its exchange.\n\n"
    "00:06.000 --> 00:07.000\nIts calls.\n";
// Slide 1's narration.
const char* const kMainCaptions = "WEBVTT\n\n00:01.000 --> 00:04.000\nThe main functions.\n";
// The closing narration.
const char* const kThankYouCaptions = "WEBVTT\n\n00:01.000 --> 00:03.000\nThank you.\n";

// A WebVTT time stamp, minutes form.
std::string vttTime(int64_t ms) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", static_cast<int>(ms / 60000),
                  static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

SimShow::Options withCaptions(bool captions = true) {
    SimShow::Options options;
    options.captions = captions;
    return options;
}

// A show with captions for slide 0, slide 1 and the closing slide, started and on slide 0,
// whose narration began at start().
class Captions : public ::testing::Test {
protected:
    explicit Captions(bool captions = true) : show(withCaptions(captions)) {
        show.addTextFile("Title.vtt", kTitleCaptions);
        show.addTextFile("Main.vtt", kMainCaptions);
        show.addTextFile("Thankyou.vtt", kThankYouCaptions);
        show.launch();
        show.startShow();
        start_ = show.now();
    }
    frmMain& f() { return show.form(); }
    int64_t start() const { return start_; }
    // The caption at this many milliseconds into the narration that began at `from`.
    std::string captionAt(int64_t ms, int64_t from) {
        show.advanceTo(from + ms);
        return f().captionBand.text();
    }
    std::string captionAt(int64_t ms) { return captionAt(ms, start_); }

    SimShow show;

private:
    int64_t start_ = 0;
};

struct CaptionRow {
    int64_t ms;
    const char* expected;
};

std::string at(const CaptionRow& row) { return std::to_string(row.ms) + " ms"; }

TEST_F(Captions, EachCaptionShowsExactlyWhileItsTimeSpanHoldsThePosition) {
    const CaptionRow rows[] = {
        {0, ""},
        {499, ""},
        {500, "Welcome to Voxtally."},
        {1809, "Welcome to Voxtally."},
        {1810, ""},
        {3399, ""},
        {3400, "Here is your office,\nand its exchange."},
        {4999, "Here is your office,\nand its exchange."},
        {5000, "Here is your office,\nand its exchange."},  // held across the short pause
        {5999, "Here is your office,\nand its exchange."},
        {6000, "Its calls."},
        {6999, "Its calls."},
        {7000, ""},
        {11000, ""},
    };
    checkTable(rows, at, [this](const CaptionRow& row) { return captionAt(row.ms); });
}

// The next change is scheduled from the position; nothing wakes in between, and nothing at all
// once the last caption is over.
TEST_F(Captions, TheNextChangeIsScheduledForItsMomentAndNoOther) {
    captionAt(500);
    const IntervalTimer& timer = f().captionTrack.timer();
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(start() + 1810, timer.dueAt());
    captionAt(1810);
    EXPECT_EQ(start() + 3400, timer.dueAt());
    captionAt(5000);
    EXPECT_EQ(start() + 6000, timer.dueAt()) << "held until the next caption starts";
    captionAt(7000);
    EXPECT_FALSE(timer.enabled());
}

TEST_F(Captions, PauseHoldsTheCaptionAndResumeGoesOnFromThePosition) {
    captionAt(1000);
    show.key(kVkSpace);
    ASSERT_TRUE(f().Paused);
    EXPECT_FALSE(f().captionTrack.timer().enabled()) << "nothing is scheduled while paused";
    EXPECT_EQ("Welcome to Voxtally.", captionAt(60000));
    const int64_t resumed = show.now();
    show.key(kVkSpace);
    EXPECT_EQ("Welcome to Voxtally.", captionAt(809, resumed));
    EXPECT_EQ("", captionAt(810, resumed));
    EXPECT_EQ("Here is your office,\nand its exchange.", captionAt(2400, resumed));
}

// A caption stays up until the next one starts when the speech pauses for less than 1.5 s, so
// the band does not blink between sentences; across a longer pause it goes.
TEST(CaptionHold, ACaptionIsHeldAcrossAPauseShorterThanOneAndAHalfSeconds) {
    const struct {
        int64_t gapMs;
        const char* expected;
    } rows[] = {{1, "A"}, {650, "A"}, {1499, "A"}, {1500, ""}, {4000, ""}};
    for (const auto& row : rows) {
        SimShow show(withCaptions());
        const int64_t secondStart = 2000 + row.gapMs;
        show.addTextFile("Title.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nA\n\n" +
                                          vttTime(secondStart) + " --> " +
                                          vttTime(secondStart + 1000) + "\nB\n");
        show.launch();
        show.startShow();
        const int64_t start = show.now();
        show.advanceTo(start + 2000);
        EXPECT_EQ(row.expected, show.form().captionBand.text()) << "gap " << row.gapMs << " ms";
        show.advanceTo(start + secondStart - 1);
        EXPECT_EQ(row.expected, show.form().captionBand.text()) << "gap " << row.gapMs << " ms";
        show.advanceTo(start + secondStart);
        EXPECT_EQ("B", show.form().captionBand.text()) << "gap " << row.gapMs << " ms";
    }
}

TEST_F(Captions, ReplayStartsTheCaptionsOver) {
    captionAt(3500);
    show.key(kVkR);
    const int64_t replayed = show.now();
    EXPECT_EQ("", f().captionBand.text());
    EXPECT_EQ("Welcome to Voxtally.", captionAt(500, replayed));
}

TEST_F(Captions, SteppingShowsTheCaptionsOfTheSlideSteppedTo) {
    captionAt(3500);
    show.click(f().ImageNext);
    const int64_t next = show.now();
    EXPECT_EQ("", f().captionBand.text()) << "the new narration starts at 0";
    EXPECT_EQ("The main functions.", captionAt(1000, next));
    captionAt(2000, next);  // the Next button is back
    show.click(f().ImageNext);
    const int64_t noCaptions = show.now();
    EXPECT_EQ("", captionAt(2000, noCaptions)) << "a narration without a caption file";
    show.click(f().ImageBack);
    EXPECT_EQ("The main functions.", captionAt(1000, show.now()));
}

TEST_F(Captions, TheClosingNarrationIsCaptionedInTheWindowUntilTheProgramEnds) {
    goToSlide(show, kThankYouSlide);
    const int64_t closing = show.now() - 1950;
    EXPECT_LT(show.window.outerRect().width, 1366) << "the closing window";
    EXPECT_EQ("Thank you.", captionAt(2000, closing));
    captionAt(20000, closing);
    EXPECT_TRUE(f().ended());
    EXPECT_EQ("", f().captionBand.text());
}

TEST_F(Captions, ACaptionThatOutlastsItsSoundGoesAtTheNextCueTick) {
    show.addSound("Main.mp3", 2);
    show.addTextFile("Main.vtt", "WEBVTT\n\n00:01.500 --> 00:10.000\nToo long.\n");
    show.click(f().ImageNext);
    const int64_t next = show.now();
    EXPECT_EQ("Too long.", captionAt(1999, next));
    EXPECT_EQ("", captionAt(2000 + 950, next));
}

TEST_F(Captions, AStopClearsTheCaptionAtOnce) {
    captionAt(600);
    f().WindowsMediaPlayer1.stop();
    EXPECT_EQ("", f().captionBand.text());
    EXPECT_FALSE(f().captionTrack.timer().enabled());
}

class CaptionsOff : public Captions {
protected:
    CaptionsOff() : Captions(false) {}
};

TEST_F(CaptionsOff, WithoutTheSwitchNoCaptionIsShownOrScheduled) {
    for (int64_t ms : {0, 600, 3500, 11000}) {
        EXPECT_EQ("", captionAt(ms)) << ms << " ms";
        EXPECT_FALSE(f().captionTrack.timer().enabled()) << ms << " ms";
    }
    EXPECT_EQ("", show.errors.str());
}

// A caption file that cannot be used costs that sound its captions and one line of error, once;
// the show goes on. A missing one costs nothing.
TEST(CaptionFiles, ABadFileGivesOneLineAndNoCaptionsAndTheShowGoesOn) {
    SimShow show(withCaptions());
    show.addTextFile("Title.vtt", "00:00.500 --> 00:01.810\nNo header.\n");
    show.addTextFile("Main.vtt", kMainCaptions);
    frmMain& f = show.launch();
    show.startShow();
    const int64_t start = show.now();
    show.advanceTo(start + 1000);
    EXPECT_EQ("", f.captionBand.text());
    EXPECT_EQ(show.sound("Title.vtt") +
                  ": line 1: the file does not start with WEBVTT; the sound plays without "
                  "captions\n",
              show.errors.str());
    show.key(kVkR);
    show.advanceBy(1000);
    const std::string errors = show.errors.str();
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << "read once";
    show.click(f.ImageNext);
    show.advanceBy(1000);
    EXPECT_EQ("The main functions.", f.captionBand.text());
}

// A folder that stalls for a moment gives no answer about the file: that play goes without
// captions, and the next play of the sound (a replay, or coming back to the slide) reads it again.
TEST(CaptionFiles, NoAnswerInTimeIsAskedAgainAtTheNextPlay) {
    SimShow show(withCaptions());
    show.addTextFile("Title.vtt", kTitleCaptions);
    show.addTextFile("Main.vtt", kMainCaptions);
    frmMain& f = show.launch();
    show.files.stall();
    show.startShow();
    show.advanceBy(1000);
    EXPECT_EQ("", f.captionBand.text());
    const std::string noAnswer = show.sound("Title.vtt") +
                                 ": no answer from the file system in time; the sound plays "
                                 "without captions this time\n";
    EXPECT_NE(std::string::npos, show.errors.str().find(noAnswer)) << show.errors.str();
    show.files.answer();

    show.key(kVkR);
    const int64_t replayed = show.now();
    show.advanceTo(replayed + 600);
    EXPECT_EQ("Welcome to Voxtally.", f.captionBand.text()) << "replayed";

    show.files.stall();
    show.click(f.ImageNext);
    show.files.answer();
    show.advanceBy(2000);
    show.files.stall();
    show.click(f.ImageBack);
    show.advanceBy(600);
    EXPECT_EQ("Welcome to Voxtally.", f.captionBand.text()) << "a definite answer is kept";
    show.files.answer();
    show.advanceBy(2000);
    show.click(f.ImageNext);
    show.advanceBy(1000);
    EXPECT_EQ("The main functions.", f.captionBand.text()) << "asked again";
}

TEST(CaptionFiles, AFileTooLargeIsRefusedBeforeItIsRead) {
    SimShow show(withCaptions());
    show.addTextFile("Title.vtt", "WEBVTT\n" + std::string(2 * 1024 * 1024, '\n'));
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(1000);
    EXPECT_EQ("", f.captionBand.text());
    EXPECT_EQ(show.sound("Title.vtt") + ": file too large; the sound plays without captions\n",
              show.errors.str());
}

TEST(CaptionFiles, ASoundThatCannotBePlayedShowsNoCaptions) {
    SimShow show(withCaptions());
    show.addBrokenSound("Title.mp3");
    show.addTextFile("Title.vtt", kTitleCaptions);
    frmMain& f = show.launch();
    show.startShow();
    show.advanceBy(600);
    EXPECT_EQ("", f.captionBand.text());
    EXPECT_FALSE(f.captionTrack.timer().enabled());
}

}  // namespace

}  // namespace show

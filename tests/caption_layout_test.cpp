// Where captions go and how much of them is drawn: wrapped to their box, at most three lines, a
// long cue cut with an ellipsis after measuring no more than the box holds; and over the whole
// show with its own captions, at three screen sizes with and without a window manager, the box
// never covers an element of the stage.
#include "captions/caption_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "engine/frm_main.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

// The fonts, counting what they were asked to measure.
class CountingMeasurer : public TextMeasurer {
public:
    explicit CountingMeasurer(const TextMeasurer& fonts) : fonts_(fonts) {}
    PixelSize measure(const FontSpec& font, const std::string& text) const override {
        ++calls;
        bytes += text.size();
        return fonts_.measure(font, text);
    }
    mutable std::size_t calls = 0;
    mutable std::size_t bytes = 0;

private:
    const TextMeasurer& fonts_;
};

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string repeated(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

// The long cues of the adversarial round: a thousand and five thousand short lines, and a hundred
// thousand characters; and words no line can hold.
std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\nl" : "l") + std::to_string(i);
    return text;
}

TEST(CaptionLayout, TextIsWrappedToTheBoxAndCutWithAnEllipsisAfterThreeLines) {
    TtfFonts fonts;
    const FontSpec font = captionFont(28);
    const int width = 600;
    const struct {
        const char* what;
        std::string text;
        std::size_t lines;
        bool cut;
    } rows[] = {
        {"one short line", "Welcome to Voxtally.", 1, false},
        {"the cue's own lines joined where they fit", "Here is your office,\nand its exchange.", 1,
         false},
        {"wrapped between words", repeated("every call costs ", 4), 2, false},
        {"cut after three lines", repeated("every call costs ", 40), 3, true},
        {"a word longer than a line is broken", repeated("x", 60), 2, false},
        {"letters beyond ASCII never split", repeated("\xC3\xBC\xE2\x80\x94\xF0\x9F\x93\x9E", 200),
         3, true},
        {"Hebrew cut after three lines", repeated("כל שיחה ", 80), 3, true},
        {"Arabic cut after three lines", repeated("كل مكالمة ", 80), 3, true},
        {"a thousand short lines", numberedLines(1000), 3, true},
        {"a hundred thousand characters", repeated("a", 100000), 3, true},
    };
    for (const auto& row : rows) {
        const std::vector<std::string> lines =
            wrapCaption(captionFlow(row.text, width, 3), width, 3, font, fonts);
        EXPECT_EQ(row.lines, lines.size()) << row.what;
        for (const std::string& line : lines) {
            EXPECT_LE(fonts.measure(font, line).width, width) << row.what << ": " << line;
            EXPECT_TRUE(validUtf8(line)) << row.what;
            EXPECT_FALSE(line.empty()) << row.what;
        }
        const bool ellipsis = !lines.empty() && lines.back().size() >= kEllipsis.size() &&
                              lines.back().compare(lines.back().size() - kEllipsis.size(),
                                                   kEllipsis.size(), kEllipsis) == 0;
        EXPECT_EQ(row.cut, ellipsis) << row.what;
    }
}

// A cue of any length costs what a full box costs: the text measured is bounded by the box, not
// by the cue (the round that found this measured 1.5 s and 411 MB for a thousand lines).
TEST(CaptionLayout, ALongCueCostsNoMoreThanAFullBox) {
    TtfFonts fonts;
    const std::string cues[] = {numberedLines(1000), numberedLines(5000), repeated("a", 100000),
                                repeated("word ", 20000)};
    for (const std::string& cue : cues) {
        CountingMeasurer measurer(fonts);
        const auto layout = layOutCaption(cue, {1920, 1080}, 1.40625, {}, measurer);
        ASSERT_TRUE(layout);
        EXPECT_LE(layout->lines.size(), 3u);
        EXPECT_LT(measurer.bytes, 1'000'000u) << cue.size() << " bytes of cue";
        EXPECT_LT(measurer.calls, 5000u) << cue.size() << " bytes of cue";
        EXPECT_LE(layout->box.width, 1920);
        EXPECT_LE(layout->box.height, 1080 / 4);
    }
}

TEST(CaptionLayout, TheCaptionGoesInTheFreeBandThatHoldsItLargest) {
    TtfFonts fonts;
    const std::string cue = "Here is your office,\nand its exchange.";
    // The closing window: the thank-you card at the top, the credit line and its rule below.
    const std::vector<PixelRect> closing = {
        {84, 56, 617, 367}, {491, 598, 94, 14}, {96, 616, 609, 1}};
    const auto between = layOutCaption(cue, frmMain::kClientSize, 1, closing, fonts);
    ASSERT_TRUE(between);
    EXPECT_GE(between->box.y, 423);
    EXPECT_LE(between->box.y + between->box.height, 598) << "between the card and the credit line";
    // A slide picture with 47 pixels below it, and the buttons above.
    const std::vector<PixelRect> slide = {{221, 56, 924, 665}, {1100, 8, 200, 46}};
    const auto below = layOutCaption(cue, {1366, 768}, 1, slide, fonts);
    ASSERT_TRUE(below);
    EXPECT_GE(below->box.y, 721);
    EXPECT_LE(below->box.y + below->box.height, 768);
    EXPECT_EQ(1u, below->lines.size());
    // A picture enlarged past the window's edges leaves no free band: the box sits at the bottom.
    const auto over = layOutCaption(
        cue, {1366, 768}, 1, {{2, 2, 10, 14}, {1100, 8, 200, 46}, {0, 56, 1366, 800}}, fonts);
    ASSERT_TRUE(over);
    EXPECT_EQ(768, over->box.y + over->box.height);
    EXPECT_FALSE(layOutCaption("", {1366, 768}, 1, slide, fonts));
}

// The show's own captions, read from its Sound folder.
std::string captionFile(const std::string& sound) {
    std::ifstream in(std::string(SHOW_SOUND_FOLDER) + "/" + sound.substr(0, sound.size() - 4) +
                     ".vtt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where each visible element draws, in the drawable's pixels.
std::vector<PixelRect> occupiedAreas(const frmMain& f, double scale) {
    const auto pixels = [scale](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale));
    };
    std::vector<PixelRect> areas;
    for (const StageElement* e : f.drawingOrder()) {
        if (!e->visible()) continue;
        if (const auto* line = dynamic_cast<const Line*>(e)) {
            areas.push_back({pixels(std::min(line->x1, line->x2)),
                             pixels(std::min(line->y1, line->y2)),
                             pixels(std::abs(line->x2 - line->x1)) + 1,
                             pixels(std::abs(line->y2 - line->y1)) + 1});
            continue;
        }
        areas.push_back(
            {pixels(e->left()), pixels(e->top()), pixels(e->width()), pixels(e->height())});
    }
    return areas;
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(CaptionLayout, OverTheWholeShowTheCaptionCoversNothingAtEveryScreenSize) {
    struct Desktop {
        const char* what;
        PrimaryScreen screen;
        SimWindow::Frame frame;
    };
    const Desktop desktops[] = {
        {"1366x768 bare", {{0, 0, 1366, 768}, 1}, {0, 0}},
        {"1366x768 framed", {{0, 0, 1366, 768}, 1}, {}},
        {"1024x768 bare", {{0, 0, 1024, 768}, 1}, {0, 0}},
        {"1024x768 framed", {{0, 0, 1024, 768}, 1}, {}},
        {"1920x1080 as 1366x768 scaled, bare", {{0, 0, 1920, 1080}, 1.40625}, {0, 0}},
        {"1920x1080 as 1366x768 scaled, framed", {{0, 0, 1920, 1080}, 1.40625}, {}},
    };
    TtfFonts fonts;
    for (const Desktop& desktop : desktops) {
        SimShow::Options options;
        options.screen = desktop.screen;
        options.frame = desktop.frame;
        options.captions = true;
        SimShow show(options);
        for (const auto& [sound, seconds] : typicalSounds()) {
            const std::string vtt = captionFile(sound);
            if (vtt.empty()) continue;
            const CaptionFile file = readWebVtt(vtt);
            ASSERT_TRUE(file.ok) << sound;
            show.addSound(sound, static_cast<double>(file.cues.back().endMs) / 1000.0 + 1);
            show.addTextFile(sound.substr(0, sound.size() - 4) + ".vtt", vtt);
        }
        frmMain& f = show.launch();
        show.startShow();
        int checked = 0;
        std::string last;
        while (!f.ended() && show.now() < 60 * 60 * 1000) {
            const auto due = f.nextTimerDue();
            if (!due) break;
            show.advanceTo(*due);
            const std::string& text = f.captionBand.text();
            if (text.empty() || text == last) continue;
            last = text;
            const double scale = desktop.screen.scale;
            const PixelRect client = show.window.clientRect();
            const auto layout = layOutCaption(text, {client.width, client.height}, scale,
                                              occupiedAreas(f, scale), fonts);
            ASSERT_TRUE(layout) << desktop.what;
            const PixelRect& box = layout->box;
            const std::string where = std::string(desktop.what) + ", slide " +
                                      std::to_string(f.SlideIndex - 1) + ": \"" + text + "\"";
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= client.width &&
                        box.y + box.height <= client.height)
                << where;
            for (const PixelRect& area : occupiedAreas(f, scale)) {
                EXPECT_FALSE(overlap(box, area))
                    << where << " covers an element at " << area.x << "," << area.y << " "
                    << area.width << "x" << area.height;
            }
            EXPECT_NE(kEllipsis, layout->lines.back().substr(
                                     layout->lines.back().size() -
                                     std::min(layout->lines.back().size(), kEllipsis.size())))
                << where << ": the show's own captions are never cut";
            EXPECT_GE(layout->font.points / 0.75, 16 * scale - 1) << where;
            ++checked;
        }
        EXPECT_TRUE(f.ended()) << desktop.what;
        EXPECT_GT(checked, 100) << desktop.what;
    }
}

}  // namespace

}  // namespace show

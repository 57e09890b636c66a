// Caption text in any script: a line is split into runs by font, script and direction and put in
// drawing order (a Hebrew or Arabic line reads right to left, an English name or a number inside
// it left to right); every character is drawn in a font that has it, so no empty box appears; and
// the drawn line is laid out from the right when it reads from the right.
#include "render/shaped_text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captions/caption_layout.h"
#include "case_table.h"
#include "render/text_runs.h"
#include "render/ttf_text_measurer.h"

namespace show {

namespace {

// The runs in drawing order, each as its font number (when not the line's own), its text and its
// direction: "Hi >|1:X>" is "Hi " left to right in the line's font, then "X" in font 1.
std::string drawn(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        if (!out.empty()) out += '|';
        if (run.font != 0) out += std::to_string(run.font) + ':';
        out += run.text + (run.rightToLeft ? '<' : '>');
    }
    return out;
}

std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codes.push_back(code);
        i += length;
    }
    return codes;
}

}  // namespace

TEST(TextRuns, ALineIsSplitByScriptAndDirectionAndOrderedForDrawing) {
    // Emoji come from font 1, everything else from the line's own font.
    const FontChooser fonts = [](char32_t c, int) { return c >= 0x1F000 ? 1 : 0; };
    const struct {
        const char* what;
        std::string line;
        std::string expected;
    } rows[] = {
        {"English", "Every call, costed.", "Every call, costed.>"},
        {"Hebrew reads right to left as one run", "שלום עולם", "שלום עולם<"},
        {"Arabic too", "مرحبا بالعالم", "مرحبا بالعالم<"},
        {"a Hebrew word in an English line", "Say שלום to Voxtally", "Say >|שלום<| to Voxtally>"},
        {"an English name in a Hebrew line: the line reads from the right", "ברוכים Voxtally הבאים",
         " הבאים<|Voxtally>|ברוכים <"},
        {"a number in an Arabic line keeps its digits in order", "عام 2024 جديد",
         " جديد<|2024>|عام <"},
        {"punctuation at the end of an RTL line goes to its left", "مرحبا Voxtally!",
         "!<|Voxtally>|مرحبا <"},
        {"a number after English stays with it", "Room 101", "Room 101>"},
        {"emoji in their own font", "Well done \xF0\x9F\x8E\x89!",
         "Well done >|1:\xF0\x9F\x8E\x89>|!>"},
        {"emoji in a Hebrew line", "כל הכבוד \xF0\x9F\x8E\x89", "1:\xF0\x9F\x8E\x89<|כל הכבוד <"},
    };
    checkTable(
        rows, [](const auto& row) { return std::string(row.what); },
        [&](const auto& row) { return drawn(orderTextRuns(row.line, fonts)); });
}

TEST(ShapedText, EveryCharacterOfACaptionIsDrawnInAFontThatHasIt) {
    TtfFonts fonts;
    const std::string captions[] = {
        "Every call your office makes, costed to the second.",
        "כל שיחה שהמשרד שלכם מבצע, מתומחרת עד השנייה.",
        "كل مكالمة يجريها مكتبك، محسوبة بالثانية.",
        "Calls \xF0\x9F\x93\x9E and reports \xF0\x9F\x93\x8A, done "
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
        "Voxtally: דוחות 24/7 · تقارير \xF0\x9F\x8E\x89",
    };
    for (const std::string& caption : captions) {
        const std::vector<ShapedRun> runs = shapeLine(fonts, captionFont(28), caption);
        EXPECT_GT(lineWidth(runs), 0) << caption;
        for (const ShapedRun& run : runs) {
            for (char32_t c : codePoints(run.run.text)) {
                EXPECT_NE(0, TTF_GlyphIsProvided32(run.font, c))
                    << caption << ": U+" << std::hex << static_cast<unsigned>(c)
                    << " is drawn as an empty box";
            }
        }
    }
}

// A line is drawn as it reads: where a long word comes first and a short one after, the ink lies
// on the side the line starts from.
TEST(ShapedText, ALineIsDrawnFromTheSideItReadsFrom) {
    TtfFonts fonts;
    const struct {
        const char* what;
        std::string line;
        bool expected;  // more ink on the right
    } rows[] = {
        {"English starts on the left", "WWWWWW i", false},
        {"Hebrew starts on the right", "ששששש י", true},
        {"Arabic starts on the right", "ششششش ا", true},
    };
    checkTable(
        rows, [](const auto& row) { return std::string(row.what); },
        [&](const auto& row) {
            const SurfaceHandle image =
                renderLine(fonts, captionFont(28), row.line, SDL_Color{255, 255, 255, 255});
            EXPECT_TRUE(image);
            if (!image) return false;
            double left = 0, right = 0;
            const auto* pixels = static_cast<const Uint32*>(image->pixels);
            for (int y = 0; y < image->h; ++y) {
                for (int x = 0; x < image->w; ++x) {
                    Uint8 r, g, b, a;
                    SDL_GetRGBA(pixels[y * image->pitch / 4 + x], image->format, &r, &g, &b, &a);
                    (x < image->w / 2 ? left : right) += a;
                }
            }
            return right > left;
        });
}

}  // namespace show

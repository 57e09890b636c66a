#pragma once
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "font_fallback.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/text_measurer.h"

namespace show {

// Measures (and for the renderer, opens) the shipped fonts that stand in for the stage's faces:
// Liberation Serif Bold Italic for the serif credit line, Liberation Sans for the rest. Text in a
// script or with symbols these lack is measured and drawn in a system font that has them
// (render/shaped_text.h).
class TtfFonts : public TextMeasurer {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // Opens these fonts and shapes some text in each on a worker thread, so that the first
    // measuring finds them ready; the next call of any other method waits for it.
    void openInBackground(std::vector<FontSpec> fonts);
    PixelSize measure(const FontSpec& font, const std::string& text) const override;
    // The opened font for a label's font; throws if it cannot be opened.
    TTF_Font* open(const FontSpec& font) const;
    // The font numbered as chooseFont numbers them for a label's font: 0 the label's own, from 1
    // a system font found for characters it lacks; nullptr when that one cannot be opened.
    TTF_Font* font(const FontSpec& font, int number) const;
    // The font for a character of text in a label's font: `preferred` when it has the character,
    // else the label's own, else a system font that has it, else the label's own (a FontChooser).
    int chooseFont(const FontSpec& font, char32_t c, int preferred) const;

private:
    void waitForBackground() const;
    // Opens the font if it is not open yet; with a sample text, shapes it once.
    TTF_Font* openNow(const FontSpec& font, const char* sample = nullptr) const;

    mutable std::map<std::pair<const char*, int>, FontHandle> fonts_;
    FontFallback fallback_;
    // The system fonts found so far, numbered from 1, and each opened at the sizes asked for.
    mutable std::vector<std::string> fallbackFiles_;
    mutable std::map<std::pair<int, int>, FontHandle> fallbackFonts_;
    // Characters no font has: the system is not asked about them again.
    mutable std::set<char32_t> missing_;
    mutable std::thread opening_;
};

}  // namespace show

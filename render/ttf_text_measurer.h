#pragma once
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/text_measurer.h"

namespace show {

// Measures (and for the renderer, opens) the shipped fonts that stand in for the stage's faces:
// Liberation Serif Bold Italic for the serif credit line, Liberation Sans for the rest.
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

private:
    void waitForBackground() const;
    // Opens the font if it is not open yet; with a sample text, shapes it once.
    TTF_Font* openNow(const FontSpec& font, const char* sample = nullptr) const;

    mutable std::map<std::pair<const char*, int>, FontHandle> fonts_;
    mutable std::thread opening_;
};

}  // namespace show

#pragma once
#include <string>

#include "units.h"

namespace show {

// A label's font as the stage names it; the back end maps the face to a shipped font.
struct FontSpec {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

inline bool operator==(const FontSpec& a, const FontSpec& b) {
    return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic;
}
inline bool operator!=(const FontSpec& a, const FontSpec& b) { return !(a == b); }

// Pixel size of a font: points at 96 dots per inch, rounded to whole pixels.
int fontPixelSize(const FontSpec& font);

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Extent of the text in the font, in pixels (width of the run, height of the font's line).
    virtual PixelSize measure(const FontSpec& font, const std::string& text) const = 0;
};

}  // namespace show

#pragma once
#include <map>
#include <utility>

#include "platform/text_measurer.h"

typedef struct _TTF_Font TTF_Font;

// Measures (and for the renderer, opens) the shipped fonts that stand in for the stage's faces:
// Liberation Serif Bold Italic for the serif credit line, Liberation Sans for the rest.
class TtfFonts : public TextMeasurer {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    PixelSize measure(const FontSpec& font, const std::string& text) const override;
    // The opened font for a label's font; throws if it cannot be opened.
    TTF_Font* open(const FontSpec& font) const;

private:
    mutable std::map<std::pair<const char*, int>, TTF_Font*> fonts_;
};

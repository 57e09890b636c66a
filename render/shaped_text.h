#pragma once
#include <SDL_pixels.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/text_measurer.h"
#include "text_runs.h"

namespace show {

class TtfFonts;

// A run of a line in its font, shaped in its script and direction, as it sits on the line.
struct ShapedRun {
    TextRun run;
    TTF_Font* font = nullptr;
    int width = 0;
    // Drawn pixels per pixel the font renders: below 1 for a font of one fixed large size (colour
    // emoji), which is shrunk to the line's height.
    double scale = 1;
};

// The line's runs in drawing order, left to right, each measured in its font.
std::vector<ShapedRun> shapeLine(const TtfFonts& fonts, const FontSpec& font,
                                 const std::string& line);
int lineWidth(const std::vector<ShapedRun>& runs);

// The line drawn in the colour on a transparent image as high as the font's line; runs in other
// fonts sit on its baseline. Null for an empty line.
SurfaceHandle renderLine(const TtfFonts& fonts, const FontSpec& font, const std::string& line,
                         SDL_Color color);

}  // namespace show

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_measurer.h"
#include "platform/units.h"

namespace show {

// Where a caption goes and how it reads: its lines in a dark box on the window, in pixels of the
// drawable (logical pixels times the scale).
struct CaptionLayout {
    PixelRect box;
    FontSpec font;
    int lineHeight = 0;
    std::vector<std::string> lines;
};

// The caption's face; its size is chosen by layOutCaption.
FontSpec captionFont(int pixelSize);

// The cue's text as one run of words: its lines joined, white space collapsed, and no more of it
// than the most that `maxLines` lines of `maxWidth` pixels could hold, so that a huge cue costs
// no more than one that fills the box.
std::string captionFlow(const std::string& text, int maxWidth, int maxLines);

// Wraps the text into at most `maxLines` lines no wider than `maxWidth` in the font, breaking
// between words, or inside a word too long for a line; text left over is cut, and the last line
// ends in an ellipsis. Measures only what the lines can hold.
std::vector<std::string> wrapCaption(const std::string& flow, int maxWidth, int maxLines,
                                     const FontSpec& font, const TextMeasurer& measurer);

// Places the caption where it hides nothing: in the band of the window, spanning its width, that
// no element crosses (`occupied`, the areas drawn by the stage's visible elements) and that
// holds the whole text at the largest size, two or three lines at most. The text is sized by the
// logical window (16 to 28 logical pixels), so a scaled screen shows the same caption, only
// sharper. Where no free band holds all of it, the band that holds the most shows what fits, cut;
// where no free band holds even one line (a picture enlarged to the window's edges), the box sits
// at the bottom of the window, over the stage. Nothing for empty text.
std::optional<CaptionLayout> layOutCaption(const std::string& text, PixelSize window, double scale,
                                           const std::vector<PixelRect>& occupied,
                                           const TextMeasurer& measurer);

}  // namespace show

#pragma once
#include <functional>
#include <string>
#include <vector>

namespace show {

// A stretch of a line drawn in one font, one script and one direction.
struct TextRun {
    std::string text;  // UTF-8, in reading order
    int font = 0;      // as the font chooser numbered it
    bool rightToLeft = false;
    std::string script;  // ISO 15924 code, empty for text every script shares
};

// Chooses the font for a character: `preferred` when it has the character's glyph, else the
// first that has it (0, the line's own font, when none has).
using FontChooser = std::function<int(char32_t c, int preferred)>;

// Splits one line of UTF-8 text into runs and puts them in the order they are drawn, left to
// right. Characters stay in the line's own font where it has them (a mark in the font of the
// letter it marks); spaces, punctuation and digits are shaped with the letters they go with. The
// line reads in the direction of its first letter; a stretch in the other direction (an English
// name in a Hebrew sentence, the digits of a number) is laid out inside it in its own direction,
// and spaces and punctuation between two stretches of one direction go with them.
std::vector<TextRun> orderTextRuns(const std::string& line, const FontChooser& chooseFont);

}  // namespace show

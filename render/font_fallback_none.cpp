/*
 * Finds no fallback font: fileFor returns an empty file name for every character.
 */
#include "font_fallback.h"

namespace show {

struct FontFallback::System {};

FontFallback::FontFallback() = default;
FontFallback::~FontFallback() = default;

std::string FontFallback::fileFor(char32_t) const { return {}; }

}  // namespace show

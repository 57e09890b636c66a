/*
 * Points to pixels at 96 dpi: 8.25 points gives 11.
 */
#include "text_measurer.h"

#include <cmath>

namespace show {

int fontPixelSize(const FontSpec& font) {
    return static_cast<int>(std::lround(font.points * 96 / 72));
}

}  // namespace show

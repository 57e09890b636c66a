#include "text_measurer.h"

#include <cmath>

int fontPixelSize(const FontSpec& font) {
    return static_cast<int>(std::lround(font.points * 96 / 72));
}

#pragma once
#include <string>

#include "platform/units.h"

namespace show {

// A picture built into the program. Elements that show the same picture share one Picture, and
// the renderer decodes each Picture once.
struct Picture {
    std::string file;
    int pixelWidth = 0;
    int pixelHeight = 0;

    double naturalWidth() const { return pixelWidth * kTwipsPerPixel; }
    double naturalHeight() const { return pixelHeight * kTwipsPerPixel; }
};

}  // namespace show

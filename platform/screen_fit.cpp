#include "screen_fit.h"

#include <algorithm>
#include <cmath>

namespace show {

namespace {
// Lets a size that divides evenly come out whole despite floating-point error.
constexpr double kRoundingSlack = 1e-6;

int coveringPixels(int physical, double scale) {
    return static_cast<int>(std::ceil(physical / scale - kRoundingSlack));
}
}  // namespace

double fitScale(PixelSize screen, double desktopScale, bool actualSize) {
    if (actualSize) return 1;
    const double fit = std::min(double(screen.width) / kDesignScreen.width,
                                double(screen.height) / kDesignScreen.height);
    return std::max({1.0, desktopScale, fit});
}

PixelSize logicalSize(PixelSize screen, double scale) {
    return {coveringPixels(screen.width, scale), coveringPixels(screen.height, scale)};
}

}  // namespace show

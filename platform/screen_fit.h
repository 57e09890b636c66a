#pragma once
#include "units.h"

namespace show {

// The show is laid out for a screen of at least 1024 x 768 logical pixels. A larger screen is
// treated as a scaled one, as a high-DPI desktop is: the show keeps a logical desktop of about
// that size and everything is drawn scaled up, so the stage fills the screen.

// The smallest screen the show is laid out for, in logical pixels.
constexpr PixelSize kDesignScreen{1024, 768};

// Physical pixels per logical pixel on a screen of this physical size, given the scale the
// desktop asks for (1 when it asks for none): the larger of the two, so that the design screen
// just fits. `actualSize` keeps one logical pixel per physical pixel.
double fitScale(PixelSize screen, double desktopScale, bool actualSize);

// The screen's size in logical pixels at this scale, rounded up so that it covers the screen.
PixelSize logicalSize(PixelSize screen, double scale);

}  // namespace show

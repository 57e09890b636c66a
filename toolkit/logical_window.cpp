#include "logical_window.h"

#include <cmath>

#include "platform/screen_fit.h"

namespace show {

namespace {

int scaled(int pixels, double by) { return static_cast<int>(std::lround(pixels * by)); }

PixelSize logicalScreen(const PrimaryScreen& screen) {
    return logicalSize({screen.bounds.width, screen.bounds.height}, screen.scale);
}

// A rectangle of the back end's desktop as the show sees it. An edge on the screen's right or
// bottom edge stays on it, whatever the rounding: a window that covers the screen covers the
// logical screen.
PixelRect toLogical(const PixelRect& r, const PrimaryScreen& screen) {
    const double by = 1 / screen.scale;
    const PixelRect& s = screen.bounds;
    PixelRect logical{scaled(r.x - s.x, by), scaled(r.y - s.y, by), scaled(r.width, by),
                      scaled(r.height, by)};
    const PixelSize whole = logicalScreen(screen);
    if (r.x + r.width == s.x + s.width) logical.width = whole.width - logical.x;
    if (r.y + r.height == s.y + s.height) logical.height = whole.height - logical.y;
    return logical;
}

}  // namespace

PixelRect LogicalWindow::outerRect() const {
    return toLogical(native_.outerRect(), native_.primaryScreen());
}

// A side whose logical value is not changed keeps its physical value, so that rounding at a
// fractional scale does not nudge the window. A right or bottom edge on the logical screen's edge
// goes exactly on the screen's edge: full screen covers the screen, not a pixel more or less.
void LogicalWindow::setOuterRect(const PixelRect& rect) {
    const PrimaryScreen screen = native_.primaryScreen();
    PixelRect physical = native_.outerRect();
    const PixelRect current = toLogical(physical, screen);
    auto apply = [&](int PixelRect::*field, int origin) {
        if (rect.*field != current.*field)
            physical.*field = origin + scaled(rect.*field, screen.scale);
    };
    apply(&PixelRect::x, screen.bounds.x);
    apply(&PixelRect::y, screen.bounds.y);
    apply(&PixelRect::width, 0);
    apply(&PixelRect::height, 0);
    const PixelSize whole = logicalScreen(screen);
    const PixelRect& s = screen.bounds;
    if (rect.x + rect.width == whole.width) physical.width = s.x + s.width - physical.x;
    if (rect.y + rect.height == whole.height) physical.height = s.y + s.height - physical.y;
    native_.setOuterRect(physical);
}

PrimaryScreen LogicalWindow::primaryScreen() const {
    const PixelSize whole = logicalScreen(native_.primaryScreen());
    return {{0, 0, whole.width, whole.height}, 1};
}

}  // namespace show

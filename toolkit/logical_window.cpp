#include "logical_window.h"

#include <cmath>

namespace {

int scaled(int pixels, double by) { return static_cast<int>(std::lround(pixels * by)); }

// A rectangle of the back end's desktop as the show sees it.
PixelRect toLogical(const PixelRect& r, const PrimaryScreen& screen) {
    const double by = 1 / screen.scale;
    return {scaled(r.x - screen.bounds.x, by), scaled(r.y - screen.bounds.y, by),
            scaled(r.width, by), scaled(r.height, by)};
}

}  // namespace

PixelRect LogicalWindow::outerRect() const {
    return toLogical(native_.outerRect(), native_.primaryScreen());
}

// A side whose logical value is not changed keeps its physical value, so that rounding at a
// fractional scale does not nudge the window.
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
    native_.setOuterRect(physical);
}

PrimaryScreen LogicalWindow::primaryScreen() const {
    const PrimaryScreen screen = native_.primaryScreen();
    return {toLogical(screen.bounds, screen), 1};
}

#include "logical_window.h"

#include <cmath>

namespace {
int scaled(int pixels, double by) { return static_cast<int>(std::lround(pixels * by)); }
}  // namespace

PixelRect LogicalWindow::outerRect() const {
    const PrimaryScreen screen = native_.primaryScreen();
    const PixelRect r = native_.outerRect();
    const double toLogical = 1 / screen.scale;
    return {scaled(r.x - screen.bounds.x, toLogical), scaled(r.y - screen.bounds.y, toLogical),
            scaled(r.width, toLogical), scaled(r.height, toLogical)};
}

// A side whose logical value is not changed keeps its physical value, so that rounding at a
// fractional scale does not nudge the window.
void LogicalWindow::setOuterRect(const PixelRect& rect) {
    const PrimaryScreen screen = native_.primaryScreen();
    const PixelRect current = outerRect();
    PixelRect physical = native_.outerRect();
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
    const double toLogical = 1 / screen.scale;
    return {{0, 0, scaled(screen.bounds.width, toLogical), scaled(screen.bounds.height, toLogical)},
            1};
}

/*
 * Gives a pixel-based native window a twips interface: each setter rounds to pixels and remembers
 * the twips asked for beside the pixels the window then reports.
 */
#include "form_window.h"

#include <cmath>

#include "units.h"

// While the pixels are unchanged, the exact twips that were set come back rather than their
// rounded form.
double FormWindow::read(const Remembered& r, int pixels) {
    return pixels == r.pixels ? r.twips : pixels * kTwipsPerPixel;
}

void FormWindow::apply(Remembered& r, double twips, int PixelRect::*field) {
    PixelRect rect = native_.outerRect();
    rect.*field = static_cast<int>(std::lround(twips / kTwipsPerPixel));
    native_.setOuterRect(rect);
    r.twips = twips;
    // Read back from the window, because it may not take the rectangle that was asked for.
    r.pixels = native_.outerRect().*field;
}

void FormWindow::setWidth(double twips) { apply(width_, twips, &PixelRect::width); }
void FormWindow::setHeight(double twips) { apply(height_, twips, &PixelRect::height); }
void FormWindow::setLeft(double twips) { apply(left_, twips, &PixelRect::x); }
void FormWindow::setTop(double twips) { apply(top_, twips, &PixelRect::y); }

void FormWindow::setCaption(const std::string& caption) {
    caption_ = caption;
    native_.setTitle(caption);
}

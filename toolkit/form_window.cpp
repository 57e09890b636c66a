#include "form_window.h"

#include <cmath>

#include "platform/units.h"

namespace show {

namespace {
int wholePixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
}  // namespace

double FormWindow::read(const Remembered& r, int pixels) {
    return pixels == r.pixels ? r.twips : pixels * kTwipsPerPixel;
}

void FormWindow::apply(Remembered& r, double twips, int PixelRect::*field) {
    PixelRect rect = native_.outerRect();
    rect.*field = wholePixels(twips);
    native_.setOuterRect(rect);
    r.twips = twips;
    r.pixels = native_.outerRect().*field;
}

void FormWindow::setWidth(double twips) { apply(width_, twips, &PixelRect::width); }
void FormWindow::setHeight(double twips) { apply(height_, twips, &PixelRect::height); }
void FormWindow::setLeft(double twips) { apply(left_, twips, &PixelRect::x); }
void FormWindow::setTop(double twips) { apply(top_, twips, &PixelRect::y); }

// Where the frame can be known beforehand, the window first shows where it ends up.
void FormWindow::show() {
    if (!shownBefore_ && native_.learnFrame()) {
        shownBefore_ = true;
        placeAtFirstShow();
        native_.setVisible(true);
        return;
    }
    native_.setVisible(true);
    if (shownBefore_) return;
    shownBefore_ = true;
    placeAtFirstShow();
}

// A window manager adds its frame when the window is first shown. The outer width set before
// then is given again around the frame (the client area narrows by it), the height keeps its
// client area and grows by the frame, and the window is centred with that size.
void FormWindow::placeAtFirstShow() {
    PixelRect outer = native_.outerRect();
    if (width_.pixels >= 0) outer.width = wholePixels(width_.twips);
    const PixelRect screen = native_.primaryScreen().bounds;
    outer.x = screen.x + (screen.width - outer.width) / 2;
    outer.y = screen.y + (screen.height - outer.height) / 2;
    native_.setOuterRect(outer);
    const PixelRect placed = native_.outerRect();
    if (width_.pixels >= 0) width_.pixels = placed.width;
}

void FormWindow::setCaption(const std::string& caption) {
    caption_ = caption;
    native_.setTitle(caption);
}

}  // namespace show

#include "sim_window.h"

#include <cmath>

#include "platform/screen_fit.h"

namespace show {

SimWindow::SimWindow(PrimaryScreen desktop, Frame frame, PixelSize client, bool actualSize)
    : screen_(desktop), frame_(frame) {
    const PixelRect& s = desktop.bounds;
    screen_.scale = fitScale({s.width, s.height}, desktop.scale, actualSize);
    const int w = static_cast<int>(std::lround(client.width * screen_.scale));
    const int h = static_cast<int>(std::lround(client.height * screen_.scale));
    outer_ = {s.x + (s.width - w) / 2, s.y + (s.height - h) / 2, w, h};
}

// The window manager frames the window around its client area, which stays where it was asked
// to be: the frame's top-left corner takes the requested position.
void SimWindow::setVisible(bool visible) {
    visible_ = visible;
    if (!visible || framed_) return;
    framed_ = true;
    if (!decorated_) return;
    outer_.width += 2 * frame_.side;
    outer_.height += frame_.top + frame_.side;
}

void SimWindow::setNormalState() {
    if (!maximized_) return;
    maximized_ = false;
    outer_ = restored_;
}

void SimWindow::maximize() {
    if (maximized_) return;
    restored_ = outer_;
    maximized_ = true;
    outer_ = screen_.bounds;
}

PixelRect SimWindow::clientRect() const {
    if (!decorated_ || !framed_) return outer_;
    return {outer_.x + frame_.side, outer_.y + frame_.top, outer_.width - 2 * frame_.side,
            outer_.height - frame_.top - frame_.side};
}

}  // namespace show

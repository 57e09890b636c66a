#include "sim_window.h"

SimWindow::SimWindow(PixelSize screen, Frame frame, PixelSize client)
    : screen_(screen), frame_(frame) {
    const int w = client.width + 2 * frame.side;
    const int h = client.height + frame.top + frame.side;
    outer_ = {(screen.width - w) / 2, (screen.height - h) / 2, w, h};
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
    outer_ = {0, 0, screen_.width, screen_.height};
}

PixelRect SimWindow::clientRect() const {
    if (!decorated_) return outer_;
    return {outer_.x + frame_.side, outer_.y + frame_.top, outer_.width - 2 * frame_.side,
            outer_.height - frame_.top - frame_.side};
}

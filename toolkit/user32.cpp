/*
 * Emulates the Windows calls over a NativeWindow. It keeps the style word itself and passes it to
 * the window only through SetWindowPos.
 */
#include "user32.h"

namespace show {

int32_t User32::GetWindowRect(WindowRect& rect) const {
    PixelRect r = window_.outerRect();
    // Right and bottom are left plus width and top plus height, so a window at x 0 with width 800
    // gives right 800.
    rect = {r.x, r.y, r.x + r.width, r.y + r.height};
    return 1;
}

int32_t User32::GetWindowLongA(int32_t index) const { return index == kGwlStyle ? style_ : 0; }

int32_t User32::SetWindowLongA(int32_t index, int32_t newStyle) {
    // Indices other than the style read 0 and write nothing.
    if (index != kGwlStyle) return 0;
    int32_t previous = style_;
    style_ = newStyle;
    return previous;
}

// As on Windows, a new style takes effect on the frame only when the call says the frame changed.
int32_t User32::SetWindowPos(int32_t, int32_t x, int32_t y, int32_t cx, int32_t cy,
                             uint32_t flags) {
    if (flags & kSwpFrameChanged) {
        // Every bit of kWsCaption must be set for the window to get a title bar.
        bool captioned = (style_ & kWsCaption) == kWsCaption;
        if (captioned != window_.decorated()) window_.setDecorated(captioned);
    }
    // The rectangle is applied whatever the flags, and the insert-after window is not used.
    window_.setOuterRect({x, y, cx, cy});
    if (flags & kSwpShowWindow) window_.setVisible(true);
    return 1;
}

int32_t User32::GetSystemMetrics(int32_t index) const {
    const PixelRect screen = window_.primaryScreen().bounds;
    if (index == kSmCxScreen) return screen.width;
    if (index == kSmCyScreen) return screen.height;
    return 0;
}

}  // namespace show

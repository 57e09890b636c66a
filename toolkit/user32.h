#pragma once
#include <cstdint>

#include "platform/native_window.h"

namespace show {

// The five Windows user-interface calls the window code is written against, as a small layer of
// our own over the back end's window. Sizes are in screen pixels. The caption bit of the style
// decides whether the back end shows a title bar and frame.
// The constants have the Windows values and names with a k prefix (kWsCaption is WS_CAPTION):
// <windows.h> defines the Windows spellings as macros, which would replace ours wherever both are
// seen (platform/sdl/windows_constants.cpp checks this on Windows).
constexpr int32_t kGwlStyle = -16;
constexpr int32_t kWsCaption = 0x00C00000;
constexpr int32_t kWsSysMenu = 0x00080000;
constexpr int32_t kWsMinimizeBox = 0x00020000;
constexpr int32_t kWsMaximizeBox = 0x00010000;
constexpr int32_t kHwndTop = 0;
constexpr uint32_t kSwpNoZOrder = 0x0004;
constexpr uint32_t kSwpFrameChanged = 0x0020;
constexpr uint32_t kSwpShowWindow = 0x0040;
constexpr uint32_t kSwpNoOwnerZOrder = 0x0200;
constexpr int32_t kSmCxScreen = 0;
constexpr int32_t kSmCyScreen = 1;

// A window's outer rectangle in screen pixels, as GetWindowRect gives it (RECT on Windows).
struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class User32 {
public:
    User32(NativeWindow& window, int32_t initialStyle) : window_(window), style_(initialStyle) {}

    // Each returns nonzero on success, as the Windows calls do.
    int32_t GetWindowRect(WindowRect& rect) const;
    int32_t GetWindowLongA(int32_t index) const;
    int32_t SetWindowLongA(int32_t index, int32_t newStyle);
    int32_t SetWindowPos(int32_t insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy,
                         uint32_t flags);
    int32_t GetSystemMetrics(int32_t index) const;

private:
    NativeWindow& window_;
    int32_t style_;
};

}  // namespace show

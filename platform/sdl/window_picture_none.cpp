#include "window_picture.h"

namespace show {

// The window system shows finished frames itself, or is not X11.
struct WindowPicture::X11 {};

WindowPicture::WindowPicture(SDL_Window*, uint32_t) {}
WindowPicture::~WindowPicture() = default;
void WindowPicture::freeze() {}
void WindowPicture::holdDrawn() {}
void WindowPicture::holdNothing() {}
void WindowPicture::reveal() {}
bool WindowPicture::active() const { return true; }

}  // namespace show

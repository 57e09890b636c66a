// The calls of desktop_info.h that only an X11 desktop needs, where there is none (Windows, macOS,
// the page): they do nothing, as SDL itself tells of the desktop's changes there and places the
// window in one step.
#include "desktop_info.h"

namespace show {

DesktopWatch::DesktopWatch(SDL_Window*) {}
DesktopWatch::~DesktopWatch() = default;
int DesktopWatch::filter(void*, SDL_Event*) { return 1; }
bool DesktopWatch::isDesktopChange(const SDL_Event&) const { return false; }
void forgetFrame(SDL_Window*) {}
bool requestFrameExtents(SDL_Window*) { return false; }
void skipComposeTable() {}
bool moveResize(SDL_Window*, const PixelRect&, int, int) { return false; }
void setFrameHints(SDL_Window*, bool) {}

}  // namespace show

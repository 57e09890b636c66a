// The desktop as the page sees it: the browser window's content area is the screen, in the
// device's physical pixels, and the device pixel ratio is the desktop's scale. There is no window
// manager and no frame: the stage's window is the canvas, which the page places.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/desktop_info.h"

namespace show {

namespace {

EM_JS(double, pageWidth, (), { return document.documentElement.clientWidth; });
EM_JS(double, pageHeight, (), { return document.documentElement.clientHeight; });

double pixelRatio() { return std::max(1.0, emscripten_get_device_pixel_ratio()); }

}  // namespace

DesktopInfo readDesktopInfo(SDL_Window*) {
    DesktopInfo info;
    info.primary = {0, 0, static_cast<int>(std::lround(pageWidth() * pixelRatio())),
                    static_cast<int>(std::lround(pageHeight() * pixelRatio()))};
    info.windowManager = false;
    return info;
}

double readDesktopScale(SDL_Window*, std::ostream&) { return pixelRatio(); }

// SDL's browser back end tells of a resized page itself; nothing else changes under the canvas.
DesktopWatch::DesktopWatch(SDL_Window*) {}
DesktopWatch::~DesktopWatch() = default;
int DesktopWatch::filter(void*, SDL_Event*) { return 1; }
bool DesktopWatch::isDesktopChange(const SDL_Event&) const { return false; }
void forgetFrame(SDL_Window*) {}
bool requestFrameExtents(SDL_Window*) { return false; }
bool moveResize(SDL_Window*, const PixelRect&, int, int) { return false; }
void setFrameHints(SDL_Window*, bool) {}

}  // namespace show

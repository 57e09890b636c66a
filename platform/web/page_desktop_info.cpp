// The desktop as the page sees it, in place of platform/sdl/desktop_info.cpp (the calls that
// only X11 needs come from platform/sdl/desktop_info_none.cpp): the browser window's content area
// is the screen, in the device's physical pixels, and the device pixel ratio is the desktop's
// scale. There is no window manager and no frame: the stage's window is the canvas, which the page
// places.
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

}  // namespace show

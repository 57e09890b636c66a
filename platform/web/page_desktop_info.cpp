// The desktop as the page sees it, in place of platform/sdl/desktop_info.cpp (the calls that
// only X11 needs come from platform/sdl/desktop_info_none.cpp). The screen is the page's stage:
// a desktop of a fixed logical size (Module.stage, the design's 1366 x 768) drawn at the scale the
// page chose for the device, which the page then fits into the browser window, whatever its size
// and however often it changes. There is no window manager and no frame: the stage's window is
// the canvas, which the page places.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/desktop_info.h"

namespace show {

namespace {

EM_JS(double, stageWidth, (), { return Module['stage']['width']; });
EM_JS(double, stageHeight, (), { return Module['stage']['height']; });
EM_JS(double, stageScale, (), { return Module['stage']['scale']; });

double drawingScale() { return std::max(1.0, stageScale()); }

// Whole physical pixels, rounded down so that the logical size comes out as the stage's own.
int physical(double logical) { return static_cast<int>(std::floor(logical * drawingScale())); }

}  // namespace

DesktopInfo readDesktopInfo(SDL_Window*) {
    DesktopInfo info;
    info.primary = {0, 0, physical(stageWidth()), physical(stageHeight())};
    info.windowManager = false;
    return info;
}

double readDesktopScale(SDL_Window*, std::ostream&) { return drawingScale(); }

}  // namespace show

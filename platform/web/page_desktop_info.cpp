// The desktop as the page sees it: the browser window's content area is the screen, in the
// device's physical pixels, and the device pixel ratio is the desktop's scale. There is no window
// manager: the stage's window is the canvas, which the page places.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/desktop_info.h"

namespace {

EM_JS(double, pageWidth, (), { return document.documentElement.clientWidth; });
EM_JS(double, pageHeight, (), { return document.documentElement.clientHeight; });

}  // namespace

DesktopInfo readDesktopInfo(SDL_Window*) {
    DesktopInfo info;
    info.scale = std::max(1.0, emscripten_get_device_pixel_ratio());
    info.primary = {0, 0, static_cast<int>(std::lround(pageWidth() * info.scale)),
                    static_cast<int>(std::lround(pageHeight() * info.scale))};
    info.windowManager = false;
    return info;
}

#include "desktop_info.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#ifdef SHOW_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace {

// Desktops ask for scaling by their resource's dots per inch; 96 is unscaled.
constexpr double kUnscaledDpi = 96;
// Beyond this a resource value is taken as a mistake rather than a wish.
constexpr double kLargestScale = 4;

PixelRect firstDisplayBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) {
        throw std::runtime_error(std::string("cannot read the screen size: ") + SDL_GetError());
    }
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

#ifdef SHOW_HAVE_X11

// The monitor flagged primary; without a flag, the first one listed.
std::optional<PixelRect> primaryMonitor(Display* display) {
    int event = 0, error = 0;
    if (!XRRQueryExtension(display, &event, &error)) return std::nullopt;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors) return std::nullopt;
    std::optional<PixelRect> primary;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        if (m.width <= 0 || m.height <= 0) continue;
        if (m.primary || !primary) primary = PixelRect{m.x, m.y, m.width, m.height};
        if (m.primary) break;
    }
    XRRFreeMonitors(monitors);
    return primary;
}

double resourceScale(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return 1;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return 1;
    double scale = 1;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        const double dpi = std::strtod(value.addr, nullptr);
        if (dpi > kUnscaledDpi) scale = std::min(dpi / kUnscaledDpi, kLargestScale);
    }
    XrmDestroyDatabase(database);
    return scale;
}

// An EWMH window manager names a check window on the root window.
bool windowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

#endif

}  // namespace

DesktopInfo readDesktopInfo(SDL_Window* window) {
    DesktopInfo info;
#ifdef SHOW_HAVE_X11
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        Display* display = wm.info.x11.display;
        const std::optional<PixelRect> primary = primaryMonitor(display);
        info.primary = primary ? *primary : firstDisplayBounds();
        info.scale = resourceScale(display);
        info.windowManager = windowManagerRuns(display);
        return info;
    }
#else
    (void)window;
#endif
    info.primary = firstDisplayBounds();
    return info;
}

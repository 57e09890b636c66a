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

namespace show {

namespace {

// Desktops ask for scaling by their resource's dots per inch; 96 is unscaled.
constexpr double kUnscaledDpi = 96;
// Outside these a resource value is taken as a mistake rather than a wish: no screen is that
// coarse or that fine.
constexpr double kLeastDpi = 48;
constexpr double kMostDpi = 480;

PixelRect firstDisplayBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) {
        throw std::runtime_error(std::string("cannot read the screen size: ") + SDL_GetError());
    }
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

#ifdef SHOW_HAVE_X11

Display* x11Display(SDL_Window* window, Window* xwindow = nullptr) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    if (xwindow) *xwindow = wm.info.x11.window;
    return wm.info.x11.display;
}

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

// The one window a root property names, if it has one.
std::optional<Window> windowProperty(Display* display, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1,
                                          False, XA_WINDOW, &type, &format, &count, &after, &data);
    std::optional<Window> named;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return named;
}

// An EWMH window manager names a check window of its own, a child of the root window, on the
// root window. A killed one leaves the name but its windows go with it.
bool windowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const std::optional<Window> named = windowProperty(display, check);
    if (!named) return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    const bool alive = std::find(children, children + count, *named) != children + count;
    if (children) XFree(children);
    return alive;
}

// The resource's dots per inch, if it is set.
std::optional<std::string> resourceDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    std::optional<std::string> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi = std::string(value.addr);
    XrmDestroyDatabase(database);
    return dpi;
}

#endif

}  // namespace

DesktopInfo readDesktopInfo(SDL_Window* window) {
    DesktopInfo info;
#ifdef SHOW_HAVE_X11
    if (Display* display = x11Display(window)) {
        const std::optional<PixelRect> primary = primaryMonitor(display);
        info.primary = primary ? *primary : firstDisplayBounds();
        info.windowManager = windowManagerRuns(display);
        return info;
    }
#else
    (void)window;
#endif
    info.primary = firstDisplayBounds();
    return info;
}

double readDesktopScale(SDL_Window* window, std::ostream& errors) {
#ifdef SHOW_HAVE_X11
    Display* display = x11Display(window);
    const std::optional<std::string> text = display ? resourceDpi(display) : std::nullopt;
    if (!text) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || !(dpi >= kLeastDpi && dpi <= kMostDpi)) {
        errors << "presentation: ignoring the desktop's scale: Xft.dpi \"" << *text
               << "\" is not between " << kLeastDpi << " and " << kMostDpi << std::endl;
        return 1;
    }
    return std::max(1.0, dpi / kUnscaledDpi);
#else
    (void)window;
    (void)errors;
    return 1;
#endif
}

#ifdef SHOW_HAVE_X11

DesktopWatch::DesktopWatch(SDL_Window* window) {
    Window xwindow = 0;
    Display* display = x11Display(window, &xwindow);
    if (!display) return;
    window_ = xwindow;
    root_ = DefaultRootWindow(display);
    // SDL already follows the root window's properties, where a window manager names itself.
    wmCheckAtom_ = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    int errorBase = 0;
    if (XRRQueryExtension(display, &randrEventBase_, &errorBase)) {
        // SDL asks for output changes (monitors plugged in or out) and still gets them.
        XRRSelectInput(
            display, root_,
            RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    }
    // The root window is resized with the screen; RandR alone did not tell of every resize.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root_, &attributes);
    XSelectInput(display, root_, attributes.your_event_mask | StructureNotifyMask);
    XFlush(display);
    SDL_GetEventFilter(&previousFilter_, &previousData_);
    SDL_SetEventFilter(&DesktopWatch::filter, this);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    watching_ = true;
}

DesktopWatch::~DesktopWatch() {
    if (!watching_) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
    SDL_SetEventFilter(previousFilter_, previousData_);
}

// Called by SDL for each event as it is queued, on the thread that pumps the events.
int DesktopWatch::filter(void* self, SDL_Event* event) {
    const auto* watch = static_cast<const DesktopWatch*>(self);
    if (event->type == SDL_SYSWMEVENT && !watch->isDesktopChange(*event)) return 0;
    return watch->previousFilter_ ? watch->previousFilter_(watch->previousData_, event) : 1;
}

// A window manager coming or going reparents the window and renames the root's check window;
// RandR and the root window's size tell of resized, moved or re-ordered screens.
bool DesktopWatch::isDesktopChange(const SDL_Event& event) const {
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (!message || message->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = message->msg.x11.event;
    if (randrEventBase_ >= 0 &&
        (x.type == randrEventBase_ + RRScreenChangeNotify || x.type == randrEventBase_ + RRNotify))
        return true;
    if (x.type == ConfigureNotify) return x.xconfigure.window == root_;
    if (x.type == ReparentNotify) return x.xreparent.window == window_;
    if (x.type == DestroyNotify) return x.xdestroywindow.window == window_;
    if (x.type == PropertyNotify)
        return x.xproperty.window == root_ && x.xproperty.atom == wmCheckAtom_;
    return false;
}

void forgetFrame(SDL_Window* window) {
    Window xwindow = 0;
    Display* display = x11Display(window, &xwindow);
    if (!display) return;
    const long none[4] = {0, 0, 0, 0};
    XChangeProperty(display, xwindow, XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(none),
                    4);
    XSync(display, False);
    // SDL reads the frame from the property as it sees it change.
    SDL_PumpEvents();
}

bool requestFrameExtents(SDL_Window* window) {
    Window xwindow = 0;
    Display* display = x11Display(window, &xwindow);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return true;
}

void skipComposeTable() { setenv("XCOMPOSEFILE", "/dev/null", 1); }

bool moveResize(SDL_Window* window, const PixelRect& client, int frameLeft, int frameTop) {
    Window xwindow = 0;
    Display* display = x11Display(window, &xwindow);
    if (!display) return false;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return false;
    long supplied = 0;
    XGetWMNormalHints(display, xwindow, hints, &supplied);
    hints->min_width = hints->max_width = client.width;
    hints->min_height = hints->max_height = client.height;
    // A position asked for: a window manager places a window being mapped there, not where it
    // likes.
    hints->x = client.x - frameLeft;
    hints->y = client.y - frameTop;
    hints->flags |= PMinSize | PMaxSize | USPosition;
    XSetWMNormalHints(display, xwindow, hints);
    XFree(hints);
    // With the usual north-west gravity a position is where the frame goes.
    XMoveResizeWindow(display, xwindow, client.x - frameLeft, client.y - frameTop,
                      static_cast<unsigned>(client.width), static_cast<unsigned>(client.height));
    // One round trip: where no window manager stands between, the server's answer is then in
    // hand for SDL's next look at its events, without a wait.
    XSync(display, False);
    return true;
}

// The Motif hints that window managers read for a window's decoration and title bar buttons.
void setFrameHints(SDL_Window* window, bool decorated) {
    Window xwindow = 0;
    Display* display = x11Display(window, &xwindow);
    if (!display) return;
    constexpr unsigned long kFunctions = 1L << 0, kDecorations = 1L << 1;
    constexpr unsigned long kMove = 1L << 2, kMinimize = 1L << 3, kClose = 1L << 5;
    constexpr unsigned long kBorder = 1L << 1, kTitle = 1L << 3, kMenu = 1L << 4;
    constexpr unsigned long kMinimizeButton = 1L << 5;
    const unsigned long hints[5] = {kFunctions | kDecorations, kMove | kMinimize | kClose,
                                    decorated ? kBorder | kTitle | kMenu | kMinimizeButton : 0, 0,
                                    0};
    const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, xwindow, atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(display);
}

#endif

}  // namespace show

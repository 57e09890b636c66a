#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

#include "window_picture.h"

namespace show {

namespace {
// How long the window manager gets to put a shown window on screen in its frame.
constexpr Uint64 kMapWaitMs = 100;
}  // namespace

struct WindowPicture::X11 {
    SDL_Window* sdlWindow = nullptr;
    Display* display = nullptr;
    Window window = 0;
    unsigned long colorPixel = 0;
    // The override-redirect window that shows the frozen picture of the screen, 0 if none.
    Window cover = 0;
    bool holding = false;

    // A compositing manager shows only finished frames of the window; the root window's
    // contents then are not what is on screen either.
    bool composited() const {
        const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
        return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
    }

    bool viewable() const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }
};

WindowPicture::WindowPicture(SDL_Window* window, uint32_t color) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    x11_ = std::make_unique<X11>();
    x11_->sdlWindow = window;
    x11_->display = wm.info.x11.display;
    x11_->window = wm.info.x11.window;
    XColor xcolor{};
    xcolor.red = static_cast<unsigned short>(((color >> 16) & 0xFF) * 0x101);
    xcolor.green = static_cast<unsigned short>(((color >> 8) & 0xFF) * 0x101);
    xcolor.blue = static_cast<unsigned short>((color & 0xFF) * 0x101);
    Display* display = x11_->display;
    if (XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &xcolor)) {
        x11_->colorPixel = xcolor.pixel;
        XSetWindowBackground(display, x11_->window, xcolor.pixel);
    }
}

WindowPicture::~WindowPicture() {
    if (x11_ && x11_->cover) XDestroyWindow(x11_->display, x11_->cover);
}

// A copy of the whole screen, windows included, as the background of a window over everything
// that no window manager handles: the server paints it when it is mapped, in one step.
void WindowPicture::freeze() {
    if (!x11_ || x11_->cover || x11_->composited()) return;
    Display* display = x11_->display;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen{};
    if (!XGetWindowAttributes(display, root, &screen)) return;
    const auto width = static_cast<unsigned>(screen.width);
    const auto height = static_cast<unsigned>(screen.height);
    const Pixmap copy =
        XCreatePixmap(display, root, width, height, static_cast<unsigned>(screen.depth));
    XGCValues values{};
    values.subwindow_mode = IncludeInferiors;
    GC gc = XCreateGC(display, root, GCSubwindowMode, &values);
    XCopyArea(display, root, copy, gc, 0, 0, width, height, 0, 0);
    XFreeGC(display, gc);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixmap = copy;
    x11_->cover = XCreateWindow(display, root, 0, 0, width, height, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWOverrideRedirect | CWBackPixmap, &attributes);
    XFreePixmap(display, copy);
    XMapRaised(display, x11_->cover);
    XSync(display, False);
}

// The surface's pixels are laid out as the window's visual wants them: SDL made the surface for
// that visual. A surface of another size (not drawn since a resize) is not the window's picture.
void WindowPicture::holdDrawn() {
    if (!x11_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(x11_->sdlWindow);
    Display* display = x11_->display;
    XWindowAttributes attributes{};
    if (!surface || !XGetWindowAttributes(display, x11_->window, &attributes) ||
        surface->w != attributes.width || surface->h != attributes.height ||
        surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface))
        return;
    const auto width = static_cast<unsigned>(surface->w);
    const auto height = static_cast<unsigned>(surface->h);
    XImage* image =
        XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                     0, static_cast<char*>(surface->pixels), width, height, 32, surface->pitch);
    if (!image) return;
    const Pixmap picture = XCreatePixmap(display, x11_->window, width, height,
                                         static_cast<unsigned>(attributes.depth));
    GC gc = XCreateGC(display, picture, 0, nullptr);
    XPutImage(display, picture, gc, image, 0, 0, 0, 0, width, height);
    XFreeGC(display, gc);
    // The pixels are the surface's: only the image's own record is freed.
    image->data = nullptr;
    XDestroyImage(image);
    XSetWindowBackgroundPixmap(display, x11_->window, picture);
    XFreePixmap(display, picture);
    XFlush(display);
    x11_->holding = true;
}

void WindowPicture::holdNothing() {
    if (!x11_) return;
    XSetWindowBackgroundPixmap(x11_->display, x11_->window, None);
    x11_->holding = true;
}

void WindowPicture::reveal() {
    if (!x11_) return;
    Display* display = x11_->display;
    if (x11_->cover) {
        XDestroyWindow(display, x11_->cover);
        x11_->cover = 0;
        XSync(display, False);
    }
    if (!x11_->holding) return;
    const Uint64 until = SDL_GetTicks64() + kMapWaitMs;
    while (!x11_->viewable() && SDL_GetTicks64() < until) SDL_Delay(2);
    XSetWindowBackground(display, x11_->window, x11_->colorPixel);
    XFlush(display);
    x11_->holding = false;
}

bool WindowPicture::active() const {
    if (!x11_) return true;
    Display* display = x11_->display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display),
                                          XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1,
                                          False, XA_WINDOW, &type, &format, &count, &after, &data);
    const bool active = status == Success && type == XA_WINDOW && format == 32 && count == 1 &&
                        *reinterpret_cast<Window*>(data) == x11_->window;
    if (data) XFree(data);
    return active;
}

}  // namespace show

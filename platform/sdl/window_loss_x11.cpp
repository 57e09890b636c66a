/*
 * Puts an Xlib error handler in place for the life of a WindowLoss, so that BadWindow or
 * BadDrawable errors naming the watched X window, or any window already marked lost, are swallowed
 * rather than passed to the handler that was there before. watch() records the X window under an
 * SDL window. The window is marked lost either by notice(), seeing a DestroyNotify for it among
 * SDL's system-window events, or by the first error naming it. beforeFreeing() puts a made-up
 * UnmapNotify for a lost window at the head of the event queue. The handler reaches the object
 * through one static pointer, so the most recently constructed instance is the one it serves.
 */
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>

#include "window_loss.h"

namespace show {

// Xlib's error handler takes no data of its own: the one WindowLoss there is, while it lives.
struct WindowLossHandler {
    static WindowLoss* active;
    static XErrorHandler previous;

    // Returns 0 (error ignored) when the error names the watched window, after marking it lost, or
    // names a window already lost; every other error goes to the earlier handler, or is ignored if
    // there was none.
    static int handle(Display* display, XErrorEvent* error) {
        WindowLoss* loss = active;
        const bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
        if (loss && aboutWindow && error->resourceid != 0) {
            if (error->resourceid == loss->window_) {
                loss->markLost();
                return 0;
            }
            const auto& lost = loss->lost_;
            if (std::find(lost.begin(), lost.end(), error->resourceid) != lost.end()) return 0;
        }
        return previous ? previous(display, error) : 0;
    }
};

WindowLoss* WindowLossHandler::active = nullptr;
XErrorHandler WindowLossHandler::previous = nullptr;

WindowLoss::WindowLoss() {
    WindowLossHandler::active = this;
    // XSetErrorHandler returns the handler it replaces; it is kept for chaining and restored by
    // the destructor.
    WindowLossHandler::previous = XSetErrorHandler(WindowLossHandler::handle);
}

WindowLoss::~WindowLoss() {
    XSetErrorHandler(WindowLossHandler::previous);
    WindowLossHandler::active = nullptr;
    WindowLossHandler::previous = nullptr;
}

void WindowLoss::markLost() {
    happened_ = true;
    // Each window is stored once, so repeated errors about it do not grow the list; callers only
    // get here with a nonzero window_.
    if (std::find(lost_.begin(), lost_.end(), window_) == lost_.end()) lost_.push_back(window_);
}

void WindowLoss::watch(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    const bool x11 = SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11;
    // A window not on X11 gets 0, which the nonzero checks in handle() and notice() keep from
    // matching anything.
    window_ = x11 ? wm.info.x11.window : 0;
    // Only the flag is reset: earlier lost windows stay listed, so errors about them are still
    // swallowed.
    happened_ = false;
}

void WindowLoss::beforeFreeing(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    const Window xwindow = wm.info.x11.window;
    if (std::find(lost_.begin(), lost_.end(), xwindow) == lost_.end()) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = wm.info.x11.display;
    unmapped.xunmap.event = xwindow;
    unmapped.xunmap.window = xwindow;
    // XPutBackEvent puts the event at the head of the display's queue, as if the server had
    // reported the window unmapped.
    XPutBackEvent(wm.info.x11.display, &unmapped);
}

void WindowLoss::notice(const SDL_Event& event) {
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (event.type != SDL_SYSWMEVENT || !message || message->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = message->msg.x11.event;
    if (x.type == DestroyNotify && window_ != 0 && x.xdestroywindow.window == window_) markLost();
}

}  // namespace show

#pragma once
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace show {

// Notices the window being destroyed by another program (`xdotool windowclose`, a session tool).
// On X11 every later request that names the window fails, and Xlib's default handler of such an
// error ends the process at once with status 1. While this lives, an error about a watched window
// is taken as its loss and dropped, and so is any later one about it (SDL still frees the window
// it no longer has); any other error goes to the handler that was there before. The window's
// DestroyNotify, passed on by the DesktopWatch, tells of the loss when no request has failed yet.
// Elsewhere a window is never lost this way.
//
// Only one may exist at a time (Xlib's error handler is one for the whole process); it must be
// made after SDL's video subsystem is started and outlive every window it watches.
class WindowLoss {
public:
    WindowLoss();
    ~WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    // Watches this window from now on, in place of the one before.
    void watch(SDL_Window* window);
    // Looks at an SDL_SYSWMEVENT for the watched window's destruction.
    void notice(const SDL_Event& event);
    // True once the watched window has been destroyed by someone else.
    bool happened() const { return happened_; }
    // Called just before SDL frees the window. SDL hides a shown window before destroying it and
    // waits for the server to say it is unmapped, which it never says of a window that is gone:
    // for a lost window that answer is put in the queue beforehand, and ignored if not awaited.
    void beforeFreeing(SDL_Window* window);

private:
    void markLost();

    unsigned long window_ = 0;
    bool happened_ = false;
    // Every window found lost, whose errors are expected until SDL has let go of it.
    std::vector<unsigned long> lost_;

    friend struct WindowLossHandler;
};

}  // namespace show

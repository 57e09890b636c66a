#pragma once
#include <cstdint>
#include <memory>

struct SDL_Window;

namespace show {

// What the desktop shows of the window while it appears or changes. Where the window system paints
// the screen itself (X11 without a compositing manager) every step of a change would be seen: the
// window manager's frame going, the window resized and blank, then drawn. This keeps the old
// picture of the screen in view while the window changes and then shows the new one whole, so
// that the viewer sees the change in one step. Elsewhere, and where a compositing manager
// already shows only finished frames, it does nothing.
class WindowPicture {
public:
    // `color` (0xRRGGBB) is what the window shows where it has not been drawn.
    WindowPicture(SDL_Window* window, uint32_t color);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Before the shown window changes: the screen as it is now stays in view, over everything,
    // until reveal().
    void freeze();
    // The window's surface, as drawn last, becomes what the desktop paints wherever the window
    // is mapped, exposed or resized, instead of the plain colour.
    void holdDrawn();
    // Until reveal(), the desktop paints nothing where the window is mapped or exposed: what was
    // on screen there stays until the window's picture is put over it.
    void holdNothing();
    // The screen goes to what lies under the frozen picture in one step. Then, once the window is
    // on screen (a window manager maps it in its frame a moment after it is shown), the plain
    // colour stands for undrawn parts again, which frees the held picture.
    void reveal();

    // The desktop names the window as the active one (EWMH _NET_ACTIVE_WINDOW). A window manager
    // says so once it has given the window the focus and drawn its frame as focused. True
    // where there is no such name to read.
    bool active() const;

private:
    struct X11;
    std::unique_ptr<X11> x11_;
};

}  // namespace show

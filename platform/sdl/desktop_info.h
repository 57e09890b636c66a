#pragma once
#include <ostream>

#include "platform/units.h"

struct SDL_Window;
union SDL_Event;

namespace show {

// What the desktop says about itself that SDL 2.26 does not: where the primary monitor is and
// whether a window manager runs.
struct DesktopInfo {
    // The primary monitor in physical pixels, in the desktop's coordinates.
    PixelRect primary;
    // Whether a window manager will add a frame once a window is shown.
    bool windowManager = true;
};

// The web build defines readDesktopInfo and readDesktopScale in platform/web/page_desktop_info.cpp
// instead, where the page is the desktop; desktops without X11 and the page take the X11-only
// calls below from desktop_info_none.cpp.

// Reads it through the window's display. On X11 the primary monitor comes from RandR's monitor
// list and the window manager from its EWMH check window, which must still exist (a window
// manager that was killed leaves its name behind); elsewhere it is SDL's first display (the
// primary one), with a window manager. Throws if not even SDL can tell the primary display's
// bounds.
DesktopInfo readDesktopInfo(SDL_Window* window);

// Physical pixels per logical (96-dpi) pixel that the desktop asks programs to draw at: on X11
// its Xft.dpi resource, elsewhere 1. A value no screen has (below 48 or above 480 dots per inch,
// or not a number) is a mistake: it is ignored, with one line on `errors`.
double readDesktopScale(SDL_Window* window, std::ostream& errors);

// While it lives, a change of the desktop under the window (the screens resized or rearranged,
// the primary monitor changed, a window manager started or gone) arrives in SDL's queue as an
// SDL_SYSWMEVENT, and so does the window's destruction by another program (see WindowLoss); the
// desktop's other events are kept out of the queue. On X11 only: elsewhere SDL tells what matters
// itself.
class DesktopWatch {
public:
    explicit DesktopWatch(SDL_Window* window);
    ~DesktopWatch();
    DesktopWatch(const DesktopWatch&) = delete;
    DesktopWatch& operator=(const DesktopWatch&) = delete;

private:
    static int filter(void* self, SDL_Event* event);
    bool isDesktopChange(const SDL_Event& event) const;

    unsigned long window_ = 0;
    unsigned long root_ = 0;
    unsigned long wmCheckAtom_ = 0;
    int randrEventBase_ = -1;
    bool watching_ = false;
    // The filter that was there before, which sees every event this one lets through.
    int (*previousFilter_)(void*, SDL_Event*) = nullptr;
    void* previousData_ = nullptr;
};

// Tells SDL that the window has no frame, after a window manager that framed it has gone: SDL
// would otherwise keep placing the window off by the frame that the window manager last reported.
void forgetFrame(SDL_Window* window);

// Asks the window manager what frame it will put around the window once shown (EWMH
// _NET_REQUEST_FRAME_EXTENTS); the answer comes as the window's frame extents, which SDL reads.
// False where nobody can be asked.
bool requestFrameExtents(SDL_Window* window);

// Moves and resizes the window in one request (SDL makes two, and the desktop shows the window
// between them): its client area to this rectangle, given the frame around it now. The window
// keeps a fixed size, as SDL keeps it. Returns once the server has handled the request. False
// where there is no such request (not X11).
bool moveResize(SDL_Window* window, const PixelRect& client, int frameLeft, int frameTop);

// Keeps Xlib from reading the locale's compose table when SDL opens the display. The show takes
// keys, never typed text, so it composes nothing; the table of several thousand sequences took
// about two thirds of SDL's start on X11. Sets the process's environment, so it is called before
// any thread starts. Elsewhere it does nothing.
void skipComposeTable();

// Offers the window manager the window's title bar buttons without maximise (the window has a
// fixed size), and asks for the title bar and frame or for none. Openbox 3.6 takes maximise away
// (its allowed actions lack it) but with its usual title layout still draws the button, inert,
// whenever minimise is drawn: it shows every button that has a shown one between it and the
// title, and no hint removes minimise there.
void setFrameHints(SDL_Window* window, bool decorated);

}  // namespace show

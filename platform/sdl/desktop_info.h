#pragma once
#include "platform/units.h"

struct SDL_Window;

// What the desktop says about itself that SDL 2.26 does not: where the primary monitor is, the
// scale the desktop asks programs to draw at, and whether a window manager runs.
struct DesktopInfo {
    // The primary monitor in physical pixels, in the desktop's coordinates.
    PixelRect primary;
    // Physical pixels per logical (96-dpi) pixel.
    double scale = 1;
    // Whether a window manager will add a frame once a window is shown.
    bool windowManager = true;
};

// Reads it through the window's display. On X11 the primary monitor comes from RandR's monitor
// list, the scale from the Xft.dpi resource and the window manager from its EWMH check window;
// elsewhere it is SDL's first display (the primary one) at scale 1, with a window manager.
// Throws if not even SDL can tell the primary display's bounds.
DesktopInfo readDesktopInfo(SDL_Window* window);

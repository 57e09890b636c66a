#pragma once
#include <string>

#include "units.h"

namespace show {

// The primary screen: its rectangle in the window's coordinates, and how many of those pixels
// make one logical (96-dpi) pixel.
struct PrimaryScreen {
    PixelRect bounds;
    double scale = 1;
};

// The one top-level window as a back end provides it, in the desktop's pixels. The outer
// rectangle includes the title bar and frame while the window is decorated. As under a real
// window manager, the frame may be known only once the window has been shown: until then the
// outer rectangle is the client area.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    virtual PixelRect outerRect() const = 0;
    virtual void setOuterRect(const PixelRect& rect) = 0;
    // Title bar and frame on or off; the outer rectangle is set by the caller afterwards.
    virtual void setDecorated(bool decorated) = 0;
    virtual bool decorated() const = 0;
    virtual bool maximized() const = 0;
    virtual void setNormalState() = 0;
    // Asks, before the window is first shown, what frame the window manager will put around it.
    // True if the outer rectangle includes that frame from now on, so that the window can be
    // given its final place before it is shown; false if the frame is known only once it shows.
    virtual bool learnFrame() { return false; }
    // Showing returns once the window manager has framed the window, if one runs.
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    // The hourglass pointer for the whole screen, or the default one.
    virtual void setBusyPointer(bool busy) = 0;
    virtual PrimaryScreen primaryScreen() const = 0;
    virtual void repaint() = 0;
};

}  // namespace show

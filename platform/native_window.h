#pragma once
#include <string>

#include "units.h"

// The one top-level window as a back end provides it, in screen pixels. The outer rectangle
// includes the title bar and frame while the window is decorated.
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
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    // The hourglass pointer for the whole screen, or the default one.
    virtual void setBusyPointer(bool busy) = 0;
    virtual PixelSize screenSize() const = 0;
    virtual void repaint() = 0;
};

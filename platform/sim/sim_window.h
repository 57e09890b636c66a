#pragma once
#include <string>

#include "platform/native_window.h"

namespace show {

// A window on a simulated desktop, in its physical pixels. The primary screen may sit anywhere
// on the desktop and ask for a scale; as on the real desktop, a screen larger than the design
// screen is scaled to fit it. As under a real window manager, the frame (title bar and
// borders, configurable) is added around the client area when the window is first shown; until
// then the outer rectangle is the client area. While the window is decorated and framed, the
// client area is the outer rectangle less the frame.
class SimWindow : public NativeWindow {
public:
    struct Frame {
        int top = 26;
        int side = 3;  // left, right and bottom
    };

    // The window starts hidden and centred on the primary screen, with this client size in
    // logical pixels stretched by the scale: the one the desktop asks for, or larger to fit the
    // screen unless `actualSize`.
    SimWindow(PrimaryScreen desktop, Frame frame, PixelSize client, bool actualSize = false);

    PixelRect outerRect() const override { return outer_; }
    void setOuterRect(const PixelRect& rect) override { outer_ = rect; }
    void setDecorated(bool decorated) override { decorated_ = decorated; }
    bool decorated() const override { return decorated_; }
    bool maximized() const override { return maximized_; }
    void setNormalState() override;
    void setVisible(bool visible) override;
    bool visible() const override { return visible_; }
    void setTitle(const std::string& title) override { title_ = title; }
    void setBusyPointer(bool busy) override { busy_ = busy; }
    PrimaryScreen primaryScreen() const override { return screen_; }
    void repaint() override {}

    // What a test looks at, or does as the user would.
    PixelRect clientRect() const;
    const std::string& title() const { return title_; }
    bool busyPointer() const { return busy_; }
    void maximize();

private:
    PrimaryScreen screen_;
    Frame frame_;
    PixelRect outer_;
    PixelRect restored_;
    bool framed_ = false;
    bool decorated_ = true;
    bool maximized_ = false;
    bool visible_ = false;
    bool busy_ = false;
    std::string title_;
};

}  // namespace show

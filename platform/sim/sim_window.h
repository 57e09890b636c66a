#pragma once
#include <string>

#include "platform/native_window.h"

// A window on a simulated screen. Its frame (title bar and borders) is configurable; while the
// window is decorated the client area is the outer rectangle less the frame.
class SimWindow : public NativeWindow {
public:
    struct Frame {
        int top = 26;
        int side = 3;  // left, right and bottom
    };

    SimWindow(PixelSize screen, Frame frame, PixelSize client);

    PixelRect outerRect() const override { return outer_; }
    void setOuterRect(const PixelRect& rect) override { outer_ = rect; }
    void setDecorated(bool decorated) override { decorated_ = decorated; }
    bool decorated() const override { return decorated_; }
    bool maximized() const override { return maximized_; }
    void setNormalState() override;
    void setVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }
    void setTitle(const std::string& title) override { title_ = title; }
    void setBusyPointer(bool busy) override { busy_ = busy; }
    PixelSize screenSize() const override { return screen_; }
    void repaint() override { ++repaints_; }

    // What a test looks at, or does as the user would.
    PixelRect clientRect() const;
    const std::string& title() const { return title_; }
    bool busyPointer() const { return busy_; }
    void maximize();

private:
    PixelSize screen_;
    Frame frame_;
    PixelRect outer_;
    PixelRect restored_;
    bool decorated_ = true;
    bool maximized_ = false;
    bool visible_ = false;
    bool busy_ = false;
    std::string title_;
    int repaints_ = 0;
};

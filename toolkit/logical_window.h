#pragma once
#include "platform/native_window.h"

namespace show {

// The back end's window as the show sees it, in the coordinates the window calls are written
// for: logical (96-dpi) pixels, with the primary screen's top-left corner at (0, 0). A desktop
// that asks for a scale, or whose primary screen is not at its origin, then looks to the show
// like a plain 96-dpi screen at the origin, and the window is stretched by the desktop's scale.
class LogicalWindow : public NativeWindow {
public:
    explicit LogicalWindow(NativeWindow& native) : native_(native) {}

    PixelRect outerRect() const override;
    void setOuterRect(const PixelRect& rect) override;
    void setDecorated(bool decorated) override { native_.setDecorated(decorated); }
    bool decorated() const override { return native_.decorated(); }
    bool maximized() const override { return native_.maximized(); }
    void setNormalState() override { native_.setNormalState(); }
    bool learnFrame() override { return native_.learnFrame(); }
    void setVisible(bool visible) override { native_.setVisible(visible); }
    bool visible() const override { return native_.visible(); }
    void setTitle(const std::string& title) override { native_.setTitle(title); }
    void setBusyPointer(bool busy) override { native_.setBusyPointer(busy); }
    PrimaryScreen primaryScreen() const override;
    void repaint() override { native_.repaint(); }

private:
    NativeWindow& native_;
};

}  // namespace show

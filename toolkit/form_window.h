#pragma once
#include <string>

#include "platform/native_window.h"

namespace show {

// The main window's own properties as the show uses them: outer size and place in twips, state,
// caption and tag text, visibility and the screen-wide pointer. A size set in twips reads back as
// set for as long as the window keeps the pixel size it was rounded to.
class FormWindow {
public:
    explicit FormWindow(NativeWindow& native) : native_(native) {}

    double width() const { return read(width_, native_.outerRect().width); }
    double height() const { return read(height_, native_.outerRect().height); }
    double left() const { return read(left_, native_.outerRect().x); }
    double top() const { return read(top_, native_.outerRect().y); }
    void setWidth(double twips);
    void setHeight(double twips);
    void setLeft(double twips);
    void setTop(double twips);

    bool maximized() const { return native_.maximized(); }
    void setNormalState() { native_.setNormalState(); }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag) { tag_ = tag; }

    void hide() { native_.setVisible(false); }
    // The first show centres the window on the primary screen, with the outer size it has once
    // the window manager has framed it.
    void show();
    bool visible() const { return native_.visible(); }
    void refresh() { native_.repaint(); }
    void setBusyPointer(bool busy) { native_.setBusyPointer(busy); }

private:
    // A twip value together with the pixel value it was applied as.
    struct Remembered {
        double twips = 0;
        int pixels = -1;
    };
    static double read(const Remembered& r, int pixels);
    void apply(Remembered& r, double twips, int PixelRect::*field);
    void placeAtFirstShow();

    NativeWindow& native_;
    Remembered width_, height_, left_, top_;
    std::string caption_;
    std::string tag_;
    bool shownBefore_ = false;
};

}  // namespace show

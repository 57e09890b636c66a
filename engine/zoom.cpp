#include "engine/frm_main.h"
#include "slide_table.h"
#include "toolkit/int16.h"

namespace show {

// Enlarges a slide picture by a tenth of the window's size, or returns it to the recorded size.
// One record serves the whole slide: the first click after a set-up takes it.
void frmMain::zoomToggle(PictureBox& picture) {
    if (!ZoomEnabled) return;
    picture.setVisible(false);
    if (ZoomBaseWidth == 0) {
        ZoomBaseWidth = roundToInt16(picture.width());
        ZoomBaseHeight = roundToInt16(picture.height());
    }
    if (picture.width() == ZoomBaseWidth) {
        picture.setStretch(true);
        picture.setWidth(window.width() / 10 + ZoomBaseWidth);
        picture.setHeight(window.height() / 10 + ZoomBaseHeight);
    } else {
        picture.setStretch(false);
        picture.setWidth(ZoomBaseWidth);
        picture.setHeight(ZoomBaseHeight);
    }
    picture.setLeft(window.width() / 2 - picture.width() / 2);
    picture.setVisible(true);
}

// Every zoomable slide picture zooms on a click. A click on any element of an element array acts
// on element 0, the only one ever shown.
void frmMain::bindZoomClicks() {
    for (const SlideRow& slide : kSlides) {
        if (!slide.zooms) continue;
        PictureBox& picture = slide.picture.in(*this);
        const std::string handlerName = picture.name() + "_Click";
        ElementArray<PictureBox>* array = slide.picture.arrayIn(*this);
        if (!array) {
            bind(picture, handlerName, [this, &picture] { zoomToggle(picture); });
            continue;
        }
        for (int i = 0; i < array->size(); ++i) {
            bind((*array)[i], handlerName, [this, &picture] { zoomToggle(picture); });
        }
    }
}

}  // namespace show

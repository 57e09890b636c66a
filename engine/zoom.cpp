#include "app/frm_main.h"
#include "toolkit/int16.h"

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

namespace {

// A zoomable slide picture: a single element, or an element array of which only element 0 is
// ever shown, so a click on any of its elements acts on element 0.
struct ZoomClick {
    ZoomClick(const char* name, PictureBox Stage::*single) : handlerName(name), picture(single) {}
    ZoomClick(const char* name, ElementArray<PictureBox> Stage::*elements)
        : handlerName(name), array(elements) {}

    const char* handlerName;
    PictureBox Stage::*picture = nullptr;
    ElementArray<PictureBox> Stage::*array = nullptr;
};

const ZoomClick kZoomClicks[] = {
    {"Image10_Click", &Stage::Image10},       {"Image11_Click", &Stage::Image11},
    {"Image12_Click", &Stage::Image12},       {"Image13_Click", &Stage::Image13},
    {"Image14_Click", &Stage::Image14},       {"Image15_Click", &Stage::Image15},
    {"Image16_Click", &Stage::Image16},       {"Image17_Click", &Stage::Image17},
    {"Image18_Click", &Stage::Image18},       {"Image5_Click", &Stage::Image5},
    {"Image6_Click", &Stage::Image6},         {"Image61_Click", &Stage::Image61},
    {"Image7_Click", &Stage::Image7},         {"ImageAna_Click", &Stage::ImageAna},
    {"ImageAna2_Click", &Stage::ImageAna2},   {"ImageBill_Click", &Stage::ImageBill},
    {"ImageBill2_Click", &Stage::ImageBill2}, {"ImageSum_Click", &Stage::ImageSum},
    {"ImageSum2_Click", &Stage::ImageSum2},   {"ImageTra_Click", &Stage::ImageTra},
    {"ImageTra2_Click", &Stage::ImageTra2},
};

}  // namespace

// Every zoomable slide picture zooms on a click.
void frmMain::bindZoomClicks() {
    for (const ZoomClick& row : kZoomClicks) {
        if (row.picture) {
            PictureBox& picture = this->*row.picture;
            bind(picture, row.handlerName, [this, &picture] { zoomToggle(picture); });
            continue;
        }
        ElementArray<PictureBox>& array = this->*row.array;
        for (int i = 0; i < array.size(); ++i) {
            bind(array[i], row.handlerName, [this, &array] { zoomToggle(array[0]); });
        }
    }
}

#include "app/frm_main.h"
#include "platform/int16.h"

// Enlarges a slide picture by a tenth of the window's size, or returns it to the recorded size.
// One record serves the whole slide: the first click after a set-up takes it.
void frmMain::ZoomToggle(PictureBox& picture) {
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

void frmMain::Image10_Click() { ZoomToggle(Image10); }
void frmMain::Image11_Click() { ZoomToggle(Image11); }
void frmMain::Image12_Click() { ZoomToggle(Image12); }
void frmMain::Image13_Click() { ZoomToggle(Image13); }
void frmMain::Image14_Click() { ZoomToggle(Image14); }
void frmMain::Image15_Click() { ZoomToggle(Image15); }
void frmMain::Image16_Click() { ZoomToggle(Image16); }
void frmMain::Image17_Click() { ZoomToggle(Image17); }
void frmMain::Image18_Click() { ZoomToggle(Image18); }
// Only element 0 of an array is ever shown, so a click on the array acts on it.
void frmMain::Image5_Click(int) { ZoomToggle(Image5[0]); }
void frmMain::Image6_Click() { ZoomToggle(Image6); }
void frmMain::Image61_Click() { ZoomToggle(Image61); }
void frmMain::Image7_Click(int) { ZoomToggle(Image7[0]); }
void frmMain::ImageAna_Click() { ZoomToggle(ImageAna); }
void frmMain::ImageAna2_Click() { ZoomToggle(ImageAna2); }
void frmMain::ImageBill_Click() { ZoomToggle(ImageBill); }
void frmMain::ImageBill2_Click() { ZoomToggle(ImageBill2); }
void frmMain::ImageSum_Click() { ZoomToggle(ImageSum); }
void frmMain::ImageSum2_Click() { ZoomToggle(ImageSum2); }
void frmMain::ImageTra_Click() { ZoomToggle(ImageTra); }
void frmMain::ImageTra2_Click() { ZoomToggle(ImageTra2); }

#include "engine/frm_main.h"
#include "slide_table.h"
#include "toolkit/int16.h"

namespace show {

// Clears the previous screen, silences the player and moves on to the next slide number.
void frmMain::AdvanceSlide() {
    HidePictures();
    Label1.setVisible(false);
    WindowsMediaPlayer1.stop();
    SlideIndex = checkedInt16(SlideIndex + 1);
}

// Hides the title picture and every slide picture; nothing else.
void frmMain::HidePictures() {
    for (PictureBox* picture : screenPictures(*this)) picture->setVisible(false);
}

}  // namespace show

#include "engine/frm_main.h"
#include "toolkit/int16.h"

namespace show {

// Goes on to the next slide.
void frmMain::ImageNext_Click() {
    Label1_Click();
    ImageNext.setVisible(false);
}

// Goes back to the slide before the one on screen (from the first slide: shows it again).
void frmMain::ImageBack_Click() {
    SlideIndex = checkedInt16(SlideIndex - 2);
    if (SlideIndex < 0) SlideIndex = 0;
    HidePictures();
    Label1_Click();
    ImageBack.setVisible(false);
}

// Plays the slide on screen again from its start.
void frmMain::ImageReplay_Click() {
    if (SlideIndex > 0) ReplaySlide();
    ImageReplay.setVisible(false);
}

// Sets up the slide on screen again; callers make sure a slide is on screen.
void frmMain::ReplaySlide() {
    SlideIndex = checkedInt16(SlideIndex - 1);
    Label1_Click();
}

// Switches auto-play, showing its state on the button's picture and tooltip.
void frmMain::ImageAutoPlay_Click() {
    if (AutoPlay) {
        AutoPlay = false;
        ImageAutoPlay.setPicture(ImageStep.picture());
        ImageAutoPlay.setToolTipText("Auto Play - OFF");
    } else {
        AutoPlay = true;
        ImageAutoPlay.setPicture(ImageGo.picture());
        ImageAutoPlay.setToolTipText("Auto Play - ON");
    }
}

// Watches the wait clip; once the player is silent the next slide is set up.
void frmMain::TimerWait_Timer() {
    if (WindowsMediaPlayer1.currentPosition() == 0) {
        TimerWait.setEnabled(false);
        Label1_Click();
    }
}

}  // namespace show

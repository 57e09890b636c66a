#include <initializer_list>

#include "engine/frm_main.h"
#include "platform/key_codes.h"

namespace show {

namespace {
// The start screen starts the show this long after it appears: the title card is complete after
// five seconds of music, and stays a moment before the first slide.
constexpr int kStartDelayMs = 8000;
}  // namespace

// Kiosk mode: the show loops, starts without a click, goes back to the start screen when nobody
// has touched it for `idleSeconds` in the middle of the show, and ends only on the operator's
// chord.
void frmMain::switchToKiosk(int idleSeconds) {
    kiosk_ = true;
    kioskStart_.setInterval(kStartDelayMs);
    kioskIdle_.setInterval(idleSeconds * 1000);
    dispatcher_.addTimer(kioskStart_, "KioskStart_Timer", [this] { KioskStart_Timer(); });
    dispatcher_.addTimer(kioskIdle_, "KioskIdle_Timer", [this] { KioskIdle_Timer(); });
}

// Ctrl+Alt+Q: deliberate, and not a key a passer-by presses by chance.
bool frmMain::operatorChord(int16_t keyCode, int16_t shift) const {
    const int16_t chord = kCtrlMask | kAltMask;
    return keyCode == kVkQ && (shift & chord) == chord;
}

void frmMain::noteInput() {
    if (kiosk_) kioskIdle_.setEnabled(true);
}

// The start screen starts the show as a click on "Click to Start" would, unless somebody did.
void frmMain::KioskStart_Timer() {
    kioskStart_.setEnabled(false);
    if (SlideIndex == 0) Label1_Click();
}

// Nobody has clicked or pressed a key for the idle time: the middle of the show goes back to the
// start screen; the start screen starts the show by itself anyway.
void frmMain::KioskIdle_Timer() {
    kioskIdle_.setEnabled(false);
    if (SlideIndex != 0) returnToStartScreen();
}

// The start screen as the splash first left it: the first stage of the title card, "Click to
// Start" centred under it, the start music, auto-play on, and no buttons.
void frmMain::returnToStartScreen() {
    stopCues();
    kioskIdle_.setEnabled(false);
    HidePictures();
    if (!AutoPlay) ImageAutoPlay_Click();
    SlideIndex = 0;
    const std::initializer_list<StageElement*> controls = {&ImageBack,     &ImageReplay, &ImageNext,
                                                           &ImageAutoPlay, &LabelExit,   &Label5};
    for (StageElement* element : controls) element->setVisible(false);
    Image1.setPicture(Image2.picture());
    Image1.setVisible(true);
    Label1.setCaption("Click to Start");
    startMusicAndPrompt();
    kioskStart_.setEnabled(true);
    slideChanged();
}

}  // namespace show

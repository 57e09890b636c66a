#include "engine/frm_main.h"

namespace show {

void frmMain::startMusicAndPrompt() {
    WindowsMediaPlayer1.setURL(SoundFolder + "Music.mp3");
    Label2.setCaption(WindowsMediaPlayer1.URL());
    LayOutStartScreen();
    Timer1.setInterval(2500);
    Timer1.setEnabled(true);
    Label1.setVisible(true);
}

// End of the splash: the window goes full screen with the start music and the start prompt.
void frmMain::Timer2_Timer() {
    window.hide();
    window.setBusyPointer(false);
    Timer2.setEnabled(false);
    EnterFullScreen();
    offerResume();
    startMusicAndPrompt();
    Label5.setVisible(false);
    window.show();
    if (kiosk_) kioskStart_.setEnabled(true);
}

}  // namespace show

#include "frm_main.h"

namespace show {

// Start-up: prepares the splash before the window is first shown. Whether the screen counts as
// tall is decided once it is shown (load()).
void frmMain::Form_Load() {
    window.setWidth(11900);
    window.setBusyPointer(true);
    Image1.setLeft(1440);
    const char sep = platform_.files.separator();
    SoundFolder = platform_.files.programFolder() + sep + "Sound" + sep;
    setBackColor(0xFFFFFF);
    Label1.setBackColor(backColor());
    Image1.setStretch(false);
    Image1.setTop(1560);
    Image1.setPicture(Image2.picture());
    WindowsMediaPlayer1.setVolume(80);
    SlideIndex = 0;
    ImageAutoPlay_Click();
    ZoomEnabled = true;
}

}  // namespace show

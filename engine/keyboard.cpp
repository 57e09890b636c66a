#include <string>

#include "frm_main.h"
#include "platform/key_codes.h"

namespace show {

namespace {

// Keys that act only while the window is at full-screen width; tested in this order, and since
// the codes differ at most one acts per release.
struct KeyCommand {
    int16_t keyCode;
    bool (*acts)(const frmMain&);
    void (*run)(frmMain&);
};

void replay(frmMain& f) {
    f.ReplaySlide();
    f.ImageReplay.setVisible(false);
}

bool always(const frmMain&) { return true; }
bool onASlide(const frmMain& f) { return f.SlideIndex > 0; }
bool startLabelShown(const frmMain& f) { return f.Label1.visible(); }
bool cuesRunning(const frmMain& f) { return f.Timer1.enabled(); }

const KeyCommand kKeyTable[] = {
    {kVkR, onASlide, replay},
    {kVkReturn, onASlide, replay},
    {kVkLeft, always, [](frmMain& f) { f.ImageBack_Click(); }},
    {kVkRight, startLabelShown, [](frmMain& f) { f.ImageNext_Click(); }},
    {kVkSpace, cuesRunning, [](frmMain& f) { f.viewerPauseOrResume(); }},
    {kVkShift, always, [](frmMain& f) { f.ImageAutoPlay_Click(); }},
    // The viewer's own controls, on keys the show leaves free.
    {kVkC, always, [](frmMain& f) { f.toggleCaptions(); }},
    {kVkM, always, [](frmMain& f) { f.toggleMute(); }},
    {kVkUp, always, [](frmMain& f) { f.changeVolume(+1); }},
    {kVkDown, always, [](frmMain& f) { f.changeVolume(-1); }},
    {kVkG, [](const frmMain& f) { return f.contentsOffered(); },
     [](frmMain& f) { f.openContents(); }},
};

// The splash and the closing window are 11900 twips wide; full screen is as wide as the screen.
constexpr double kFullScreenWidth = 12000;

}  // namespace

// Acts on a pressed key: in kiosk mode the operator's chord ends the program as Q goes down, so
// it does not matter in which order the three keys are let go.
void frmMain::Form_KeyDown(int16_t keyCode, int16_t shift) {
    if (kiosk_ && operatorChord(keyCode, shift)) End();
}

// Acts on a released key: X and Esc end the program (in kiosk mode only the operator's chord
// does), the other keys of the table drive the show while it is full screen. While the contents
// menu is open, every key is the menu's.
void frmMain::Form_KeyUp(int16_t keyCode, int16_t shift) {
    Label4.setCaption(std::to_string(keyCode) + " | " + std::to_string(shift));
    if (contentsMenu.open()) return contentsKey(keyCode);
    if (kiosk_ ? operatorChord(keyCode, shift) : keyCode == kVkX || keyCode == kVkEscape) End();
    if (window.width() < kFullScreenWidth) return;
    for (const KeyCommand& command : kKeyTable) {
        if (command.keyCode == keyCode && command.acts(*this)) command.run(*this);
    }
}

}  // namespace show

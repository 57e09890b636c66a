#include <cmath>
#include <exception>

#include "frm_main.h"
#include "toolkit/int16.h"

namespace show {

namespace {
// Settings of the title bar's buttons: window menu and minimise, no maximise.
constexpr bool kControlBox = true;
constexpr bool kMaxButton = false;
constexpr bool kMinButton = true;

// Runs one step of a procedure that must carry on past a failing step.
template <typename Step>
void attempt(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

int32_t wholeTwips(double twips) { return static_cast<int32_t>(roundHalfEven(twips)); }
}  // namespace

// Removes or restores the title bar and its buttons while the outer rectangle stays put.
void frmMain::ShowTitleBar(bool visible) {
    WindowRect rect;
    int32_t style = 0;
    attempt([&] { user32.GetWindowRect(rect); });
    attempt([&] { style = user32.GetWindowLongA(kGwlStyle); });
    if (visible) {
        attempt([&] { window.setCaption(window.tag()); });
        if (kControlBox) style |= kWsSysMenu;
        if (kMaxButton) style |= kWsMaximizeBox;
        if (kMinButton) style |= kWsMinimizeBox;
        if (!window.caption().empty()) style |= kWsCaption;
    } else {
        attempt([&] {
            window.setTag(window.caption());
            window.setCaption("");
        });
        style &= ~kWsSysMenu;
        style &= ~kWsMaximizeBox;
        style &= ~kWsMinimizeBox;
        style &= ~kWsCaption;
    }
    attempt([&] { user32.SetWindowLongA(kGwlStyle, style); });
    attempt([&] {
        user32.SetWindowPos(0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                            kSwpNoZOrder | kSwpFrameChanged | kSwpNoOwnerZOrder);
    });
    window.refresh();
}

// Saves the window's rectangle, then covers the primary screen without a title bar.
void frmMain::EnterFullScreen() {
    StartWidth = wholeTwips(window.width());
    StartHeight = wholeTwips(window.height());
    StartLeft = wholeTwips(window.left());
    StartTop = wholeTwips(window.top());
    if (window.maximized()) window.setNormalState();
    ShowTitleBar(false);
    int32_t cx = user32.GetSystemMetrics(kSmCxScreen);
    int32_t cy = user32.GetSystemMetrics(kSmCyScreen);
    user32.SetWindowPos(kHwndTop, 0, 0, cx, cy, kSwpShowWindow);
}

// Gives the window back its title bar and the rectangle saved on entering full screen.
void frmMain::LeaveFullScreen() {
    ShowTitleBar(true);
    window.setNormalState();
    window.setWidth(StartWidth);
    window.setHeight(StartHeight);
    window.setLeft(StartLeft);
    window.setTop(StartTop);
    window.refresh();
    WindowsMediaPlayer1.stop();
    LayOutStartScreen();
}

// Centres the title picture and the start label and puts the buttons in one row at the top.
void frmMain::LayOutStartScreen() {
    const double w = window.width();
    Image1.setTop(1560);
    Image1.setLeft(w / 2 - Image1.width() / 2);
    Label1.setTop(7200);
    Label1.setLeft(w / 2 - Label1.width() / 2);
    LabelResume.setTop(Label1.top() + Label1.height() + 240);
    LabelResume.setLeft(w / 2 - LabelResume.width() / 2);
    placeButtonRow();
}

// The start screen is centred afresh at once, not only at the next slide set-up. The splash,
// which has the start screen's number too, keeps its own layout.
void frmMain::followWindowSize() {
    if (SlideIndex == 0 && !Timer2.enabled()) LayOutStartScreen();
    if (contentsMenu.open()) layOutContentsMenu(contentsMenu.view().marked);
}

// The buttons in one row at the top, placed from the start label's Left: auto-play, a gap,
// Back, Replay right after Back, and Next overlapping the end of Replay.
void frmMain::placeButtonRow() {
    ImageBack.setLeft(Label1.left() - 1540);
    ImageReplay.setLeft(ImageBack.left() + 690);
    ImageNext.setLeft(ImageBack.left() + 960);
    ImageAutoPlay.setLeft(ImageBack.left() - 840);
    ImageBack.setTop(120);
    ImageReplay.setTop(ImageBack.top());
    ImageNext.setTop(ImageBack.top());
    ImageAutoPlay.setTop(ImageBack.top());
}

// Ends the program at once.
void frmMain::LabelExit_Click() { End(); }

// The title picture takes clicks but does nothing with them.
void frmMain::Image1_Click() {}

}  // namespace show

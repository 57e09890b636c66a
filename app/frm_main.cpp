/*
 * Builds the single window from the platform's parts and ties the stage's elements and timers to
 * the show's handlers. Clicks, key releases and timer ticks all reach their handlers through the
 * dispatcher, which runs each one under its name. Clicks are looked up in clicks_, a map from
 * stage element to handler that the constructor fills once, and a click fires only when press and
 * release land on the same element. load runs Form_Load first and shows the window only if the
 * program has not ended.
 */
#include "frm_main.h"

namespace {
// The window's style as designed: a title bar with the window menu and a minimise button.
constexpr int32_t kDesignStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}  // namespace

frmMain::frmMain(const Platform& platform)
    : Stage(platform.clock, platform.text),
      screenWindow(platform.window),
      window(screenWindow),
      user32(screenWindow, kDesignStyle),
      WindowsMediaPlayer1(platform.player),
      platform_(platform),
      dispatcher_(platform.errors) {
    window.setCaption(" Presentation 1.0");
    bindClicks();
    bindTimers();
}

void frmMain::load() {
    // Form_Load may end the program; ended() then keeps load from showing the window.
    dispatcher_.run("Form_Load", [this] { Form_Load(); });
    if (ended()) return;
    window.show();
    // A window manager frames the window only once it is shown, so the outer height that tells
    // a tall screen is read then.
    if (window.height() > 10000) TallScreen = true;
}

void frmMain::bindClicks() {
    // The map keeps one binding per element address, so binding the same element twice would
    // replace the first handler.
    auto bind = [this](const StageElement& element, std::string name, std::function<void()> fn) {
        clicks_[&element] = {std::move(name), std::move(fn)};
    };
    bind(LabelExit, "LabelExit_Click", [this] { LabelExit_Click(); });
    bind(Image1, "Image1_Click", [this] { Image1_Click(); });
    bind(Label1, "Label1_Click", [this] { Label1_Click(); });
    bind(ImageNext, "ImageNext_Click", [this] { ImageNext_Click(); });
    bind(ImageBack, "ImageBack_Click", [this] { ImageBack_Click(); });
    bind(ImageReplay, "ImageReplay_Click", [this] { ImageReplay_Click(); });
    bind(ImageAutoPlay, "ImageAutoPlay_Click", [this] { ImageAutoPlay_Click(); });
    bind(Image10, "Image10_Click", [this] { Image10_Click(); });
    bind(Image11, "Image11_Click", [this] { Image11_Click(); });
    bind(Image12, "Image12_Click", [this] { Image12_Click(); });
    bind(Image13, "Image13_Click", [this] { Image13_Click(); });
    bind(Image14, "Image14_Click", [this] { Image14_Click(); });
    bind(Image15, "Image15_Click", [this] { Image15_Click(); });
    bind(Image16, "Image16_Click", [this] { Image16_Click(); });
    bind(Image17, "Image17_Click", [this] { Image17_Click(); });
    bind(Image18, "Image18_Click", [this] { Image18_Click(); });
    bind(Image6, "Image6_Click", [this] { Image6_Click(); });
    bind(Image61, "Image61_Click", [this] { Image61_Click(); });
    bind(ImageAna, "ImageAna_Click", [this] { ImageAna_Click(); });
    bind(ImageAna2, "ImageAna2_Click", [this] { ImageAna2_Click(); });
    bind(ImageBill, "ImageBill_Click", [this] { ImageBill_Click(); });
    bind(ImageBill2, "ImageBill2_Click", [this] { ImageBill2_Click(); });
    bind(ImageSum, "ImageSum_Click", [this] { ImageSum_Click(); });
    bind(ImageSum2, "ImageSum2_Click", [this] { ImageSum2_Click(); });
    bind(ImageTra, "ImageTra_Click", [this] { ImageTra_Click(); });
    bind(ImageTra2, "ImageTra2_Click", [this] { ImageTra2_Click(); });
    // Each element of the Image5 and Image7 arrays shares one handler name and passes its own
    // index, captured by value.
    for (int i = 0; i < Image5.size(); ++i) {
        bind(Image5[i], "Image5_Click", [this, i] { Image5_Click(i); });
    }
    for (int i = 0; i < Image7.size(); ++i) {
        bind(Image7[i], "Image7_Click", [this, i] { Image7_Click(i); });
    }
}

void frmMain::bindTimers() {
    // Listed in stage order, which also settles ticks due at the same moment.
    dispatcher_.addTimer(TimerWait, "TimerWait_Timer", [this] { TimerWait_Timer(); });
    dispatcher_.addTimer(Timer2, "Timer2_Timer", [this] { Timer2_Timer(); });
    dispatcher_.addTimer(Timer1, "Timer1_Timer", [this] { Timer1_Timer(); });
}

void frmMain::mouseDown(double x, double y, bool doubleClick) {
    // The second press of a double click records no element, so the release that follows fires no
    // click.
    pressed_ = doubleClick ? nullptr : elementAt(x, y);
}

void frmMain::mouseUp(double x, double y) {
    const StageElement* pressed = pressed_;
    pressed_ = nullptr;
    // pressed_ is cleared before the check, so a release with no fresh press behind it does
    // nothing, and a release over another element cancels the click.
    if (!pressed || elementAt(x, y) != pressed) return;
    auto binding = clicks_.find(pressed);
    if (binding == clicks_.end()) return;
    // Elements without a binding were already skipped, so only bound elements reach the
    // dispatcher.
    dispatcher_.run(binding->second.handlerName, binding->second.handler);
}

void frmMain::keyUp(int16_t keyCode, int16_t shift) {
    dispatcher_.run("Form_KeyUp", [=] { Form_KeyUp(keyCode, shift); });
}

// Due timers are judged against the platform clock's milliseconds, read once for each call.
void frmMain::runDueTimers() { dispatcher_.runDueTimers(platform_.clock.nowMs()); }

std::optional<int64_t> frmMain::nextTimerDue() const { return dispatcher_.nextDue(); }

void frmMain::End() {
    // The player is stopped before the throw, since no code after it runs and the sound would
    // otherwise go on.
    WindowsMediaPlayer1.stop();
    throw ProgramEnd{};
}

#include "frm_main.h"

namespace show {

namespace {
// The window's style as designed: a title bar with the window menu and a minimise button.
constexpr int32_t kDesignStyle = kWsCaption | kWsSysMenu | kWsMinimizeBox;
}  // namespace

frmMain::frmMain(const Platform& platform)
    : Stage(platform.clock, platform.text),
      screenWindow(platform.window),
      window(screenWindow),
      user32(screenWindow, kDesignStyle),
      captionTrack(platform.player, platform.files, platform.clock, platform.errors, captionBand),
      WindowsMediaPlayer1(captionTrack),
      platform_(platform),
      dispatcher_(platform.errors),
      noteTimer_("Note", 0, false, platform.clock) {
    window.setCaption(" Presentation 1.0");
    bindClicks();
    bindTimers();
    rememberOpeningPictures();
}

void frmMain::load() {
    dispatcher_.run("Form_Load", [this] { Form_Load(); });
    if (ended()) return;
    window.show();
    // A window manager frames the window only once it is shown, so the outer height that tells
    // a tall screen is read then.
    if (window.height() > 10000) TallScreen = true;
}

// The click handlers of the window's elements, each named after its element for the error line
// ("Image1_Click"); the slide pictures zoom (bindZoomClicks).
void frmMain::bindClicks() {
    const struct {
        const StageElement& element;
        void (frmMain::*handler)();
    } handlers[] = {
        {LabelExit, &frmMain::LabelExit_Click},     {Image1, &frmMain::Image1_Click},
        {Label1, &frmMain::Label1_Click},           {LabelResume, &frmMain::LabelResume_Click},
        {ImageNext, &frmMain::ImageNext_Click},     {ImageBack, &frmMain::ImageBack_Click},
        {ImageReplay, &frmMain::ImageReplay_Click}, {ImageAutoPlay, &frmMain::ImageAutoPlay_Click},
    };
    for (const auto& row : handlers) {
        bind(row.element, row.element.name() + "_Click",
             [this, handler = row.handler] { (this->*handler)(); });
    }
    bindZoomClicks();
}

void frmMain::bind(const StageElement& element, std::string handlerName,
                   std::function<void()> handler) {
    clicks_[&element] = {std::move(handlerName), std::move(handler)};
}

void frmMain::bindTimers() {
    // Listed in stage order, which also settles ticks due at the same moment.
    dispatcher_.addTimer(TimerWait, "TimerWait_Timer", [this] { TimerWait_Timer(); });
    dispatcher_.addTimer(Timer2, "Timer2_Timer", [this] { Timer2_Timer(); });
    // The cue tick reads the position anyway; the captions follow it, so a caption that outlasts
    // its sound goes with the sound.
    dispatcher_.addTimer(Timer1, "Timer1_Timer", [this] {
        Timer1_Timer();
        captionTrack.update();
    });
    dispatcher_.addTimer(captionTrack.timer(), "Captions", [this] { captionTrack.update(); });
    dispatcher_.addTimer(noteTimer_, "Note", [this] {
        noteTimer_.setEnabled(false);
        notePauseState();
    });
}

void frmMain::mouseDown(double x, double y, bool doubleClick) {
    noteInput();
    if (contentsMouseDown(x, y, doubleClick)) return;
    pressed_ = doubleClick ? nullptr : elementAt(x, y);
}

void frmMain::mouseUp(double x, double y) {
    if (contentsMouseUp(x, y)) return;
    const StageElement* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed || elementAt(x, y) != pressed) return;
    auto binding = clicks_.find(pressed);
    if (binding == clicks_.end()) return;
    dispatcher_.run(binding->second.handlerName, binding->second.handler);
}

void frmMain::keyDown(int16_t keyCode, int16_t shift) {
    noteInput();
    dispatcher_.run("Form_KeyDown", [=] { Form_KeyDown(keyCode, shift); });
}

void frmMain::keyUp(int16_t keyCode, int16_t shift) {
    noteInput();
    dispatcher_.run("Form_KeyUp", [=] { Form_KeyUp(keyCode, shift); });
}

void frmMain::windowResized() {
    dispatcher_.run("Form_Resize", [this] { followWindowSize(); });
}

void frmMain::pageVisibilityChanged(bool hidden) {
    dispatcher_.run("Page_VisibilityChange", [=] { followPageVisibility(hidden); });
}

void frmMain::runDueTimers() { dispatcher_.runDueTimers(platform_.clock.nowMs()); }

std::optional<int64_t> frmMain::nextTimerDue() const { return dispatcher_.nextDue(); }

void frmMain::End() {
    WindowsMediaPlayer1.stop();
    throw ProgramEnd{};
}

}  // namespace show

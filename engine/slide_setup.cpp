#include "engine/frm_main.h"
#include "slide_table.h"
#include "toolkit/int16.h"

namespace show {

namespace {
// Pictures no higher than this sit at Top 840; higher ones end at 9500.
constexpr double kLowPictureHeight = 8700;
}  // namespace

// Puts the slide numbered by SlideIndex on the stage, starts its narration and restarts the cues.
void frmMain::Label1_Click() {
    stopCues();
    LabelResume.setVisible(false);
    if (SlideIndex == kStartScreen && firstSlide_ > 0) skipToFirstSlide();
    const int16_t slide = SlideIndex;
    if (slide >= 0 && slide < kSlideCount) setUpSlide(kSlides[slide]);
    Timer1.setEnabled(true);
    slideChanged();
}

void frmMain::slideChanged() {
    keepPlace();
    if (slideWatcher_) slideWatcher_(SlideIndex - 1);
}

// The show opens at a later slide: the first slide's own set-up steps still run (the exit label,
// the buttons, the start label in its corner) without its narration, and the numbering moves on
// to the chosen slide. Only the first start does so.
void frmMain::skipToFirstSlide() {
    const SlideRow& first = kSlides[0];
    (this->*first.before)();
    (this->*first.after)();
    SlideIndex = firstSlide_;
    firstSlide_ = 0;
}

// Stops the cue and wait timers and forgets what belonged to the slide being replaced.
void frmMain::stopCues() {
    // A pending wait clip belongs to the slide being replaced; left running, its timer would set
    // up a second slide on top of this one.
    TimerWait.setEnabled(false);
    Timer1.setEnabled(false);
    Timer1.setInterval(1950);
    SkipWait = false;
    Paused = false;
    notePauseState();
    ZoomBaseWidth = 0;
    ZoomBaseHeight = 0;
    cuesLooping_ = false;
}

// Clears the stage, shows the slide's picture and starts its narration, with the slide's own
// steps before and after.
void frmMain::setUpSlide(const SlideRow& row) {
    if (row.before) (this->*row.before)();
    AdvanceSlide();
    PlaceSlidePicture(row.picture.in(*this));
    WindowsMediaPlayer1.setURL(SoundFolder + row.narration);
    Label2.setCaption(WindowsMediaPlayer1.URL());
    if (row.after) (this->*row.after)();
    if (row.skipWait) SkipWait = true;
}

// The first slide brings the exit label and the buttons that lead on.
void frmMain::showFirstSlideButtons() {
    ImageBack.setVisible(false);
    ImageNext.setVisible(true);
    ImageAutoPlay.setVisible(true);
    // A kiosk offers a passer-by no way out.
    LabelExit.setVisible(!kiosk_);
}

// From the second slide on there is a slide to go back to.
void frmMain::showNavigationButtons() {
    ImageBack.setVisible(true);
    ImageNext.setVisible(true);
    ImageAutoPlay.setVisible(true);
}

// The start label becomes a blank click spot in the top right-hand corner, with the buttons in a
// row to its left.
void frmMain::moveStartLabelToCorner() {
    const double w = window.width();
    Label1.setCaption(" ");
    Label1.setTop(30);
    Label1.setLeft(w - (Label1.width() + 120));
    placeButtonRow();
}

// The closing slide is shown in the window the splash had, hidden while it changes. A kiosk stays
// full screen: a window would bare the desktop to passers-by.
void frmMain::returnToWindow() {
    if (kiosk_) return;
    window.hide();
    LeaveFullScreen();
}

// The closing card with the credit line and no controls; without its narration it stays up for
// five seconds.
void frmMain::showClosingCard() {
    Label5.setVisible(true);
    LabelExit.setVisible(false);
    ImageBack.setVisible(false);
    ImageReplay.setVisible(false);
    ImageNext.setVisible(false);
    ImageAutoPlay.setVisible(false);
    if (CheckFile(SoundFolder + "Thankyou.mp3") == "NO") Timer1.setInterval(5000);
    window.show();
}

// Shows a slide picture at its natural size, centred across the window.
void frmMain::PlaceSlidePicture(PictureBox& picture) {
    picture.setStretch(false);
    const int16_t h = roundToInt16(picture.height());
    picture.setTop(h <= kLowPictureHeight ? 840 : 9500 - h);
    if (TallScreen) picture.setTop(1080);
    if (picture.top() < 0) picture.setTop(0);
    picture.setLeft(window.width() / 2 - picture.width() / 2);
    picture.setVisible(true);
}

// "OK" when a file exists at the path, "NO" otherwise (folders included).
std::string frmMain::CheckFile(const std::string& path) const {
    return platform_.files.fileExists(path) ? "OK" : "NO";
}

}  // namespace show

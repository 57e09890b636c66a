#include "app/frm_main.h"
#include "platform/int16.h"
#include "slide_table.h"

namespace {
// Pictures no higher than this sit at Top 840; higher ones end at 9500.
constexpr double kLowPictureHeight = 8700;
}  // namespace

// Puts the slide numbered by SlideIndex on the stage, starts its narration and restarts the cues.
void frmMain::Label1_Click() {
    // A pending wait clip belongs to the slide being replaced; left running, its timer would set
    // up a second slide on top of this one.
    TimerWait.setEnabled(false);
    Timer1.setEnabled(false);
    Timer1.setInterval(1950);
    SkipWait = false;
    Paused = false;
    ZoomBaseWidth = 0;
    ZoomBaseHeight = 0;

    const int16_t slide = SlideIndex;
    if (slide >= 0 && slide < kSlideCount) {
        const SlideRow& row = kSlides[slide];
        if (slide == 0) {
            ImageBack.setVisible(false);
            ImageNext.setVisible(true);
            ImageAutoPlay.setVisible(true);
            LabelExit.setVisible(true);
        } else if (slide == 1) {
            ImageBack.setVisible(true);
            ImageNext.setVisible(true);
            ImageAutoPlay.setVisible(true);
        } else if (slide == kClosingSlide) {
            window.hide();
            LeaveFullScreen();
        }

        AdvanceSlide();
        PlaceSlidePicture(row.picture(*this));
        WindowsMediaPlayer1.setURL(SoundFolder + row.narration);
        Label2.setCaption(WindowsMediaPlayer1.URL());

        if (slide == 0) {
            // The start label becomes a blank click spot in the top right-hand corner, with the
            // buttons in a row to its left.
            const double w = window.width();
            Label1.setCaption(" ");
            Label1.setTop(30);
            Label1.setLeft(w - (Label1.width() + 120));
            PlaceButtonRow();
        } else if (slide == kClosingSlide) {
            Label5.setVisible(true);
            LabelExit.setVisible(false);
            ImageBack.setVisible(false);
            ImageReplay.setVisible(false);
            ImageNext.setVisible(false);
            ImageAutoPlay.setVisible(false);
            if (CheckFile(SoundFolder + "Thankyou.mp3") == "NO") Timer1.setInterval(5000);
            window.show();
        }
        if (row.skipWait) SkipWait = true;
    }
    Timer1.setEnabled(true);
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

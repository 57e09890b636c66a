#include <cstdio>
#include <string>

#include "app/frm_main.h"
#include "cue_tables.h"
#include "platform/int16.h"
#include "slide_table.h"

namespace {

// SlideIndex values during the screens whose ticks do more than show the buttons.
constexpr int16_t kStartScreen = 0;
constexpr int16_t kDuringDiagramSlide = 1;
constexpr int16_t kDuringReportSlide = 4;
constexpr int16_t kDuringClosingSlide = kClosingSlide + 1;

std::string positionText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", seconds);
    return text;
}

}  // namespace

int16_t frmMain::TimePlaySeconds() const { return checkedInt16(std::stoll(LabelTimePlay.caption())); }

void frmMain::setTimePlaySeconds(int seconds) { LabelTimePlay.setCaption(std::to_string(seconds)); }

// The cue tick: samples the narration's position in whole seconds, applies the cues of the
// screen that is up, shows the buttons again and, when the narration has ended under auto-play,
// moves the show on.
void frmMain::Timer1_Timer() {
    Label3.setCaption(std::to_string(SlideIndex));
    const double position = WindowsMediaPlayer1.currentPosition();
    LabelTimePlay.setCaption(positionText(position));
    setTimePlaySeconds(roundToInt16(std::stod(LabelTimePlay.caption())));
    Timer1.setInterval(950);
    bool loopPhase = false;

    if (SlideIndex == kStartScreen) {
        if (TimePlaySeconds() >= 3) Image1.setPicture(Image3.picture());
        if (TimePlaySeconds() >= 5) Image1.setPicture(Image4.picture());
        if (WindowsMediaPlayer1.currentPosition() != 0) return;
        // Music that could not be played takes the missing-file path, as no music does, instead
        // of ending the program before anybody could start the show.
        if (!WindowsMediaPlayer1.failedToPlay() && CheckFile(SoundFolder + "Music.mp3") != "NO") {
            Timer1.setEnabled(false);
            End();
        }
    } else if (SlideIndex == kDuringDiagramSlide || SlideIndex == kDuringReportSlide) {
        const bool diagram = SlideIndex == kDuringDiagramSlide;
        const AnimatedSlide& slide = diagram ? kDiagramSlide : kReportSlide;
        ElementArray<PictureBox>& frames = slide.frames(*this);
        Label1.setVisible(true);
        ImageBack.setVisible(!diagram);
        ImageReplay.setVisible(true);
        ImageNext.setVisible(true);
        ImageAutoPlay.setVisible(true);
        for (const Cue& cue : slide.cues) {
            if (TimePlaySeconds() == cue.second) frames[0].setPicture(frames[cue.element].picture());
        }
        if (TimePlaySeconds() > slide.loopAfter) {
            loopPhase = true;
            setTimePlaySeconds(TimePlaySeconds() % slide.loopModulus);
            for (const Cue& cue : slide.loopCues) {
                if (TimePlaySeconds() == cue.second) {
                    frames[0].setPicture(frames[cue.element].picture());
                }
            }
        }
        frames[0].setLeft(window.width() / 2 - frames[0].width() / 2);
    } else if (SlideIndex == kDuringClosingSlide) {
        if (TimePlaySeconds() == 0) {
            WindowsMediaPlayer1.stop();
            End();
        }
    } else {
        Label1.setVisible(true);
        ImageBack.setVisible(true);
        ImageReplay.setVisible(true);
        ImageNext.setVisible(true);
        ImageAutoPlay.setVisible(true);
    }

    if (TimePlaySeconds() == 0 && !loopPhase && AutoPlay) {
        Timer1.setEnabled(false);
        if (SkipWait) {
            Label1_Click();
        } else {
            PlayWaitClip();
        }
    }
}

// Plays the wait clip between two slides; TimerWait sets up the next slide once it is over.
void frmMain::PlayWaitClip() {
    WindowsMediaPlayer1.setURL(SoundFolder + "Wait.mp3");
    Label2.setCaption(WindowsMediaPlayer1.URL());
    TimerWait.setEnabled(true);
}

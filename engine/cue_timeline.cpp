#include <cctype>
#include <cstdio>
#include <string>

#include "cue_tables.h"
#include "engine/frm_main.h"
#include "slide_table.h"
#include "toolkit/int16.h"

namespace show {

namespace {

std::string positionText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", seconds);
    return text;
}

}  // namespace

// The cue tick: samples the narration's position, applies the cues of the screen that is up,
// shows the buttons again and, when the narration has ended under auto-play, moves the show on.
void frmMain::Timer1_Timer() {
    samplePosition();
    const SlideRow* slide = slideOnScreen();
    bool looping = false;
    if (SlideIndex == kStartScreen) {
        if (!startMusicOver()) return;
    } else if (slide && slide->closing) {
        // The closing slide never moves on: the program ends, or a kiosk starts over.
        endAfterClosingNarration();
        return;
    } else {
        showButtons(!slide || slide->backButton);
        if (slide && slide->cues) looping = applyCues(*slide->cues);
    }
    cuesLooping_ = looping;
    // A paused narration holds its place, even within its first half second, where the rounded
    // position reads as the end.
    if (timePlaySeconds() == 0 && !looping && AutoPlay && !Paused) moveOn();
}

// Notes the slide number and the position, and sets the pace of the ticks that follow.
// LabelTimePlay is the timeline's one store of the position: the position goes in as text and
// comes back rounded to whole seconds, so every later step compares the second the label holds.
void frmMain::samplePosition() {
    Label3.setCaption(std::to_string(SlideIndex));
    LabelTimePlay.setCaption(positionText(WindowsMediaPlayer1.currentPosition()));
    setTimePlaySeconds(roundToInt16(std::stod(LabelTimePlay.caption())));
    Timer1.setInterval(950);
}

// The slide on screen while SlideIndex names the next one, or nullptr on the start screen.
const SlideRow* frmMain::slideOnScreen() const {
    const int slide = SlideIndex - 1;
    return slide >= 0 && slide < kSlideCount ? &kSlides[slide] : nullptr;
}

// Builds the title card up as the music plays; false while the music plays on. Ends the program
// when the music has played to its end.
bool frmMain::startMusicOver() {
    if (timePlaySeconds() >= 3) Image1.setPicture(Image3.picture());
    if (timePlaySeconds() >= 5) Image1.setPicture(Image4.picture());
    // Read again rather than rounded: music at 0.4 s rounds to 0 but is still playing.
    if (WindowsMediaPlayer1.currentPosition() != 0) return false;
    // Music that could not be played takes the missing-file path, as no music does, instead of
    // ending the program before anybody could start the show.
    if (!WindowsMediaPlayer1.failedToPlay() && CheckFile(SoundFolder + "Music.mp3") != "NO") {
        Timer1.setEnabled(false);
        // A kiosk never ends by itself: the show starts instead.
        if (kiosk_) {
            Label1_Click();
            return false;
        }
        End();
    }
    return true;
}

// Ends the program once the closing narration is over.
void frmMain::endAfterClosingNarration() {
    if (timePlaySeconds() != 0) return;
    WindowsMediaPlayer1.stop();
    // A kiosk loops: back to the start screen.
    if (kiosk_) {
        returnToStartScreen();
        return;
    }
    End();
}

// Brings back the start label and the buttons that hid themselves when they acted.
void frmMain::showButtons(bool back) {
    Label1.setVisible(true);
    ImageBack.setVisible(back);
    ImageReplay.setVisible(true);
    ImageNext.setVisible(true);
    ImageAutoPlay.setVisible(true);
}

// Shows the frame due at this second and keeps it centred; true in the loop phase, where the
// position is taken modulo the loop's length.
bool frmMain::applyCues(const AnimatedSlide& slide) {
    ElementArray<PictureBox>& frames = this->*slide.frames;
    for (const Cue& cue : slide.cues) {
        if (timePlaySeconds() == cue.second) frames[0].setPicture(frames[cue.element].picture());
    }
    const bool looping = timePlaySeconds() > slide.loopAfter;
    if (looping) {
        setTimePlaySeconds(timePlaySeconds() % slide.loopModulus);
        for (const Cue& cue : slide.loopCues) {
            if (timePlaySeconds() == cue.second)
                frames[0].setPicture(frames[cue.element].picture());
        }
    }
    frames[0].setLeft(window.width() / 2 - frames[0].width() / 2);
    return looping;
}

// The narration is over under auto-play: on to the next slide, at once or after the wait clip.
void frmMain::moveOn() {
    Timer1.setEnabled(false);
    if (SkipWait) {
        Label1_Click();
    } else {
        playWaitClip();
    }
}

// Plays the wait clip between two slides; TimerWait sets up the next slide once it is over.
void frmMain::playWaitClip() {
    WindowsMediaPlayer1.setURL(SoundFolder + "Wait.mp3");
    Label2.setCaption(WindowsMediaPlayer1.URL());
    TimerWait.setEnabled(true);
}

int16_t frmMain::timePlaySeconds() const {
    const std::string& caption = LabelTimePlay.caption();
    const bool number = !caption.empty() &&
                        (std::isdigit(static_cast<unsigned char>(caption[0])) || caption[0] == '-');
    return number ? checkedInt16(std::stoll(caption)) : 0;
}

void frmMain::setTimePlaySeconds(int seconds) { LabelTimePlay.setCaption(std::to_string(seconds)); }

}  // namespace show

#include <algorithm>
#include <string>
#include <utility>

#include "frm_main.h"
#include "slide_table.h"

namespace show {

namespace {
// How long a passing note stays up.
constexpr int kNoteMs = 1500;
constexpr int kVolumeStep = 10;
}  // namespace

void frmMain::toggleCaptions() {
    if (captionTrack.on()) {
        captionTrack.switchOff();
        showNote("Captions off");
    } else {
        captionTrack.switchOn();
        showNote("Captions on");
    }
}

void frmMain::toggleMute() {
    const bool mute = !WindowsMediaPlayer1.mute();
    WindowsMediaPlayer1.setMute(mute);
    showNote(mute ? "Muted" : "Sound on");
}

// Steps the volume from wherever it is (the show starts at its own), within 0 to 100; a change of
// volume is meant to be heard, so it also ends a mute.
void frmMain::changeVolume(int step) {
    const int volume = std::clamp(WindowsMediaPlayer1.volume() + step * kVolumeStep, 0, 100);
    WindowsMediaPlayer1.setVolume(volume);
    WindowsMediaPlayer1.setMute(false);
    showNote("Volume " + std::to_string(volume) + " %");
}

void frmMain::pauseOrResume() {
    if (Paused) {
        WindowsMediaPlayer1.play();
        Paused = false;
    } else {
        WindowsMediaPlayer1.pause();
        Paused = true;
    }
    notePauseState();
}

void frmMain::viewerPauseOrResume() {
    pausedWhileHidden_ = false;
    pauseOrResume();
}

// A hidden page (another tab, a locked phone) pauses the show as Space does, so that nobody
// talks to an empty room; shown again, it resumes, unless it was paused already when hidden.
void frmMain::followPageVisibility(bool hidden) {
    if (hidden) {
        if (Paused || !Timer1.enabled()) return;
        pauseOrResume();
        pausedWhileHidden_ = true;
    } else if (std::exchange(pausedWhileHidden_, false) && Paused) {
        pauseOrResume();
    }
}

void frmMain::showNote(const std::string& text) {
    screenNote.setText(text);
    noteTimer_.setInterval(kNoteMs);
    noteTimer_.setEnabled(true);
}

void frmMain::notePauseState() {
    if (noteTimer_.enabled()) return;
    screenNote.setText(Paused ? "Paused" : "");
}

PlaybackState frmMain::playbackState() const {
    PlaybackState state;
    state.paused = Paused;
    state.captions = captionTrack.on();
    state.muted = WindowsMediaPlayer1.mute();
    state.volume = WindowsMediaPlayer1.volume();
    state.canLeave = !kiosk_;
    if (SlideIndex > kStartScreen && SlideIndex <= kSlideCount) {
        state.slide = SlideIndex - 1;
        state.title = kSlideTitles[state.slide];
    }
    state.caption = captionBand.text();
    return state;
}

}  // namespace show

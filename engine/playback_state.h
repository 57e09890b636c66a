#pragma once
#include <string>

namespace show {

// What the viewer can see of the show's state, for a page that draws its own controls and labels
// beside the show: the page shows it and never keeps a copy of its own.
struct PlaybackState {
    bool paused = false;
    bool captions = false;
    bool muted = false;
    // 0 to 100.
    int volume = 0;
    // False in kiosk mode, where only the operator's chord ends the show.
    bool canLeave = true;
    // The slide on screen, 0 to 24 (the closing slide), or -1 on the splash and start screen.
    int slide = -1;
    // The slide's short title, empty before the first slide.
    std::string title;
    // The caption on screen, empty when none is.
    std::string caption;

    bool operator==(const PlaybackState& other) const {
        return paused == other.paused && captions == other.captions && muted == other.muted &&
               volume == other.volume && canLeave == other.canLeave && slide == other.slide &&
               title == other.title && caption == other.caption;
    }
    bool operator!=(const PlaybackState& other) const { return !(*this == other); }
};

}  // namespace show

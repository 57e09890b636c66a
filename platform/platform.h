#pragma once
#include <ostream>

#include "clock.h"
#include "file_system.h"
#include "media_player.h"
#include "native_window.h"
#include "text_measurer.h"
#include "viewer_state.h"

namespace show {

// The pieces a back end provides to the main window: the real desktop, or the simulated one that
// tests run in virtual time.
struct Platform {
    NativeWindow& window;
    MediaPlayer& player;
    const FileSystem& files;
    const Clock& clock;
    const TextMeasurer& text;
    std::ostream& errors;
    // Where the place in the show is kept for the next viewing.
    ViewerState& state;
};

}  // namespace show

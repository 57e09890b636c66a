#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/frm_main.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_viewer_state.h"
#include "platform/sim/sim_window.h"
#include "recording_player.h"

namespace show {

class FileSystem;
class SoundBank;
class TextMeasurer;

// The show as the export plays it: the engine on a simulated desktop in virtual time, with a
// player that knows how long each sound file really is. It plays as auto-play does with nobody
// at the screen, except that "Click to Start" is clicked at the cue tick after the one that
// completed the title card (so the complete card is seen), or as soon as the start music is over,
// should it end first. Times are the video's: milliseconds from the moment the start screen
// appears and its music starts (the splash before it is not part of the video).
class VirtualShow {
public:
    // The screen's pixels and how many of them make one logical pixel.
    VirtualShow(PrimaryScreen screen, const FileSystem& files, const TextMeasurer& text,
                SoundBank& sounds, std::ostream& errors);

    // Runs start-up and the splash up to the start screen; with `captions`, the narration's
    // captions show on the stage as the live show shows them.
    void start(bool captions = false);
    // When the next timer tick is due, or nothing once the show has ended.
    std::optional<int64_t> nextMs() const;
    // Runs the ticks due next (and the click on the start label when it is due).
    void step();
    // Runs every tick due up to and including this moment.
    void advanceTo(int64_t ms);
    bool ended() const { return form_->ended(); }
    int64_t nowMs() const { return clock_.nowMs() - originMs_; }

    const frmMain& form() const { return *form_; }
    frmMain& form() { return *form_; }
    const SimWindow& window() const { return window_; }
    // What played so far, on the video's timeline.
    std::vector<SoundSpan> sounds() const;

private:
    // The viewer's click on "Click to Start", before the ticks due now when its moment has come.
    void clickStartWhenDue();
    bool startMusicOver();

    SimClock clock_;
    SimWindow window_;
    // A film neither offers nor keeps a viewer's place; the state is there for the platform.
    SimViewerState state_;
    RecordingPlayer player_;
    Platform platform_;
    std::unique_ptr<frmMain> form_;
    int64_t originMs_ = 0;
    bool titleComplete_ = false;
    bool clicked_ = false;
};

}  // namespace show

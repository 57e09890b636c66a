#pragma once
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/frm_main.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_file_system.h"
#include "platform/sim/sim_loop.h"
#include "platform/sim/sim_player.h"
#include "platform/sim/sim_viewer_state.h"
#include "platform/sim/sim_window.h"
#include "render/ttf_text_measurer.h"

namespace show {

// Narration lengths in seconds for a whole show; a file left out is missing.
using SoundLengths = std::map<std::string, double>;

// The names of the visible elements, top-most first.
std::vector<std::string> visibleElements(const frmMain& f);

// Every sound file of the show with a plain length each (the two animated slides long enough to
// reach their loops).
SoundLengths typicalSounds();

// The whole show on the simulated desktop, in virtual time, driven as a viewer would.
class SimShow {
public:
    struct Options {
        PrimaryScreen screen{{0, 0, 1366, 768}, 1};
        SimWindow::Frame frame{};
        SoundLengths sounds = typicalSounds();
        // Started as with --captions.
        bool captions = false;
        // Started as with --kiosk=SECONDS.
        std::optional<int> kioskIdleSeconds;
        // Started as with --no-resume.
        bool noResume = false;
    };

    SimShow() : SimShow(Options{}) {}
    explicit SimShow(const Options& options);

    // Creates the window and runs start-up; the splash is then up at virtual time 0.
    frmMain& launch();
    frmMain& form() { return *form_; }

    void advanceBy(int64_t ms) { show::advanceBy(*form_, clock, ms); }
    void advanceTo(int64_t ms) { show::advanceTo(*form_, clock, ms); }
    int64_t now() const { return clock.nowMs(); }
    // The left button pressed or released on the middle of the element, which goes to whatever
    // is on top there; a click is both, a double click a click and a second press and release.
    void press(const StageElement& element, bool doubleClick = false);
    void release(const StageElement& element);
    void click(const StageElement& element);
    void doubleClick(const StageElement& element);
    // A key pressed and released with these modifiers held, as a keyboard delivers it.
    void key(int16_t keyCode, int16_t shift = 0) {
        form_->keyDown(keyCode, shift);
        form_->keyUp(keyCode, shift);
    }
    void keyDown(int16_t keyCode, int16_t shift) { form_->keyDown(keyCode, shift); }
    void keyUp(int16_t keyCode, int16_t shift) { form_->keyUp(keyCode, shift); }

    // Full path of a file in the Sound folder.
    std::string sound(const std::string& name) const;
    void addSound(const std::string& name, double seconds);
    // A file that exists but cannot be played.
    void addBrokenSound(const std::string& name);
    void removeSound(const std::string& name);
    // A file of the Sound folder with these contents, such as a caption file.
    void addTextFile(const std::string& name, const std::string& contents);

    // Runs to the start screen and clicks "Click to Start": slide 0 is then up.
    void startShow();
    // Advances until SlideIndex reaches the value (or the program ends); false on time out.
    bool runUntilSlideIndex(int16_t value, int64_t limitMs = 60 * 60 * 1000);

    SimClock clock;
    SimWindow window;
    SimPlayer player{clock};
    SimFileSystem files;
    SimViewerState state;
    TtfFonts fonts;
    std::ostringstream errors;

private:
    Platform platform_;
    bool captions_;
    std::optional<int> kioskIdleSeconds_;
    bool noResume_;
    std::unique_ptr<frmMain> form_;
};

}  // namespace show

#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace show {

// What the command line asks of the show.
struct ShowOptions {
    // Captions of the narration at the bottom of the window.
    bool captions = false;
    // One picture pixel per screen pixel: the stage is not scaled up to fill a large screen, nor
    // by the desktop's scale.
    bool actualSize = false;
    // Kiosk mode: the show loops and cannot be ended by a passer-by; after this many seconds
    // without input in the middle of the show it returns to the start screen.
    std::optional<int> kioskIdleSeconds;
    // The slide that starting the show opens, when not slide 0 (--slide, or the page's address).
    std::optional<int> firstSlide;
    // The start screen offers the slide the last viewing ended on, and the place is kept for the
    // next one (--no-resume, the page's resume=0: neither).
    bool resume = true;
    // Export the show to this video file instead of playing it, at this size and frame rate,
    // with the live show's controls or not, captions drawn into the picture or not, sound files
    // that cannot be played allowed or not, and without progress when quiet.
    std::string exportPath;
    int exportWidth = 1366;
    int exportHeight = 768;
    int exportFps = 25;
    bool exportControls = false;
    bool burnCaptions = false;
    bool allowMissingSound = false;
    bool quiet = false;
};

// The idle time of --kiosk without SECONDS, and the longest it takes.
constexpr int kDefaultKioskIdleSeconds = 300;
constexpr int kMaxKioskSeconds = 86400;

// A whole number from `low` to `high` written in plain digits, or nothing: the command line's
// and the page address's values alike.
std::optional<int> wholeNumber(std::string_view text, int low, int high);

// Takes a slide for the show's start to open (--slide N, the page's slide=N): any slide but the
// closing one, which only the show's end reaches. Returns why the value cannot be used, or an
// empty string; a value that cannot be used changes nothing, and the show plays from slide 0.
std::string readFirstSlide(std::string_view text, ShowOptions& options);

// Reads the arguments into `options`. Returns the exit status when the program is to stop at
// once: 0 after --help has printed the usage to `out`, 2 after an unknown or malformed argument,
// for which one line goes to `errors`.
std::optional<int> readCommandLine(int argc, const char* const* argv, ShowOptions& options,
                                   std::ostream& out, std::ostream& errors);

}  // namespace show

#pragma once
#include <optional>
#include <ostream>

// What the command line asks of the show.
struct ShowOptions {
    // Captions of the narration at the bottom of the window.
    bool captions = false;
    // One picture pixel per screen pixel: the stage is not scaled up to fill a large screen, nor
    // by the desktop's scale.
    bool actualSize = false;
};

// Reads the arguments into `options`. Returns the exit status when the program is to stop at
// once: 0 after --help has printed the usage to `out`, 2 after an unknown argument, for which
// one line of usage goes to `errors`.
std::optional<int> readCommandLine(int argc, const char* const* argv, ShowOptions& options,
                                   std::ostream& out, std::ostream& errors);

#include "command_line.h"

#include <string_view>

namespace {

constexpr const char* kUsage = "usage: presentation [--captions] [--help]";

// clang-format off
constexpr struct {
    std::string_view name;
    const char* help;
} kSwitches[] = {
    {"--captions", "start with captions of the narration on (C switches them)"},
    {"--help",     "print this help and exit"},
};
// clang-format on

void printHelp(std::ostream& out) {
    out << kUsage << "\n\nPlays the narrated presentation.\n\n";
    for (const auto& option : kSwitches) {
        out << "  " << option.name << std::string(14 - option.name.size(), ' ') << option.help
            << "\n";
    }
    out << "\nCaptions are read from the WebVTT file beside each narration, such as\n"
           "Sound/Title.vtt for Sound/Title.mp3.\n"
           "\nKeys (X and Esc anywhere, the others in full screen):\n"
           "  X, Esc        quit\n"
           "  R, Enter      replay the slide\n"
           "  Left, Right   previous slide, next slide\n"
           "  Space         pause or resume\n"
           "  Shift         auto-play on or off\n"
           "  C             captions on or off\n"
           "  M             mute or unmute\n"
           "  Up, Down      volume up or down\n";
    out.flush();
}

}  // namespace

std::optional<int> readCommandLine(int argc, const char* const* argv, ShowOptions& options,
                                   std::ostream& out, std::ostream& errors) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--captions") {
            options.captions = true;
        } else if (argument == "--help") {
            printHelp(out);
            return 0;
        } else {
            errors << "presentation: unknown argument \"" << argument << "\"; " << kUsage
                   << std::endl;
            return 2;
        }
    }
    return std::nullopt;
}

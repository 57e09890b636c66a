#include "command_line.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace show {

namespace {

constexpr const char* kUsage =
    "usage: presentation [--captions] [--actual-size] [--kiosk[=SECONDS]] "
    "[--export FILE.mp4 [--size WxH] [--quiet]] [--help]";

// clang-format off
constexpr struct {
    std::string_view name;
    const char* help;
} kSwitches[] = {
    {"--captions",        "start with captions of the narration on (C switches them)"},
    {"--actual-size",     "draw one picture pixel per screen pixel instead of filling\n"
                          "                    the screen"},
    {"--kiosk[=SECONDS]", "loop the show for a stand: it starts by itself, comes back to\n"
                          "                    the start screen after the closing slide and after SECONDS\n"
                          "                    (default 300) without input; X, Esc and closing the window\n"
                          "                    do nothing, and Ctrl+Alt+Q ends it"},
    {"--export FILE.mp4", "write the whole show as a video (H.264 and AAC, with captions\n"
                          "                    and chapters) and its captions as FILE.vtt; needs no display"},
    {"--size WxH",        "the video's size in pixels, even numbers (default 1366x768)"},
    {"--quiet",           "no progress on standard error while exporting"},
    {"--help",            "print this help and exit"},
};
// clang-format on

#ifdef SHOW_HAVE_EXPORT
constexpr bool kCanExport = true;
#else
constexpr bool kCanExport = false;
#endif

void printHelp(std::ostream& out) {
    out << kUsage << "\n\nPlays the narrated presentation.\n\n";
    for (const auto& option : kSwitches) {
        out << "  " << option.name << std::string(18 - option.name.size(), ' ') << option.help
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
    if (!kCanExport) out << "\nThis build cannot export: it was built without FFmpeg.\n";
    out.flush();
}

// The length of the well-formed UTF-8 sequence that starts `text` and encodes a printable
// character (no C1 control), or 0.
std::size_t printableUtf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < smallest[length] || code > 0x10FFFF || surrogate || code < 0xA0) return 0;
    return length;
}

// An argument as it can be shown on a terminal: printable characters as they are, a backslash
// or quote behind a backslash, and every other byte (control characters such as the escape that
// starts a terminal command, bytes that are not UTF-8) as \xHH.
std::string escaped(std::string_view argument) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < argument.size();) {
        const auto c = static_cast<unsigned char>(argument[i]);
        if (c == '\\' || c == '"') {
            shown += '\\';
            shown += static_cast<char>(c);
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = printableUtf8Length(argument.substr(i))) {
            shown += argument.substr(i, length);
            i += length;
        } else {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
            ++i;
        }
    }
    return shown;
}

// A whole number from `low` to `high`, or nothing.
std::optional<int> number(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A video size "WxH" with even sides (the video's colour planes are half size).
bool readSize(std::string_view text, ShowOptions& options) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto width = number(text.substr(0, x), 64, 7680);
    const auto height = number(text.substr(x + 1), 64, 4320);
    if (!width || !height || *width % 2 || *height % 2) return false;
    options.exportWidth = *width;
    options.exportHeight = *height;
    return true;
}

}  // namespace

std::optional<int> readCommandLine(int argc, const char* const* argv, ShowOptions& options,
                                   std::ostream& out, std::ostream& errors) {
    auto refuse = [&](const std::string& why) {
        errors << "presentation: " << why << "; " << kUsage << std::endl;
        return 2;
    };
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option's value follows an equals sign or comes as the next argument.
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (argument.substr(0, name.size() + 1) == std::string(name) + "=") {
                return argument.substr(name.size() + 1);
            }
            if (argument == name && i + 1 < argc) return std::string_view(argv[++i]);
            return std::nullopt;
        };
        if (argument == "--captions") {
            options.captions = true;
        } else if (argument == "--actual-size") {
            options.actualSize = true;
        } else if (argument == "--kiosk") {
            options.kioskIdleSeconds = kDefaultKioskIdleSeconds;
        } else if (argument.substr(0, 8) == "--kiosk=") {
            options.kioskIdleSeconds = number(argument.substr(8), 1, 86400);
            if (!options.kioskIdleSeconds) {
                return refuse("--kiosk wants whole seconds from 1 to 86400, not \"" +
                              escaped(argument.substr(8)) + "\"");
            }
        } else if (argument == "--export" || argument.substr(0, 9) == "--export=") {
            const auto path = value("--export");
            if (!path || path->empty()) return refuse("--export wants a file name");
            if (!kCanExport) return refuse("this build cannot export: it was built without FFmpeg");
            options.exportPath = std::string(*path);
        } else if (argument == "--size" || argument.substr(0, 7) == "--size=") {
            const auto size = value("--size");
            if (!size || !readSize(*size, options)) {
                return refuse("--size wants even WIDTHxHEIGHT, such as 1920x1080");
            }
            sized = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--help") {
            printHelp(out);
            return 0;
        } else {
            return refuse("unknown argument \"" + escaped(argument) + "\"");
        }
    }
    if (options.exportPath.empty() && (sized || options.quiet)) {
        return refuse("--size and --quiet go with --export");
    }
    if (!options.exportPath.empty() && options.kioskIdleSeconds) {
        return refuse("--kiosk and --export do not go together");
    }
    return std::nullopt;
}

}  // namespace show

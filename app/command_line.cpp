#include "command_line.h"

#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: presentation [--captions] [--help]";

// clang-format off
constexpr struct {
    std::string_view name;
    const char* help;
} kSwitches[] = {
    {"--captions", "show captions of the narration at the bottom of the window"},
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
           "Sound/Title.vtt for Sound/Title.mp3.\n";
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
            errors << "presentation: unknown argument \"" << escaped(argument) << "\"; " << kUsage
                   << std::endl;
            return 2;
        }
    }
    return std::nullopt;
}

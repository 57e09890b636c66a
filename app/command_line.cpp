/*
 * Turns the program's arguments into ShowOptions through kOptions, a table in which each option
 * carries a lambda that writes into a shared Reading. readCommandLine looks each argument up with
 * findOption, takes its value from after an equals sign or from the next argument, and stops at
 * the first refusal with status 2 or at --help with status 0. Only after every argument is read
 * does it check the options that need --export or exclude it, so their order on the line is free.
 * wholeNumber and readFirstSlide also check the page address's values.
 */
#include "command_line.h"

#include <string>
#include <string_view>

#include "engine/slide_table.h"
#include "toolkit/escaped_text.h"

namespace show {

namespace {

// Printed at the head of the help and again after every refusal, on the same line as the reason.
constexpr const char* kUsage =
    "usage: presentation [--captions] [--actual-size] [--slide N] [--no-resume] "
    "[--kiosk[=SECONDS]] "
    "[--export FILE.mp4 [--size WxH] [--fps N] [--controls] [--burn-captions] "
    "[--allow-missing-sound] [--quiet]] [--help]";

#ifdef SHOW_HAVE_EXPORT
// Without export support the export-only options still parse; only --export itself refuses, so the
// message names the build instead of calling the argument unknown.
constexpr bool kCanExport = true;
#else
constexpr bool kCanExport = false;
#endif

// What reading the arguments has found so far.
struct Reading {
    // Refers to the caller's options, so each apply writes straight into them; a refusal later on
    // leaves the earlier writes in place.
    ShowOptions& options;
    // Where a value that is ignored, rather than refused, is named.
    std::ostream& errors;
    // Set by --help; readCommandLine checks it after each option and stops before reading any
    // further argument.
    bool helpWanted = false;
    // An option that only an export takes was given.
    bool exportOnly = false;
};

// How an option takes its value: none, only after an equals sign ("--kiosk=60"), or after an
// equals sign or as the next argument ("--size 640x360").
enum class Takes { Nothing, AfterEquals, Value };

// One option of the command line. `apply` gets the value (none when it takes none or none was
// given) and returns why it refuses it, or an empty string.
struct Option {
    // Matched either exactly or as a prefix followed at once by '=', so "--sizes" never matches
    // "--size".
    std::string_view name;
    Takes takes;
    // The option as the help shows it, with its value's name.
    std::string_view shown;
    const char* help;
    // A lambda without captures converts to this plain function pointer, which keeps kOptions a
    // constant array.
    std::string (*apply)(std::optional<std::string_view> value, Reading& reading);
};

// A video size "WxH" with even sides (the video's colour planes are half size).
bool readSize(std::string_view text, ShowOptions& options) {
    // Example: "1920x1080" splits at the first 'x' into 1920 and 1080, both even and in range, so
    // both are stored; "641x360" fails on the odd width, and "1920X1080" finds no lowercase 'x'.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto width = wholeNumber(text.substr(0, x), 64, 7680);
    const auto height = wholeNumber(text.substr(x + 1), 64, 4320);
    // Both sides are checked before either is stored, so a refused size leaves both defaults
    // untouched.
    if (!width || !height || *width % 2 || *height % 2) return false;
    options.exportWidth = *width;
    options.exportHeight = *height;
    return true;
}

// clang-format off
const Option kOptions[] = {
    {"--captions", Takes::Nothing, "--captions",
     "start with captions of the narration on (C switches them)",
     [](auto, Reading& r) { r.options.captions = true; return std::string(); }},
    {"--actual-size", Takes::Nothing, "--actual-size",
     "draw one picture pixel per screen pixel instead of filling\n"
     "                    the screen",
     [](auto, Reading& r) { r.options.actualSize = true; return std::string(); }},
    {"--slide", Takes::Value, "--slide N",
     "start at slide N (0 to 23) on \"Click to Start\", once; another\n"
     "                    number is ignored with one line",
     [](auto value, Reading& r) {
         // The value is absent only when --slide is the last argument; "--slide=" gives an empty
         // value, which readFirstSlide rejects and the next line merely notes.
         if (!value) return std::string("--slide wants a slide number");
         // An unusable number is noted on errors and the show starts from slide 0; unlike a
         // missing value, it never stops the program.
         if (const std::string why = readFirstSlide(*value, r.options); !why.empty()) {
             r.errors << "presentation: ignored --slide " << escaped(*value) << ": " << why
                      << std::endl;
         }
         return std::string();
     }},
    {"--no-resume", Takes::Nothing, "--no-resume",
     "neither offer to continue where the last viewing ended nor keep\n"
     "                    the place for the next one",
     [](auto, Reading& r) { r.options.resume = false; return std::string(); }},
    {"--kiosk", Takes::AfterEquals, "--kiosk[=SECONDS]",
     "loop the show for a stand: it starts by itself, comes back to\n"
     "                    the start screen after the closing slide and after SECONDS\n"
     "                    (default 300) without input; X, Esc and closing the window\n"
     "                    do nothing, and Ctrl+Alt+Q ends it",
     [](auto value, Reading& r) {
         // Without "=SECONDS" the default applies. With it, any value wholeNumber rejects,
         // including the empty one from "--kiosk=", leaves the optional empty, which the next line
         // refuses. Because the option takes its value only after '=', "--kiosk 60" leaves "60" to
         // be read as an argument of its own, which is unknown.
         r.options.kioskIdleSeconds = value ? wholeNumber(*value, 1, kMaxKioskSeconds) : kDefaultKioskIdleSeconds;
         if (r.options.kioskIdleSeconds) return std::string();
         return "--kiosk wants whole seconds from 1 to " + std::to_string(kMaxKioskSeconds) +
                ", not \"" + escaped(*value) + "\"";
     }},
    {"--export", Takes::Value, "--export FILE.mp4",
     "write the whole show as a video (H.264 and AAC, with captions\n"
     "                    and chapters) and its captions as FILE.vtt; needs no display",
     [](auto value, Reading& r) {
         // An empty name, as from "--export=", is refused here.
         if (!value || value->empty()) return std::string("--export wants a file name");
         // Checked before storing, so exportPath stays empty in a build without export.
         if (!kCanExport) return std::string("this build cannot export: it was built without FFmpeg");
         r.options.exportPath = std::string(*value);
         return std::string();
     }},
    {"--size", Takes::Value, "--size WxH",
     "the video's size in pixels, even numbers (default 1366x768)",
     [](auto value, Reading& r) {
         // readSize decides the value whether it came after '=' or as the next argument; "--size"
         // as the last argument has none and is refused.
         if (!value || !readSize(*value, r.options))
             return std::string("--size wants even WIDTHxHEIGHT, such as 1920x1080");
         // Only records that an export option appeared; readCommandLine compares it with
         // exportPath after the last argument, so --size may come before --export.
         r.exportOnly = true;
         return std::string();
     }},
    {"--fps", Takes::Value, "--fps N",
     "the video's frames a second, constant, from 1 to 60 (default 25)",
     [](auto value, Reading& r) {
         // Example: "--fps 30" stores 30; "--fps 0" and "--fps 61" fall outside 1 to 60 and are
         // refused.
         const auto fps = value ? wholeNumber(*value, 1, 60) : std::nullopt;
         if (!fps) return std::string("--fps wants whole frames a second from 1 to 60");
         r.options.exportFps = *fps;
         r.exportOnly = true;
         return std::string();
     }},
    {"--controls", Takes::Nothing, "--controls",
     "keep the live show's buttons and start prompt in the video, as\n"
     "                    a screen recording shows them",
     [](auto, Reading& r) { r.options.exportControls = r.exportOnly = true; return std::string(); }},
    {"--burn-captions", Takes::Nothing, "--burn-captions",
     "draw the captions into the picture too, for players that play\n"
     "                    muted and show no caption track",
     [](auto, Reading& r) { r.options.burnCaptions = r.exportOnly = true; return std::string(); }},
    {"--allow-missing-sound", Takes::Nothing, "--allow-missing-sound",
     "export even when sound files cannot be played, with silence in\n"
     "                    their place",
     [](auto, Reading& r) {
         // The chained assignment sets both the option and the exportOnly mark to true.
         r.options.allowMissingSound = r.exportOnly = true;
         return std::string();
     }},
    {"--quiet", Takes::Nothing, "--quiet",
     "no progress on standard error while exporting",
     [](auto, Reading& r) { r.options.quiet = r.exportOnly = true; return std::string(); }},
    {"--help", Takes::Nothing, "--help",
     "print this help and exit",
     [](auto, Reading& r) { r.helpWanted = true; return std::string(); }},
};
// clang-format on

void printHelp(std::ostream& out) {
    out << kUsage << "\n\nPlays the narrated presentation.\n\n";
    for (const Option& option : kOptions) {
        // A long option's help starts on the line below it.
        const size_t width = option.shown.size();
        // Names shorter than 18 characters are padded to 18, so every help starts in column 20
        // after the two-space indent, which matches the 20 spaces before each continuation line of
        // the help texts. Example: "--slide N" is 9 long and gets 9 spaces;
        // "--allow-missing-sound" is 21 long, so its help starts on the next line, indented 20.
        out << "  " << option.shown
            << (width < 18 ? std::string(18 - width, ' ') : "\n" + std::string(20, ' '))
            << option.help << "\n";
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
           "  Up, Down      volume up or down\n"
           "  G             contents: every slide to jump to (Esc or G closes it)\n";
    if (!kCanExport) out << "\nThis build cannot export: it was built without FFmpeg.\n";
    out.flush();
}

// The option that `argument` names, alone or with its value after an equals sign, or none.
const Option* findOption(std::string_view argument) {
    // An exact match is accepted for any option, but the "name=" form only for options that take a
    // value, so "--captions=1" is unknown.
    for (const Option& option : kOptions) {
        if (argument == option.name) return &option;
        const bool withEquals = argument.size() > option.name.size() &&
                                argument.substr(0, option.name.size()) == option.name &&
                                argument[option.name.size()] == '=';
        if (withEquals && option.takes != Takes::Nothing) return &option;
    }
    return nullptr;
}

}  // namespace

std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    // Six digits at most keep value below 1,000,000, so the int cannot overflow. Signs, spaces and
    // letters fail the digit test, while leading zeros pass ("007" is 7). Example: "60" in 1 to
    // 86400 builds 6, then 60, and returns 60.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::string readFirstSlide(std::string_view text, ShowOptions& options) {
    // The closing slide, kSlideCount - 1, is left out, so the highest slide accepted is
    // kSlideCount - 2.
    constexpr int kLastOpened = kSlideCount - 2;
    const auto slide = wholeNumber(text, 0, kLastOpened);
    if (!slide) return "wants a slide number from 0 to " + std::to_string(kLastOpened);
    // Stored only once the number is valid; on failure firstSlide keeps whatever it held before.
    options.firstSlide = slide;
    return "";
}

std::optional<int> readCommandLine(int argc, const char* const* argv, ShowOptions& options,
                                   std::ostream& out, std::ostream& errors) {
    // Every refusal writes one line, the reason followed by the usage, and gives exit status 2.
    auto refuse = [&](const std::string& why) {
        errors << "presentation: " << why << "; " << kUsage << std::endl;
        return 2;
    };
    Reading reading{options, errors};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const Option* option = findOption(argument);
        if (!option) return refuse("unknown argument \"" + escaped(argument) + "\"");
        std::optional<std::string_view> value;
        // A longer argument can only be the "name=value" form that findOption accepted, so the
        // value starts just after the '='. Only Takes::Value options take the next argument, and
        // they take it whatever it looks like, even if it starts with "--".
        if (argument.size() > option->name.size()) {
            value = argument.substr(option->name.size() + 1);
        } else if (option->takes == Takes::Value && i + 1 < argc) {
            value = argv[++i];
        }
        if (const std::string why = option->apply(value, reading); !why.empty()) return refuse(why);
        // --help stops at once, so later arguments are not read, while an error in an earlier
        // argument is reported instead of the help.
        if (reading.helpWanted) {
            printHelp(out);
            return 0;
        }
    }
    // Options that belong to another, or cannot go together.
    if (options.exportPath.empty() && reading.exportOnly) {
        // Checked after the loop, because --export may come after the options that depend on it.
        return refuse(
            "--size, --fps, --controls, --burn-captions, --allow-missing-sound and "
            "--quiet go with --export");
    }
    if (!options.exportPath.empty() && options.kioskIdleSeconds) {
        return refuse("--kiosk and --export do not go together");
    }
    // firstSlide is set only by a valid --slide; an ignored one leaves it empty and so does not
    // clash with --export.
    if (!options.exportPath.empty() && options.firstSlide) {
        return refuse("--slide and --export do not go together: the video is the whole show");
    }
    // No status means the program goes on with the options as read.
    return std::nullopt;
}

}  // namespace show

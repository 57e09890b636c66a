/*
 * Tests how the program reads its command line. Each case runs readCommandLine on a fresh
 * ShowOptions with the program name put in front, and outcome() folds what came back into one
 * string: the exit status, the options set and the line counts of the two streams.
 * checkCommandLines compares those strings with a table of rows through checkTable. When the build
 * has no export, it swaps in the single refusal outcome for any row that names --export. The last
 * tests check the help text, the usage line, and how an unknown argument is escaped before it is
 * echoed.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "case_table.h"

namespace show {

namespace {

// What the program makes of its arguments: the exit status it stops with ("runs" when it goes
// on), whether captions are on, and how many lines it wrote to each stream.
std::string outcome(std::vector<const char*> arguments) {
    // The program name goes in front as argv[0], as in a real main; the expected messages below
    // begin with it ("presentation: ...").
    arguments.insert(arguments.begin(), "presentation");
    ShowOptions options;
    std::ostringstream out, errors;
    // An empty result means the program goes on; a value is the status it stops with: 0 after
    // --help, 2 for a wrong command line in the rows.
    const auto exit =
        readCommandLine(static_cast<int>(arguments.size()), arguments.data(), options, out, errors);
    // Counts newline characters, so each finished line counts once; output whose last line has no
    // newline would count one short.
    const auto lines = [](const std::ostringstream& s) {
        const std::string text = s.str();
        return std::to_string(std::count(text.begin(), text.end(), '\n'));
    };
    std::string kiosk, video;
    // Kiosk is shown only when kioskIdleSeconds holds a value; a bare "--kiosk" gives 300 in the
    // rows.
    if (options.kioskIdleSeconds) kiosk = ", kiosk " + std::to_string(*options.kioskIdleSeconds);
    // The export fields are summarized only when a path was set, so rows for a plain show need not
    // spell out the default size and frame rate.
    if (!options.exportPath.empty()) {
        video =
            ", export " + options.exportPath + " " + std::to_string(options.exportWidth) + "x" +
            std::to_string(options.exportHeight) + " " + std::to_string(options.exportFps) + "fps" +
            (options.exportControls ? " controls" : "") + (options.burnCaptions ? " burn" : "") +
            (options.allowMissingSound ? " allow-missing" : "") + (options.quiet ? " quiet" : "");
    }
    const std::string slide =
        options.firstSlide ? ", slide " + std::to_string(*options.firstSlide) : "";
    // The parts always come in this order: status, captions, actual size, no resume, kiosk, slide,
    // export, then the counts. For example {"--captions", "--kiosk=1"} gives "runs, captions,
    // kiosk 1, out 0, errors 0", and expected strings must use the same order.
    return (exit ? "exit " + std::to_string(*exit) : std::string("runs")) +
           (options.captions ? ", captions" : "") + (options.actualSize ? ", actual size" : "") +
           (options.resume ? "" : ", no resume") + kiosk + slide + video + ", out " + lines(out) +
           ", errors " + lines(errors);
}

#ifdef SHOW_HAVE_EXPORT
// SHOW_HAVE_EXPORT, set at build time, picks the expectations: the help text, for one, is 42 lines
// with export and 44 without.
constexpr bool kCanExport = true;
#else
constexpr bool kCanExport = false;
#endif

// Rows of {arguments, expected outcome}, each named by its arguments. Without FFmpeg every
// --export is refused with one line, whatever else the row expects.
template <typename Rows>
void checkCommandLines(const Rows& rows) {
    checkTable(
        rows,
        [](const auto& row) {
            std::string all;
            // Every argument is quoted in the label, so an empty argument shows as "" and one
            // holding a space stays one item.
            for (const char* a : row.arguments) all += std::string(" \"") + a + "\"";
            return all;
        },
        [](const auto& row) {
            const std::string got = outcome(row.arguments);
            // A prefix match at position 0, so both "--export FILE" and "--export=FILE" count as
            // asking for export.
            const bool exports =
                std::any_of(row.arguments.begin(), row.arguments.end(),
                            [](const char* a) { return std::string(a).rfind("--export", 0) == 0; });
            // Without export in the build, such a row expects only "exit 2, out 0, errors 1",
            // whatever else the row expects. The real outcome is still computed above, so
            // readCommandLine runs for every row either way.
            if (!kCanExport && exports) return std::string("exit 2, out 0, errors 1");
            return got;
        });
}

TEST(CommandLine, CaptionsOnlyWhenAskedAndAnythingElseIsRefused) {
    const struct {
        std::vector<const char*> arguments;
        std::string expected;
    } rows[] = {
        {{}, "runs, out 0, errors 0"},
        {{"--captions"}, "runs, captions, out 0, errors 0"},
        {{"--captions", "--captions"}, "runs, captions, out 0, errors 0"},
        {{"--actual-size"}, "runs, actual size, out 0, errors 0"},
        {{"--actual-size", "--captions"}, "runs, captions, actual size, out 0, errors 0"},
        {{"--no-resume"}, "runs, no resume, out 0, errors 0"},
        {{"--no-resume=1"}, "exit 2, out 0, errors 1"},
        {{"--help"}, kCanExport ? "exit 0, out 42, errors 0" : "exit 0, out 44, errors 0"},
        {{"--captions", "--help"},
         kCanExport ? "exit 0, captions, out 42, errors 0" : "exit 0, captions, out 44, errors 0"},
        {{"--caption"}, "exit 2, out 0, errors 1"},
        {{"-c"}, "exit 2, out 0, errors 1"},
        {{""}, "exit 2, out 0, errors 1"},
        {{"--captions", "extra"}, "exit 2, captions, out 0, errors 1"},
        {{"--help=captions"}, "exit 2, out 0, errors 1"},
    };
    checkCommandLines(rows);
}

// In "--kiosk 60" the seconds are taken only after "=", so "60" is a stray argument: the run stops
// with 2, but kiosk 300 is already set. Options after --export (--size, --fps) are checked for
// range and form, and each one on its own without --export is refused.
TEST(CommandLine, KioskTakesOptionalSecondsAndExportTakesAFileWithItsOptions) {
    const struct {
        std::vector<const char*> arguments;
        std::string expected;
    } rows[] = {
        {{"--kiosk"}, "runs, kiosk 300, out 0, errors 0"},
        {{"--kiosk=45"}, "runs, kiosk 45, out 0, errors 0"},
        {{"--captions", "--kiosk=1"}, "runs, captions, kiosk 1, out 0, errors 0"},
        {{"--kiosk=0"}, "exit 2, out 0, errors 1"},
        {{"--kiosk=86401"}, "exit 2, out 0, errors 1"},
        {{"--kiosk=5s"}, "exit 2, out 0, errors 1"},
        {{"--kiosk="}, "exit 2, out 0, errors 1"},
        {{"--kiosk", "60"}, "exit 2, kiosk 300, out 0, errors 1"},
        {{"--export", "show.mp4"},
         kCanExport ? "runs, export show.mp4 1366x768 25fps, out 0, errors 0"
                    : "exit 2, out 0, errors 1"},
        {{"--export=a b.mp4", "--size", "640x360", "--quiet"},
         kCanExport ? "runs, export a b.mp4 640x360 25fps quiet, out 0, errors 0"
                    : "exit 2, out 0, errors 1"},
        {{"--size=1920x1080", "--export", "x.mp4"},
         kCanExport ? "runs, export x.mp4 1920x1080 25fps, out 0, errors 0"
                    : "exit 2, out 0, errors 1"},
        {{"--export"}, "exit 2, out 0, errors 1"},
        {{"--export="}, "exit 2, out 0, errors 1"},
        {{"--size", "640x360"}, "exit 2, out 0, errors 1"},
        {{"--quiet"}, "exit 2, out 0, errors 1"},
        {{"--export", "x.mp4", "--size", "641x360"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--size", "640*360"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--size", "32x32"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--size"}, "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--fps", "60", "--controls", "--burn-captions",
          "--allow-missing-sound"},
         kCanExport ? "runs, export x.mp4 1366x768 60fps controls burn allow-missing, out 0, "
                      "errors 0"
                    : "exit 2, out 0, errors 1"},
        {{"--fps=1", "--export", "x.mp4"},
         kCanExport ? "runs, export x.mp4 1366x768 1fps, out 0, errors 0"
                    : "exit 2, out 0, errors 1"},
        {{"--export", "x.mp4", "--fps", "0"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--fps", "61"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--export", "x.mp4", "--fps", "29.97"},
         "exit 2, export x.mp4 1366x768 25fps, out 0, errors 1"},
        {{"--fps", "30"}, "exit 2, out 0, errors 1"},
        {{"--controls"}, "exit 2, out 0, errors 1"},
        {{"--burn-captions"}, "exit 2, out 0, errors 1"},
        {{"--allow-missing-sound"}, "exit 2, out 0, errors 1"},
        {{"--export", "x.mp4", "--kiosk"},
         "exit 2, kiosk 300, export x.mp4 1366x768 25fps, out 0, errors 1"},
    };
    checkCommandLines(rows);
}

// --slide opens the slides a link on the page opens: a number it cannot open is named on one line
// and the show plays from slide 0; only a missing number is a wrong command line.
TEST(CommandLine, SlideTakesASlideThatALinkCanOpenAndIgnoresAnyOther) {
    // A slide outside 0 to 23, or one that is not a whole number, is ignored with one line and the
    // run goes on. A repeated --slide keeps the first good value.
    const struct {
        std::vector<const char*> arguments;
        std::string expected;
    } rows[] = {
        {{"--slide", "0"}, "runs, slide 0, out 0, errors 0"},
        {{"--slide=14"}, "runs, slide 14, out 0, errors 0"},
        {{"--slide", "23", "--captions"}, "runs, captions, slide 23, out 0, errors 0"},
        {{"--kiosk=60", "--slide", "5"}, "runs, kiosk 60, slide 5, out 0, errors 0"},
        {{"--slide", "24"}, "runs, out 0, errors 1"},
        {{"--slide", "-1"}, "runs, out 0, errors 1"},
        {{"--slide", "5.5"}, "runs, out 0, errors 1"},
        {{"--slide="}, "runs, out 0, errors 1"},
        {{"--slide", "3", "--slide", "99"}, "runs, slide 3, out 0, errors 1"},
        {{"--slide"}, "exit 2, out 0, errors 1"},
        {{"--export", "x.mp4", "--slide", "3"},
         "exit 2, slide 3, export x.mp4 1366x768 25fps, out 0, errors 1"},
    };
    checkCommandLines(rows);
    // The value holds a terminal escape sequence; the message below shows it as the text \x1b and
    // names the range a slide may take.
    const char* arguments[] = {"presentation", "--slide", "24\x1b[2J"};
    ShowOptions options;
    std::ostringstream out, errors;
    // The returned status is not checked here; only the error text matters.
    readCommandLine(3, arguments, options, out, errors);
    EXPECT_EQ("presentation: ignored --slide 24\\x1b[2J: wants a slide number from 0 to 23\n",
              errors.str());
}

TEST(CommandLine, HelpListsTheSwitchAndTheUsageLineNamesTheArgument) {
    const char* help[] = {"presentation", "--help"};
    const char* wrong[] = {"presentation", "--subtitles"};
    ShowOptions options;
    std::ostringstream out, errors;
    // out and errors are shared by both calls. In the rows --help writes nothing to errors, so
    // after the second call errors holds only its usage line.
    readCommandLine(2, help, options, out, errors);
    // The two spaces around the single-key names ("  C ", "  M ", "  G ") match the key list in
    // the help, not letters inside other words.
    for (const char* option : {"--captions", "--actual-size", "--slide N", "--no-resume",
                               "--kiosk[=SECONDS]", "Ctrl+Alt+Q", "--export FILE.mp4", "--size WxH",
                               "--fps N", "--controls", "--burn-captions", "--allow-missing-sound",
                               "--quiet", "  C ", "  M ", "  Up, Down ", "  G "}) {
        EXPECT_NE(std::string::npos, out.str().find(option)) << option << " in " << out.str();
    }
    // The same options object is reused; this call is checked only by the error line it writes.
    readCommandLine(2, wrong, options, out, errors);
    EXPECT_EQ(
        "presentation: unknown argument \"--subtitles\"; usage: presentation [--captions] "
        "[--actual-size] [--slide N] [--no-resume] [--kiosk[=SECONDS]] [--export FILE.mp4 [--size "
        "WxH] [--fps N] "
        "[--controls] "
        "[--burn-captions] [--allow-missing-sound] [--quiet]] [--help]\n",
        errors.str());
}

// An unknown argument is shown so that it cannot act on the terminal (an escape sequence that
// clears it) or garble the line (bytes that are not UTF-8); printable text, accents included,
// shows as typed.
TEST(CommandLine, AnUnknownArgumentIsEchoedEscaped) {
    // Each row pairs a raw argument with the text expected between the quotes of the "unknown
    // argument" line. The rows cover control bytes, valid multibyte UTF-8, truncated and overlong
    // sequences, surrogates, a C1 control, quotes and backslashes.
    const struct {
        const char* argument;
        std::string expected;
    } rows[] = {
        {"--subtitles", "--subtitles"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
        {"--l\xc3\xa9gende", "--l\xc3\xa9gende"},
        {"\xc3", "\\xc3"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b"
         "2J"},
        {"\xf0\x9f\x8e\xa4", "\xf0\x9f\x8e\xa4"},
        {"say \"hi\" \\", "say \\\"hi\\\" \\\\"},
    };
    // The expected text doubles as the row's label, so a mismatch names the escaped form.
    checkTable(
        rows, [](const auto& row) { return row.expected; },
        [](const auto& row) {
            const char* arguments[] = {"presentation", row.argument};
            ShowOptions options;
            std::ostringstream out, errors;
            readCommandLine(2, arguments, options, out, errors);
            const std::string line = errors.str();
            const std::string start = "unknown argument \"";
            // The argument starts right after the opening quote. The end marker is the closing
            // quote followed by "; usage", so an escaped quote inside the argument, like \" in the
            // last row, does not cut it short.
            const std::size_t from = line.find(start) + start.size();
            return line.substr(from, line.find("\"; usage") - from);
        });
}

}  // namespace

}  // namespace show

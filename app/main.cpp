// The presentation on the desktop: SDL2 window, software drawing, SDL2_mixer sound.
#include <SDL.h>
#ifdef SHOW_HAVE_EXPORT
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/play_in_window.h"
#include "app/sdl_event_loop.h"
#include "platform/sdl/desktop_info.h"
#include "platform/sdl/mixer_player.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_file_system.h"
#include "platform/sdl/stop_signals.h"
#include "render/stage_renderer.h"
#include "render/ttf_text_measurer.h"
#include "stage/stage_table.h"

namespace show {
namespace {

// Ending is immediate: the process goes at once, taking its window and sound with it. An orderly
// tear-down would wait for the audio device to drain (SDL waits two buffers' time on closing it,
// whatever the driver) and for a picture being decoded ahead.
[[noreturn]] void endAtOnce() {
    std::cout.flush();
    std::cerr.flush();
    std::exit(0);
}

[[noreturn]] void runShow(const char* invokedAs, const ShowOptions& options, TtfFonts& fonts,
                          const StopSignals& stop) {
    SdlClock clock;
    MixerPlayer player(std::cerr);
    playInWindow(options, {invokedAs, clock, player, fonts, stop, {}},
                 [&](StageRenderer& renderer, SdlEventLoop&, const frmMain&) {
                     // Pictures due soon are decoded ahead once the first frame is on screen.
                     renderer.decodeAheadInBackground();
                     player.open();
                 });
    endAtOnce();
}

// Starts SDL on a display someone can see. Without one, SDL may fall back to a display that is
// drawn nowhere ("offscreen" or "dummy"); that counts as no display unless it was asked for.
bool openDisplay(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        error = "no display found";
        SDL_Quit();
        return false;
    }
    return true;
}

#ifdef SHOW_HAVE_EXPORT
// Hands the whole command line to the export program beside this one, in this process's place:
// FFmpeg's libraries are loaded only by an export, never at the show's start. No shell is
// involved, so no argument can change what runs.
int runExport(const char* invokedAs, char** argv) {
    const SdlFileSystem files(invokedAs, std::cerr);
    const std::string program = files.programFolder() + files.separator() + "presentation-export";
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::cerr << "presentation: cannot start the export (" << program
              << "): " << std::strerror(errno) << std::endl;
    return 1;
}
#endif

}  // namespace
}  // namespace show

int main(int argc, char** argv) {
    using namespace show;
#if defined(__GLIBC__)
    // Decoded pictures are large blocks that come and go: each in its own mapping, freeing one
    // gives its memory back at once, so memory does not grow with the pictures shown. Left to
    // itself glibc raises this threshold after the first such block is freed and keeps the later
    // ones in heaps that do not shrink. The threshold stays at glibc's usual starting 128 KB. A
    // setting of the whole process, made before any thread starts.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    ShowOptions options;
    if (const auto exit = readCommandLine(argc, argv, options, std::cout, std::cerr)) return *exit;
#ifdef SHOW_HAVE_EXPORT
    if (!options.exportPath.empty()) return runExport(argv[0], argv);
#endif
    // A click that brings the window to the front also counts as a click on the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A double click as on Windows: the second press within 4 x 4 pixels of the first.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    skipComposeTable();
    try {
        // Before SDL starts, which would otherwise take the signals for itself.
        const StopSignals stop(SdlEventLoop::waker());
        // The stage's fonts open while SDL connects to the display, which does not need them.
        TtfFonts fonts;
        fonts.openInBackground({kDefaultFont, kCreditFont, kExitFont, kPromptFont});
        std::string error;
        if (!openDisplay(error)) {
            std::cerr << "presentation: cannot open a display: " << error << std::endl;
            return 1;
        }
        runShow(argv[0], options, fonts, stop);
    } catch (const std::exception& e) {
        std::cerr << "presentation: " << e.what() << std::endl;
    }
    SDL_Quit();
    return 1;
}

// The presentation on the desktop: SDL2 window, software drawing, SDL2_mixer sound.
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef SHOW_HAVE_EXPORT
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/frm_main.h"
#include "audio/mixer_player.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_event_loop.h"
#include "platform/sdl/sdl_file_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_target.h"
#include "render/stage_renderer.h"
#include "render/ttf_text_measurer.h"
#include "stage/stage_table.h"

namespace {

// The window's client area as designed, in logical pixels.
constexpr PixelSize kClientSize{785, 657};

int runShow(const ShowOptions& options, TtfFonts& fonts) {
    SdlClock clock;
    SdlWindow window(kClientSize);
    MixerPlayer player(std::cerr);
    SdlFileSystem files;
    Platform platform{window, player, files, clock, fonts, std::cerr};
    frmMain form(platform);
    if (options.captions) form.showCaptions();
    if (options.kioskIdleSeconds) form.switchToKiosk(*options.kioskIdleSeconds);
    form.load();
    // The renderer draws into the window's surface, which SDL makes afresh whenever the window's
    // size changes: made after start-up has sized the splash, it is made once.
    WindowTarget target(window);
    StageRenderer renderer(target, form, form, fonts, std::cerr, SdlEventLoop::waker());
    SdlEventLoop loop(form, form, window, renderer, clock);
    loop.drawNow();
    // Pictures due soon are decoded ahead once the first frame is on screen.
    renderer.decodeAheadInBackground();
    player.open();
    loop.run();
    return 0;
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
// The export is the program presentation-export beside this one, which alone loads FFmpeg's
// libraries; it is given the same arguments.
int runExport(char** argv) {
    const SdlFileSystem files;
    const std::string helper = files.programFolder() + files.separator() + "presentation-export";
    execv(helper.c_str(), argv);
    std::cerr << "presentation: cannot start the video export " << helper << ": "
              << std::strerror(errno) << std::endl;
    return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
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
    if (!options.exportPath.empty()) return runExport(argv);
#endif
    // A kiosk ignores the window's close, which SDL also reports for SIGINT and SIGTERM: without
    // SDL's handlers those signals end it as they end any program.
    if (options.kioskIdleSeconds) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that brings the window to the front also counts as a click on the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A double click as on Windows: the second press within 4 x 4 pixels of the first.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    int status = 1;
    try {
        // The stage's fonts open while SDL connects to the display, which does not need them.
        TtfFonts fonts;
        fonts.openInBackground({kDefaultFont, kCreditFont, kExitFont, kPromptFont});
        std::string error;
        if (!openDisplay(error)) {
            std::cerr << "presentation: cannot open a display: " << error << std::endl;
            return 1;
        }
        status = runShow(options, fonts);
    } catch (const std::exception& e) {
        std::cerr << "presentation: " << e.what() << std::endl;
    }
    SDL_Quit();
    return status;
}

// The presentation in a web browser: the desktop's SDL2 program on Emscripten's canvas, with its
// pictures and sounds fetched from the site. The page starts it once the viewer has clicked its
// play overlay, which lets the browser play sound.
#include <SDL.h>
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/frm_main.h"
#include "audio/mixer_player.h"
#include "engine/slide_table.h"
#include "page_player.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_event_loop.h"
#include "platform/sdl/sdl_file_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/stop_signals.h"
#include "platform/sdl/window_target.h"
#include "render/stage_renderer.h"
#include "render/ttf_text_measurer.h"
#include "site_assets.h"
#include "site_fetch.h"

namespace show {
namespace {

// The window's client area as designed, in logical pixels, and its colour where nothing is drawn.
constexpr PixelSize kClientSize{785, 657};
constexpr uint32_t kWindowColor = 0xFFFFFF;

// Tells the page that the first frame is drawn and lets the browser paint it before the program
// goes on opening the sound device; tells the page that the show has ended.
// clang-format off
EM_ASYNC_JS(void, showFirstFrame, (), {
    Module['showEvent']('firstFrame');
    await new Promise(function(painted) { requestAnimationFrame(painted); });
});
EM_JS(void, announceEnd, (), { Module['showEvent']('ended'); });
// clang-format on

// What the show needs, in the order it needs it: the start music, the pictures, then each slide's
// narration and captions, with the wait clip after the first.
std::vector<std::string> filesInShowOrder() {
    std::vector<std::string> urls{"Sound/Music.mp3"};
    for (const std::string& picture : siteOnlyPictures()) urls.push_back(picture);
    for (int slide = 0; slide < kSlideCount; ++slide) {
        const std::string narration = kSlides[slide].narration;
        urls.push_back("Sound/" + narration);
        urls.push_back("Sound/" + narration.substr(0, narration.rfind('.')) + ".vtt");
        if (slide == 0) urls.push_back("Sound/Wait.mp3");
    }
    return urls;
}

void runShow(const ShowOptions& options) {
    TtfFonts fonts;
    SdlClock clock;
    SdlWindow window(kClientSize, kWindowColor, options.actualSize, std::cerr);
    MixerPlayer mixer(std::cerr);
    PagePlayer player(mixer, clock);
    SdlFileSystem files("presentation", std::cerr);
    Platform platform{window, player, files, clock, fonts, std::cerr};
    frmMain form(platform);
    if (options.captions) form.showCaptions();
    form.load();
    // The canvas is the window; pictures decode when first drawn, fonts open when first used:
    // nothing is started on a thread.
    WindowTarget target(window);
    StageRenderer renderer(target, form, form, fonts, std::cerr, SdlEventLoop::waker());
    // A page has no signals to stop it; the loop asks anyway, as on the desktop.
    const StopSignals stop(SdlEventLoop::waker());
    SdlEventLoop loop(form, form, window, renderer, clock, stop);
    loop.drawNow();
    showFirstFrame();
    prefetchSiteFiles(filesInShowOrder());
    mixer.open();
    loop.run();
}

// Plays the show; the exit status as on the desktop.
int playShow(int argc, char** argv) {
    ShowOptions options;
    if (const auto exit = readCommandLine(argc, argv, options, std::cout, std::cerr)) return *exit;
    // The page scales the canvas for high-DPI screens itself: SDL's window is in physical pixels,
    // as on a desktop that asks for a scale.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    int status = 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "presentation: cannot start SDL: " << SDL_GetError() << std::endl;
    } else {
        try {
            runShow(options);
            status = 0;
        } catch (const std::exception& e) {
            std::cerr << "presentation: " << e.what() << std::endl;
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace
}  // namespace show

// The page passes the options of its address as the command line ("?captions": --captions).
// However the show ends, the page then shows its closing page rather than a still canvas.
int main(int argc, char** argv) {
    using namespace show;
    const int status = playShow(argc, argv);
    announceEnd();
    return status;
}

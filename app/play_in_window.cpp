#include "play_in_window.h"

#include <cstdint>
#include <iostream>

#include "app/sdl_event_loop.h"
#include "app/window_target.h"
#include "engine/frm_main.h"
#include "platform/sdl/saved_viewer_state.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_file_system.h"
#include "platform/sdl/sdl_window.h"
#include "render/stage_renderer.h"
#include "render/ttf_text_measurer.h"

namespace show {

namespace {
// The colour start-up gives the window, shown wherever nothing has been drawn yet (the window just
// mapped or enlarged) instead of black.
constexpr uint32_t kWindowColor = 0xFFFFFF;
}  // namespace

void playInWindow(
    const ShowOptions& options, const WindowShowParts& parts,
    const std::function<void(StageRenderer&, SdlEventLoop&, const frmMain&)>& onFirstFrame) {
    SdlWindow window(frmMain::kClientSize, kWindowColor, options.actualSize, std::cerr);
    SdlFileSystem files(parts.invokedAs, std::cerr);
    SavedViewerState state(std::cerr);
    Platform platform{window, parts.player, files, parts.clock, parts.fonts, std::cerr, state};
    frmMain form(platform);
    if (!options.resume) form.switchOffResume();
    if (options.captions) form.showCaptions();
    if (options.kioskIdleSeconds) form.switchToKiosk(*options.kioskIdleSeconds);
    if (options.firstSlide) form.openAtSlide(static_cast<int16_t>(*options.firstSlide));
    if (parts.slideShown) form.followSlides(parts.slideShown);
    form.load();
    for (;;) {
        // The renderer draws into the window's surface, which SDL makes afresh whenever the
        // window's size changes: made after start-up has sized the splash, it is made once for
        // each window.
        bool lost = false;
        {
            WindowTarget target(window);
            StageRenderer renderer(target, form, form, parts.fonts, std::cerr,
                                   SdlEventLoop::waker());
            SdlEventLoop loop(form, form, window, renderer, parts.clock, parts.stop);
            loop.drawNow();
            onFirstFrame(renderer, loop, form);
            lost = loop.run();
        }
        if (!lost) return;
        // Another program destroyed the window. A stand goes on showing; anywhere else the
        // viewer's show ends as if its window had been closed.
        if (!options.kioskIdleSeconds) {
            std::cerr << "presentation: the window was destroyed by another program; the show ends"
                      << std::endl;
            return;
        }
        std::cerr << "presentation: the window was destroyed by another program; it is made again"
                  << std::endl;
        window.remake();
    }
}

}  // namespace show

// The presentation in a web browser: the desktop's SDL2 program on Emscripten's canvas, with its
// pictures and sounds fetched from the site. The page starts it once the viewer has clicked its
// play overlay, which lets the browser play sound.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/page_address.h"
#include "app/play_in_window.h"
#include "app/sdl_event_loop.h"
#include "engine/cue_tables.h"
#include "engine/frm_main.h"
#include "engine/slide_table.h"
#include "platform/sdl/mixer_player.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/stop_signals.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_location.h"
#include "platform/web/page_player.h"
#include "platform/web/site_assets.h"
#include "platform/web/site_fetch.h"
#include "render/stage_renderer.h"
#include "render/ttf_text_measurer.h"

namespace show {
namespace {

// Tells the page that the first frame is drawn and lets the browser paint it before the program
// goes on opening the sound device; tells the page that the show has ended.
// clang-format off
EM_ASYNC_JS(void, showFirstFrame, (), {
    Module['showEvent']('firstFrame');
    await new Promise(function(painted) { requestAnimationFrame(painted); });
});
EM_JS(void, announceEnd, (), { Module['showEvent']('ended'); });
EM_JS(void, warnOnConsole, (const char* text), { console.warn(UTF8ToString(text)); });
// Whether the page shows the caption itself, below the stage where it has room (a phone held
// upright), where it can be read: then the show does not draw it.
EM_JS(int, pageShowsCaptions, (), { return Module['captionsBelowStage'] ? 1 : 0; });
// The show's state as the viewer sees it, for the page's control bar and labels.
EM_JS(void, reportPlaybackState, (int paused, int captions, int muted, int volume, int canLeave,
                                int slide, const char* title, const char* caption), {
    Module['reportPlaybackState']({
        paused: !!paused, captions: !!captions, muted: !!muted, volume: volume,
        canLeave: !!canLeave, slide: slide, title: UTF8ToString(title),
        caption: UTF8ToString(caption),
    });
});
// clang-format on

// The files of the pictures a slide shows: its own and every frame its cues show.
std::vector<std::string> picturesOfSlide(Stage& stage, int slide) {
    std::vector<std::string> files;
    auto add = [&](const PictureBox& box) {
        if (box.picture()) files.push_back(box.picture()->file);
    };
    auto addAll = [&](const ElementArray<PictureBox>& frames) {
        for (int i = 0; i < frames.size(); ++i) add(frames[i]);
    };
    const SlideRow& row = kSlides[slide];
    add(row.picture.in(stage));
    if (const auto* frames = row.picture.arrayIn(stage)) addAll(*frames);
    if (row.cues) addAll(stage.*(row.cues->frames));
    return files;
}

// What the show needs, in the order it is heard and seen: the start music, then slide by slide
// from the one the show opens with, its narration, captions and pictures not built in, with the
// wait clip after the first. A picture comes with the first slide that shows it; the controls'
// pictures (the buttons), which every slide shows, with the first slide's narration.
std::vector<std::string> filesInShowOrder(Stage& stage, int firstSlide) {
    const std::vector<std::string> onSite = siteOnlyPictures();
    std::vector<std::string> slidePictures;
    for (int slide = 0; slide < kSlideCount; ++slide) {
        for (const std::string& file : picturesOfSlide(stage, slide))
            slidePictures.push_back("pictures/" + file);
    }
    std::vector<std::string> urls{"Sound/Music.mp3"};
    auto addPicture = [&](const std::string& url) {
        if (std::find(onSite.begin(), onSite.end(), url) != onSite.end() &&
            std::find(urls.begin(), urls.end(), url) == urls.end())
            urls.push_back(url);
    };
    auto addSlide = [&](int slide) {
        const std::string narration = kSlides[slide].narration;
        urls.push_back("Sound/" + narration);
        urls.push_back("Sound/" + narration.substr(0, narration.rfind('.')) + ".vtt");
        if (slide == firstSlide) {
            for (const std::string& url : onSite) {
                if (std::find(slidePictures.begin(), slidePictures.end(), url) ==
                    slidePictures.end())
                    addPicture(url);
            }
        }
        for (const std::string& file : picturesOfSlide(stage, slide))
            addPicture("pictures/" + file);
        if (slide == firstSlide) urls.push_back("Sound/Wait.mp3");
    };
    for (int slide = firstSlide; slide < kSlideCount; ++slide) addSlide(slide);
    for (int slide = 0; slide < firstSlide; ++slide) addSlide(slide);
    return urls;
}

// The title of the slide that first shows each picture, by the picture's file.
std::map<std::string, std::string> slideTitlesByPicture(Stage& stage) {
    std::map<std::string, std::string> titles;
    for (int slide = 0; slide < kSlideCount; ++slide) {
        for (const std::string& file : picturesOfSlide(stage, slide))
            titles.emplace(file, kSlideTitles[slide]);
    }
    return titles;
}

// Tells the show whenever its page is hidden or shown again, for as long as it lives.
class PageVisibilityWatch {
public:
    explicit PageVisibilityWatch(std::function<void(bool hidden)> report)
        : report_(std::move(report)) {
        emscripten_set_visibilitychange_callback(this, EM_FALSE, &PageVisibilityWatch::changed);
    }
    ~PageVisibilityWatch() { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); }
    PageVisibilityWatch(const PageVisibilityWatch&) = delete;
    PageVisibilityWatch& operator=(const PageVisibilityWatch&) = delete;

private:
    static EM_BOOL changed(int, const EmscriptenVisibilityChangeEvent* event, void* watch) {
        static_cast<PageVisibilityWatch*>(watch)->report_(event->hidden != 0);
        return EM_FALSE;
    }
    std::function<void(bool)> report_;
};

// Tells the page the show's state whenever it differs from what the page was told last.
class PlaybackStateReport {
public:
    explicit PlaybackStateReport(const frmMain& form) : form_(form) {}

    void update() {
        PlaybackState now = form_.playbackState();
        if (reported_ && now == *reported_) return;
        reportPlaybackState(now.paused, now.captions, now.muted, now.volume, now.canLeave,
                            now.slide, now.title.c_str(), now.caption.c_str());
        reported_ = std::move(now);
    }

private:
    const frmMain& form_;
    std::optional<PlaybackState> reported_;
};

void runShow(const ShowOptions& options) {
    // Pictures decode when first drawn and fonts open when first used: nothing is started on a
    // thread.
    TtfFonts fonts;
    SdlClock clock;
    MixerPlayer mixer(std::cerr);
    PagePlayer player(mixer, clock);
    // A page has no signals to stop it; the loop asks anyway, as on the desktop.
    const StopSignals stop(SdlEventLoop::waker());
    std::unique_ptr<PageVisibilityWatch> visibility;
    // The address follows the slide on screen, so that copying it shares that slide.
    const auto followInAddress = [](int slide) { replacePageHash(slideHash(slide)); };
    std::unique_ptr<PageKeys> controls;
    std::unique_ptr<PlaybackStateReport> report;
    // The stage as it starts, to look up which slide shows which picture. A picture the page
    // cannot fetch shows its slide's title in a panel in its place.
    Stage initial(clock, fonts);
    const std::map<std::string, std::string> titles = slideTitlesByPicture(initial);
    auto titleOf = [&titles](const Picture& picture) {
        auto it = titles.find(picture.file);
        return it != titles.end() ? it->second : std::string();
    };
    playInWindow(options, {"presentation", clock, player, fonts, stop, followInAddress},
                 [&](StageRenderer& renderer, SdlEventLoop& loop, const frmMain& form) {
                     renderer.standInForMissingPictures(titleOf);
                     visibility =
                         std::make_unique<PageVisibilityWatch>(loop.pageVisibilityReporter());
                     controls = std::make_unique<PageKeys>(loop.pageKeyReporter());
                     report = std::make_unique<PlaybackStateReport>(form);
                     loop.watchEachTurn([&report, &renderer, &loop] {
                         const bool inPage = pageShowsCaptions() != 0;
                         if (inPage != renderer.captionsElsewhere()) {
                             renderer.drawCaptionsElsewhere(inPage);
                             loop.drawNow();
                         }
                         report->update();
                     });
                     showFirstFrame();
                     prefetchSiteFiles(filesInShowOrder(initial, options.firstSlide.value_or(0)));
                     mixer.open();
                 });
}

// What the page's address asks of the show; a parameter it cannot use is named on the console.
ShowOptions readAddress() {
    ShowOptions options;
    std::ostringstream notes;
    readPageAddress(pageQuery(), options, notes);
    readPageHash(pageHash(), options, notes);
    std::istringstream lines(notes.str());
    for (std::string line; std::getline(lines, line);) warnOnConsole(line.c_str());
    return options;
}

// Plays the show; the exit status as on the desktop.
int playShow() {
    const ShowOptions options = readAddress();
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

// The show takes its options from the page's address, not from a command line. However the show
// ends, the page then shows its closing page rather than a still canvas.
int main() {
    using namespace show;
    const int status = playShow();
    announceEnd();
    return status;
}

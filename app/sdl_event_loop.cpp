#include "sdl_event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/event_sink.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/stop_signals.h"
#include "platform/units.h"
#include "render/stage_renderer.h"
#include "stage/stage.h"

namespace show {

namespace {

// A batch of events ends after this many, or once it has taken this long: then due timers run
// and the stage is drawn before the next batch. A person's input never comes near either bound.
constexpr int kBatchEvents = 256;
constexpr int64_t kBatchMs = 50;

}  // namespace

SdlEventLoop::SdlEventLoop(EventSink& sink, const Stage& stage, SdlWindow& window,
                           StageRenderer& renderer, const Clock& clock, const StopSignals& stop)
    : sink_(sink),
      stage_(stage),
      window_(window),
      renderer_(renderer),
      clock_(clock),
      stop_(stop),
      tooltip_(stage),
      pageVisibilityEvent_(SDL_RegisterEvents(1)),
      pageKeyEvent_(SDL_RegisterEvents(1)) {}

std::function<void()> SdlEventLoop::waker() {
    const Uint32 type = SDL_RegisterEvents(1);
    return [type] {
        if (type == static_cast<Uint32>(-1)) return;
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
}

std::function<void(bool)> SdlEventLoop::pageVisibilityReporter() const {
    const Uint32 type = pageVisibilityEvent_;
    return [type](bool hidden) {
        if (type == static_cast<Uint32>(-1)) return;
        SDL_Event event{};
        event.type = type;
        event.user.code = hidden ? 1 : 0;
        SDL_PushEvent(&event);
    };
}

std::function<void(int16_t)> SdlEventLoop::pageKeyReporter() const {
    const Uint32 type = pageKeyEvent_;
    return [type](int16_t keyCode) {
        if (type == static_cast<Uint32>(-1)) return;
        SDL_Event event{};
        event.type = type;
        event.user.code = keyCode;
        SDL_PushEvent(&event);
    };
}

void SdlEventLoop::drawNow() {
    mustRedraw_ = true;
    wholeWindow_ = true;
    redrawIfNeeded();
    window_.loadPointers();
}

bool SdlEventLoop::run() {
    while (!sink_.ended()) {
        if (window_.lost()) return true;
        if (stop_.requested()) {
            sink_.close();
            break;
        }
        const auto due = sink_.nextTimerDue();
        if (due && *due <= clock_.nowMs()) {
            sink_.runDueTimers();
            picturesDueMayChange_ = true;
        }
        if (sink_.ended()) break;
        if (tooltip_.update(clock_.nowMs())) mustRedraw_ = true;
        redrawIfNeeded();
        if (turnWatch_) turnWatch_();
        // After every tick, not only after a redraw: a tick that changes nothing on screen can
        // still bring the next cue frame within reach.
        if (picturesDueMayChange_) {
            renderer_.keepPicturesDue();
            picturesDueMayChange_ = false;
        }

        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waitLimitMs())) handleBatch(event);
    }
    return false;
}

// The rest of the batch is taken from what SDL has queued without pumping the window system
// again: a pump reads everything the X server has sent, and under a flood that is without end.
// Of a run of pointer motions only the last counts, as only the pointer's latest place matters.
void SdlEventLoop::handleBatch(const SDL_Event& first) {
    const int64_t started = clock_.nowMs();
    SDL_Event event = first;
    for (int handled = 1;; ++handled) {
        SDL_Event next;
        const bool more =
            handled < kBatchEvents && clock_.nowMs() - started < kBatchMs &&
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
        if (!(more && event.type == SDL_MOUSEMOTION && next.type == SDL_MOUSEMOTION)) {
            handle(event);
        }
        if (!more || sink_.ended() || stop_.requested() || window_.lost()) return;
        event = next;
    }
}

int SdlEventLoop::logicalPixels(int physical) const {
    return static_cast<int>(std::lround(physical / window_.scale()));
}

double SdlEventLoop::twips(int physical) const {
    return physical / window_.scale() * kTwipsPerPixel;
}

int SdlEventLoop::waitLimitMs() const {
    auto next = sink_.nextTimerDue();
    const auto tooltip = tooltip_.nextUpdate();
    if (tooltip && (!next || *tooltip < *next)) next = tooltip;
    const int unwatched = stop_.watching() ? INT32_MAX : kUnwatchedWaitMs;
    if (!next) return stop_.watching() ? -1 : unwatched;
    return static_cast<int>(std::clamp<int64_t>(*next - clock_.nowMs(), 0, unwatched));
}

// A new place or size of the window, set by the handlers that ran, is applied in one step just
// before the frame that shows it is drawn.
void SdlEventLoop::redrawIfNeeded() {
    if (window_.placePending()) {
        mustRedraw_ = true;
        wholeWindow_ = true;
    }
    if (!window_.visible()) return;
    const bool repaint = window_.takeRepaintRequest();
    const uint64_t changes = stage_.changes().count();
    if (!mustRedraw_ && !repaint && changes == drawnChanges_) return;
    renderer_.draw(tooltip_, wholeWindow_ || repaint);
    window_.presented();
    drawnChanges_ = changes;
    mustRedraw_ = false;
    wholeWindow_ = false;
}

void SdlEventLoop::handle(const SDL_Event& event) {
    if (event.type != SDL_MOUSEMOTION) picturesDueMayChange_ = true;
    if (event.type == pageVisibilityEvent_) {
        sink_.pageVisibilityChanged(event.user.code != 0);
        return;
    }
    if (event.type == pageKeyEvent_) {
        const auto keyCode = static_cast<int16_t>(event.user.code);
        sink_.keyDown(keyCode, 0);
        if (!sink_.ended()) sink_.keyUp(keyCode, 0);
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            sink_.close();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    sink_.close();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    if (tooltip_.pointerLeft()) mustRedraw_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    mustRedraw_ = true;
                    wholeWindow_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_SYSWMEVENT:
            // The window destroyed by another program, or the desktop changed under it (screens,
            // window manager).
            window_.noticeLoss(event);
            if (!window_.lost() && window_.followDesktop()) {
                sink_.windowResized();
                mustRedraw_ = true;
                wholeWindow_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (tooltip_.pointerMoved(logicalPixels(event.motion.x), logicalPixels(event.motion.y),
                                      clock_.nowMs())) {
                mustRedraw_ = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (tooltip_.pointerPressed()) mustRedraw_ = true;
            // SDL counts the presses of a run of quick clicks; as on Windows, every second one
            // makes a double click and the next starts over.
            if (event.button.button == SDL_BUTTON_LEFT) {
                sink_.mouseDown(twips(event.button.x), twips(event.button.y),
                                event.button.clicks % 2 == 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                sink_.mouseUp(twips(event.button.x), twips(event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            sink_.keyDown(virtualKeyCode(event.key.keysym.sym), modifierMask(event.key.keysym.mod));
            break;
        case SDL_KEYUP:
            sink_.keyUp(virtualKeyCode(event.key.keysym.sym), modifierMask(event.key.keysym.mod));
            break;
        default:
            break;
    }
}

}  // namespace show

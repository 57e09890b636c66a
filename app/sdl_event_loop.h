#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "render/tooltip_tracker.h"

union SDL_Event;

namespace show {

class Clock;
class EventSink;
class SdlWindow;
class Stage;
class StageRenderer;
class StopSignals;

// The desktop's event loop. It sleeps in SDL until the next timer tick or tooltip is due or an
// event arrives, hands clicks, key releases and the close to the window, and draws only when the
// stage changed, the window was exposed or asked to repaint, or the tooltip came or went: an idle
// show uses no processor time. Events are handled in bounded batches, between which timers run
// and the stage is drawn, so a flood of input cannot starve the show; a stop signal ends the show
// between any two events.
class SdlEventLoop {
public:
    SdlEventLoop(EventSink& sink, const Stage& stage, SdlWindow& window, StageRenderer& renderer,
                 const Clock& clock, const StopSignals& stop);

    // A function that wakes the loop from any thread, so it asks the picture store again (a
    // picture due soon was decoded ahead and its texture can be made before it is shown).
    static std::function<void()> waker();
    // A function that tells the show, from the browser's callbacks, that its page was hidden or
    // shown again: it posts an event of this loop's own.
    std::function<void(bool hidden)> pageVisibilityReporter() const;
    // A function that hands the show, from the page's own controls, a key pressed and released
    // (a Windows virtual-key code, no modifier), as the keyboard would: it posts an event of this
    // loop's own.
    std::function<void(int16_t keyCode)> pageKeyReporter() const;
    // Calls `watch` at every turn of the loop, once the turn's events and ticks have run and the
    // frame is drawn: the page follows the show's state by it.
    void watchEachTurn(std::function<void()> watch) { turnWatch_ = std::move(watch); }

    // Draws the stage at once if the window is shown (the first frame), then loads the pointers.
    void drawNow();
    // Runs until the show has ended, or until the window is destroyed by another program: then
    // it returns true at once.
    bool run();

private:
    // Handles `first` and then what SDL has already queued, up to a bounded batch.
    void handleBatch(const SDL_Event& first);
    void handle(const SDL_Event& event);
    void redrawIfNeeded();
    // A point of the client area from the window's physical pixels.
    int logicalPixels(int physical) const;
    double twips(int physical) const;
    // Milliseconds until the next timer tick or tooltip change, or -1 for none; at most
    // kUnwatchedWaitMs when no watcher wakes the loop for a stop signal.
    int waitLimitMs() const;

    EventSink& sink_;
    const Stage& stage_;
    SdlWindow& window_;
    StageRenderer& renderer_;
    const Clock& clock_;
    const StopSignals& stop_;
    TooltipTracker tooltip_;
    // The event type of the page's being hidden or shown; the code says hidden.
    uint32_t pageVisibilityEvent_;
    // The event type of a key of the page's controls; the code is the key.
    uint32_t pageKeyEvent_;
    std::function<void()> turnWatch_;
    uint64_t drawnChanges_ = 0;
    bool mustRedraw_ = true;
    // The next frame draws the whole window, not only what changed on the stage.
    bool wholeWindow_ = true;
    // What the picture store keeps follows the show's state, which only timers and input other
    // than pointer motion change: a burst of pointer motion does not ask the store again.
    bool picturesDueMayChange_ = true;
};

}  // namespace show

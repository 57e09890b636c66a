/*
 * Runs each timer due by the target at its due time, then moves the clock to the target.
 */
#include "sim_loop.h"

namespace show {

void advanceTo(EventSink& sink, SimClock& clock, int64_t targetMs) {
    while (!sink.ended()) {
        auto due = sink.nextTimerDue();
        if (!due || *due > targetMs) break;
        // A due time already past never moves the clock backwards.
        if (*due > clock.nowMs()) clock.set(*due);
        sink.runDueTimers();
    }
    if (!sink.ended() && clock.nowMs() < targetMs) clock.set(targetMs);
}

}  // namespace show

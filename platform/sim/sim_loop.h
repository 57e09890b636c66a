#pragma once
#include <cstdint>

#include "platform/event_sink.h"
#include "sim_clock.h"

namespace show {

// The event loop in virtual time: moves the clock forward tick by tick, running every timer tick
// at exactly its due moment, and stops early when the program ends.
void advanceTo(EventSink& sink, SimClock& clock, int64_t targetMs);
inline void advanceBy(EventSink& sink, SimClock& clock, int64_t ms) {
    advanceTo(sink, clock, clock.nowMs() + ms);
}

}  // namespace show

#pragma once
#include <SDL_timer.h>

#include "platform/clock.h"

namespace show {

// Real time in milliseconds since SDL started, the same clock SDL's event waits use.
class SdlClock : public Clock {
public:
    int64_t nowMs() const override { return static_cast<int64_t>(SDL_GetTicks64()); }
};

}  // namespace show

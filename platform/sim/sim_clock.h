#pragma once
#include "platform/clock.h"

namespace show {

// Virtual time: stands still until a test moves it.
class SimClock : public Clock {
public:
    int64_t nowMs() const override { return now_; }
    void set(int64_t ms) { now_ = ms; }

private:
    int64_t now_ = 0;
};

}  // namespace show

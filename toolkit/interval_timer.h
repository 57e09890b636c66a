#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace show {

// An interval timer of the window. Enabling it or setting its interval starts the interval
// afresh; while enabled it is due once per interval. It draws nothing.
class IntervalTimer {
public:
    IntervalTimer(std::string name, int intervalMs, bool enabled, const Clock& clock);

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // When the next tick is due; meaningful while enabled.
    int64_t dueAt() const { return dueAt_; }
    // Starts the interval afresh from now. Called as a tick starts, so that a handler that sets
    // the interval or re-enables the timer overrides it.
    void restart();

private:
    std::string name_;
    int interval_;
    bool enabled_;
    const Clock& clock_;
    int64_t dueAt_ = 0;
};

}  // namespace show

/*
 * Keeps a timer's next due time as now plus the interval, set again on construction, on enabling
 * and on a change of interval.
 */
#include "interval_timer.h"

namespace show {

IntervalTimer::IntervalTimer(std::string name, int intervalMs, bool enabled, const Clock& clock)
    : name_(std::move(name)), interval_(intervalMs), enabled_(enabled), clock_(clock) {
    if (enabled_) restart();
}

void IntervalTimer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void IntervalTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling leaves dueAt_ as it was.
    if (enabled_) restart();
}

void IntervalTimer::restart() { dueAt_ = clock_.nowMs() + interval_; }

}  // namespace show

/*
 * Runs handlers one at a time. A ProgramEnd stops all later runs for good, and any other
 * std::exception becomes one error line. Registered interval timers fire in order of their due
 * time.
 */
#include "dispatcher.h"

#include <exception>

namespace show {

void Dispatcher::run(const std::string& handlerName, const std::function<void()>& handler) {
    if (ended_) return;
    try {
        handler();
    } catch (const ProgramEnd&) {
        ended_ = true;
    } catch (const std::exception& e) {
        errors_ << handlerName << ": " << e.what() << std::endl;
    }
}

void Dispatcher::addTimer(IntervalTimer& timer, std::string handlerName,
                          std::function<void()> onTick) {
    timers_.push_back({&timer, std::move(handlerName), std::move(onTick)});
}

Dispatcher::TimerEntry* Dispatcher::earliestDue(int64_t now) {
    TimerEntry* best = nullptr;
    for (auto& entry : timers_) {
        const IntervalTimer& t = *entry.timer;
        // The strict less-than keeps the first-added of timers due at the same moment.
        if (t.enabled() && t.dueAt() <= now && (!best || t.dueAt() < best->timer->dueAt())) {
            best = &entry;
        }
    }
    return best;
}

void Dispatcher::runDueTimers(int64_t now) {
    while (!ended_) {
        TimerEntry* entry = earliestDue(now);
        if (!entry) return;
        // The timer restarts before its handler runs, so a tick that changes the interval or
        // re-enables the timer sets the next due time.
        entry->timer->restart();
        run(entry->handlerName, entry->onTick);
    }
}

std::optional<int64_t> Dispatcher::nextDue() const {
    std::optional<int64_t> next;
    for (const auto& entry : timers_) {
        const IntervalTimer& t = *entry.timer;
        // Ignores the present moment, so an overdue timer gives a time already past.
        if (t.enabled() && (!next || t.dueAt() < *next)) next = t.dueAt();
    }
    return next;
}

}  // namespace show

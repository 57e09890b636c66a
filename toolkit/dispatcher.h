#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "interval_timer.h"

namespace show {

// Thrown by End(): unwinds the running handler at once; the dispatcher then runs nothing more.
// It is deliberately not a std::exception, so no error handler can swallow it.
struct ProgramEnd {};

// Runs the window's handlers one at a time on the event thread. An error thrown by a handler
// abandons that handler only: one line with its name and the error goes to the error stream and
// the show goes on.
class Dispatcher {
public:
    explicit Dispatcher(std::ostream& errors) : errors_(errors) {}

    void run(const std::string& handlerName, const std::function<void()>& handler);
    bool ended() const { return ended_; }
    // Ends the program from outside a handler (the window was closed).
    void end() { ended_ = true; }

    // Timers and the handlers their ticks run; the order of adding breaks ties between timers
    // due at the same moment.
    void addTimer(IntervalTimer& timer, std::string handlerName, std::function<void()> onTick);
    // Runs every tick due at `now`, earliest first, until none is due or the program has ended.
    void runDueTimers(int64_t now);
    // The moment the next tick is due, if any timer is on.
    std::optional<int64_t> nextDue() const;

private:
    struct TimerEntry {
        IntervalTimer* timer;
        std::string handlerName;
        std::function<void()> onTick;
    };
    TimerEntry* earliestDue(int64_t now);

    std::ostream& errors_;
    bool ended_ = false;
    std::vector<TimerEntry> timers_;
};

}  // namespace show

#include "toolkit/dispatcher.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_table.h"
#include "platform/sim/sim_clock.h"
#include "toolkit/int16.h"

namespace show {

namespace {

// What a handler does when it runs: returns, fails with a library error or the 16-bit overflow,
// or ends the program.
enum class Act { Returns, Throws, Overflows, Ends };

void act(Act what) {
    switch (what) {
        case Act::Returns:
            return;
        case Act::Throws:
            throw std::runtime_error("no such file");
        case Act::Overflows:
            checkedInt16(40000);
            return;
        case Act::Ends:
            throw ProgramEnd{};
    }
}

// Runs handlers A, B, C... in turn, each acting as the row says, the way events reach them one by
// one, or as the ticks of timers due at the same moment. Returns which handlers ran to their end,
// what was written to the error stream, and whether the program has ended.
std::string outcome(const std::vector<Act>& acts, bool asTimers) {
    std::ostringstream errors;
    Dispatcher dispatcher(errors);
    SimClock clock;
    std::vector<IntervalTimer> timers;
    timers.reserve(acts.size());
    std::string finished;
    for (std::size_t i = 0; i < acts.size(); ++i) {
        const std::string name(1, static_cast<char>('A' + i));
        auto handler = [&finished, name, what = acts[i]] {
            act(what);
            finished += name;
        };
        if (asTimers) {
            timers.emplace_back(name + "_Timer", 100, true, clock);
            dispatcher.addTimer(timers.back(), name + "_Timer", handler);
        } else {
            dispatcher.run(name + "_Click", handler);
        }
    }
    if (asTimers) {
        clock.set(100);
        dispatcher.runDueTimers(clock.nowMs());
    }
    return "finished [" + finished + "], errors [" + errors.str() + "]" +
           (dispatcher.ended() ? ", ended" : "");
}

// A failing handler writes one line with its name and the error, and the next handler still
// runs; once a handler ends the program, no later one runs, whether events or timer ticks bring
// them.
TEST(Dispatcher, AnErrorAbandonsOnlyItsHandlerAndTheEndStopsEveryLaterOne) {
    const struct {
        std::vector<Act> acts;
        bool asTimers;
        std::string expected;
    } rows[] = {
        {{Act::Returns, Act::Returns}, false, "finished [AB], errors []"},
        {{Act::Throws, Act::Returns}, false, "finished [B], errors [A_Click: no such file\n]"},
        {{Act::Returns, Act::Overflows, Act::Returns},
         false,
         "finished [AC], errors [B_Click: Overflow\n]"},
        {{Act::Ends, Act::Returns}, false, "finished [], errors [], ended"},
        {{Act::Throws, Act::Ends, Act::Throws},
         false,
         "finished [], errors [A_Click: no such file\n], ended"},
        {{Act::Throws, Act::Returns}, true, "finished [B], errors [A_Timer: no such file\n]"},
        {{Act::Ends, Act::Returns}, true, "finished [], errors [], ended"},
        {{Act::Returns, Act::Overflows, Act::Ends, Act::Returns},
         true,
         "finished [A], errors [B_Timer: Overflow\n], ended"},
    };
    checkTable(
        rows,
        [](const auto& row) {
            return std::to_string(row.acts.size()) + (row.asTimers ? " timers" : " events");
        },
        [](const auto& row) { return outcome(row.acts, row.asTimers); });
}

}  // namespace

}  // namespace show

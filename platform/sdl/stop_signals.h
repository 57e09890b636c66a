#pragma once
#include <functional>

namespace show {

// SIGTERM and SIGINT end the program within a second, whatever it is doing. SDL would turn them
// into a quit event, but that event waits in SDL's queue behind everything else, and SDL's own
// X11 pump can be busy for minutes under an input storm. So the program's own handlers take
// them: they raise a flag the event loop checks between batches of events, wake the loop through
// a watcher thread, and arm a watchdog that ends the process if the loop has not ended it
// normally by kStopGraceMs. A second signal ends the process at once. However it ends, fast or
// slow build, the exit status is 0, as for any other normal end. Other signals keep their
// default actions: SIGALRM is taken for the watchdog only once a stop signal has arrived.
//
// Only one may exist at a time; it must be made before SDL is started. On Windows, and wherever
// these signals are not delivered as on POSIX, it leaves SDL's handling as it is.
class StopSignals {
public:
    // `wake` is called on the watcher thread when a signal has arrived; it must be thread-safe.
    explicit StopSignals(std::function<void()> wake);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // True once SIGTERM or SIGINT has arrived.
    bool requested() const;
    // False when there was no thread to spare for the watcher: nothing then wakes the loop, so
    // it must look at requested() every so often by itself. True where SDL keeps the signals.
    bool watching() const;

private:
    bool watching_ = false;
};

// How often a loop that no watcher wakes looks for a stop signal.
constexpr int kUnwatchedWaitMs = 200;
// How long the event loop has to end the show after a signal before the watchdog ends the
// process.
constexpr int kStopGraceMs = 500;

}  // namespace show

/*
 * Installs handlers that record a stop signal in a flag and ignores write-failure signals; the
 * destructor restores the saved actions. Code elsewhere polls the flag through stopRequested and
 * throwIfStopped.
 */
#include "stop_requests.h"

#include <csignal>
#include <iterator>

#include "ffmpeg_call.h"

namespace show {

namespace {

// The signal that asked to stop, 0 while none has. A signal handler can only reach a flag at file
// scope.
volatile std::sig_atomic_t stopSignal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};
constexpr size_t kHandled = std::size(kStopSignals) + std::size(kIgnoredSignals);
// Holds the stop signals' old actions first, then the ignored ones', in the order the destructor
// restores them.
struct sigaction saved[kHandled] {};

void noteStop(int signal) { stopSignal = signal; }

}  // namespace

StopRequests::StopRequests() {
    // Clears any stop noted under an earlier StopRequests.
    stopSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    size_t i = 0;
    for (const int signal : kStopSignals) {
        sigaction(signal, nullptr, &saved[i]);
        // The handler is installed only when the signal was not already ignored.
        if (saved[i++].sa_handler != SIG_IGN) sigaction(signal, &stop, nullptr);
    }
    for (const int signal : kIgnoredSignals) sigaction(signal, &ignore, &saved[i++]);
}

StopRequests::~StopRequests() {
    size_t i = 0;
    for (const int signal : kStopSignals) sigaction(signal, &saved[i++], nullptr);
    for (const int signal : kIgnoredSignals) sigaction(signal, &saved[i++], nullptr);
}

bool stopRequested() { return stopSignal != 0; }

void throwIfStopped() {
    // SIGINT, signal 2, gives status 130.
    if (const int signal = stopSignal) throw ExportError("stopped by a signal", 128 + signal);
}

}  // namespace show

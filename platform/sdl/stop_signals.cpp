#include "stop_signals.h"

#include <SDL_hints.h>

#include <atomic>
#include <system_error>
#include <thread>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define SHOW_STOP_SIGNALS 1
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace show {

#ifdef SHOW_STOP_SIGNALS
namespace {

// A signal handler reaches nothing but static storage: the signal that arrived (0 for none) and
// the pipe whose write end wakes the watcher thread.
std::atomic<int> arrived{0};
int wakePipe[2] = {-1, -1};

// The show ends as asked: status 0, as when the loop ends it in time. _exit is async-signal-safe.
void endNow(int) { _exit(0); }

void install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Async-signal-safe only: an atomic, write, sigaction and setitimer. A second signal ends the
// process at once. The watchdog's SIGALRM is taken only from now on: until a stop signal has
// arrived, SIGALRM keeps its default action for whoever else sends it.
void onStopSignal(int signal) {
    int none = 0;
    if (!arrived.compare_exchange_strong(none, signal)) return endNow(signal);
    const int saved = errno;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
    install(SIGALRM, endNow);
    itimerval watchdog{};
    watchdog.it_value.tv_sec = kStopGraceMs / 1000;
    watchdog.it_value.tv_usec = (kStopGraceMs % 1000) * 1000;
    setitimer(ITIMER_REAL, &watchdog, nullptr);
    errno = saved;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> wake) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    arrived = 0;
    if (pipe(wakePipe) == 0) {
        fcntl(wakePipe[0], F_SETFD, FD_CLOEXEC);
        fcntl(wakePipe[1], F_SETFD, FD_CLOEXEC);
        try {
            // Detached, with its own copy of `wake`: the show ends at once (std::exit), without
            // unwinding to this object, so nothing may wait to join the watcher.
            std::thread([wake = std::move(wake)] {
                char byte = 0;
                while (::read(wakePipe[0], &byte, 1) < 0 && errno == EINTR) {
                }
                if (arrived.load() != 0) wake();
            }).detach();
            watching_ = true;
        } catch (const std::system_error&) {
            // No thread to spare: the loop sees the flag when it next wakes, and the watchdog
            // still ends the process in time.
        }
    }
    install(SIGTERM, onStopSignal);
    install(SIGINT, onStopSignal);
}

// The pipe stays open: the handlers stay installed until the process ends.
StopSignals::~StopSignals() {
    if (watching_) {
        // Ends the watcher; with no signal arrived it ends without waking the loop.
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
}

bool StopSignals::requested() const { return arrived.load() != 0; }

bool StopSignals::watching() const { return watching_; }

#else

StopSignals::StopSignals(std::function<void()>) {}
StopSignals::~StopSignals() = default;
bool StopSignals::requested() const { return false; }
bool StopSignals::watching() const { return true; }

#endif

}  // namespace show

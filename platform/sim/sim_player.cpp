/*
 * Keeps play state as a start time on the shared clock, so the position is the clock time since
 * the start. A pause freezes that as heldAt_, and resuming or seeking moves the start time back
 * from the current clock time. The end is found lazily: active() switches to Stopped once elapsed
 * time reaches the duration.
 */
#include "sim_player.h"

namespace show {

void SimPlayer::setURL(const std::string& path) {
    url_ = path;
    handedOver_.push_back(path);
    start();
}

std::optional<double> SimPlayer::length(const std::string& path) {
    auto it = durations_.find(path);
    if (it == durations_.end() || it->second <= 0) return std::nullopt;
    return it->second;
}

void SimPlayer::start() {
    auto it = durations_.find(url_);
    // An unlisted file counts as failed; a listed one of zero or negative length just stays
    // stopped.
    failed_ = it == durations_.end();
    if (failed_ || it->second <= 0) {
        state_ = State::Stopped;
        return;
    }
    duration_ = it->second;
    startedAt_ = clock_.nowMs();
    state_ = State::Playing;
}

double SimPlayer::elapsed() const {
    return static_cast<double>(clock_.nowMs() - startedAt_) / 1000.0;
}

bool SimPlayer::active() {
    if (state_ == State::Playing && elapsed() >= duration_) state_ = State::Stopped;
    return state_ != State::Stopped;
}

void SimPlayer::play() {
    if (state_ == State::Paused) {
        // Backdates the start so that elapsed() resumes at heldAt_: held at 2.5 s with the clock
        // at 10000 ms gives 7500.
        startedAt_ = clock_.nowMs() - static_cast<int64_t>(heldAt_ * 1000 + 0.5);
        state_ = State::Playing;
    } else if (!active()) {
        // After a stop or the end, the current file plays again from 0.
        start();
    }
}

void SimPlayer::pause() {
    if (!active() || state_ != State::Playing) return;
    heldAt_ = elapsed();
    state_ = State::Paused;
}

void SimPlayer::stop() { state_ = State::Stopped; }

double SimPlayer::currentPosition() {
    if (!active()) return 0;
    return state_ == State::Paused ? heldAt_ : elapsed();
}

void SimPlayer::seek(double seconds) {
    if (!active()) return;
    if (state_ == State::Paused) {
        heldAt_ = seconds;
    } else {
        startedAt_ = clock_.nowMs() - static_cast<int64_t>(seconds * 1000 + 0.5);
    }
}

}  // namespace show

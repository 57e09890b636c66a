/*
 * Passes play, pause, stop and setURL on to a simulated player and turns them into spans of sound.
 * beginSpan opens a span when an item the sound bank can measure is playing. endSpan closes it and
 * keeps it only if its length is above zero. spans() adds the open span, closed at the present,
 * without ending it.
 */
#include "recording_player.h"

#include <algorithm>
#include <cmath>

namespace show {

void RecordingPlayer::setURL(const std::string& path) {
    endSpan();
    // A file the sound bank can measure is given to the player with its true duration in seconds;
    // any other file is removed from the player.
    if (const auto length = sounds_.length(path)) {
        player_.addFile(path, static_cast<double>(*length) / kExportSampleRate);
    } else {
        player_.removeFile(path);
    }
    player_.setURL(path);
    beginSpan();
}

void RecordingPlayer::play() {
    player_.play();
    // A span opens only when none is open, so playing an item that already plays keeps the span's
    // start.
    if (!open_) beginSpan();
}

void RecordingPlayer::pause() {
    player_.pause();
    endSpan();
}

void RecordingPlayer::stop() {
    player_.stop();
    endSpan();
}

void RecordingPlayer::beginSpan() {
    if (!player_.active() || player_.paused()) return;
    const auto length = sounds_.length(player_.URL());
    if (!length) return;
    const auto from = static_cast<int64_t>(std::llround(player_.currentPosition() * 1000));
    open_ = SoundSpan{player_.URL(), clock_.nowMs(), from, 0,
                      player_.mute() ? 0.0 : player_.volume() / 100.0};
    openFileMs_ = *length * 1000 / kExportSampleRate;
}

void RecordingPlayer::endSpan() {
    if (!open_) return;
    const SoundSpan span = closed(*open_);
    open_.reset();
    if (span.lengthMs > 0) spans_.push_back(span);
}

// A stretch ends now or where its file ends, whichever comes first.
SoundSpan RecordingPlayer::closed(const SoundSpan& open) const {
    SoundSpan span = open;
    // Example: a span started at 2000 ms on the clock from 0 ms of a 3000 ms file, closed at 10000
    // ms, gives min(8000, 3000) = 3000.
    span.lengthMs = std::min(clock_.nowMs() - open.atMs, openFileMs_ - open.fromMs);
    return span;
}

std::vector<SoundSpan> RecordingPlayer::spans() const {
    std::vector<SoundSpan> all = spans_;
    if (open_) {
        const SoundSpan span = closed(*open_);
        if (span.lengthMs > 0) all.push_back(span);
    }
    return all;
}

}  // namespace show

#include "page_player.h"

#include <emscripten.h>

#include "platform/clock.h"

namespace show {

namespace {

// The page's side of it is in page.js. (JavaScript kept as written: the C++ formatter would
// break it.)
// clang-format off
EM_JS(int, pageAudioRuns, (), { return Module['pageAudioRuns']() ? 1 : 0; });
EM_JS(void, publishSound, (const char* url, double position, int audioRuns, int failed, int volume, int mute), {
    Module['publishSound'](UTF8ToString(url), position, audioRuns, failed, volume, mute);
});
// clang-format on

}  // namespace

void PagePlayer::setURL(const std::string& path) {
    inner().setURL(path);
    running_ = !inner().failedToPlay();
    paused_ = false;
    startedAtMs_ = clock_.nowMs();
    publish(0);
}

// Resumes a held item where it was held; starts a stopped or finished one again, as the real
// player does. An item that plays on is left alone.
void PagePlayer::play() {
    inner().play();
    if (running_ && !paused_) return;
    startedAtMs_ = clock_.nowMs() - (paused_ ? static_cast<int64_t>(heldAt_ * 1000) : 0);
    running_ = !inner().failedToPlay() && !inner().URL().empty();
    paused_ = false;
}

void PagePlayer::pause() {
    heldAt_ = currentPosition();
    paused_ = running_;
    inner().pause();
}

void PagePlayer::stop() {
    inner().stop();
    running_ = false;
    paused_ = false;
    publish(0);
}

double PagePlayer::currentPosition() {
    const double position = inner().currentPosition();
    const bool audioRuns = pageAudioRuns() != 0;
    double reported = position;
    if (!audioRuns && position == 0 && running_) {
        reported = paused_ ? heldAt_ : (clock_.nowMs() - startedAtMs_) / 1000.0;
    }
    publish(reported);
    return reported;
}

void PagePlayer::setVolume(int volume) {
    inner().setVolume(volume);
    publish(currentPosition());
}

void PagePlayer::setMute(bool mute) {
    inner().setMute(mute);
    publish(currentPosition());
}

void PagePlayer::publish(double position) const {
    publishSound(inner().URL().c_str(), position, pageAudioRuns(), inner().failedToPlay(),
                 inner().volume(), inner().mute());
}

}  // namespace show

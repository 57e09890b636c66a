#include "page_player.h"

#include <emscripten.h>

#include "platform/clock.h"

namespace {

// Whether the page's audio output runs; SDL makes it when the sound device is opened.
EM_JS(int, pageAudioRuns, (), {
    var sdl = Module['SDL2'];
    return sdl && sdl.audioContext && sdl.audioContext.state == = 'running' ? 1 : 0;
});

EM_JS(void, publishSound, (const char* url, double position, int audioRuns, int failed), {
    Module['showState'] = Module['showState'] || {};
    Module['showState'].sound =
        {url : UTF8ToString(url), position : position, audioRuns : !!audioRuns, failed : !!failed};
});

}  // namespace

void PagePlayer::setURL(const std::string& path) {
    player_.setURL(path);
    running_ = !player_.failedToPlay();
    paused_ = false;
    startedAtMs_ = clock_.nowMs();
    publish(0);
}

// Resumes a held item where it was held; starts a stopped or finished one again, as the real
// player does. An item that plays on is left alone.
void PagePlayer::play() {
    player_.play();
    if (running_ && !paused_) return;
    startedAtMs_ = clock_.nowMs() - (paused_ ? static_cast<int64_t>(heldAt_ * 1000) : 0);
    running_ = !player_.failedToPlay() && !player_.URL().empty();
    paused_ = false;
}

void PagePlayer::pause() {
    heldAt_ = currentPosition();
    paused_ = running_;
    player_.pause();
}

void PagePlayer::stop() {
    player_.stop();
    running_ = false;
    paused_ = false;
    publish(0);
}

double PagePlayer::currentPosition() {
    const double position = player_.currentPosition();
    const bool audioRuns = pageAudioRuns() != 0;
    double reported = position;
    if (!audioRuns && position == 0 && running_) {
        reported = paused_ ? heldAt_ : (clock_.nowMs() - startedAtMs_) / 1000.0;
    }
    publish(reported);
    return reported;
}

void PagePlayer::publish(double position) const {
    publishSound(player_.URL().c_str(), position, pageAudioRuns(), player_.failedToPlay());
}

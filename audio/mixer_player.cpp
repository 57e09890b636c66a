#include "mixer_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// A power of two: other chunk sizes made the silent output run at about half speed.
constexpr int kChunkSize = 2048;

// While alive, the process's standard error goes nowhere. The MP3 decoder writes several lines
// of notes there for every file it cannot read, and the sound system as many when there is no
// sound device; the player reports each such case in one line of its own. (Left as it is on
// Windows.)
class QuietStandardError {
public:
#ifndef _WIN32
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
#endif
};

Mix_Music* loadQuietly(const std::string& path) {
    QuietStandardError quiet;
    return Mix_LoadMUS(path.c_str());
}
}  // namespace

MixerPlayer::~MixerPlayer() {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Starts the audio subsystem and opens the mixer on the current audio driver.
bool MixerPlayer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerPlayer::open() {
    if (open_) return;
    bool opened = false;
    {
        QuietStandardError quiet;
        opened = openDevice();
    }
    if (!opened) {
        const std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice()) {
            throw std::runtime_error(std::string("cannot open any sound output: ") +
                                     SDL_GetError());
        }
        errors_ << "presentation: no sound device (" << reason << "): playing silently"
                << std::endl;
    }
    Mix_Init(MIX_INIT_MP3);
    open_ = true;
    applyVolume();
}

// Replaces the current item and starts the new one from its start. A file that cannot be loaded
// leaves the player silent.
void MixerPlayer::setURL(const std::string& path) {
    open();
    url_ = path;
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    music_ = loadQuietly(path);
    if (!music_) {
        reportUnplayable(path, Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(music_, 1) != 0) reportUnplayable(path, Mix_GetError());
}

// Resumes a paused item where it was held; starts a stopped or finished one again.
void MixerPlayer::play() {
    if (!music_) return;
    if (Mix_PlayingMusic()) {
        if (Mix_PausedMusic()) Mix_ResumeMusic();
        return;
    }
    Mix_PlayMusic(music_, 1);
}

void MixerPlayer::pause() {
    if (music_ && Mix_PlayingMusic()) Mix_PauseMusic();
}

void MixerPlayer::stop() {
    if (open_) Mix_HaltMusic();
}

// The mixer keeps reporting the last position after an item has ended or was halted, so the
// position counts only while the item is still playing (or paused, which counts as playing).
double MixerPlayer::currentPosition() {
    if (!music_) return 0;
    const double position = Mix_GetMusicPosition(music_);
    if (!Mix_PlayingMusic() || position < 0) return 0;
    return position;
}

void MixerPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (open_) applyVolume();
}

void MixerPlayer::applyVolume() const {
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME / 100.0)));
}

void MixerPlayer::reportUnplayable(const std::string& path, const char* why) {
    if (!reported_.insert(path).second) return;
    errors_ << "presentation: cannot play " << path << ": " << why << std::endl;
}

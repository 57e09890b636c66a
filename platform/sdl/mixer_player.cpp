#include "mixer_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/sdl/file_access.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace show {

// The SDL2_mixer functions the player uses. Where the library is a shared one, it is loaded when
// the sound device is first opened rather than when the program starts: with the decoders it
// depends on it took 5 to 7 ms to load, which the splash's first frame need not wait for. Where
// it is linked in (SHOW_MIXER_LINKED, the self-contained Windows program), there is nothing to
// load.
struct MixerFunctions {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_PausedMusic) PausedMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_GetMusicPosition) GetMusicPosition;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_MusicDuration) MusicDuration;
};

namespace {
// A power of two: other chunk sizes made the silent output run at about half speed.
constexpr int kChunkSize = 2048;
// Every sound of the show is mono: the music at 44.1 kHz, the rest at 32 kHz. An output of 44.1 kHz
// mono plays each at its own quality, neither down-sampled nor down-mixed. (A stereo file would
// need two channels here.)
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 1;

#ifdef SHOW_MIXER_LINKED
const MixerFunctions& mixerLibrary() {
    static const MixerFunctions functions{
        &Mix_OpenAudio,        &Mix_CloseAudio,  &Mix_Init,         &Mix_Quit,
        &Mix_LoadMUSType_RW,   &Mix_FreeMusic,   &Mix_PlayMusic,    &Mix_HaltMusic,
        &Mix_PauseMusic,       &Mix_ResumeMusic, &Mix_PausedMusic,  &Mix_PlayingMusic,
        &Mix_GetMusicPosition, &Mix_VolumeMusic, &Mix_MusicDuration};
    return functions;
}
#else
#if defined(__APPLE__)
const char* const kMixerLibraries[] = {"libSDL2_mixer-2.0.0.dylib",
                                       "SDL2_mixer.framework/SDL2_mixer"};
#else
const char* const kMixerLibraries[] = {"libSDL2_mixer-2.0.so.0"};
#endif
template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

MixerFunctions loadMixerLibrary() {
    void* library = nullptr;
    for (const char* name : kMixerLibraries) {
        library = SDL_LoadObject(name);
        if (library) break;
    }
    MixerFunctions f{};
    const bool complete = library && resolve(library, "Mix_OpenAudio", f.OpenAudio) &&
                          resolve(library, "Mix_CloseAudio", f.CloseAudio) &&
                          resolve(library, "Mix_Init", f.Init) &&
                          resolve(library, "Mix_Quit", f.Quit) &&
                          resolve(library, "Mix_LoadMUSType_RW", f.LoadMUSType_RW) &&
                          resolve(library, "Mix_FreeMusic", f.FreeMusic) &&
                          resolve(library, "Mix_PlayMusic", f.PlayMusic) &&
                          resolve(library, "Mix_HaltMusic", f.HaltMusic) &&
                          resolve(library, "Mix_PauseMusic", f.PauseMusic) &&
                          resolve(library, "Mix_ResumeMusic", f.ResumeMusic) &&
                          resolve(library, "Mix_PausedMusic", f.PausedMusic) &&
                          resolve(library, "Mix_PlayingMusic", f.PlayingMusic) &&
                          resolve(library, "Mix_GetMusicPosition", f.GetMusicPosition) &&
                          resolve(library, "Mix_VolumeMusic", f.VolumeMusic) &&
                          resolve(library, "Mix_MusicDuration", f.MusicDuration);
    if (!complete) {
        throw std::runtime_error(std::string("cannot load SDL2_mixer: ") + SDL_GetError());
    }
    return f;
}

// Loaded once; the library stays loaded until the process ends. Throws if it cannot be loaded.
const MixerFunctions& mixerLibrary() {
    static const MixerFunctions functions = loadMixerLibrary();
    return functions;
}
#endif

// While alive, the process's standard error goes nowhere. The MP3 decoder writes several lines
// of notes there for every file it cannot read, and the sound system as many when there is no
// sound device; the player reports each such case in one line of its own. Neither library has a
// switch of its own for this that SDL2_mixer or SDL lets a program reach (the decoder's handle is
// SDL2_mixer's), so the descriptor is pointed elsewhere for the length of one call on the event
// thread. That is safe because nothing else writes there meanwhile: the program's own reports are
// written on the event thread, which is busy with this call; the picture and font workers keep
// their failures for the event thread to report; the file readers report through their results;
// the current music is halted before the next is loaded, so the sound thread decodes nothing; and
// the sound system's thread is started by the very call being silenced. A new thread that writes
// to standard error must keep to that. On Windows, where neither the built-in decoder nor the
// sound system writes there, it does nothing.
class QuietStandardError {
public:
#ifdef _WIN32
    QuietStandardError() {}
#else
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

// Decodes from the bytes in memory, which must outlive the music. Every sound of the show is an
// MP3, so the type is given rather than guessed from the bytes, as Mix_LoadMUS does for a name
// that ends in ".mp3".
Mix_Music* loadQuietly(const MixerFunctions& mix, const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    QuietStandardError quiet;
    return mix.LoadMUSType_RW(source, MUS_MP3, 1);
}
}  // namespace

MixerPlayer::~MixerPlayer() {
    if (!mix_) return;
    freeMusic();
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Starts the audio subsystem and opens the mixer on the current audio driver; on failure,
// `reason` says why.
bool MixerPlayer::openDevice(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (mix_->OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerPlayer::open() {
    if (tried_) return;
    tried_ = true;
    const MixerFunctions* mix = nullptr;
    try {
        mix = &mixerLibrary();
    } catch (const std::exception& e) {
        return withoutSound(e.what());
    }
    mix_ = mix;
    std::string reason;
    bool opened = false;
    {
        QuietStandardError quiet;
        opened = openDevice(reason);
    }
    if (!opened) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string silentReason;
        if (!openDevice(silentReason)) {
            mix_ = nullptr;
            return withoutSound("no sound device (" + reason + "), nor the silent output (" +
                                silentReason + ")");
        }
        errors_ << "presentation: no sound device (" << reason << "): playing silently"
                << std::endl;
    }
    if ((mix_->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        errors_ << "presentation: no MP3 decoder: " << SDL_GetError() << std::endl;
    }
    applyVolume();
}

// Without any sound output the show goes on as if every sound were missing; this one line says
// why, instead of a line for every file.
void MixerPlayer::withoutSound(const std::string& why) {
    errors_ << "presentation: " << why << ": playing without sound" << std::endl;
}

// Replaces the current item and starts the new one from its start. A file that cannot be read or
// decoded leaves the player silent. The file is read whole by a bounded wait, so a file that
// blocks cannot hold up the caller, and decoded from memory.
void MixerPlayer::setURL(const std::string& path) {
    open();
    url_ = path;
    failed_ = !mix_;
    if (!mix_) return;
    freeMusic();
    FileContents file = readRegularFile(path);
    if (file.outcome != FileContents::Outcome::Read) return fail(file.error);
    if (file.bytes.empty()) return fail("empty file");
    musicBytes_ = std::move(file.bytes);
    music_ = loadQuietly(*mix_, musicBytes_);
    if (!music_) {
        musicBytes_ = {};
        return fail(SDL_GetError());
    }
    if (mix_->PlayMusic(music_, 1) != 0) fail(SDL_GetError());
}

// Resumes a paused item where it was held; starts a stopped or finished one again.
void MixerPlayer::play() {
    if (!music_) return;
    if (mix_->PlayingMusic()) {
        if (mix_->PausedMusic()) mix_->ResumeMusic();
        return;
    }
    if (mix_->PlayMusic(music_, 1) != 0) fail(SDL_GetError());
}

void MixerPlayer::pause() {
    if (music_ && mix_->PlayingMusic()) mix_->PauseMusic();
}

void MixerPlayer::stop() {
    if (mix_) mix_->HaltMusic();
}

// The mixer keeps reporting the last position after an item has ended or was halted, so the
// position counts only while the item is still playing (or paused, which counts as playing).
double MixerPlayer::currentPosition() {
    if (!music_) return 0;
    const double position = mix_->GetMusicPosition(music_);
    if (!mix_->PlayingMusic() || position < 0) return 0;
    return position;
}

// Loaded beside the current item, which is paused or over whenever the show asks (the contents
// menu pauses the show first), so that nothing else writes to standard error meanwhile.
std::optional<double> MixerPlayer::length(const std::string& path) {
    open();
    if (!mix_) return std::nullopt;
    const FileContents file = readRegularFile(path);
    if (file.outcome != FileContents::Outcome::Read || file.bytes.empty()) return std::nullopt;
    Mix_Music* music = loadQuietly(*mix_, file.bytes);
    if (!music) return std::nullopt;
    const double seconds = mix_->MusicDuration(music);
    mix_->FreeMusic(music);
    if (seconds <= 0) return std::nullopt;
    return seconds;
}

void MixerPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (mix_) applyVolume();
}

void MixerPlayer::setMute(bool mute) {
    mute_ = mute;
    if (mix_) applyVolume();
}

// Halts and frees the current item, then the bytes it was decoded from.
void MixerPlayer::freeMusic() {
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    music_ = nullptr;
    musicBytes_ = {};
}

// Muted is the music at volume 0; the volume itself is kept for when the sound comes back.
void MixerPlayer::applyVolume() const {
    const int volume = mute_ ? 0 : volume_;
    mix_->VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / 100.0)));
}

// Marks the current item as failed and says why, once for each file.
void MixerPlayer::fail(const std::string& why) {
    failed_ = true;
    if (!reported_.insert(url_).second) return;
    errors_ << "presentation: cannot play " << url_ << ": " << why << std::endl;
}

}  // namespace show

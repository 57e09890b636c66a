#pragma once
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/media_player.h"

typedef struct _Mix_Music Mix_Music;

namespace show {

struct MixerFunctions;

// The narration and music player on SDL2_mixer. The sound device is opened on first use (or
// earlier by open()); without a usable device the player falls back to SDL's silent "dummy"
// output, which runs in real time, so positions still advance and the show keeps its timing.
class MixerPlayer : public MediaPlayer {
public:
    // Problems worth knowing (no sound device, a file that cannot be played) go to `errors`, one
    // line each, a file at most once.
    explicit MixerPlayer(std::ostream& errors) : errors_(errors) {}
    ~MixerPlayer() override;
    MixerPlayer(const MixerPlayer&) = delete;
    MixerPlayer& operator=(const MixerPlayer&) = delete;

    // Loads SDL2_mixer and opens the sound device now, so that the first file starts without
    // delay. If the library cannot be loaded or not even the silent output can be opened (no
    // thread for it, too few files or too little memory), it says so once and every file then
    // fails to play.
    void open();

    void setURL(const std::string& path) override;
    std::string URL() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() override;
    bool failedToPlay() const override { return failed_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }
    void setMute(bool mute) override;
    bool mute() const override { return mute_; }
    // Decodes the file's headers as playing it would, without playing it.
    std::optional<double> length(const std::string& path) override;

private:
    bool openDevice(std::string& reason);
    void withoutSound(const std::string& why);
    void freeMusic();
    void applyVolume() const;
    void fail(const std::string& why);

    std::ostream& errors_;
    // SDL2_mixer, once the device has been opened; null before and without sound.
    const MixerFunctions* mix_ = nullptr;
    bool tried_ = false;
    Mix_Music* music_ = nullptr;
    // The file's bytes, which the mixer decodes from as it plays: they live as long as music_.
    std::string musicBytes_;
    bool failed_ = false;
    std::string url_;
    int volume_ = 50;
    bool mute_ = false;
    std::set<std::string> reported_;
};

}  // namespace show

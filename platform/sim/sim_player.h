#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/media_player.h"

namespace show {

// A player in virtual time. Tests say which files can be played and how long each plays; the
// position is the virtual time played, held while paused, and 0 after the end, after a stop and
// for any other file, which fails to play.
class SimPlayer : public MediaPlayer {
public:
    explicit SimPlayer(const Clock& clock) : clock_(clock) {}

    // A playable file of this many seconds.
    void addFile(const std::string& path, double seconds) { durations_[path] = seconds; }
    void removeFile(const std::string& path) { durations_.erase(path); }

    void setURL(const std::string& path) override;
    std::string URL() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() override;
    bool failedToPlay() const override { return failed_; }
    void setVolume(int volume) override { volume_ = volume; }
    int volume() const override { return volume_; }
    void setMute(bool mute) override { mute_ = mute; }
    bool mute() const override { return mute_; }
    std::optional<double> length(const std::string& path) override;

    // Moves the playing or paused item to this position, as dragging a seek bar would.
    void seek(double seconds);
    bool paused() const { return state_ == State::Paused; }
    // Every path handed over, in order.
    const std::vector<std::string>& handedOver() const { return handedOver_; }
    // True while an item plays or is paused.
    bool active();

private:
    enum class State { Stopped, Playing, Paused };
    double elapsed() const;
    void start();

    const Clock& clock_;
    std::map<std::string, double> durations_;
    std::string url_;
    std::vector<std::string> handedOver_;
    int volume_ = 50;
    bool mute_ = false;
    State state_ = State::Stopped;
    bool failed_ = false;
    double duration_ = 0;
    int64_t startedAt_ = 0;
    double heldAt_ = 0;
};

}  // namespace show

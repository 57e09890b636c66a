#pragma once
#include <string>

#include "media_player.h"

namespace show {

// A player that passes every call on to another: the base of the players that add something to a
// player (captions, a recording, the page's rules) and override only the calls they change.
class ForwardingPlayer : public MediaPlayer {
public:
    explicit ForwardingPlayer(MediaPlayer& inner) : inner_(inner) {}

    void setURL(const std::string& path) override { inner_.setURL(path); }
    std::string URL() const override { return inner_.URL(); }
    void play() override { inner_.play(); }
    void pause() override { inner_.pause(); }
    void stop() override { inner_.stop(); }
    double currentPosition() override { return inner_.currentPosition(); }
    bool failedToPlay() const override { return inner_.failedToPlay(); }
    void setVolume(int volume) override { inner_.setVolume(volume); }
    int volume() const override { return inner_.volume(); }
    void setMute(bool mute) override { inner_.setMute(mute); }
    bool mute() const override { return inner_.mute(); }
    std::optional<double> length(const std::string& path) override { return inner_.length(path); }

protected:
    // The player the calls go on to.
    MediaPlayer& inner() const { return inner_; }

private:
    MediaPlayer& inner_;
};

}  // namespace show

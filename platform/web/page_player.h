#pragma once
#include <cstdint>
#include <string>

#include "platform/forwarding_player.h"

namespace show {

class Clock;

// The player as the page sees it. It passes everything to the real player and keeps two rules of
// the browser from changing the show:
// - Sound plays only once the page's audio has been allowed to run (after a click, key or touch).
//   Until then the real player holds at position 0, which the show would read as "the sound has
//   ended"; instead the position runs on the clock, as the desktop's silent output does.
// - The page can read what plays, where and how loud (Module.showState.sound), to show and test
//   it.
class PagePlayer : public ForwardingPlayer {
public:
    PagePlayer(MediaPlayer& player, const Clock& clock) : ForwardingPlayer(player), clock_(clock) {}

    void setURL(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() override;
    void setVolume(int volume) override;
    void setMute(bool mute) override;

private:
    // Tells the page what plays, where, and how loud.
    void publish(double position) const;

    const Clock& clock_;
    // While the page's audio does not run: when the current item started, and where it was held.
    bool running_ = false;
    int64_t startedAtMs_ = 0;
    double heldAt_ = 0;
    bool paused_ = false;
};

}  // namespace show

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forwarding_player.h"
#include "platform/sim/sim_player.h"
#include "sound_bank.h"

namespace show {

// A stretch of one sound file that played without a break: from `fromMs` of the file, at `atMs`
// of the clock, for `lengthMs`, at `gain` (the player's volume as a factor).
struct SoundSpan {
    std::string path;
    int64_t atMs = 0;
    int64_t fromMs = 0;
    int64_t lengthMs = 0;
    double gain = 1;
};

// The show's player for the export: plays in the clock's virtual time, each file as long as it
// really is (as the sound bank found it), and records every stretch of sound it played, so that the
// export can mix what a viewer would have heard.
class RecordingPlayer : public ForwardingPlayer {
public:
    // The calls go on to the simulated player below, which is made before any call can come.
    RecordingPlayer(const Clock& clock, SoundBank& sounds)
        : ForwardingPlayer(player_), clock_(clock), sounds_(sounds) {}

    void setURL(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;

    // Every stretch played so far, the one playing now up to the clock's present.
    std::vector<SoundSpan> spans() const;

private:
    // Starts a stretch at the player's position if an item plays; ends the open one.
    void beginSpan();
    void endSpan();
    SoundSpan closed(const SoundSpan& open) const;

    const Clock& clock_;
    SoundBank& sounds_;
    SimPlayer player_{clock_};
    std::vector<SoundSpan> spans_;
    // The stretch playing now, its length not yet known, and the file's length.
    std::optional<SoundSpan> open_;
    int64_t openFileMs_ = 0;
};

}  // namespace show

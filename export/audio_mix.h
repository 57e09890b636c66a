#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "recording_player.h"

namespace show {

class SoundBank;

// The sound a viewer hears, as samples of the video's timeline at the export's rate: every
// stretch that played, at its place and its gain, added up and kept within full scale.
class AudioMix {
public:
    AudioMix(std::vector<SoundSpan> sounds, SoundBank& bank);

    // Writes `count` samples from sample `first` of the video into `out`.
    void render(int64_t first, size_t count, float* out) const;

private:
    struct Placed {
        const DecodedSound* sound;
        int64_t at;    // first sample on the video's timeline
        int64_t from;  // first sample of the file
        int64_t length;
        float gain;
    };
    std::vector<Placed> placed_;
};

}  // namespace show

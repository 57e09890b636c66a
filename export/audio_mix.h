#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quiet_seams.h"
#include "recording_player.h"
#include "sound_decoder.h"

namespace show {

class SoundBank;

// The sound a viewer hears, as samples of the video's timeline at the export's rate: every
// stretch that played, at its place and its gain, added up and kept within full scale. The files
// are decoded as the mix is read, a piece at a time, never held whole; reading on is cheap,
// reading back decodes the stretch again from its file's start.
class AudioMix {
public:
    AudioMix(const std::vector<SoundSpan>& sounds, SoundBank& bank);
    // A copy decodes on its own, from nothing open: each thread that reads the mix has its own.
    AudioMix(const AudioMix& other) : placed_(other.placed_) {}
    AudioMix& operator=(const AudioMix&) = delete;

    // Writes `count` samples from sample `first` of the video into `out`.
    void render(int64_t first, size_t count, float* out);
    // The mix as a sound source; each copy of it reads on its own.
    SoundSource source() const;

private:
    struct Placed {
        std::string path;
        int64_t at;    // first sample on the video's timeline
        int64_t from;  // first sample of the file
        int64_t length;
        float gain;
    };
    // A stretch's file, open at a piece of its samples.
    struct Reading {
        std::unique_ptr<SoundDecoder> decoder;
        std::vector<float> piece;
        int64_t pieceStart = 0;
    };
    void add(const Placed& placed, Reading& reading, int64_t from, int64_t to, float* out,
             int64_t outStart);

    std::shared_ptr<const std::vector<Placed>> placed_;
    // The stretches being read, by their place in placed_; closed once read to their end.
    std::map<size_t, Reading> reading_;
};

}  // namespace show

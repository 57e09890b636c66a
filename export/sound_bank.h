#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound_decoder.h"

namespace show {

// The lengths of the show's sound files, each found once by decoding the file without keeping its
// samples ("Graphic.mp3" serves three slides), and what is wrong with those that are damaged or
// cannot be played. A file that cannot be played is silent, as it is to the live player; one
// that mostly fails to decode counts as one that cannot be played.
class SoundBank {
public:
    // The file's length in samples at the export's rate, or none when it cannot be played.
    std::optional<int64_t> length(const std::string& path);

    // Each file that cannot be played, with why, in the order the show first asked for them.
    const std::vector<std::pair<std::string, std::string>>& unplayable() const {
        return unplayable_;
    }
    // Each file with lost stretches, which play as silence, with the milliseconds lost.
    const std::vector<std::pair<std::string, int64_t>>& damaged() const { return damaged_; }

private:
    std::map<std::string, std::optional<int64_t>> lengths_;
    std::vector<std::pair<std::string, std::string>> unplayable_;
    std::vector<std::pair<std::string, int64_t>> damaged_;
};

}  // namespace show

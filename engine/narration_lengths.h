#pragma once
#include <map>
#include <string>

#include "platform/media_player.h"

namespace show {

// How long each sound file plays, asked of the player once per file and kept for the run: the
// sound folder does not change while the show plays.
class NarrationLengths {
public:
    explicit NarrationLengths(MediaPlayer& player) : player_(player) {}

    // Seconds; 0 for a file that cannot be played, which the show passes over at once.
    double seconds(const std::string& path);

private:
    MediaPlayer& player_;
    std::map<std::string, double> known_;
};

}  // namespace show

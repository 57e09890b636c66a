#pragma once
#include <optional>
#include <string>

namespace show {

// The narration and music player. Setting the URL loads the file and starts it at once; a missing
// or unplayable file is silent with position 0, never an error. The position reads exactly 0 once
// the item has ended or was stopped, and holds while paused.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    virtual void setURL(const std::string& path) = 0;
    virtual std::string URL() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Seconds from the start of the current item.
    virtual double currentPosition() = 0;
    // True when the current item could not be played at all: missing, not a regular file, not
    // readable in time or not decodable. An item that played and ended, however short, has not
    // failed.
    virtual bool failedToPlay() const = 0;
    // Loudness of later playback, 0 to 100.
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;
    // Silences playback without changing the volume, and lets it be heard again.
    virtual void setMute(bool mute) = 0;
    virtual bool mute() const = 0;
    // How long the file plays, in seconds, or nothing when it cannot be played; the current item
    // is left as it is.
    virtual std::optional<double> length(const std::string& path) = 0;
};

}  // namespace show

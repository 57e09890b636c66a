#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/forwarding_player.h"
#include "stage/caption_band.h"
#include "toolkit/interval_timer.h"
#include "webvtt_reader.h"

namespace show {

// The show's player with captions: every call goes on to the player, and while switched on, the
// caption of the sound that plays is kept in the caption band. A sound's captions are the WebVTT
// file beside it (Title.vtt for Title.mp3); without one the sound has none, and a file that cannot
// be read gives one line on the error stream and none either (until the sound plays again, if the
// folder only gave no answer in time).
//
// The band is set from the player's position whenever the player is told to do something, and
// again at the next moment a caption starts or ends, for which the timer is set from the position.
// While the player is paused, has stopped or is past its last caption, the timer is off. A caption
// stays up across a short pause in the speech, until the next one starts. A player
// may report its position in steps (SDL2_mixer moves on 128 ms at a time for the show's MP3s),
// so between two steps the position is reckoned on from the last step by the clock.
class CaptionTrack : public ForwardingPlayer {
public:
    CaptionTrack(MediaPlayer& player, const FileSystem& files, const Clock& clock,
                 std::ostream& errors, CaptionBand& band);

    // Captions are off until switched on; they can be switched on and off at any time.
    void switchOn();
    void switchOff();
    bool on() const { return on_; }
    // The timer whose ticks call update(); the window runs it with its own timers.
    IntervalTimer& timer() { return timer_; }
    // Shows the caption at the player's position and sets the timer for the next change.
    void update();

    void setURL(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;

private:
    const std::vector<CaptionCue>& captionsFor(const std::string& soundPath);
    // True when a playing item's position says that it has ended.
    bool ended(int64_t position) const;
    // Notes that the item starts now at position 0.
    void startFromTheBeginning();
    // The player's position in milliseconds, carried on by the clock between the player's steps.
    int64_t position();
    void hide();

    const FileSystem& files_;
    const Clock& clock_;
    std::ostream& errors_;
    CaptionBand& band_;
    IntervalTimer timer_;
    bool on_ = false;
    // The sound last handed to the player.
    std::string soundPath_;
    // Each caption file is read once; a missing, refused or malformed one is kept as no captions.
    // One that got no answer in time is not kept, so the next play of its sound reads it again.
    std::map<std::string, std::vector<CaptionCue>> readFiles_;
    const std::vector<CaptionCue>* cues_ = nullptr;
    // An item was started and has not been stopped; false once it was found to have ended.
    bool sounding_ = false;
    bool paused_ = false;
    int64_t startedAtMs_ = 0;
    // The item has reported a position other than 0 since it started.
    bool moved_ = false;
    // A position the player reported and when; positions in between are reckoned from it.
    bool anchored_ = false;
    int64_t anchorPositionMs_ = 0;
    int64_t anchorClockMs_ = 0;
};

}  // namespace show

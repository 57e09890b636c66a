// The caption track against a player that reports its position in steps, as SDL2_mixer does
// (128 ms at a time for the show's MP3s): captions still change at their own moments, and the
// track wakes only a few times for each change.
#include "captions/caption_track.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_file_system.h"

namespace show {

namespace {

constexpr int64_t kStepMs = 128;

// Plays one item for ever; reports the time played rounded down to whole steps.
class SteppingPlayer : public MediaPlayer {
public:
    explicit SteppingPlayer(const Clock& clock) : clock_(clock) {}
    void setURL(const std::string& path) override {
        url_ = path;
        startedAt_ = clock_.nowMs();
    }
    std::string URL() const override { return url_; }
    void play() override {}
    void pause() override {}
    void stop() override {}
    double currentPosition() override {
        return static_cast<double>((clock_.nowMs() - startedAt_) / kStepMs * kStepMs) / 1000.0;
    }
    bool failedToPlay() const override { return false; }
    void setVolume(int) override {}
    int volume() const override { return 100; }
    void setMute(bool) override {}
    bool mute() const override { return false; }
    std::optional<double> length(const std::string&) override { return std::nullopt; }

private:
    const Clock& clock_;
    std::string url_;
    int64_t startedAt_ = 0;
};

TEST(CaptionTrack, APlayerThatReportsInStepsStillGetsItsCaptionsOnTime) {
    SimClock clock;
    clock.set(1000);
    SteppingPlayer player(clock);
    SimFileSystem files;
    files.addFile("/show/Sound/Title.vtt",
                  "WEBVTT\n\n00:00.500 --> 00:01.810\nA\n\n00:03.400 --> 00:05.000\nB\n");
    std::ostringstream errors;
    StageChanges changes;
    CaptionBand band(changes);
    CaptionTrack track(player, files, clock, errors, band);
    track.switchOn();

    track.setURL("/show/Sound/Title.mp3");
    std::vector<std::string> seen;
    int wakes = 0;
    std::string shown;
    while (track.timer().enabled()) {
        clock.set(track.timer().dueAt());
        track.update();
        ++wakes;
        if (band.text() != shown) {
            shown = band.text();
            seen.push_back(std::to_string(clock.nowMs() - 1000) + " " + shown);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"500 A", "1810 ", "3400 B", "5000 "}), seen);
    EXPECT_LE(wakes, 8);
    EXPECT_EQ("", errors.str());
}

}  // namespace

}  // namespace show

// Random viewers on random narrations with random captions: after every event the caption band
// shows exactly the caption of the player's position, or nothing when the player is silent, the
// sound has no usable captions or no caption covers the position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace {

const int16_t kKeys[] = {kVkR, kVkReturn, kVkLeft, kVkRight, kVkSpace, kVkSpace, kVkShift};

std::string stamp(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

// Cues in order within the sound's length, some touching, some with gaps, one perhaps at 0.
std::vector<CaptionCue> randomCues(std::mt19937& rng, int64_t lengthMs) {
    std::vector<CaptionCue> cues;
    int64_t at = rng() % 3 == 0 ? 0 : rng() % 2000;
    while (at < lengthMs && cues.size() < 40) {
        const int64_t end = std::min<int64_t>(lengthMs, at + 1 + rng() % 4000);
        cues.push_back({at, end, "cue " + std::to_string(cues.size())});
        at = end + (rng() % 2 ? 0 : rng() % 1500);
    }
    return cues;
}

std::string webVtt(const std::vector<CaptionCue>& cues) {
    std::string text = "WEBVTT\n";
    for (const CaptionCue& cue : cues) {
        text += "\n" + stamp(cue.startMs) + " --> " + stamp(cue.endMs) + "\n" + cue.text + "\n";
    }
    return text;
}

std::string expectedCaption(SimShow& show,
                            const std::map<std::string, std::vector<CaptionCue>>& all) {
    if (!show.player.active()) return "";
    const auto found = all.find(show.player.URL());
    if (found == all.end()) return "";
    const auto position = std::llround(show.player.currentPosition() * 1000);
    for (const CaptionCue& cue : found->second) {
        if (cue.startMs <= position && position < cue.endMs) return cue.text;
    }
    return "";
}

std::string runSequence(uint32_t seed, int events) {
    std::mt19937 rng(seed);
    SimShow::Options options;
    options.captions = true;
    options.sounds = {};
    SimShow show(options);
    std::map<std::string, std::vector<CaptionCue>> captions;
    for (const auto& [name, typical] : typicalSounds()) {
        // At least the start-up allowance of the track: through the player's interface a sound
        // that ended sooner cannot be told from one that has not started to move.
        const double seconds = 0.25 + (rng() % 600) / 10.0;
        show.addSound(name, seconds);
        const std::string file = name.substr(0, name.size() - 4) + ".vtt";
        switch (rng() % 6) {
            case 0:
                break;  // no captions
            case 1:
                show.addTextFile(file, "not captions");
                break;
            default: {
                const auto cues = randomCues(rng, static_cast<int64_t>(seconds * 1000));
                show.addTextFile(file, webVtt(cues));
                captions[show.sound(name)] = cues;
            }
        }
    }
    frmMain& f = show.launch();
    show.startShow();
    for (int event = 0; event < events && !f.ended(); ++event) {
        std::string what;
        switch (rng() % 4) {
            case 0: {
                const int16_t key = kKeys[rng() % std::size(kKeys)];
                show.key(key);
                what = "key " + std::to_string(key);
                break;
            }
            case 1: {
                const StageElement* buttons[] = {&f.ImageNext, &f.ImageBack, &f.ImageReplay,
                                                 &f.ImageAutoPlay, &f.Label1};
                const StageElement* button = buttons[rng() % std::size(buttons)];
                show.click(*button);
                what = "click on " + button->displayName();
                break;
            }
            default: {
                const int64_t ms = rng() % 3 == 0 ? rng() % 20000 : rng() % 1500;
                show.advanceBy(ms);
                what = "wait " + std::to_string(ms) + " ms";
            }
        }
        if (f.ended()) break;
        const std::string expected = expectedCaption(show, captions);
        if (f.captionBand.text() != expected) {
            return "after " + what + " (event " + std::to_string(event) + ") at " +
                   std::to_string(show.player.currentPosition()) + " s of " + show.player.URL() +
                   ": shown \"" + f.captionBand.text() + "\", expected \"" + expected + "\"";
        }
    }
    return "";
}

int envNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// SHOW_SOAK_SEQUENCES and SHOW_SOAK_SEED work as for the show's soak test.
TEST(CaptionsSoak, TheBandAlwaysShowsTheCaptionOfThePlayersPosition) {
    const uint32_t first = static_cast<uint32_t>(envNumber("SHOW_SOAK_SEED", 1));
    const uint32_t sequences = static_cast<uint32_t>(envNumber("SHOW_SOAK_SEQUENCES", 500));
    for (uint32_t seed = first; seed < first + sequences; ++seed) {
        const std::string broken = runSequence(seed, 60);
        ASSERT_EQ("", broken) << "seed " << seed;
    }
}

}  // namespace

// Random viewers on random narrations with random captions: after every event the caption band
// shows exactly the caption of the player's position (or the one before it, across a short pause
// in the speech), or nothing when the player is silent, the sound has no usable captions or no
// caption covers the position.
#include <SDL.h>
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
#include "render/stage_renderer.h"
#include "render/surface_target.h"
#include "render/tooltip_tracker.h"
#include "show_steps.h"

namespace show {

namespace {

// C switches captions off and on again mid-sound; M and the volume keys must not disturb them.
const int16_t kKeys[] = {kVkR,     kVkReturn, kVkLeft, kVkRight, kVkSpace, kVkSpace,
                         kVkShift, kVkC,      kVkM,    kVkUp,    kVkDown};

std::string stamp(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

// Cues in order within the sound's length, some touching, some with gaps shorter or longer than
// the 1.5 s a caption is held across, one perhaps at 0.
std::vector<CaptionCue> randomCues(std::mt19937& rng, int64_t lengthMs) {
    std::vector<CaptionCue> cues;
    int64_t at = rng() % 3 == 0 ? 0 : rng() % 2000;
    while (at < lengthMs && cues.size() < 40) {
        const int64_t end = std::min<int64_t>(lengthMs, at + 1 + rng() % 4000);
        cues.push_back({at, end, "cue " + std::to_string(cues.size())});
        at = end + (rng() % 2 ? 0 : rng() % 3000);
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
    if (!show.player.active() || !show.form().captionTrack.on()) return "";
    const auto found = all.find(show.player.URL());
    if (found == all.end()) return "";
    const auto position = std::llround(show.player.currentPosition() * 1000);
    const std::vector<CaptionCue>& cues = found->second;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].startMs <= position && position < cues[i].endMs) return cues[i].text;
        // Held across a pause in the speech shorter than 1.5 s.
        const bool inGapBefore =
            i > 0 && cues[i - 1].endMs <= position && position < cues[i].startMs;
        if (inGapBefore && cues[i].startMs - cues[i - 1].endMs < 1500) return cues[i - 1].text;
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
        const double seconds = 0.25 + static_cast<double>(rng() % 600) / 10.0;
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

// The long cues of the adversarial round, each the only cue of slide 0's narration: drawn on the
// design screen, the caption takes at most three lines below the slide's picture, and the rest
// of the frame is exactly the frame without it.
std::string longCue(const std::string& text) {
    return "WEBVTT\n\n00:00.000 --> 00:30.000\n" + text + "\n";
}

std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\nl" : "l") + std::to_string(i);
    return text;
}

// The rows of the frame where the two frames differ, as [first, last]; {-1, -1} if none.
std::pair<int, int> differingRows(const SDL_Surface& a, const SDL_Surface& b) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        if (std::equal(rowA, rowA + a.w, rowB)) continue;
        if (rows.first < 0) rows.first = y;
        rows.second = y;
    }
    return rows;
}

TEST(CaptionsSoak, LongCuesAreCutToThreeLinesUnderThePicture) {
    const std::pair<const char*, std::string> cues[] = {
        {"1000 short lines", lines(1000)},
        {"5000 short lines", lines(5000)},
        {"100 000 characters", std::string(100000, 'w')},
        {"20 000 words",
         [] {
             std::string text;
             for (int i = 0; i < 20000; ++i) text += "word ";
             return text;
         }()},
    };
    for (const auto& [what, text] : cues) {
        SimShow::Options options;
        options.captions = true;
        options.frame = {0, 0};
        SimShow show(options);
        show.addTextFile("Title.vtt", longCue(text));
        frmMain& f = show.launch();
        show.startShow();
        show.advanceBy(1000);
        ASSERT_FALSE(f.captionBand.text().empty()) << what;
        SurfaceTarget with(1366, 768), without(1366, 768);
        TooltipTracker tooltip(f);
        StageRenderer drawWith(with, f, f, show.fonts, show.errors);
        drawWith.keepPicturesDue();
        drawWith.draw(tooltip, true);
        f.captionTrack.switchOff();
        StageRenderer drawWithout(without, f, f, show.fonts, show.errors);
        drawWithout.keepPicturesDue();
        drawWithout.draw(tooltip, true);
        const auto [first, last] = differingRows(with.surface(), without.surface());
        // Slide 0's diagram, 665 pixels high, sits at the top; the caption below it takes three
        // lines of the smallest text (58 pixels here), never more.
        EXPECT_GE(first, 665) << what;
        EXPECT_LE(last - first, 70) << what;
        EXPECT_EQ("", show.errors.str()) << what;
    }
}

}  // namespace

}  // namespace show

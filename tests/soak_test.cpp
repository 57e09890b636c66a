#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/slide_table.h"
#include "platform/key_codes.h"
#include "show_steps.h"

namespace show {

// Random viewers on random sound folders: after every event the show must still be sound.
// SHOW_SOAK_SEQUENCES sets how many sequences run (the normal run is bounded); SHOW_SOAK_SEED
// replays a particular run.
namespace {

const int16_t kKeys[] = {kVkX,     kVkEscape, kVkR,    kVkReturn, kVkLeft, kVkRight, kVkSpace,
                         kVkShift, kVkUp,     kVkDown, 65,        48,      112,      0};

int envNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

int visibleScreenPictures(frmMain& f) {
    int count = 0;
    for (const PictureBox* picture : screenPictures(f)) count += picture->visible();
    return count;
}

// How the program may end after an event: the exit label, X or Esc, the window's close, or time
// running on (the start music over, or the thank-you narration over).
enum class Ending { None, ExitLabel, Key, Time, Close };

// One random sequence; returns a description of the first broken rule, or "".
std::string runSequence(uint32_t seed, int events) {
    std::mt19937 rng(seed);
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    SimShow::Options options;
    options.sounds = {};
    SimShow show(options);
    for (const auto& [name, typical] : typicalSounds()) {
        const int kind = static_cast<int>(rng() % 10);
        if (kind == 0) continue;  // missing
        if (kind == 1) {
            show.addBrokenSound(name);
        } else {
            show.addSound(name, 0.2 + static_cast<double>(rng() % 1200) / 10.0);
        }
    }
    frmMain& f = show.launch();
    for (int event = 0; event < events && !f.ended(); ++event) {
        Ending allowed = Ending::None;
        std::string what;
        switch (rng() % 6) {
            case 0: {  // a click on any element, shown or not
                const auto& order = f.drawingOrder();
                const StageElement* e = order[rng() % order.size()];
                if (e == &f.LabelExit && f.LabelExit.visible()) allowed = Ending::ExitLabel;
                show.click(*e);
                what = "click on " + e->displayName();
                break;
            }
            case 1: {  // a click anywhere
                const double x = static_cast<double>(rng() % 21000);
                const double y = static_cast<double>(rng() % 12000);
                const StageElement* hit = f.elementAt(x, y);
                if (hit == &f.LabelExit) allowed = Ending::ExitLabel;
                f.mouseDown(x, y, false);
                f.mouseUp(x, y);
                what = "click at " + std::to_string(x) + "," + std::to_string(y);
                break;
            }
            case 2: {
                const int16_t key = chance(3) ? kKeys[rng() % 2] : kKeys[2 + rng() % 12];
                if (key == kVkX || key == kVkEscape) allowed = Ending::Key;
                show.key(key, static_cast<int16_t>(rng() % 8));
                what = "key " + std::to_string(key);
                break;
            }
            case 3:
                if (chance(5)) {
                    f.close();
                    allowed = Ending::Close;
                    what = "close";
                    break;
                }
                [[fallthrough]];
            default: {
                const int64_t ms = chance(10) ? rng() % 120000 : rng() % 5000;
                allowed = Ending::Time;
                show.advanceBy(ms);
                what = "wait " + std::to_string(ms) + " ms";
                break;
            }
        }
        const std::string at = " after " + what + " (event " + std::to_string(event) + ")";
        if (!show.errors.str().empty()) return "a handler failed: " + show.errors.str() + at;
        if (f.SlideIndex < 0 || f.SlideIndex > 25) {
            return "SlideIndex " + std::to_string(f.SlideIndex) + at;
        }
        if (visibleScreenPictures(f) > 1) return "several screen pictures visible" + at;
        const bool timeMayEnd = f.SlideIndex == 0 || f.SlideIndex == 25;
        if (f.ended() && (allowed == Ending::None || (allowed == Ending::Time && !timeMayEnd))) {
            return "ended with SlideIndex " + std::to_string(f.SlideIndex) + at;
        }
    }
    return "";
}

}  // namespace

TEST(Soak, RandomViewersNeverBreakTheShow) {
    const int sequences = envNumber("SHOW_SOAK_SEQUENCES", 5000);
    const uint32_t firstSeed = static_cast<uint32_t>(envNumber("SHOW_SOAK_SEED", 1));
    for (int i = 0; i < sequences; ++i) {
        const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
        const std::string broken = runSequence(seed, 80);
        ASSERT_EQ(broken, "") << "seed " << seed;
    }
}

}  // namespace show

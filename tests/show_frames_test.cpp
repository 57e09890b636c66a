// The film's pictures as the export draws them, frame after frame, each drawing only what changed.
#include "export/show_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "export/sound_bank.h"
#include "export/virtual_show.h"
#include "platform/sim/sim_file_system.h"
#include "render/ttf_text_measurer.h"

namespace show {

namespace {

// How many pixels of two frames of this size differ, ignoring the unused byte.
int differingPixels(const FramePixels& a, const FramePixels& b, PixelSize size) {
    int count = 0;
    for (int y = 0; y < size.height; ++y) {
        const auto* rowA = a.pixels + y * a.pitch;
        const auto* rowB = b.pixels + y * b.pitch;
        for (int x = 0; x < size.width; ++x) {
            count += std::memcmp(rowA + x * 4, rowB + x * 4, 3) != 0;
        }
    }
    return count;
}

// Through the whole show (without its sound files: it runs on its cue ticks), the frame drawn
// along the way is the frame drawn afresh at that moment, on the full screen and in the closing
// window centred in the frame.
TEST(ExportFrames, EachFrameIsTheStageAsItIsThen) {
    const PixelSize size{1366, 768};
    TtfFonts fonts;
    SimFileSystem files;
    SoundBank sounds;
    std::ostringstream errors;
    VirtualShow show({{0, 0, size.width, size.height}, frameScale(size)}, files, fonts, sounds,
                     errors);
    show.start();
    ShowFrames frames(show, size, FilmLook{}, fonts, errors);
    int windowFrames = 0;
    for (auto next = show.nextMs(); next; next = show.nextMs()) {
        show.advanceTo(*next);
        if (show.ended()) break;
        bool changed = false;
        const FramePixels along = frames.draw(changed);
        if (!changed) continue;
        ShowFrames fresh(show, size, FilmLook{}, fonts, errors);
        const FramePixels whole = fresh.draw(changed);
        EXPECT_EQ(0, differingPixels(along, whole, size)) << "at " << show.nowMs() << " ms";
        const PixelRect window = show.window().clientRect();
        windowFrames += window.width < size.width;
    }
    EXPECT_GT(windowFrames, 0) << "the closing window never showed";
}

}  // namespace

}  // namespace show

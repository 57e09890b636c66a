#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "render/stage_renderer.h"
#include "render/surface_target.h"
#include "render/tooltip_tracker.h"
#include "sim_show.h"

namespace show {

namespace {

// The colours of the part of the frame where the element's picture is drawn.
std::set<uint32_t> coloursOf(const SurfaceTarget& target, const PictureBox& box, double scale) {
    const SDL_Surface& s = target.surface();
    auto pixels = [scale](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale));
    };
    const int left = std::max(0, pixels(box.left())), top = std::max(0, pixels(box.top()));
    const int right = std::min(s.w, pixels(box.left() + box.width()));
    const int bottom = std::min(s.h, pixels(box.top() + box.height()));
    std::set<uint32_t> colours;
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                            static_cast<size_t>(y) * s.pitch);
        for (int x = left; x < right; ++x) colours.insert(row[x] & 0xFFFFFF);
    }
    return colours;
}

// Slide 0's diagram drawn full screen at a scale, zoomed or not: how many of its colours are not
// in the picture drawn at its own size. Enlarged pixel by pixel, a picture shows only its own
// colours; smoothed, it shows many blends of neighbouring ones.
size_t newColours(double scale, bool zoomed) {
    SimShow show;
    frmMain& f = show.launch();
    show.startShow();
    PictureBox& diagram = f.Image5[0];
    SurfaceTarget natural(1366, 768, 1);
    std::ostringstream errors;
    StageRenderer naturalRenderer(natural, f, f, show.fonts, errors, {});
    const TooltipTracker tooltip(f);
    naturalRenderer.draw(tooltip, true);
    const std::set<uint32_t> own = coloursOf(natural, diagram, 1);

    if (zoomed) show.click(diagram);
    SurfaceTarget target(static_cast<int>(std::lround(1366 * scale)),
                         static_cast<int>(std::lround(768 * scale)), scale);
    StageRenderer renderer(target, f, f, show.fonts, errors, {});
    renderer.draw(tooltip, true);
    size_t fresh = 0;
    for (uint32_t colour : coloursOf(target, diagram, scale)) fresh += own.count(colour) == 0;
    return fresh;
}

TEST(PictureStretching, ZoomedOrFractionallyScaledPicturesAreSmoothedOthersKeepTheirPixels) {
    const struct {
        double scale;
        bool zoomed;
        bool smoothed;
    } rows[] = {
        {1, true, true},                            // zoomed on the design screen
        {1.40625, false, true},                     // a 1920 x 1080 screen
        {1.40625, true, true},  {2, false, false},  // a whole scale: squares of pixels
        {2, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << row.scale << (row.zoomed ? ", zoomed" : ""));
        const size_t fresh = newColours(row.scale, row.zoomed);
        if (row.smoothed) {
            EXPECT_GT(fresh, 1000u) << "blends of neighbouring pixels";
        } else {
            EXPECT_EQ(fresh, 0u) << "only the picture's own colours";
        }
    }
}

}  // namespace

}  // namespace show

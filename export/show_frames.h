#pragma once
#include <memory>
#include <ostream>

#include "mp4_writer.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/units.h"
#include "render/stage_renderer.h"
#include "render/surface_target.h"
#include "render/tooltip_tracker.h"

namespace show {

class TtfFonts;
class VirtualShow;

// How the film looks: a clean picture, or the live show's controls too, as a screen recording
// would show them.
struct FilmLook {
    bool controls = false;
};

// Draws the virtual show's stage into video frames with the program's own renderer. While the
// window covers the screen, the frame is the screen. The closing slide's smaller window is drawn
// at its natural size (or the largest whole multiple of it that fits, so its pictures stay
// crisp), centred on the stage's background: a video has no desktop around the window. Without
// controls, the buttons, the exit letter and the start prompt are left out, and no pointer or
// tooltip ever shows.
class ShowFrames {
public:
    ShowFrames(VirtualShow& show, PixelSize frame, FilmLook look, const TtfFonts& fonts,
               std::ostream& errors);
    ShowFrames(const ShowFrames&) = delete;
    ShowFrames& operator=(const ShowFrames&) = delete;

    // Draws the stage as it is now; the pixels stay valid until the next call. `changed` tells
    // whether they differ from the last call's.
    FramePixels draw(bool& changed);

private:
    bool coversScreen() const;
    FramePixels drawWindow(bool& changed);
    std::unique_ptr<StageRenderer> renderer(DrawTarget& target);

    VirtualShow& show_;
    PixelSize frame_;
    FilmLook look_;
    const TtfFonts& fonts_;
    std::ostream& errors_;
    // Never moved: the film has no pointer.
    TooltipTracker tooltip_;
    SurfaceTarget screen_;
    std::unique_ptr<StageRenderer> screenRenderer_;
    // The closing window, made when it first shows. It is centred in the screen's frame, which
    // the screen's renderer draws whole again should the screen come back.
    std::unique_ptr<SurfaceTarget> window_;
    std::unique_ptr<StageRenderer> windowRenderer_;
    bool windowShown_ = false;
};

// How many frame pixels make one logical pixel for a frame of this size: the screen rule of the
// desktop (a screen larger than 1024 x 768 counts as scaled), applied to smaller frames too so
// that the stage always fills the frame.
double frameScale(PixelSize frame);

// The scale of the closing window in a frame: 1, the largest whole scale that fits, or below 1
// only when the window is larger than the frame.
double windowScale(double logicalWidth, double logicalHeight, PixelSize frame);

}  // namespace show

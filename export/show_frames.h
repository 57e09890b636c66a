#pragma once
#include <memory>
#include <ostream>

#include "mp4_writer.h"
#include "platform/units.h"
#include "render/stage_renderer.h"
#include "render/surface_target.h"
#include "render/tooltip_tracker.h"

struct SDL_Surface;

namespace show {

class TtfFonts;
class VirtualShow;

// Draws the virtual show's stage into video frames with the program's own renderer. While the
// window covers the screen, the frame is the screen. The closing slide's smaller window is drawn
// at the scale that makes its client area as tall as the frame (or as wide, if that comes first),
// centred on the stage's background: a video has no desktop around the window.
class ShowFrames {
public:
    ShowFrames(VirtualShow& show, PixelSize frame, const TtfFonts& fonts, std::ostream& errors);
    ~ShowFrames();
    ShowFrames(const ShowFrames&) = delete;
    ShowFrames& operator=(const ShowFrames&) = delete;

    // Draws the stage as it is now; the pixels stay valid until the next call.
    FramePixels draw();

private:
    bool coversScreen() const;
    FramePixels drawWindow();

    VirtualShow& show_;
    PixelSize frame_;
    const TtfFonts& fonts_;
    std::ostream& errors_;
    TooltipTracker tooltip_;
    SurfaceTarget screen_;
    StageRenderer screenRenderer_;
    // The closing window, made when it first shows, and the frame it is centred in.
    std::unique_ptr<SurfaceTarget> window_;
    std::unique_ptr<StageRenderer> windowRenderer_;
    SDL_Surface* composed_ = nullptr;
};

// How many frame pixels make one logical pixel for a frame of this size: the screen rule of the
// desktop (a screen larger than 1024 x 768 counts as scaled), applied to smaller frames too so
// that the stage always fills the frame.
double frameScale(PixelSize frame);

}  // namespace show

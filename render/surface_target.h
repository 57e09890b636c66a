#pragma once
#include "draw_target.h"
#include "platform/sdl/sdl_handles.h"

namespace show {

// An off-screen frame in memory: the stage drawn for a video frame or compared in a test. Its
// pixels are 32-bit XRGB, readable after each draw.
class SurfaceTarget : public DrawTarget {
public:
    // A frame of this many pixels, with `scale` pixels per logical pixel. Throws if SDL cannot
    // make it.
    SurfaceTarget(int width, int height, double scale = 1);

    SDL_Renderer* makeRenderer() override;
    Uint32 pixelFormat() const override;
    double scale() const override { return scale_; }
    void present(SDL_Renderer* renderer, const SDL_Rect* region) override;

    const SDL_Surface& surface() const { return *surface_; }
    // For pixels put in beside the renderer's, between its draws.
    SDL_Surface& surface() { return *surface_; }

private:
    SurfaceHandle surface_;
    double scale_;
};

}  // namespace show

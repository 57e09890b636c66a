#pragma once
#include <SDL_rect.h>
#include <SDL_stdinc.h>

struct SDL_Renderer;

namespace show {

// Where the stage renderer draws: a window on the desktop, an off-screen surface (a video frame,
// a test) or a browser canvas. The renderer only ever draws through a software renderer made by
// the target, and asks the target to show what it drew.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    // A software renderer that draws into the target, owned by the caller. Throws if there is none.
    virtual SDL_Renderer* makeRenderer() = 0;
    // The pixel format textures are best made in, so that drawing them is a plain copy.
    virtual Uint32 pixelFormat() const = 0;
    // Drawn pixels per logical pixel, as of now (a window may move to a screen of another scale).
    virtual double scale() const = 0;
    // Shows the frame just drawn: all of it when `region` is null, else only that region.
    virtual void present(SDL_Renderer* renderer, const SDL_Rect* region) = 0;
};

}  // namespace show

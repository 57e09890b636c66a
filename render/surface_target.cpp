#include "surface_target.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace show {

SurfaceTarget::SurfaceTarget(int width, int height, double scale)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
      scale_(scale) {
    if (!surface_) {
        throw std::runtime_error(std::string("cannot make an off-screen frame: ") + SDL_GetError());
    }
}

SDL_Renderer* SurfaceTarget::makeRenderer() {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_.get());
    if (!renderer) {
        throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
    }
    return renderer;
}

Uint32 SurfaceTarget::pixelFormat() const { return surface_->format->format; }

// The software renderer writes straight into the surface: flushing it is all there is to show.
void SurfaceTarget::present(SDL_Renderer* renderer, const SDL_Rect*) { SDL_RenderFlush(renderer); }

}  // namespace show

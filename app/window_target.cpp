#include "window_target.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_window.h"

namespace show {

SDL_Renderer* WindowTarget::makeRenderer() {
    // Without this hint SDL backs the software renderer with OpenGL on X11: slower to start and
    // far heavier in memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window_.handle(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    return renderer;
}

Uint32 WindowTarget::pixelFormat() const { return SDL_GetWindowPixelFormat(window_.handle()); }

double WindowTarget::scale() const {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window_.handle(), &windowWidth, &windowHeight);
    SDL_Renderer* renderer = SDL_GetRenderer(window_.handle());
    if (renderer) SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
    const double drawablePerWindow =
        windowWidth > 0 && drawableWidth > 0 ? double(drawableWidth) / windowWidth : 1;
    return drawablePerWindow * window_.scale();
}

void WindowTarget::present(SDL_Renderer* renderer, const SDL_Rect* region) {
    if (!region) {
        SDL_RenderPresent(renderer);
        return;
    }
    // The software renderer draws into the window's surface: only the region goes to the screen.
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(window_.handle(), region, 1);
}

}  // namespace show

#pragma once
#include "render/draw_target.h"

namespace show {

class SdlWindow;

// The show's window as a place to draw: SDL's software renderer on the window's surface, which
// sends only the drawn region to the screen.
class WindowTarget : public DrawTarget {
public:
    explicit WindowTarget(const SdlWindow& window) : window_(window) {}

    SDL_Renderer* makeRenderer() override;
    Uint32 pixelFormat() const override;
    // The desktop's scale times the drawable's pixels per window pixel (high-DPI back ends).
    double scale() const override;
    void present(SDL_Renderer* renderer, const SDL_Rect* region) override;

private:
    const SdlWindow& window_;
};

}  // namespace show

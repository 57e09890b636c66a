#include "show_frames.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "virtual_show.h"

namespace show {

double frameScale(PixelSize frame) { return std::min(frame.width / 1024.0, frame.height / 768.0); }

ShowFrames::ShowFrames(VirtualShow& show, PixelSize frame, const TtfFonts& fonts,
                       std::ostream& errors)
    : show_(show),
      frame_(frame),
      fonts_(fonts),
      errors_(errors),
      tooltip_(show.form()),
      screen_(frame.width, frame.height, frameScale(frame)),
      screenRenderer_(screen_, show.form(), show.form(), fonts, errors) {}

ShowFrames::~ShowFrames() {
    windowRenderer_.reset();
    if (composed_) SDL_FreeSurface(composed_);
}

bool ShowFrames::coversScreen() const {
    const PixelRect window = show_.window().clientRect();
    const PixelRect screen = show_.window().primaryScreen().bounds;
    return window.width >= screen.width && window.height >= screen.height;
}

FramePixels ShowFrames::draw() {
    if (!coversScreen()) return drawWindow();
    screenRenderer_.keepPicturesDue();
    screenRenderer_.draw(tooltip_, false);
    const SDL_Surface& surface = screen_.surface();
    return {static_cast<const uint8_t*>(surface.pixels), surface.pitch};
}

FramePixels ShowFrames::drawWindow() {
    if (!window_) {
        const PixelRect client = show_.window().clientRect();
        const double screenScale = show_.window().primaryScreen().scale;
        const double logicalWidth = client.width / screenScale;
        const double logicalHeight = client.height / screenScale;
        const double scale = std::min(frame_.width / logicalWidth, frame_.height / logicalHeight);
        window_ = std::make_unique<SurfaceTarget>(
            static_cast<int>(std::lround(logicalWidth * scale)),
            static_cast<int>(std::lround(logicalHeight * scale)), scale);
        windowRenderer_ =
            std::make_unique<StageRenderer>(*window_, show_.form(), show_.form(), fonts_, errors_);
        composed_ = SDL_CreateRGBSurfaceWithFormat(0, frame_.width, frame_.height, 32,
                                                   SDL_PIXELFORMAT_XRGB8888);
        if (!composed_) {
            throw std::runtime_error(std::string("cannot make a video frame: ") + SDL_GetError());
        }
    }
    windowRenderer_->keepPicturesDue();
    windowRenderer_->draw(tooltip_, false);
    const Rgb back = show_.form().backColor();
    SDL_FillRect(
        composed_, nullptr,
        SDL_MapRGB(composed_->format, (back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF));
    SDL_Surface* drawn = const_cast<SDL_Surface*>(&window_->surface());
    SDL_Rect place{(frame_.width - drawn->w) / 2, (frame_.height - drawn->h) / 2, drawn->w,
                   drawn->h};
    SDL_BlitSurface(drawn, nullptr, composed_, &place);
    return {static_cast<const uint8_t*>(composed_->pixels), composed_->pitch};
}

}  // namespace show

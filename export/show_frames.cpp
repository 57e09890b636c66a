/*
 * Turns the virtual show into video frames. While the show's window covers the screen, draw() uses
 * the screen's renderer. Otherwise drawWindow() uses a second renderer for the smaller window and
 * pastes its picture, centred, onto the screen's surface. renderer() makes both renderers and
 * leaves the controls out when the look asks for a clean picture. windowShown_ records which of
 * the two drew last, so a switch either way marks the frame as changed.
 */
#include "show_frames.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "virtual_show.h"

namespace show {

namespace {

// The live show's controls: the buttons, the exit letter and the start prompt (which stays in
// the corner as a blank click spot during the slides).
std::set<const StageElement*> controls(const frmMain& f) {
    return {&f.ImageGo,   &f.ImageStep, &f.ImageAutoPlay, &f.ImageReplay,
            &f.ImageBack, &f.ImageNext, &f.LabelExit,     &f.Label1};
}

}  // namespace

// Example: a 1920 x 1080 frame gives min(1.875, 1.40625) = 1.40625.
double frameScale(PixelSize frame) { return std::min(frame.width / 1024.0, frame.height / 768.0); }

double windowScale(double logicalWidth, double logicalHeight, PixelSize frame) {
    const double fit = std::min(frame.width / logicalWidth, frame.height / logicalHeight);
    // A fit of 2.7 becomes 2; a fit of 0.8 stays 0.8, shrinking the window to fit the frame.
    return fit >= 1 ? std::floor(fit) : fit;
}

ShowFrames::ShowFrames(VirtualShow& show, PixelSize frame, FilmLook look, const TtfFonts& fonts,
                       std::ostream& errors)
    : show_(show),
      frame_(frame),
      look_(look),
      fonts_(fonts),
      errors_(errors),
      tooltip_(show.form()),
      screen_(frame.width, frame.height, frameScale(frame)),
      screenRenderer_(renderer(screen_)) {}

std::unique_ptr<StageRenderer> ShowFrames::renderer(DrawTarget& target) {
    auto made =
        std::make_unique<StageRenderer>(target, show_.form(), show_.form(), fonts_, errors_);
    if (!look_.controls) made->leaveOut(controls(show_.form()));
    return made;
}

bool ShowFrames::coversScreen() const {
    const PixelRect window = show_.window().clientRect();
    const PixelRect screen = show_.window().primaryScreen().bounds;
    return window.width >= screen.width && window.height >= screen.height;
}

FramePixels ShowFrames::draw(bool& changed) {
    if (!coversScreen()) return drawWindow(changed);
    screenRenderer_->keepPicturesDue();
    // Back from the window to the screen, the screen's frame is drawn whole.
    changed = screenRenderer_->draw(tooltip_, windowShown_) || windowShown_;
    windowShown_ = false;
    const SDL_Surface& surface = screen_.surface();
    return {static_cast<const uint8_t*>(surface.pixels), surface.pitch};
}

FramePixels ShowFrames::drawWindow(bool& changed) {
    // The window's size is measured once, when it first shows; later changes to the client area
    // are not followed.
    if (!window_) {
        const PixelRect client = show_.window().clientRect();
        const double screenScale = show_.window().primaryScreen().scale;
        // Dividing by the screen's scale gives the window's logical size. Example: an 800 x 600
        // client at scale 1 in a 1920 x 1080 frame gives a fit of min(2.4, 1.8), so a scale of 1
        // and a window placed at (560, 240).
        const double logicalWidth = client.width / screenScale;
        const double logicalHeight = client.height / screenScale;
        const double scale = windowScale(logicalWidth, logicalHeight, frame_);
        window_ = std::make_unique<SurfaceTarget>(
            static_cast<int>(std::lround(logicalWidth * scale)),
            static_cast<int>(std::lround(logicalHeight * scale)), scale);
        windowRenderer_ = renderer(*window_);
    }
    windowRenderer_->keepPicturesDue();
    // The first window frame after the screen counts as changed even if the renderer drew nothing
    // new.
    changed = windowRenderer_->draw(tooltip_, false) || !windowShown_;
    windowShown_ = true;
    SDL_Surface& composed = screen_.surface();
    // Nothing changed, so the picture composed last time is returned as it is.
    if (!changed) return {static_cast<const uint8_t*>(composed.pixels), composed.pitch};
    // The whole frame: the screen's renderer leaves its surface clipped to what it drew last.
    SDL_SetClipRect(&composed, nullptr);
    const Rgb back = show_.form().backColor();
    // The colour is split as 0xRRGGBB into red, green and blue for the surface's format.
    SDL_FillRect(&composed, nullptr,
                 SDL_MapRGB(composed.format, (back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF));
    SDL_Surface& drawn = window_->surface();
    SDL_Rect place{(frame_.width - drawn.w) / 2, (frame_.height - drawn.h) / 2, drawn.w, drawn.h};
    SDL_BlitSurface(&drawn, nullptr, &composed, &place);
    return {static_cast<const uint8_t*>(composed.pixels), composed.pitch};
}

}  // namespace show

#pragma once
#include <SDL_rect.h>

#include <optional>
#include <string>
#include <vector>

#include "captions/caption_layout.h"
#include "platform/sdl/sdl_handles.h"
#include "stage/caption_band.h"

namespace show {

class TtfFonts;

// Draws the caption: white Liberation Sans, centred, in an opaque dark box placed where it hides
// nothing of the stage (captions/caption_layout.h). Only what fits the box is rendered, so a cue
// of any length costs no more than a full box.
class CaptionPainter {
public:
    explicit CaptionPainter(const TtfFonts& fonts) : fonts_(fonts) {}

    // Lays the caption out around what the stage draws (`occupied`, drawable pixels) and renders
    // it; returns where its box draws, empty when there is no caption. `scale` is drawable pixels
    // per logical pixel.
    SDL_Rect place(SDL_Renderer* renderer, const CaptionBand& band, double scale,
                   const std::vector<PixelRect>& occupied);
    // Draws the caption as last placed.
    void draw(SDL_Renderer* renderer);

private:
    // The lines rendered into one texture, kept until the layout changes.
    bool render(SDL_Renderer* renderer);

    const TtfFonts& fonts_;
    // What the layout was made from, and the layout.
    std::string text_;
    PixelSize window_;
    double scale_ = 0;
    std::vector<PixelRect> occupied_;
    std::optional<CaptionLayout> layout_;
    TextureHandle texture_;
};

}  // namespace show

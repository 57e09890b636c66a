#include "note_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "stage/screen_note.h"
#include "ttf_text_measurer.h"

namespace show {

namespace {

// Legible at arm's length on a phone as on a stand: white 18-pixel text on an opaque dark slate box
// of its own (over 13:1, whatever is behind it; a shade apart from the captions' box), with room
// around the text.
constexpr SDL_Color kBack{0x1E, 0x2D, 0x3C, 255};
constexpr SDL_Color kText{255, 255, 255, 255};
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 6;
const FontSpec kNoteFont{"Arial", 13.5, false, false};
// Below the top of the stage by this much, in logical pixels: above the slides' pictures, which
// start lower.
constexpr int kTop = 8;

}  // namespace

SDL_Rect NotePainter::place(SDL_Renderer* renderer, const ScreenNote& note, double scale,
                            const std::vector<SDL_Rect>& pictures) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (note.text() != text_ || scale != scale_ || width != width_ ||
        (!texture_ && !text_.empty())) {
        texture_.reset();
        text_ = note.text();
        scale_ = scale;
        width_ = width;
        box_ = textArea_ = SDL_Rect{0, 0, 0, 0};
        if (text_.empty()) return box_;
        FontSpec font = kNoteFont;
        font.points *= scale;
        const SurfaceHandle surface(
            TTF_RenderUTF8_Blended(fonts_.open(font), text_.c_str(), kText));
        if (!surface) return box_;
        texture_.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        textArea_ = {0, 0, surface->w, surface->h};
        if (!texture_) return box_;
        const int paddingX = static_cast<int>(std::lround(kPaddingX * scale));
        const int paddingY = static_cast<int>(std::lround(kPaddingY * scale));
        box_ = {0, 0, textArea_.w + 2 * paddingX, textArea_.h + 2 * paddingY};
        textArea_.x = paddingX;
        textArea_.y = paddingY;
    }
    if (!texture_) return box_;
    // The top of the window in the middle, where the viewer looks: a little below the edge, or,
    // where a picture comes up closer than that leaves room for, in the strip above the picture,
    // and at the very edge when even the strip is too low. Text and box move together.
    const int x = (width - box_.w) / 2;
    int strip = height;
    for (const SDL_Rect& picture : pictures) {
        if (picture.x < x + box_.w && x < picture.x + picture.w && picture.y + picture.h > 0) {
            strip = std::min(strip, std::max(0, picture.y));
        }
    }
    const int margin = static_cast<int>(std::lround(kTop * scale));
    const int y = strip >= box_.h + margin ? margin : std::max(0, (strip - box_.h) / 2);
    const SDL_Point at{x, y};
    textArea_.x += at.x - box_.x;
    textArea_.y += at.y - box_.y;
    box_.x = at.x;
    box_.y = at.y;
    return box_;
}

void NotePainter::draw(SDL_Renderer* renderer) {
    if (!texture_) return;
    SDL_SetRenderDrawColor(renderer, kBack.r, kBack.g, kBack.b, kBack.a);
    SDL_RenderFillRect(renderer, &box_);
    SDL_RenderCopy(renderer, texture_.get(), nullptr, &textArea_);
}

}  // namespace show

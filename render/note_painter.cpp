#include "note_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "stage/screen_note.h"
#include "ttf_text_measurer.h"

namespace show {

namespace {

// The tooltip's look: pale yellow, a grey edge, black 8.25-point text, 3 pixels of padding.
constexpr SDL_Color kBack{0xFF, 0xFF, 0xE1, 255};
constexpr SDL_Color kEdge{0x76, 0x76, 0x76, 255};
constexpr SDL_Color kText{0, 0, 0, 255};
constexpr int kPadding = 3;
const FontSpec kNoteFont{"MS Sans Serif", 8.25, false, false};
// Level with the top of the buttons, and as far from a bottom corner, in logical pixels.
constexpr int kTop = 8;

}  // namespace

SDL_Rect NotePainter::place(SDL_Renderer* renderer, const ScreenNote& note, double scale,
                            const std::vector<SDL_Rect>& occupied) {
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
        const int padding = static_cast<int>(std::lround(kPadding * scale));
        box_ = {0, 0, textArea_.w + 2 * padding, textArea_.h + 2 * padding};
        padding_ = padding;
    }
    if (!texture_) return box_;
    // At the top in the middle; where that would cover an element (a picture that reaches the
    // top of the window), in a bottom corner that is free, as long as one is.
    const int margin = static_cast<int>(std::lround(kTop * scale));
    const SDL_Point places[] = {{(width - box_.w) / 2, margin},
                                {width - box_.w - margin, height - box_.h - margin},
                                {margin, height - box_.h - margin}};
    for (const SDL_Point& place : places) {
        const SDL_Rect at{place.x, place.y, box_.w, box_.h};
        const bool free = std::none_of(occupied.begin(), occupied.end(), [&](const SDL_Rect& r) {
            return SDL_HasIntersection(&at, &r);
        });
        if (free || &place == &places[0]) {
            box_.x = place.x;
            box_.y = place.y;
        }
        if (free) break;
    }
    textArea_.x = box_.x + padding_;
    textArea_.y = box_.y + padding_;
    return box_;
}

void NotePainter::draw(SDL_Renderer* renderer) {
    if (!texture_) return;
    SDL_SetRenderDrawColor(renderer, kBack.r, kBack.g, kBack.b, kBack.a);
    SDL_RenderFillRect(renderer, &box_);
    SDL_SetRenderDrawColor(renderer, kEdge.r, kEdge.g, kEdge.b, kEdge.a);
    SDL_RenderDrawRect(renderer, &box_);
    SDL_RenderCopy(renderer, texture_.get(), nullptr, &textArea_);
}

}  // namespace show

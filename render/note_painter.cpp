#include "note_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "stage/screen_note.h"
#include "ttf_text_measurer.h"

namespace {

// The tooltip's look: pale yellow, a grey edge, black 8.25-point text, 3 pixels of padding.
constexpr SDL_Color kBack{0xFF, 0xFF, 0xE1, 255};
constexpr SDL_Color kEdge{0x76, 0x76, 0x76, 255};
constexpr SDL_Color kText{0, 0, 0, 255};
constexpr int kPadding = 3;
const FontSpec kNoteFont{"MS Sans Serif", 8.25, false, false};
// Level with the top of the buttons, in logical pixels.
constexpr int kTop = 8;

}  // namespace

NotePainter::~NotePainter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Rect NotePainter::place(SDL_Renderer* renderer, const ScreenNote& note, double scale) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (note.text() != text_ || scale != scale_ || width != width_ ||
        (!texture_ && !text_.empty())) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        text_ = note.text();
        scale_ = scale;
        width_ = width;
        box_ = textArea_ = SDL_Rect{0, 0, 0, 0};
        if (text_.empty()) return box_;
        FontSpec font = kNoteFont;
        font.points *= scale;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.open(font), text_.c_str(), kText);
        if (!surface) return box_;
        texture_ = SDL_CreateTextureFromSurface(renderer, surface);
        textArea_ = {0, 0, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!texture_) return box_;
        const int padding = static_cast<int>(std::lround(kPadding * scale));
        box_ = {0, static_cast<int>(std::lround(kTop * scale)), textArea_.w + 2 * padding,
                textArea_.h + 2 * padding};
        box_.x = (width - box_.w) / 2;
        textArea_.x = box_.x + padding;
        textArea_.y = box_.y + padding;
    }
    return box_;
}

void NotePainter::draw(SDL_Renderer* renderer) {
    if (!texture_) return;
    SDL_SetRenderDrawColor(renderer, kBack.r, kBack.g, kBack.b, kBack.a);
    SDL_RenderFillRect(renderer, &box_);
    SDL_SetRenderDrawColor(renderer, kEdge.r, kEdge.g, kEdge.b, kEdge.a);
    SDL_RenderDrawRect(renderer, &box_);
    SDL_RenderCopy(renderer, texture_, nullptr, &textArea_);
}

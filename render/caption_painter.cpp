#include "caption_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "stage/caption_band.h"
#include "ttf_text_measurer.h"

namespace {

// The text's height is a 24th of the window's (32 px on a 768-pixel screen), as broadcast
// captions are sized, within limits for very small and very large windows (logical pixels).
constexpr int kLinesPerWindow = 24;
constexpr int kSmallestText = 18;
constexpr int kLargestText = 64;
// White text on black at about two thirds opacity: legible over any picture.
constexpr SDL_Color kTextColor{255, 255, 255, 255};
constexpr Uint8 kBandOpacity = 170;

}  // namespace

CaptionPainter::~CaptionPainter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::optional<CaptionPainter::Layout> CaptionPainter::layout(SDL_Renderer* renderer,
                                                             const CaptionBand& band,
                                                             double scale) {
    if (band.text().empty()) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const int logicalText =
        std::clamp(static_cast<int>(std::lround(height / scale / kLinesPerWindow)), kSmallestText,
                   kLargestText);
    const int pixelSize = static_cast<int>(std::lround(logicalText * scale));
    // Room of half the text's height around it: above, below and at either side.
    const int padding = pixelSize / 2;
    if (!render(renderer, band.text(), pixelSize, std::max(1, width - 4 * padding))) {
        return std::nullopt;
    }
    const SDL_Rect area{0, height - height_ - 2 * padding, width, height_ + 2 * padding};
    return Layout{area, {(width - width_) / 2, area.y + padding, width_, height_}};
}

SDL_Rect CaptionPainter::area(SDL_Renderer* renderer, const CaptionBand& band, double scale) {
    const auto laid = layout(renderer, band, scale);
    return laid ? laid->band : SDL_Rect{0, 0, 0, 0};
}

void CaptionPainter::draw(SDL_Renderer* renderer, const CaptionBand& band, double scale) {
    const auto laid = layout(renderer, band, scale);
    if (!laid) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kBandOpacity);
    SDL_RenderFillRect(renderer, &laid->band);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture_, nullptr, &laid->text);
}

bool CaptionPainter::render(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                            int wrapWidth) {
    if (texture_ && text == text_ && pixelSize == pixelSize_ && wrapWidth == wrapWidth_) {
        return true;
    }
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    text_ = text;
    pixelSize_ = pixelSize;
    wrapWidth_ = wrapWidth;
    // TtfFonts takes sizes in points at 96 dpi: three quarters of a pixel each.
    TTF_Font* font = fonts_.open(FontSpec{"Arial", pixelSize * 0.75, false, false});
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kTextColor,
                                                          static_cast<Uint32>(wrapWidth));
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
    if (!surface) return false;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    width_ = surface->w;
    height_ = surface->h;
    SDL_FreeSurface(surface);
    return texture_ != nullptr;
}

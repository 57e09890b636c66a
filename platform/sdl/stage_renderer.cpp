/*
 * Draws the stage into the SDL window with a software renderer, redrawing the whole frame on every
 * draw() call. draw() first works out the drawable pixels per logical pixel, then clears to the
 * stage's back colour. It walks the drawing order from its last element to its first, sends each
 * visible element to drawPicture, drawLabel or drawLine by its type, and then draws the caption
 * band and the tooltip before presenting. Pictures come as textures from the PictureStore. Text
 * goes through textImage, which keeps one rendered texture per label and one for the tooltip, and
 * renders again only when the text, colour or scaled font changes.
 */
#include "stage_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "caption_painter.h"
#include "picture_store.h"
#include "platform/units.h"
#include "sdl_window.h"
#include "stage/picture_box.h"
#include "stage/stage.h"
#include "tooltip_tracker.h"
#include "ttf_text_measurer.h"

namespace {

// The usual pale tooltip box with a grey edge, a little below the pointer.
constexpr Rgb kTooltipBack = 0xFFFFE1;
constexpr Rgb kTooltipEdge = 0x767676;
constexpr Rgb kTooltipText = 0x000000;
constexpr int kTooltipBelowPointer = 20;
constexpr int kTooltipPadding = 3;
const FontSpec kTooltipFont{"MS Sans Serif", 8.25, false, false};

// Compares every field, point size included, so a change of scale makes a cached text image stale.
bool sameFont(const FontSpec& a, const FontSpec& b) {
    return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic;
}

// Twips to logical pixels with no window scale, to compare an element's size with a picture's own
// pixel size.
int logicalPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Bits 16 to 23 give red, 8 to 15 green and 0 to 7 blue; the Uint8 casts drop the higher bits, and
// alpha is always opaque.
SDL_Color sdlColor(Rgb rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            255};
}

}  // namespace

StageRenderer::StageRenderer(const SdlWindow& window, const Stage& stage, const TtfFonts& fonts,
                             std::ostream& errors)
    : window_(window), stage_(stage), fonts_(fonts) {
    // Without this hint SDL backs the software renderer with OpenGL on X11: slower to start and
    // far heavier in memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint above must already be set when the renderer is made.
    renderer_ = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // The store is told the window's pixel format, to make its textures in.
    pictures_ =
        std::make_unique<PictureStore>(stage, SDL_GetWindowPixelFormat(window.handle()), errors);
    captions_ = std::make_unique<CaptionPainter>(fonts);
}

StageRenderer::~StageRenderer() {
    // Every texture made through the renderer, and the stores that use it, go before the renderer
    // itself is destroyed.
    for (auto& [label, image] : labelTexts_) {
        if (image.texture) SDL_DestroyTexture(image.texture);
    }
    if (tooltipText_.texture) SDL_DestroyTexture(tooltipText_.texture);
    pictures_.reset();
    captions_.reset();
    SDL_DestroyRenderer(renderer_);
}

void StageRenderer::decodeRestInBackground() { pictures_->decodeRestInBackground(); }

int StageRenderer::pixels(double twips) const {
    // Twips to drawable pixels: at scale 2, a length of 10 logical pixels in twips becomes 20
    // pixels; lround rounds halves away from zero.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale_));
}

void StageRenderer::setColor(Rgb color) {
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void StageRenderer::draw(const TooltipTracker& tooltip) {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window_.handle(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    // On a high-DPI drawable larger than the window, say 1600 wide for 800, the ratio is 2; a zero
    // width falls back to 1.
    const double drawablePerWindow =
        windowWidth > 0 && drawableWidth > 0 ? double(drawableWidth) / windowWidth : 1;
    scale_ = drawablePerWindow * window_.scale();
    // At a whole scale every picture pixel becomes a square of screen pixels, which is as sharp
    // as a 96-dpi picture gets; other scales are smoothed.
    wholeScale_ = scale_ == std::floor(scale_);

    setColor(stage_.backColor());
    SDL_RenderClear(renderer_);
    const auto& order = stage_.drawingOrder();
    // Walking backwards draws the first element of the drawing order last, on top of the others.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const StageElement* element = *it;
        if (!element->visible()) continue;
        // Elements of any other type are skipped.
        if (const auto* box = dynamic_cast<const PictureBox*>(element)) {
            drawPicture(*box);
        } else if (const auto* label = dynamic_cast<const Label*>(element)) {
            drawLabel(*label);
        } else if (const auto* line = dynamic_cast<const Line*>(element)) {
            drawLine(*line);
        }
    }
    // Captions and then the tooltip come after the elements, so they cover them.
    captions_->draw(renderer_, stage_.captionBand, scale_);
    if (tooltip.shown()) drawTooltip(tooltip);
    SDL_RenderPresent(renderer_);
}

// Stretch on: the picture fills the element. Stretch off: the picture at its own size from the
// element's top-left corner, cut at the element's edges.
void StageRenderer::drawPicture(const PictureBox& box) {
    const Picture* picture = box.picture();
    if (!picture) return;
    SDL_Texture* texture = pictures_->texture(renderer_, *picture);
    if (!texture) return;
    // Set on every draw, since the scale can change between frames.
    SDL_SetTextureScaleMode(texture, wholeScale_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_Rect target{pixels(box.left()), pixels(box.top()), pixels(box.width()),
                    pixels(box.height())};
    if (box.stretch()) {
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
        return;
    }
    // Example: a picture 200 pixels wide in an element 150 logical pixels wide shows its first 150
    // columns.
    const int shownWidth = std::min(picture->pixelWidth, logicalPixels(box.width()));
    const int shownHeight = std::min(picture->pixelHeight, logicalPixels(box.height()));
    // An empty element or picture draws nothing.
    if (shownWidth <= 0 || shownHeight <= 0) return;
    const SDL_Rect source{0, 0, shownWidth, shownHeight};
    // Goes back through twips so the width is rounded exactly as pixels() rounds.
    target.w = pixels(shownWidth * kTwipsPerPixel);
    target.h = pixels(shownHeight * kTwipsPerPixel);
    SDL_RenderCopy(renderer_, texture, &source, &target);
}

void StageRenderer::drawLabel(const Label& label) {
    const SDL_Rect area{pixels(label.left()), pixels(label.top()), pixels(label.width()),
                        pixels(label.height())};
    setColor(label.backColor());
    SDL_RenderFillRect(renderer_, &area);
    const TextImage* text =
        textImage(labelTexts_[&label], label.caption(), label.font(), label.foreColor());
    if (!text) return;
    int x = area.x;
    // Text wider than the area starts left of it when right-aligned or centred; the integer
    // division rounds toward zero.
    if (label.alignment() == Alignment::Right) x = area.x + area.w - text->width;
    if (label.alignment() == Alignment::Center) x = area.x + (area.w - text->width) / 2;
    const SDL_Rect target{x, area.y, text->width, text->height};
    SDL_RenderCopy(renderer_, text->texture, nullptr, &target);
}

void StageRenderer::drawLine(const Line& line) {
    setColor(line.color);
    SDL_RenderDrawLine(renderer_, pixels(line.x1), pixels(line.y1), pixels(line.x2),
                       pixels(line.y2));
}

void StageRenderer::drawTooltip(const TooltipTracker& tooltip) {
    const TextImage* text = textImage(tooltipText_, tooltip.text(), kTooltipFont, kTooltipText);
    if (!text) return;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    const int padding = static_cast<int>(std::lround(kTooltipPadding * scale_));
    SDL_Rect box{0, 0, text->width + 2 * padding, text->height + 2 * padding};
    // max(0, ...) keeps the clamp's range valid when the box is wider than the drawable, and the
    // box then starts at the left edge.
    box.x = std::clamp(pixels(tooltip.pointerX() * kTwipsPerPixel), 0,
                       std::max(0, drawableWidth - box.w));
    box.y = pixels((tooltip.pointerY() + kTooltipBelowPointer) * kTwipsPerPixel);
    // Above the pointer where there is no room below it.
    if (box.y + box.h > drawableHeight) box.y = pixels(tooltip.pointerY() * kTwipsPerPixel) - box.h;
    setColor(kTooltipBack);
    SDL_RenderFillRect(renderer_, &box);
    setColor(kTooltipEdge);
    SDL_RenderDrawRect(renderer_, &box);
    const SDL_Rect target{box.x + padding, box.y + padding, text->width, text->height};
    SDL_RenderCopy(renderer_, text->texture, nullptr, &target);
}

const StageRenderer::TextImage* StageRenderer::textImage(TextImage& cache, const std::string& text,
                                                         const FontSpec& font, Rgb color) {
    FontSpec scaled = font;
    // The size is scaled to the drawable, so text is rendered at its final size and its texture is
    // drawn without stretching.
    scaled.points = font.points * scale_;
    if (cache.texture && cache.text == text && cache.color == color &&
        sameFont(cache.font, scaled)) {
        return &cache;
    }
    if (cache.texture) SDL_DestroyTexture(cache.texture);
    // The reset leaves no texture and zero size, so a failure below returns nullptr and the next
    // call renders again.
    cache = TextImage{text, color, scaled};
    if (text.empty()) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(fonts_.open(scaled), text.c_str(), sdlColor(color));
    if (!surface) return nullptr;
    cache.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is in drawable pixels and is used as it is for the target rectangle.
    cache.width = surface->w;
    cache.height = surface->h;
    SDL_FreeSurface(surface);
    return cache.texture ? &cache : nullptr;
}

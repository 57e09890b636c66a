/*
 * Draws the caption band by laying its text out with layOutCaption, rendering the laid-out lines
 * into one texture, and copying that texture centred over an opaque box. place has to run before
 * draw: it compares the text, the output size, the scale and the occupied rectangles with those it
 * last used, and only when one differs does it lay out and render again, so an unchanged caption
 * reuses its texture from frame to frame. draw uses only what place left behind.
 */
#include "caption_painter.h"

#include <SDL.h>

#include <algorithm>

#include "shaped_text.h"
#include "stage/caption_band.h"
#include "ttf_text_measurer.h"

namespace show {

namespace {

// White on an opaque near-black box: well over 4.5:1 whatever is around it.
constexpr SDL_Color kTextColor{255, 255, 255, 255};
// Full alpha, drawn with blending off, so the box replaces the stage pixels beneath it instead of
// tinting them.
constexpr SDL_Color kBoxColor{16, 16, 16, 255};

}  // namespace

SDL_Rect CaptionPainter::place(SDL_Renderer* renderer, const CaptionBand& band, double scale,
                               const std::vector<PixelRect>& occupied) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Requiring a texture means that any state without one (no caption, or a render that failed)
    // is laid out again on the next call rather than kept as blank.
    const bool same = texture_ && band.text() == text_ && width == window_.width &&
                      height == window_.height && scale == scale_ && occupied == occupied_;
    if (!same) {
        // Dropped before the new layout so that draw never shows the old caption's image when the
        // new layout yields nothing.
        texture_.reset();
        text_ = band.text();
        window_ = {width, height};
        scale_ = scale;
        occupied_ = occupied;
        layout_ = layOutCaption(text_, window_, scale, occupied, fonts_);
        // When rendering fails the layout goes too, so place returns an empty rectangle and draw
        // paints no empty box.
        if (layout_ && !render(renderer)) layout_.reset();
    }
    if (!layout_) return SDL_Rect{0, 0, 0, 0};
    const PixelRect& box = layout_->box;
    return SDL_Rect{box.x, box.y, box.width, box.height};
}

void CaptionPainter::draw(SDL_Renderer* renderer) {
    if (!layout_ || !texture_) return;
    const PixelRect& box = layout_->box;
    const SDL_Rect area{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBoxColor.r, kBoxColor.g, kBoxColor.b, kBoxColor.a);
    SDL_RenderFillRect(renderer, &area);
    int w = 0, h = 0;
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &w, &h);
    // Centres the text image in the box: a box 300 wide holding a 280-wide image starts it 10
    // pixels in.
    const SDL_Rect text{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
    SDL_RenderCopy(renderer, texture_.get(), nullptr, &text);
}

// Each line rendered on its own and centred in one image as wide as the widest line.
bool CaptionPainter::render(SDL_Renderer* renderer) {
    // A line that fails to render keeps its slot as a null surface, so the lines after it stay on
    // their own rows; only rendered lines count towards the widest.
    std::vector<SurfaceHandle> lines;
    int widest = 0;
    for (const std::string& line : layout_->lines) {
        SurfaceHandle surface = renderLine(fonts_, layout_->font, line, kTextColor);
        if (surface) widest = std::max(widest, surface->w);
        lines.push_back(std::move(surface));
    }
    const int lineHeight = layout_->lineHeight;
    // Height is one lineHeight per line (3 lines at 24 gives 72); both sides are kept at least 1
    // even when no line rendered.
    const SurfaceHandle image(SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, widest), std::max(1, lineHeight * static_cast<int>(lines.size())), 32,
        SDL_PIXELFORMAT_ARGB8888));
    if (image) {
        // Transparent black, so that only glyph pixels cover the box once the texture blends.
        SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i]) continue;
            // Copying without blending puts each line's alpha into the image as is, rather than
            // blending it onto the transparent fill.
            SDL_SetSurfaceBlendMode(lines[i].get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{(widest - lines[i]->w) / 2, static_cast<int>(i) * lineHeight, lines[i]->w,
                        lines[i]->h};
            SDL_BlitSurface(lines[i].get(), nullptr, image.get(), &at);
        }
        texture_.reset(SDL_CreateTextureFromSurface(renderer, image.get()));
        if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }
    return texture_ != nullptr;
}

}  // namespace show

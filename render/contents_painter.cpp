/*
 * Paints the contents panel over the stage: a dark wash over the whole output, the panel with its
 * edge, a heading holding a fixed title and a changing status, then one row per entry with its
 * number, thumbnail and title. Positions come from the view in twips and become output pixels
 * through scale_, while the spacing constants are logical pixels scaled the same way. Texts and
 * thumbnails are rendered once into textures and looked up again by key; a change of scale drops
 * them all. Text is clipped at a right edge, never wrapped.
 */
#include "contents_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "picture_store.h"
#include "platform/units.h"
#include "stage/contents_menu.h"
#include "stage/picture.h"
#include "ttf_text_measurer.h"

namespace show {

namespace {

// The notes' dark slate for the panel, white text on it (over 13:1), the marked row a lighter
// blue that keeps white text over 7:1, and an amber bar for the slide on screen.
constexpr Uint32 kPanel = 0x1E2D3C;
constexpr Uint32 kPanelEdge = 0x52667A;
constexpr Uint32 kMarked = 0x33587E;
constexpr Uint32 kCurrentBar = 0xF2B33D;
constexpr Uint32 kTitle = 0xFFFFFF;
constexpr Uint32 kNumber = 0xB4C2D0;
constexpr Uint32 kStatus = 0xD0D9E2;
// Fills a row's picture box when it has no picture or its thumbnail could not be made.
constexpr Uint32 kStandIn = 0x3A4B5C;
// The stage behind the panel, darkened so that the panel stands out without hiding where the
// show is.
constexpr Uint8 kDimAlpha = 150;
// In logical pixels.
constexpr double kHeadingSize = 20;
constexpr double kStatusSize = 15;
constexpr double kSmallestText = 13;
constexpr double kLargestText = 17;
// Logical pixels, turned into output pixels by drawRow's scaled.
constexpr int kRowInset = 10;
constexpr int kNumberWidth = 28;
constexpr int kGap = 10;
constexpr int kBarWidth = 4;
constexpr int kPictureInset = 4;
const char* const kFace = "Arial";

// Splits 0xRRGGBB: for 0x1E2D3C, each shift followed by the cast keeps one byte, giving 0x1E, 0x2D
// and 0x3C.
void setColor(SDL_Renderer* renderer, Uint32 rgb, Uint8 alpha = 255) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), alpha);
}

// Halves the surface until the next step reaches the size, then stretches it there: each halving
// averages four pixels, which a single bilinear stretch from ten times the size would not.
SurfaceHandle shrink(SurfaceHandle picture, int width, int height) {
    // A 1000×800 picture for 100×80 halves to 500×400, 250×200 and 125×100; a further half (62×50)
    // would fall below, so the loop stops and the stretch below takes 125×100 to 100×80.
    while (picture && picture->w / 2 >= width && picture->h / 2 >= height) {
        SurfaceHandle half(SDL_CreateRGBSurfaceWithFormat(0, picture->w / 2, picture->h / 2, 32,
                                                          picture->format->format));
        // Any failed step gives null, which thumbnail treats as having no thumbnail.
        if (!half || SDL_SoftStretchLinear(picture.get(), nullptr, half.get(), nullptr) != 0) {
            return nullptr;
        }
        picture = std::move(half);
    }
    // A picture that failed to decode arrives as null and leaves as null.
    if (!picture) return nullptr;
    SurfaceHandle small(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format));
    if (!small || SDL_SoftStretchLinear(picture.get(), nullptr, small.get(), nullptr) != 0) {
        return nullptr;
    }
    return small;
}

}  // namespace

int ContentsPainter::pixels(double twips) const {
    // Twips to logical pixels, then to output pixels: at scale 2 a length of 10 logical pixels
    // comes out as 20.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale_));
}

void ContentsPainter::draw(SDL_Renderer* renderer, const ContentsView& view, double scale) {
    // The cached textures were rendered at the old scale, so all of them are dropped; clearing
    // statusShown_ makes the status render again.
    if (scale != scale_) {
        texts_.clear();
        thumbnails_.clear();
        statusShown_.clear();
        scale_ = scale;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Blending only for the wash; the panel and row fills after it are opaque and overwrite.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    setColor(renderer, 0x000000, kDimAlpha);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderFillRect(renderer, &whole);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);

    const SDL_Rect panel{pixels(view.panel.left), pixels(view.panel.top), pixels(view.panel.width),
                         pixels(view.panel.height)};
    setColor(renderer, kPanel);
    SDL_RenderFillRect(renderer, &panel);
    setColor(renderer, kPanelEdge);
    SDL_RenderDrawRect(renderer, &panel);

    const SDL_Rect heading{pixels(view.heading.left), pixels(view.heading.top),
                           pixels(view.heading.width), pixels(view.heading.height)};
    // The heading's right edge clips both the title and the status.
    const int right = heading.x + heading.w;
    if (const Image* title = text(renderer, "Contents", kHeadingSize, true, kTitle)) {
        copyText(renderer, *title, heading.x, heading, right);
    }
    if (const Image* status = statusText(renderer, view.status)) {
        // The status is right-aligned at that edge but never starts left of the heading; when it
        // is wider, copyText crops its right end.
        copyText(renderer, *status, std::max(heading.x, right - status->width), heading, right);
    }
    for (int i = 0; i < static_cast<int>(view.rows.size()); ++i) drawRow(renderer, view, i);
}

void ContentsPainter::drawRow(SDL_Renderer* renderer, const ContentsView& view, int index) {
    const ContentsRow& row = view.rows[static_cast<std::size_t>(index)];
    const SDL_Rect area{pixels(row.area.left), pixels(row.area.top), pixels(row.area.width),
                        pixels(row.area.height)};
    // Converts the logical-pixel constants, unlike pixels, which converts twips.
    const auto scaled = [this](int logical) {
        return static_cast<int>(std::lround(logical * scale_));
    };
    // The marked fill goes first, so the bar, picture and text lie on top of it.
    if (index == view.marked) {
        setColor(renderer, kMarked);
        SDL_RenderFillRect(renderer, &area);
    }
    const bool current = index == view.current;
    if (current) {
        setColor(renderer, kCurrentBar);
        const SDL_Rect bar{area.x, area.y, scaled(kBarWidth), area.h};
        SDL_RenderFillRect(renderer, &bar);
    }
    // 34% of the row's height, clamped to 13–17: a 40-pixel row gives 13.6, a 30-pixel row 13, a
    // 60-pixel row 17.
    const double textSize =
        std::clamp(row.area.height / kTwipsPerPixel * 0.34, kSmallestText, kLargestText);
    const int right = area.x + area.w - scaled(kGap);
    // Numbers are right-aligned to a column ending kRowInset + kNumberWidth (38 logical pixels)
    // into the row; the slide on screen gets a bold amber number.
    const int numberRight = area.x + scaled(kRowInset + kNumberWidth);
    if (const Image* number = text(renderer, std::to_string(index + 1), textSize, current,
                                   current ? kCurrentBar : kNumber)) {
        copyText(renderer, *number, numberRight - number->width, area, right);
    }
    // At scale 1 a 48-pixel row leaves a 40-pixel-high box, 50 wide at 5:4.
    const int boxHeight = area.h - 2 * scaled(kPictureInset);
    const int boxWidth = boxHeight * 5 / 4;
    const SDL_Rect box{numberRight + scaled(kGap), area.y + scaled(kPictureInset), boxWidth,
                       boxHeight};
    const Image* picture = row.picture ? thumbnail(renderer, *row.picture, box.w, box.h) : nullptr;
    if (picture) {
        // The thumbnail is fitted within the box, so one side fills it and the other is centred.
        const SDL_Rect at{box.x + (box.w - picture->width) / 2,
                          box.y + (box.h - picture->height) / 2, picture->width, picture->height};
        SDL_RenderCopy(renderer, picture->texture.get(), nullptr, &at);
    } else {
        setColor(renderer, kStandIn);
        SDL_RenderFillRect(renderer, &box);
    }
    if (const Image* title = text(renderer, row.title, textSize, current, kTitle)) {
        copyText(renderer, *title, box.x + box.w + scaled(kGap), area, right);
    }
}

void ContentsPainter::copyText(SDL_Renderer* renderer, const Image& image, int x,
                               const SDL_Rect& row, int right) {
    // Copies the image at its own size, trimming its right end at `right`; nothing is drawn when x
    // is already at or past that edge.
    const int width = std::min(image.width, right - x);
    if (width <= 0) return;
    const SDL_Rect source{0, 0, width, image.height};
    const SDL_Rect target{x, row.y + (row.h - image.height) / 2, width, image.height};
    SDL_RenderCopy(renderer, image.texture.get(), &source, &target);
}

const ContentsPainter::Image* ContentsPainter::text(SDL_Renderer* renderer, const std::string& text,
                                                    double pixelSize, bool bold, Uint32 color) {
    if (text.empty()) return nullptr;
    // The newline separates the text from its size, so texts that end in digits cannot run into
    // the size and share a key.
    const std::string key =
        text + '\n' + std::to_string(pixelSize) + (bold ? "b" : "") + std::to_string(color);
    auto found = texts_.find(key);
    // A text that failed to render is cached with no texture and is not tried again until the
    // scale changes.
    if (found != texts_.end()) return found->second.texture ? &found->second : nullptr;
    Image& image = texts_[key];
    renderText(renderer, text, pixelSize, bold, color, image);
    return image.texture ? &image : nullptr;
}

// The heading's status changes with every opening (the time left), so it is kept apart from the
// fixed texts, one image at a time, rather than adding an image for each opening.
const ContentsPainter::Image* ContentsPainter::statusText(SDL_Renderer* renderer,
                                                          const std::string& status) {
    if (status.empty()) return nullptr;
    if (status != statusShown_) {
        // Cleared first so that a failed render leaves no stale texture; statusShown_ is set
        // anyway, so the same failing status is not retried.
        status_ = {};
        renderText(renderer, status, kStatusSize, false, kStatus, status_);
        statusShown_ = status;
    }
    return status_.texture ? &status_ : nullptr;
}

void ContentsPainter::renderText(SDL_Renderer* renderer, const std::string& text, double pixelSize,
                                 bool bold, Uint32 color, Image& image) const {
    // Points at 96 dots per inch, as labels give their sizes.
    const FontSpec font{kFace, pixelSize * 0.75 * scale_, bold, false};
    const SDL_Color sdl{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                        static_cast<Uint8>(color), 255};
    const SurfaceHandle surface(TTF_RenderUTF8_Blended(fonts_.open(font), text.c_str(), sdl));
    // Leaves the image without a texture, which its callers read as nothing to draw.
    if (!surface) return;
    image.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    image.width = surface->w;
    image.height = surface->h;
}

const ContentsPainter::Image* ContentsPainter::thumbnail(SDL_Renderer* renderer,
                                                         const Picture& picture, int width,
                                                         int height) {
    // Thumbnails are keyed by the picture's address and fit one box; the box width follows from
    // its height (5:4), so the height alone marks a change of size.
    if (height != thumbnailBox_) {
        thumbnails_.clear();
        thumbnailBox_ = height;
    }
    auto found = thumbnails_.find(&picture);
    if (found != thumbnails_.end()) return found->second.texture ? &found->second : nullptr;
    // The entry is made before the checks, so a picture that cannot be shown stays cached as null
    // and is not decoded again.
    Image& image = thumbnails_[&picture];
    if (picture.pixelWidth <= 0 || picture.pixelHeight <= 0 || width <= 0 || height <= 0) {
        return nullptr;
    }
    // The smaller ratio keeps the proportions: 800×600 in a 50×40 box gives 0.0625, hence 50×38
    // after rounding.
    const double fit = std::min(static_cast<double>(width) / picture.pixelWidth,
                                static_cast<double>(height) / picture.pixelHeight);
    const int shownWidth = std::max(1, static_cast<int>(std::lround(picture.pixelWidth * fit)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(picture.pixelHeight * fit)));
    std::string error;
    const SurfaceHandle small =
        shrink(PictureStore::decodeBuiltIn(picture, pixelFormat_, error), shownWidth, shownHeight);
    if (!small) return nullptr;
    image.texture.reset(SDL_CreateTextureFromSurface(renderer, small.get()));
    image.width = small->w;
    image.height = small->h;
    return image.texture ? &image : nullptr;
}

}  // namespace show

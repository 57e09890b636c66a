/*
 * Draws the stage into the target's SDL renderer one frame at a time. Each frame, draw sets the
 * scale, then looks() describes every visible thing with the area it covers so the damage tracker
 * can return the region that changed. Only that region is then repainted and presented, layer by
 * layer, from the background up. The same geometry helpers (pictureRects, labelRects,
 * tooltipRects) serve both looks() and the drawing, so damaged areas match drawn ones. Rendered
 * text is cached in TextImage entries by textImage, and pictures come from the PictureStore that
 * keepPicturesDue trims to what is on screen or due.
 */
#include "stage_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "caption_painter.h"
#include "contents_painter.h"
#include "draw_target.h"
#include "note_painter.h"
#include "picture_store.h"
#include "platform/units.h"
#include "stage/picture_box.h"
#include "stage/pictures_due.h"
#include "stage/stage.h"
#include "tooltip_tracker.h"
#include "ttf_text_measurer.h"

namespace show {

namespace {

// The usual pale tooltip box with a grey edge, a little below the pointer.
constexpr Rgb kTooltipBack = 0xFFFFE1;
constexpr Rgb kTooltipEdge = 0x767676;
constexpr Rgb kTooltipText = 0x000000;
// Logical pixels, like kTooltipPadding; both are scaled by scale_ where they are used.
constexpr int kTooltipBelowPointer = 20;
constexpr int kTooltipPadding = 3;
// The panel in place of a picture that cannot be shown: quiet greys, the title in dark text.
constexpr Rgb kStandInFill = 0xE6E9ED;
constexpr Rgb kStandInEdge = 0xB4BCC6;
constexpr Rgb kStandInText = 0x2E3A48;
// Points at scale 1; textImage multiplies them by the current scale before rendering.
const FontSpec kStandInFont{"Arial", 14.25, true, false};
const FontSpec kTooltipFont{"MS Sans Serif", 8.25, false, false};

// Twips to logical pixels, ignoring scale_, for comparing with a picture's own pixel size: 1500
// twips at 15 per pixel gives 100.
int logicalPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Rgb holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Each cast keeps the low
// byte of its shift, so 0x767676 gives 118, 118, 118, always opaque.
SDL_Color sdlColor(Rgb rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            255};
}

}  // namespace

// The renderer is made before the store and painters, and the store gets the target's pixel format
// so its textures need no conversion.
StageRenderer::StageRenderer(DrawTarget& target, const Stage& stage, PicturesDue& due,
                             const TtfFonts& fonts, std::ostream& errors,
                             std::function<void()> pictureDecoded)
    : target_(target), stage_(stage), due_(due), fonts_(fonts) {
    renderer_.reset(target.makeRenderer());
    pictures_ =
        std::make_unique<PictureStore>(target.pixelFormat(), errors, std::move(pictureDecoded));
    captions_ = std::make_unique<CaptionPainter>(fonts);
    note_ = std::make_unique<NotePainter>(fonts);
    contents_ = std::make_unique<ContentsPainter>(fonts, target.pixelFormat());
}

StageRenderer::~StageRenderer() = default;

void StageRenderer::decodeAheadInBackground() { pictures_->decodeAheadInBackground(); }

// Pictures due soon come first, so keepOnly queues them for the worker before the ones on screen.
// Boxes are checked with visible() alone, not shows().
void StageRenderer::keepPicturesDue() {
    std::vector<const Picture*> keep = due_.picturesDueSoon();
    for (const StageElement* element : stage_.drawingOrder()) {
        const auto* box = dynamic_cast<const PictureBox*>(element);
        if (box && box->visible() && box->picture()) keep.push_back(box->picture());
    }
    pictures_->keepOnly(keep);
    // Done after keepOnly, so textures are made only for pictures still kept.
    pictures_->makeTextures(renderer_.get());
}

// Twips to drawable pixels, rounded: 1500 twips at scale 1.5 gives 100 × 1.5 = 150.
int StageRenderer::pixels(double twips) const {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale_));
}

void StageRenderer::setColor(Rgb color) {
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
}

bool StageRenderer::shows(const StageElement& element) const {
    return element.visible() && leftOut_.count(&element) == 0;
}

bool StageRenderer::draw(const TooltipTracker& tooltip, bool wholeFrame) {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &drawableWidth, &drawableHeight);
    scale_ = target_.scale();
    // True for scales such as 1 or 2, false for 1.5; drawPicture chooses the scaling mode from it.
    wholeScale_ = scale_ == std::floor(scale_);

    if (wholeFrame) damage_.markAll();
    // The looks are built after scale_ is set, because all their areas depend on it. An empty
    // result means nothing changed, so nothing is drawn or presented.
    const auto region =
        damage_.region(looks(tooltip), {stage_.backColor(), scale_}, drawableWidth, drawableHeight);
    if (!region) return false;
    // A region covering the whole drawable is cleared. A smaller one is clipped first, so the
    // layers drawn below cannot spill past what is presented.
    const bool whole = region->w == drawableWidth && region->h == drawableHeight;
    setColor(stage_.backColor());
    if (whole) {
        SDL_RenderClear(renderer_.get());
    } else {
        SDL_RenderSetClipRect(renderer_.get(), &*region);
        SDL_RenderFillRect(renderer_.get(), &*region);
    }
    const auto& order = stage_.drawingOrder();
    // The drawing order is walked from its end, so its first element is drawn last, on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const StageElement* element = *it;
        if (!shows(*element)) continue;
        if (const auto* box = dynamic_cast<const PictureBox*>(element)) {
            drawPicture(*box);
        } else if (const auto* label = dynamic_cast<const Label*>(element)) {
            drawLabel(*label);
        } else if (const auto* line = dynamic_cast<const Line*>(element)) {
            drawLine(*line);
        }
    }
    // Skipped together with its look, so the band neither draws nor counts as damage.
    if (!captionsElsewhere_) captions_->draw(renderer_.get());
    note_->draw(renderer_.get());
    if (stage_.contentsMenu.open())
        contents_->draw(renderer_.get(), stage_.contentsMenu.view(), scale_);
    if (tooltip.shown()) drawTooltip(tooltip);
    target_.present(renderer_.get(), whole ? nullptr : &*region);
    // Clipping is lifted only after presenting, so the next frame starts unclipped.
    if (!whole) SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return true;
}

// Everything the frame shows above the background, from the bottom up, for the damage tracker:
// each visible element, the caption band, the note and the tooltip, with where each draws and what
// it shows.
std::vector<DamageTracker::Look> StageRenderer::looks(const TooltipTracker& tooltip) {
    std::vector<DamageTracker::Look> looks;
    const auto& order = stage_.drawingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const StageElement* element = *it;
        if (!shows(*element)) continue;
        DamageTracker::Look look;
        look.id = element;
        if (const auto* box = dynamic_cast<const PictureBox*>(element)) {
            SDL_Rect source;
            // A box with no picture or nothing showing gets no look, so it is not counted as
            // occupied either.
            if (!pictureRects(*box, source, look.area)) continue;
            look.picture = box->picture();
            look.stretched = box->stretch();
        } else if (const auto* label = dynamic_cast<const Label*>(element)) {
            SDL_Rect text;
            // labelRects renders the caption as a side effect. The text rectangle is joined to the
            // label's area because aligned text wider than the label reaches past it.
            labelRects(*label, look.area, text);
            if (!SDL_RectEmpty(&text)) SDL_UnionRect(&look.area, &text, &look.area);
            look.text = label->caption();
            look.font = label->font();
            look.alignment = label->alignment();
            look.foreColor = label->foreColor();
            look.backColor = label->backColor();
        } else if (const auto* line = dynamic_cast<const Line*>(element)) {
            const int x1 = pixels(line->x1), y1 = pixels(line->y1);
            const int x2 = pixels(line->x2), y2 = pixels(line->y2);
            // Both endpoints are drawn, hence the +1: from (10,5) to (10,20) covers 1 by 16
            // pixels.
            look.area = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                         std::abs(y2 - y1) + 1};
            look.foreColor = line->color;
        }
        looks.push_back(std::move(look));
    }
    // The caption goes where it hides none of the elements.
    std::vector<PixelRect> occupied;
    // Only the elements are collected, before the band itself is added.
    for (const DamageTracker::Look& look : looks) {
        occupied.push_back({look.area.x, look.area.y, look.area.w, look.area.h});
    }
    if (!captionsElsewhere_) {
        DamageTracker::Look band;
        band.id = &stage_.captionBand;
        band.area = captions_->place(renderer_.get(), stage_.captionBand, scale_, occupied);
        band.text = stage_.captionBand.text();
        if (!SDL_RectEmpty(&band.area)) looks.push_back(std::move(band));
    }
    // The note avoids pictures only; labels, lines and the caption band have no picture set.
    std::vector<SDL_Rect> pictures;
    for (const DamageTracker::Look& look : looks) {
        if (look.picture) pictures.push_back(look.area);
    }
    DamageTracker::Look note;
    note.id = &stage_.screenNote;
    note.area = note_->place(renderer_.get(), stage_.screenNote, scale_, pictures);
    note.text = stage_.screenNote.text();
    if (!SDL_RectEmpty(&note.area)) looks.push_back(std::move(note));
    // The open menu covers the whole frame, so any change under it or of it draws all of it.
    if (stage_.contentsMenu.open()) {
        const ContentsView& view = stage_.contentsMenu.view();
        DamageTracker::Look menu;
        menu.id = &stage_.contentsMenu;
        SDL_GetRendererOutputSize(renderer_.get(), &menu.area.w, &menu.area.h);
        // Status, marked and current together, so a change in any of them marks the menu changed.
        menu.text =
            view.status + '\n' + std::to_string(view.marked) + '\n' + std::to_string(view.current);
        looks.push_back(std::move(menu));
    }
    DamageTracker::Look tip;
    // The cached text's address serves as a stable id for the tooltip from frame to frame.
    tip.id = &tooltipText_;
    tip.text = tooltip.text();
    SDL_Rect text;
    if (tooltip.shown() && tooltipRects(tooltip, tip.area, text)) looks.push_back(std::move(tip));
    return looks;
}

// Stretch on: the picture fills the element. Stretch off: the picture at its own size from the
// element's top-left corner, cut at the element's edges.
void StageRenderer::drawPicture(const PictureBox& box) {
    SDL_Rect source, target;
    if (!pictureRects(box, source, target)) return;
    SDL_Texture* texture = pictures_->texture(renderer_.get(), *box.picture());
    // A null texture means the store could not decode the picture.
    if (!texture) return drawStandIn(*box.picture(), target);
    // A picture at its own size on a screen of whole scale becomes squares of screen pixels, as
    // sharp as a 96-dpi picture gets; stretched (zoomed) or at a fractional scale it is smoothed,
    // so that letters and digits are not doubled unevenly.
    const bool pixelSquares = wholeScale_ && !box.stretch();
    SDL_SetTextureScaleMode(texture, pixelSquares ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Stretched, the whole texture fills the target; otherwise only the source part is copied at
    // the scaled size.
    SDL_RenderCopy(renderer_.get(), texture, box.stretch() ? nullptr : &source, &target);
}

void StageRenderer::drawStandIn(const Picture& picture, const SDL_Rect& area) {
    // Without a title function, the place is left as background.
    if (!titleOf_) return;
    setColor(kStandInFill);
    SDL_RenderFillRect(renderer_.get(), &area);
    setColor(kStandInEdge);
    SDL_RenderDrawRect(renderer_.get(), &area);
    const TextImage* text =
        textImage(standInTexts_[&picture], titleOf_(picture), kStandInFont, kStandInText);
    if (!text) return;
    // Centred in the area; text larger than the area starts above or left of it.
    const SDL_Rect at{area.x + (area.w - text->width) / 2, area.y + (area.h - text->height) / 2,
                      text->width, text->height};
    SDL_RenderCopy(renderer_.get(), text->texture.get(), nullptr, &at);
}

// The part of the picture shown (unless stretched) and where it goes; false if nothing shows.
bool StageRenderer::pictureRects(const PictureBox& box, SDL_Rect& source, SDL_Rect& target) const {
    const Picture* picture = box.picture();
    if (!picture) return false;
    target = {pixels(box.left()), pixels(box.top()), pixels(box.width()), pixels(box.height())};
    if (box.stretch()) return true;
    // Unstretched, the shown size is the smaller of the picture's and the box's. For example, a
    // 200×100 picture in a box of 1500×3000 twips (100×200 logical) shows 100×100, which becomes
    // 200×200 at scale 2.
    const int shownWidth = std::min(picture->pixelWidth, logicalPixels(box.width()));
    const int shownHeight = std::min(picture->pixelHeight, logicalPixels(box.height()));
    // A box or picture of zero size shows nothing.
    if (shownWidth <= 0 || shownHeight <= 0) return false;
    source = {0, 0, shownWidth, shownHeight};
    target.w = pixels(shownWidth * kTwipsPerPixel);
    target.h = pixels(shownHeight * kTwipsPerPixel);
    return true;
}

void StageRenderer::drawLabel(const Label& label) {
    SDL_Rect area, target;
    const TextImage* text = labelRects(label, area, target);
    setColor(label.backColor());
    // The background is filled even when the label has no text.
    SDL_RenderFillRect(renderer_.get(), &area);
    if (text) SDL_RenderCopy(renderer_.get(), text->texture.get(), nullptr, &target);
}

// The label's painted area and where its text goes; the text, or nullptr if there is none.
const StageRenderer::TextImage* StageRenderer::labelRects(const Label& label, SDL_Rect& area,
                                                          SDL_Rect& target) {
    area = {pixels(label.left()), pixels(label.top()), pixels(label.width()),
            pixels(label.height())};
    // Left empty when there is no text; looks() relies on SDL_RectEmpty to tell.
    target = {0, 0, 0, 0};
    const TextImage* text =
        textImage(labelTexts_[&label], label.caption(), label.font(), label.foreColor());
    if (!text) return nullptr;
    int x = area.x;
    // Right or centred text wider than the area starts left of it.
    if (label.alignment() == Alignment::Right) x = area.x + area.w - text->width;
    if (label.alignment() == Alignment::Center) x = area.x + (area.w - text->width) / 2;
    target = {x, area.y, text->width, text->height};
    return text;
}

void StageRenderer::drawLine(const Line& line) {
    setColor(line.color);
    SDL_RenderDrawLine(renderer_.get(), pixels(line.x1), pixels(line.y1), pixels(line.x2),
                       pixels(line.y2));
}

void StageRenderer::drawTooltip(const TooltipTracker& tooltip) {
    SDL_Rect box, target;
    if (!tooltipRects(tooltip, box, target)) return;
    setColor(kTooltipBack);
    SDL_RenderFillRect(renderer_.get(), &box);
    setColor(kTooltipEdge);
    SDL_RenderDrawRect(renderer_.get(), &box);
    SDL_RenderCopy(renderer_.get(), tooltipText_.texture.get(), nullptr, &target);
}

// The tooltip's box and where its text goes; false if it has no text.
bool StageRenderer::tooltipRects(const TooltipTracker& tooltip, SDL_Rect& box, SDL_Rect& target) {
    const TextImage* text = textImage(tooltipText_, tooltip.text(), kTooltipFont, kTooltipText);
    // Empty tooltip text, or text that failed to render, draws no box.
    if (!text) return false;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &drawableWidth, &drawableHeight);
    const int padding = static_cast<int>(std::lround(kTooltipPadding * scale_));
    box = {0, 0, text->width + 2 * padding, text->height + 2 * padding};
    // The max keeps clamp's range valid when the box is wider than the drawable; the box then sits
    // at 0.
    box.x = std::clamp(pixels(tooltip.pointerX() * kTwipsPerPixel), 0,
                       std::max(0, drawableWidth - box.w));
    box.y = pixels((tooltip.pointerY() + kTooltipBelowPointer) * kTwipsPerPixel);
    // Above the pointer where there is no room below it.
    if (box.y + box.h > drawableHeight) box.y = pixels(tooltip.pointerY() * kTwipsPerPixel) - box.h;
    target = {box.x + padding, box.y + padding, text->width, text->height};
    return true;
}

const StageRenderer::TextImage* StageRenderer::textImage(TextImage& cache, const std::string& text,
                                                         const FontSpec& font, Rgb color) {
    FontSpec scaled = font;
    // The cache compares the scaled font, so a change of scale renders the text again: 8.25 points
    // at scale 2 become 16.5.
    scaled.points = font.points * scale_;
    if (cache.texture && cache.text == text && cache.color == color && cache.font == scaled) {
        return &cache;
    }
    // The cache is reset before rendering, so empty or failed text leaves no texture and is tried
    // afresh on the next call.
    cache = TextImage{text, color, scaled, nullptr};
    if (text.empty()) return nullptr;
    const SurfaceHandle surface(
        TTF_RenderUTF8_Blended(fonts_.open(scaled), text.c_str(), sdlColor(color)));
    if (!surface) return nullptr;
    cache.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    // Sizes are in drawable pixels, since the font was already scaled.
    cache.width = surface->w;
    cache.height = surface->h;
    return cache.texture ? &cache : nullptr;
}

}  // namespace show

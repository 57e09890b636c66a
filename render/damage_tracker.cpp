/*
 * Finds each frame's redraw region by comparing its looks with previous_, the frame before's.
 * changedArea unions whatever is new, changed, moved, gone or reordered over an overlap; region
 * takes the whole window after markAll or a new backdrop or size, grows until no look is cut,
 * remembers the frame and clips it to the window.
 */
#include "damage_tracker.h"

#include <algorithm>

namespace show {

namespace {

using Look = DamageTracker::Look;

// Empty areas add nothing, and the first non-empty one is taken as it is, so the region only ever
// covers areas that draw.
void addArea(SDL_Rect& region, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    if (SDL_RectEmpty(&region)) {
        region = area;
        return;
    }
    SDL_UnionRect(&region, &area, &region);
}

// The look's place in the list, or -1.
int position(const std::vector<Look>& looks, const void* id) {
    const auto it = std::find_if(looks.begin(), looks.end(), [id](auto& l) { return l.id == id; });
    return it == looks.end() ? -1 : static_cast<int>(it - looks.begin());
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

bool operator==(const Look& a, const Look& b) {
    return a.id == b.id && SDL_RectEquals(&a.area, &b.area) && a.picture == b.picture &&
           a.stretched == b.stretched && a.text == b.text && a.font == b.font &&
           a.alignment == b.alignment && a.foreColor == b.foreColor && a.backColor == b.backColor;
}

bool operator==(const DamageTracker::Backdrop& a, const DamageTracker::Backdrop& b) {
    return a.color == b.color && a.scale == b.scale;
}

SDL_Rect DamageTracker::changedArea(const std::vector<Look>& looks) const {
    SDL_Rect region{0, 0, 0, 0};
    // Each look's index in the previous frame, or -1 when it is new; the order check below
    // compares these.
    std::vector<int> before(looks.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        before[i] = position(previous_, looks[i].id);
        // An equal look anywhere in the previous list adds nothing here, even if its index moved.
        if (before[i] >= 0 && previous_[before[i]] == looks[i]) continue;
        addArea(region, looks[i].area);
        // Where it was shows what lay under it now.
        if (before[i] >= 0) addArea(region, previous_[before[i]].area);
    }
    for (const Look& gone : previous_) {
        if (position(looks, gone.id) < 0) addArea(region, gone.area);
    }
    // Two overlapping things that swapped places in the drawing order show another one on top.
    for (std::size_t upper = 0; upper < looks.size(); ++upper) {
        for (std::size_t lower = 0; lower < upper; ++lower) {
            // With A then B before and B then A now, B (lower 0) had index 1 and A (upper 1) had
            // 0, so both areas join if they meet.
            if (before[lower] > before[upper] && before[upper] >= 0 &&
                SDL_HasIntersection(&looks[lower].area, &looks[upper].area)) {
                addArea(region, looks[lower].area);
                addArea(region, looks[upper].area);
            }
        }
    }
    return region;
}

std::optional<SDL_Rect> DamageTracker::region(std::vector<Look> looks, const Backdrop& backdrop,
                                              int width, int height) {
    const SDL_Rect window{0, 0, width, height};
    SDL_Rect region{0, 0, 0, 0};
    if (all_ || backdrop != backdrop_ || width != width_ || height != height_) {
        region = window;
    } else {
        region = changedArea(looks);
    }
    // Whatever the region cuts is drawn whole: a stretched picture cut by the clip would not be
    // sampled exactly as when it is drawn whole.
    for (bool grown = true; grown && !SDL_RectEmpty(&region);) {
        grown = false;
        for (const Look& look : looks) {
            if (SDL_HasIntersection(&region, &look.area) && !contains(region, look.area)) {
                addArea(region, look.area);
                grown = true;
            }
        }
    }
    // Kept even when nothing is drawn, so the next frame compares with this one.
    previous_ = std::move(looks);
    backdrop_ = backdrop;
    all_ = false;
    width_ = width;
    height_ = height;
    SDL_Rect shown{0, 0, 0, 0};
    if (!SDL_IntersectRect(&region, &window, &shown)) return std::nullopt;
    return shown;
}

}  // namespace show

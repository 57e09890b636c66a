#include "damage_tracker.h"

#include <algorithm>

namespace {

void addArea(SDL_Rect& region, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    if (SDL_RectEmpty(&region)) {
        region = area;
        return;
    }
    SDL_UnionRect(&region, &area, &region);
}

const DamageTracker::Look* find(const std::vector<DamageTracker::Look>& looks, const void* id) {
    const auto it = std::find_if(looks.begin(), looks.end(), [id](auto& l) { return l.id == id; });
    return it == looks.end() ? nullptr : &*it;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

std::optional<SDL_Rect> DamageTracker::region(std::vector<Look> looks, const std::string& backdrop,
                                              int width, int height) {
    const SDL_Rect window{0, 0, width, height};
    SDL_Rect region{0, 0, 0, 0};
    if (all_ || backdrop != backdrop_ || width != width_ || height != height_) {
        region = window;
    } else {
        for (const Look& look : looks) {
            const Look* before = find(previous_, look.id);
            if (before && SDL_RectEquals(&before->area, &look.area) &&
                before->content == look.content) {
                continue;
            }
            addArea(region, look.area);
            if (before) addArea(region, before->area);
        }
        for (const Look& before : previous_) {
            if (!find(looks, before.id)) addArea(region, before.area);
        }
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
    previous_ = std::move(looks);
    backdrop_ = backdrop;
    all_ = false;
    width_ = width;
    height_ = height;
    SDL_Rect shown{0, 0, 0, 0};
    if (!SDL_IntersectRect(&region, &window, &shown)) return std::nullopt;
    return shown;
}

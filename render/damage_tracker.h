#pragma once
#include <SDL_rect.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/label.h"

namespace show {

struct Picture;

// Works out which part of the window a frame must draw: the areas of whatever changed since the
// frame before (something that came, went, moved, changed its place in the drawing order or shows
// something else), grown until no drawn thing is cut by the region's edge, so that a partial frame
// matches a whole one pixel for pixel. A cue tick that changes one picture then draws and presents
// that picture's area only.
class DamageTracker {
public:
    // One drawn thing as the frame shows it: `id` names it from frame to frame, `area` is where it
    // draws (drawable pixels), and the rest is what it shows there. Two looks that compare equal
    // draw the same pixels.
    struct Look {
        const void* id = nullptr;
        SDL_Rect area{0, 0, 0, 0};
        const Picture* picture = nullptr;
        bool stretched = false;
        std::string text;
        FontSpec font;
        Alignment alignment = Alignment::Left;
        Rgb foreColor = 0;
        Rgb backColor = 0;
    };
    // What every frame draws on: the background colour at a scale (drawable pixels per logical
    // pixel). A change of either redraws everything.
    struct Backdrop {
        Rgb color = 0;
        double scale = 1;
    };

    // The next frame draws the whole window (shown, exposed, resized).
    void markAll() { all_ = true; }
    // The region the frame must draw, given what it shows from the bottom of the drawing order to
    // the top on this backdrop in a window of this size; nullopt when nothing changed. Remembers
    // them for the next frame.
    std::optional<SDL_Rect> region(std::vector<Look> looks, const Backdrop& backdrop, int width,
                                   int height);

private:
    // The areas that changed since the previous frame, before growing.
    SDL_Rect changedArea(const std::vector<Look>& looks) const;

    std::vector<Look> previous_;
    Backdrop backdrop_;
    bool all_ = true;
    int width_ = 0;
    int height_ = 0;
};

bool operator==(const DamageTracker::Look& a, const DamageTracker::Look& b);
inline bool operator!=(const DamageTracker::Look& a, const DamageTracker::Look& b) {
    return !(a == b);
}
bool operator==(const DamageTracker::Backdrop& a, const DamageTracker::Backdrop& b);
inline bool operator!=(const DamageTracker::Backdrop& a, const DamageTracker::Backdrop& b) {
    return !(a == b);
}

}  // namespace show

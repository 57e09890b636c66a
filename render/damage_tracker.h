#pragma once
#include <SDL_rect.h>

#include <optional>
#include <string>
#include <vector>

// Works out which part of the window a frame must draw: the areas of whatever changed since the
// frame before (something that came, went, moved or shows something else), grown until no drawn
// thing is cut by the region's edge, so that a partial frame matches a whole one pixel for pixel.
// A cue tick that changes one picture then draws and presents that picture's area only.
class DamageTracker {
public:
    // One drawn thing as the frame shows it: `id` names it from frame to frame, `area` is where it
    // draws (drawable pixels) and `content` anything else that changes how it looks.
    struct Look {
        const void* id;
        SDL_Rect area;
        std::string content;
    };

    // The next frame draws the whole window (shown, exposed, resized).
    void markAll() { all_ = true; }
    // The region the frame must draw, given what it shows on a backdrop (the background colour
    // and the scale: a change redraws everything) in a window of this size; nullopt when nothing
    // changed. Remembers them for the next frame.
    std::optional<SDL_Rect> region(std::vector<Look> looks, const std::string& backdrop, int width,
                                   int height);

private:
    std::vector<Look> previous_;
    std::string backdrop_;
    bool all_ = true;
    int width_ = 0;
    int height_ = 0;
};

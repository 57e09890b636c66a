#pragma once
#include <SDL_rect.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "stage/screen_note.h"

namespace show {

class TtfFonts;

// Draws the note to the viewer ("Muted", "Paused") in a box of its own at the top of the window
// in the middle, above the pictures where the stage leaves room.
class NotePainter {
public:
    explicit NotePainter(const TtfFonts& fonts) : fonts_(fonts) {}

    // Renders the note if it changed and places it clear of the `pictures` on screen where it
    // can; returns where its box draws, empty when there is no note. Rectangles are in drawable
    // pixels; `scale` is drawable pixels per logical pixel.
    SDL_Rect place(SDL_Renderer* renderer, const ScreenNote& note, double scale,
                   const std::vector<SDL_Rect>& pictures);
    // Draws the note as last placed.
    void draw(SDL_Renderer* renderer);

private:
    const TtfFonts& fonts_;
    std::string text_;
    double scale_ = 0;
    int width_ = 0;
    TextureHandle texture_;
    SDL_Rect box_{0, 0, 0, 0};
    SDL_Rect textArea_{0, 0, 0, 0};
};

}  // namespace show

#pragma once
#include <SDL_rect.h>

#include <optional>
#include <string>

class CaptionBand;
class TtfFonts;
struct SDL_Renderer;
struct SDL_Texture;

// Draws the caption band over the stage: white Liberation Sans, centred, on a dark translucent
// band across the bottom of the window. The text is sized to the window so that it reads from a
// few metres away, and lines too long for the window are wrapped, never cut.
class CaptionPainter {
public:
    explicit CaptionPainter(const TtfFonts& fonts) : fonts_(fonts) {}
    ~CaptionPainter();
    CaptionPainter(const CaptionPainter&) = delete;
    CaptionPainter& operator=(const CaptionPainter&) = delete;

    // Where the band draws, in drawable pixels; empty when it holds no caption. `scale` is
    // drawable pixels per logical pixel.
    SDL_Rect area(SDL_Renderer* renderer, const CaptionBand& band, double scale);
    // Draws the band if it holds a caption.
    void draw(SDL_Renderer* renderer, const CaptionBand& band, double scale);

private:
    struct Layout {
        SDL_Rect band;
        SDL_Rect text;
    };
    // The band and its text for the window's size, with the text rendered; none without a caption.
    std::optional<Layout> layout(SDL_Renderer* renderer, const CaptionBand& band, double scale);
    // The caption rendered for the current text, size and width, kept until one changes.
    bool render(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth);

    const TtfFonts& fonts_;
    std::string text_;
    int pixelSize_ = 0;
    int wrapWidth_ = 0;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

#pragma once
#include <SDL_stdinc.h>

#include <map>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace show {

class TtfFonts;
struct ContentsView;
struct Picture;

// Draws the open contents menu over the whole stage: the stage dimmed behind a dark panel in the
// notes' colours, a heading with where the show is and how long it has left, and a row for every
// slide with its number, a small copy of its picture and its title; the marked row lit, the slide
// on screen with a bar of its own.
class ContentsPainter {
public:
    // `pixelFormat` is the target's, which the small pictures are made in.
    ContentsPainter(const TtfFonts& fonts, Uint32 pixelFormat)
        : fonts_(fonts), pixelFormat_(pixelFormat) {}

    // `scale` is drawable pixels per logical pixel.
    void draw(SDL_Renderer* renderer, const ContentsView& view, double scale);

private:
    struct Image {
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };

    int pixels(double twips) const;
    // The text in white or another colour at this many logical pixels; nullptr for none.
    const Image* text(SDL_Renderer* renderer, const std::string& text, double pixelSize, bool bold,
                      Uint32 color);
    // The heading's status line, in its own size and colour.
    const Image* statusText(SDL_Renderer* renderer, const std::string& status);
    // Renders the text into `image`, which keeps no texture where it cannot be rendered.
    void renderText(SDL_Renderer* renderer, const std::string& text, double pixelSize, bool bold,
                    Uint32 color, Image& image) const;
    // The picture shrunk to fit in a box of this size, made once and kept for the box's size;
    // nullptr where it cannot be decoded.
    const Image* thumbnail(SDL_Renderer* renderer, const Picture& picture, int width, int height);
    void drawRow(SDL_Renderer* renderer, const ContentsView& view, int index);
    // Copies the image with its left edge at x, centred on the height of `row`, cut at `right`.
    static void copyText(SDL_Renderer* renderer, const Image& image, int x, const SDL_Rect& row,
                         int right);

    const TtfFonts& fonts_;
    Uint32 pixelFormat_;
    double scale_ = 0;
    std::map<std::string, Image> texts_;
    std::map<const Picture*, Image> thumbnails_;
    Image status_;
    std::string statusShown_;
    int thumbnailBox_ = 0;
};

}  // namespace show

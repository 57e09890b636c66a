#pragma once
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/text_measurer.h"
#include "stage/label.h"

class CaptionPainter;
class Line;
class PictureBox;
class PictureStore;
class SdlWindow;
class Stage;
class TooltipTracker;
class TtfFonts;

struct SDL_Renderer;
struct SDL_Texture;

// Draws the stage into the window with SDL's software renderer: the background colour, then the
// visible elements from the bottom of the drawing order to the top, then the tooltip. Twips
// become logical pixels at 15 to one, scaled up to the drawable's pixels on high-DPI screens:
// text is rendered at the scaled size, so it stays sharp, and pictures are stretched.
class StageRenderer {
public:
    // Throws if SDL cannot make a renderer for the window.
    StageRenderer(const SdlWindow& window, const Stage& stage, const TtfFonts& fonts,
                  std::ostream& errors);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Draws everything and presents it.
    void draw(const TooltipTracker& tooltip);
    // Starts decoding the pictures that the first frames did not need.
    void decodeRestInBackground();

private:
    // A rendered run of text, kept until its text, colour or font changes.
    struct TextImage {
        std::string text;
        Rgb color = 0;
        FontSpec font;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    int pixels(double twips) const;
    void setColor(Rgb color);
    void drawPicture(const PictureBox& box);
    void drawLabel(const Label& label);
    void drawLine(const Line& line);
    void drawTooltip(const TooltipTracker& tooltip);
    // The text rendered in the font at the current scale; nullptr for empty text.
    const TextImage* textImage(TextImage& cache, const std::string& text, const FontSpec& font,
                               Rgb color);

    const SdlWindow& window_;
    const Stage& stage_;
    const TtfFonts& fonts_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<CaptionPainter> captions_;
    std::map<const Label*, TextImage> labelTexts_;
    TextImage tooltipText_;
    // Drawable pixels per logical pixel.
    double scale_ = 1;
    // At a whole scale pictures are stretched pixel by pixel, otherwise smoothed.
    bool wholeScale_ = true;
};

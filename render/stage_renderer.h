#pragma once
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "damage_tracker.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/text_measurer.h"
#include "stage/label.h"

namespace show {

class CaptionPainter;
class ContentsPainter;
class Line;
class NotePainter;
class PictureBox;
class PictureStore;
struct Picture;
class PicturesDue;
class DrawTarget;
class Stage;
class StageElement;
class TooltipTracker;
class TtfFonts;

// Draws the stage into a draw target (a window, an off-screen frame, a canvas) with SDL's software
// renderer: the background colour, then the visible elements from the bottom of the drawing order
// to the top, then the caption, the note to the viewer, the contents menu and the tooltip. Twips
// become logical pixels at 15 to one, scaled up to the drawable's pixels on high-DPI screens:
// text is rendered at the scaled size, so it stays sharp, and pictures are stretched.
class StageRenderer {
public:
    // Throws if SDL cannot make a renderer for the target. `due` tells which pictures to keep
    // decoded besides those on screen. `pictureDecoded` is called on the worker thread each time a
    // picture due soon has been decoded ahead, so the drawing thread can call keepPicturesDue.
    StageRenderer(DrawTarget& target, const Stage& stage, PicturesDue& due, const TtfFonts& fonts,
                  std::ostream& errors, std::function<void()> pictureDecoded = {});
    // Defined where the picture store and painters are complete types.
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Draws what changed since the last frame and presents that region; the whole frame when
    // `wholeFrame` (shown, exposed, resized) or when the drawable's size or scale changed.
    // Returns whether anything was drawn.
    bool draw(const TooltipTracker& tooltip, bool wholeFrame);
    // These elements are never drawn, whether visible or not: a film leaves out the controls
    // nobody can click in it.
    void leaveOut(std::set<const StageElement*> elements) { leftOut_ = std::move(elements); }
    // The caption is not drawn while `elsewhere`: a page shows it beside the stage itself.
    void drawCaptionsElsewhere(bool elsewhere) { captionsElsewhere_ = elsewhere; }
    bool captionsElsewhere() const { return captionsElsewhere_; }
    // Starts decoding the pictures that are due soon on a worker thread.
    void decodeAheadInBackground();
    // Keeps the pictures on screen and those due soon decoded, and frees every other; makes the
    // textures of those the worker has decoded.
    void keepPicturesDue();
    // Where a picture cannot be shown, draws a plain panel with its title in the picture's place
    // instead of leaving the place empty: for a page whose pictures come over the network.
    void standInForMissingPictures(std::function<std::string(const Picture&)> titleOf) {
        titleOf_ = std::move(titleOf);
    }

private:
    // A rendered run of text, kept until its text, colour or font changes.
    struct TextImage {
        std::string text;
        Rgb color = 0;
        FontSpec font;
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };

    bool shows(const StageElement& element) const;
    int pixels(double twips) const;
    void setColor(Rgb color);
    std::vector<DamageTracker::Look> looks(const TooltipTracker& tooltip);
    void drawPicture(const PictureBox& box);
    void drawStandIn(const Picture& picture, const SDL_Rect& area);
    bool pictureRects(const PictureBox& box, SDL_Rect& source, SDL_Rect& target) const;
    void drawLabel(const Label& label);
    const TextImage* labelRects(const Label& label, SDL_Rect& area, SDL_Rect& target);
    void drawLine(const Line& line);
    void drawTooltip(const TooltipTracker& tooltip);
    bool tooltipRects(const TooltipTracker& tooltip, SDL_Rect& box, SDL_Rect& target);
    // The text rendered in the font at the current scale; nullptr for empty text.
    const TextImage* textImage(TextImage& cache, const std::string& text, const FontSpec& font,
                               Rgb color);

    DrawTarget& target_;
    const Stage& stage_;
    PicturesDue& due_;
    const TtfFonts& fonts_;
    // Made first and so freed last: the pictures' and texts' textures below belong to it.
    RendererHandle renderer_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<CaptionPainter> captions_;
    std::unique_ptr<NotePainter> note_;
    std::unique_ptr<ContentsPainter> contents_;
    std::map<const Label*, TextImage> labelTexts_;
    TextImage tooltipText_;
    bool captionsElsewhere_ = false;
    std::function<std::string(const Picture&)> titleOf_;
    std::map<const Picture*, TextImage> standInTexts_;
    DamageTracker damage_;
    std::set<const StageElement*> leftOut_;
    // Drawable pixels per logical pixel.
    double scale_ = 1;
    // At a whole scale unstretched pictures are enlarged pixel by pixel, otherwise smoothed.
    bool wholeScale_ = true;
};

}  // namespace show

#pragma once
#include <deque>
#include <vector>

#include "caption_band.h"
#include "contents_menu.h"
#include "element_array.h"
#include "label.h"
#include "picture_box.h"
#include "picture_catalog.h"
#include "platform/clock.h"
#include "platform/text_measurer.h"
#include "screen_note.h"
#include "stage_changes.h"
#include "stage_table.h"
#include "toolkit/interval_timer.h"

namespace show {

// The fixed set of named elements that live on the main window, created once with their starting
// properties (the stage table) and addressed by name. Holds the drawing order for the renderer and
// for hit-testing.
class Stage {
public:
    Stage(const Clock& clock, const TextMeasurer& measurer);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Top-most first.
    const std::vector<StageElement*>& drawingOrder() const { return drawingOrder_; }
    // The top-most visible element under the point (twips, client area), or nullptr; none while
    // the contents menu covers the stage.
    StageElement* elementAt(double x, double y) const;
    const StageChanges& changes() const { return changes_; }
    // The window's background colour, painted under every element.
    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb color);

private:
    void place(PictureBox& box, const PictureRow& row);
    void place(Label& label, const LabelRow& row);
    PictureBox& arrayPicture(const char* array, int index);

    StageChanges changes_;
    const Clock& clock_;
    const TextMeasurer& measurer_;
    Rgb backColor_ = 0xF0F0F0;
    PictureCatalog catalog_;
    std::deque<PictureBox> arrayPictures_;
    std::vector<StageElement*> drawingOrder_;

public:
#define SHOW_DECLARE_TIMER(name, intervalMs, enabled) \
    IntervalTimer name{#name, intervalMs, enabled, clock_};
#define SHOW_DECLARE_PICTURE(name, ...) PictureBox name{#name, -1, changes_};
#define SHOW_DECLARE_LABEL(name, ...) Label name{#name, changes_, measurer_};
#define SHOW_DECLARE_LINE(name, ...) Line name{#name, changes_};
#define SHOW_DECLARE_NOTHING(...)
    SHOW_STAGE_ELEMENTS(SHOW_DECLARE_TIMER, SHOW_DECLARE_PICTURE, SHOW_DECLARE_NOTHING,
                        SHOW_DECLARE_LABEL, SHOW_DECLARE_LINE)
#undef SHOW_DECLARE_TIMER
#undef SHOW_DECLARE_PICTURE
#undef SHOW_DECLARE_LABEL
#undef SHOW_DECLARE_LINE
#undef SHOW_DECLARE_NOTHING
    // The caption over every element, empty unless captions are on.
    CaptionBand captionBand{changes_};
    // A note to the viewer over everything, caption included.
    ScreenNote screenNote{changes_};
    // The list of slides over everything while it is open.
    ContentsMenu contentsMenu{changes_};
    ElementArray<PictureBox> Image5;
    ElementArray<PictureBox> Image7;
};

}  // namespace show

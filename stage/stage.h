#pragma once
#include <deque>
#include <vector>

#include "element_array.h"
#include "label.h"
#include "picture_box.h"
#include "picture_catalog.h"
#include "platform/clock.h"
#include "platform/interval_timer.h"
#include "platform/text_measurer.h"
#include "stage_changes.h"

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
    // The top-most visible element under the point (twips, client area), or nullptr.
    StageElement* elementAt(double x, double y) const;
    const StageChanges& changes() const { return changes_; }
    const PictureCatalog& catalog() const { return catalog_; }
    // The window's background colour, painted under every element.
    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb color);

private:
    StageChanges changes_;
    Rgb backColor_ = 0xF0F0F0;
    PictureCatalog catalog_;
    std::deque<PictureBox> pictures_;
    std::deque<Label> labels_;
    std::deque<IntervalTimer> timers_;
    std::vector<StageElement*> drawingOrder_;

    PictureBox& picture(const char* name, int index = -1);
    Label& label(const char* name);
    IntervalTimer& timer(const char* name);

public:
    IntervalTimer& TimerWait;
    IntervalTimer& Timer2;
    IntervalTimer& Timer1;
    PictureBox& ImageTra1;
    PictureBox& ImageAna1;
    PictureBox& ImageSum1;
    PictureBox& Image18;
    PictureBox& Image2;
    PictureBox& Image17;
    PictureBox& Image16;
    PictureBox& Image15;
    PictureBox& Image14;
    PictureBox& Image13;
    PictureBox& Image12;
    PictureBox& Image11;
    PictureBox& Image10;
    PictureBox& ImageTra2;
    PictureBox& ImageTra;
    PictureBox& ImageAna2;
    PictureBox& ImageAna;
    PictureBox& ImageBill2;
    PictureBox& ImageBill;
    PictureBox& ImageSum2;
    PictureBox& ImageSum;
    PictureBox& Image61;
    ElementArray<PictureBox> Image5;
    PictureBox& ImageGo;
    PictureBox& ImageStep;
    PictureBox& ImageAutoPlay;
    PictureBox& ImageReplay;
    PictureBox& ImageBack;
    PictureBox& ImageNext;
    PictureBox& ImageEnd;
    Label& Label5;
    ElementArray<PictureBox> Image7;
    Label& Label4;
    PictureBox& Image6;
    Label& LabelExit;
    Label& Label3;
    Label& Label2;
    Line Line1;
    Label& LabelTimePlay;
    PictureBox& Image4;
    PictureBox& Image3;
    Label& Label1;
    PictureBox& Image1;
};

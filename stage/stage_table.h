#pragma once
#include <cstddef>

#include "label.h"

// The starting properties of every element, in drawing order: an element earlier in the table is
// drawn above every later one. `order` is the element's place in that stacking.
struct PictureRow {
    int order;
    const char* name;
    int index;  // -1 unless the element belongs to an element array
    double left, top, width, height;
    bool visible;
    bool stretch;
    const char* file;  // the picture it starts with
    int pixelWidth, pixelHeight;
    const char* toolTip;
};

struct LabelRow {
    int order;
    const char* name;
    double left, top;
    bool visible;
    const char* caption;
    Rgb foreColor;
    Rgb backColor;
    FontSpec font;
    Alignment alignment;
};

struct TimerRow {
    const char* name;
    int intervalMs;
    bool enabled;
};

extern const PictureRow kPictureTable[];
extern const std::size_t kPictureTableSize;
extern const LabelRow kLabelTable[];
extern const std::size_t kLabelTableSize;
extern const TimerRow kTimerTable[];
extern const std::size_t kTimerTableSize;
// Line1 is drawn between Image5(0) and LabelTimePlay.
constexpr int kLine1Order = 60;

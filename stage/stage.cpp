/*
 * Builds every element by expanding the stage list with placing macros: each picture and label
 * gets its row's starting properties, each line its coordinates and colour, and each is appended
 * to drawingOrder_ in list order, so the list's first entry is the first one elementAt tests.
 * Timers expand to nothing here because the header's member declarations already construct them.
 */
#include "stage.h"

namespace show {

Stage::Stage(const Clock& clock, const TextMeasurer& measurer)
    : clock_(clock), measurer_(measurer) {
#define SHOW_PLACE_TIMER(...)
#define SHOW_PLACE_PICTURE(name, ...) place(name, PictureRow{#name, -1, __VA_ARGS__});
// Array pictures live in the arrayPictures_ deque, whose emplace_back keeps earlier elements'
// addresses, before the array and drawingOrder_ take pointers to them.
#define SHOW_PLACE_ARRAY_PICTURE(array, index, ...) \
    array.set(index, arrayPicture(#array, index));  \
    place(array[index], PictureRow{#array, index, __VA_ARGS__});
#define SHOW_PLACE_LABEL(name, ...) place(name, LabelRow{__VA_ARGS__});
#define SHOW_PLACE_LINE(name, fromX, fromY, toX, toY, colour) \
    name.x1 = fromX;                                          \
    name.y1 = fromY;                                          \
    name.x2 = toX;                                            \
    name.y2 = toY;                                            \
    name.color = colour;                                      \
    drawingOrder_.push_back(&name);
    SHOW_STAGE_ELEMENTS(SHOW_PLACE_TIMER, SHOW_PLACE_PICTURE, SHOW_PLACE_ARRAY_PICTURE,
                        SHOW_PLACE_LABEL, SHOW_PLACE_LINE)
}

PictureBox& Stage::arrayPicture(const char* array, int index) {
    return arrayPictures_.emplace_back(array, index, changes_);
}

void Stage::place(PictureBox& box, const PictureRow& row) {
    // Stretch is set before the size and picture, so for a row with stretch false setPicture then
    // overwrites the row's width and height.
    box.setStretch(row.stretch);
    box.setLeft(row.left);
    box.setTop(row.top);
    box.setWidth(row.width);
    box.setHeight(row.height);
    box.setPicture(&catalog_.get(row.file));
    box.setToolTipText(row.toolTip);
    box.setVisible(row.visible);
    drawingOrder_.push_back(&box);
}

void Stage::place(Label& label, const LabelRow& row) {
    label.setFont(row.font);
    label.setCaption(row.caption);
    label.setForeColor(row.foreColor);
    label.setBackColor(row.backColor);
    label.setAlignment(row.alignment);
    label.setLeft(row.left);
    label.setTop(row.top);
    label.setVisible(row.visible);
    drawingOrder_.push_back(&label);
}

void Stage::setBackColor(Rgb color) {
    backColor_ = color;
    changes_.mark();
}

StageElement* Stage::elementAt(double x, double y) const {
    if (contentsMenu.open()) return nullptr;
    for (StageElement* e : drawingOrder_) {
        if (e->hitBy(x, y)) return e;
    }
    return nullptr;
}

}  // namespace show

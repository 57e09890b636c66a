#pragma once
#include <string>
#include <vector>

#include "stage_changes.h"

namespace show {

struct Picture;

// A rectangle in twips from the client area's top-left corner.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const TwipsRect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

// One slide in the contents menu: its title, a small copy of its first picture, and its row.
struct ContentsRow {
    std::string title;
    const Picture* picture = nullptr;
    TwipsRect area;

    bool operator==(const ContentsRow& o) const {
        return title == o.title && picture == o.picture && area == o.area;
    }
};

// What the contents menu shows while it is open: a panel over the stage with a heading line and a
// row for every slide, one of them marked (where Enter goes) and one the slide on screen.
struct ContentsView {
    TwipsRect panel;
    TwipsRect heading;
    // "Slide 4 of 25 · 9:41 left".
    std::string status;
    std::vector<ContentsRow> rows;
    int marked = 0;
    // The slide on screen, or -1 before the first slide.
    int current = -1;

    bool operator==(const ContentsView& o) const {
        return panel == o.panel && heading == o.heading && status == o.status && rows == o.rows &&
               marked == o.marked && current == o.current;
    }
};

// The list of every slide drawn over the whole stage while it is open; closed, it draws nothing.
// A change counts as a change of the stage, so the window is redrawn for it.
class ContentsMenu {
public:
    explicit ContentsMenu(StageChanges& changes) : changes_(changes) {}

    bool open() const { return open_; }
    const ContentsView& view() const { return view_; }
    void show(const ContentsView& view) {
        if (open_ && view == view_) return;
        open_ = true;
        view_ = view;
        changes_.mark();
    }
    void close() {
        if (!open_) return;
        open_ = false;
        changes_.mark();
    }
    // The row under the point, or -1.
    int rowAt(double x, double y) const;

private:
    StageChanges& changes_;
    bool open_ = false;
    ContentsView view_;
};

// How many rows the first column holds.
constexpr int contentsPerColumn(int count) { return (count + 1) / 2; }

// Places the panel and `count` rows in a client area of this size (twips): two columns, the
// first holding the first half of the rows, so that every slide is in sight at once on the
// smallest screen the show plays full screen on (800 x 600) as on the largest.
void layOutContents(ContentsView& view, double clientWidth, double clientHeight, int count);

}  // namespace show

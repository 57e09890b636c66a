/*
 * Lays out the contents panel and finds the row under a point. layOutContents works in logical
 * pixels: it converts the twips client size down and each rectangle back up. It centres a panel no
 * wider than kMaxPanelWidth and fills two columns top to bottom, the first column first.
 */
#include "contents_menu.h"

#include <algorithm>

#include "platform/units.h"

namespace show {

namespace {
// In logical pixels. Rows no higher than this read as a list rather than a gallery, and keep the
// panel compact on a tall screen.
constexpr double kMaxRowHeight = 52;
constexpr double kMaxPanelWidth = 1040;
constexpr double kMargin = 16;
constexpr double kPadding = 12;
constexpr double kHeadingHeight = 44;
constexpr double kColumnGap = 16;
}  // namespace

int ContentsMenu::rowAt(double x, double y) const {
    // A closed menu hits no row, even though view_ still holds the last rows.
    if (!open_) return -1;
    for (std::size_t i = 0; i < view_.rows.size(); ++i) {
        if (view_.rows[i].area.contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

void layOutContents(ContentsView& view, double clientWidth, double clientHeight, int count) {
    const double width = clientWidth / kTwipsPerPixel;
    const double height = clientHeight / kTwipsPerPixel;
    const int perColumn = contentsPerColumn(count);
    const double panelWidth = std::min(width - 2 * kMargin, kMaxPanelWidth);
    const double rowSpace = height - 2 * kMargin - kHeadingHeight - 2 * kPadding;
    // With 25 slides, perColumn is 13. In a 600-pixel-high client, rowSpace is 600 - 32 - 44 - 24
    // = 500 and 500 / 13 ≈ 38.5 < 52, so rows are about 38.5 high, the panel is 568 high and its
    // top is 16.
    const double rowHeight = std::min(kMaxRowHeight, rowSpace / perColumn);
    const double panelHeight = kHeadingHeight + 2 * kPadding + rowHeight * perColumn;
    const double left = (width - panelWidth) / 2;
    const double top = (height - panelHeight) / 2;
    const double columnWidth = (panelWidth - 2 * kPadding - kColumnGap) / 2;
    const auto twips = [](double l, double t, double w, double h) {
        return TwipsRect{l * kTwipsPerPixel, t * kTwipsPerPixel, w * kTwipsPerPixel,
                         h * kTwipsPerPixel};
    };
    view.panel = twips(left, top, panelWidth, panelHeight);
    view.heading = twips(left + kPadding, top, panelWidth - 2 * kPadding, kHeadingHeight);
    view.rows.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With perColumn 13, slide 13 opens the second column at row 0.
        const int column = i / perColumn;
        const int row = i % perColumn;
        view.rows[static_cast<std::size_t>(i)].area =
            twips(left + kPadding + column * (columnWidth + kColumnGap),
                  top + kHeadingHeight + kPadding + row * rowHeight, columnWidth, rowHeight);
    }
}

}  // namespace show

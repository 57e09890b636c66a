/*
 * Draws report tables: a filled heading band, one band per row with an optional highlight or zebra
 * stripe and a hairline under it, then an optional bold totals band, each placed below the last on
 * a running y that drawTable returns at the end. Column x positions come from adding column widths
 * left to right, so the row loops and tableWidth always agree. Every piece of text goes through
 * drawCellText, which throws rather than truncate. A caller-supplied drawCell callback can take
 * over any body cell, but not headings or totals.
 */
#include "table_view.h"

#include <stdexcept>

using namespace palette;

namespace {

// A report never cuts a figure short, so a cell too narrow for its text stops the run.
void drawCellText(cairo_t* cr, const std::string& text, const Rect& cell, Align align, double size,
                  Rgb color, bool bold, double padding) {
    // Padding is taken off both sides, so a 100-wide cell with padding 10 leaves 80 for text; an
    // 81-pixel text throws.
    if (textWidth(cr, text, size, bold) > cell.w - 2 * padding)
        throw std::runtime_error("table column too narrow for \"" + text + "\"");
    // The x chosen below is the anchor drawText expects for that alignment: left edge plus
    // padding, the cell's centre, or right edge minus padding.
    const double baseline = centredBaseline(cell.centerY(), size);
    double x = cell.x + padding;
    if (align == Align::Center) x = cell.centerX();
    if (align == Align::Right) x = cell.right() - padding;
    drawText(cr, text, x, baseline, size, color, bold, align);
}

}  // namespace

double tableWidth(const std::vector<TableColumn>& columns) {
    double width = 0;
    for (const TableColumn& column : columns) width += column.width;
    return width;
}

double drawTable(cairo_t* cr, double x, double y, const std::vector<TableColumn>& columns,
                 const TableRows& rows, const std::vector<std::string>& totals,
                 const TableStyle& style) {
    const double width = tableWidth(columns);

    fillRect(cr, {x, y, width, style.headingHeight}, style.headingFill);
    double cx = x;
    for (const TableColumn& column : columns) {
        drawCellText(cr, column.heading, {cx, y, column.width, style.headingHeight}, column.align,
                     style.headingSize, style.headingInk, true, style.padding);
        cx += column.width;
    }
    double top = y + style.headingHeight;
    // The 1.5-wide rule is centred 0.75 above top, so it lies wholly inside the heading band and
    // ends exactly where the first row begins.
    drawLine(cr, x, top - 0.75, x + width, top - 0.75, kNavy, 1.5);

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Rect band{x, top, width, style.rowHeight};
        // The default highlightRow of -1 matches no index, and a highlighted row takes its fill
        // instead of a zebra stripe; zebra marks the second, fourth and later even-numbered rows.
        if (static_cast<int>(r) == style.highlightRow) {
            fillRect(cr, band, hexColor(0xFFF1D6));
        } else if (style.zebra && r % 2 == 1) {
            fillRect(cr, band, kZebra);
        }
        cx = x;
        // A row shorter than the column list leaves its last cells blank; strings beyond the last
        // column are ignored.
        for (std::size_t c = 0; c < columns.size() && c < rows[r].size(); ++c) {
            const Rect cell{cx, top, columns[c].width, style.rowHeight};
            // Text is printed when no callback is set or when the callback returns false.
            if (!style.drawCell || !style.drawCell(cr, r, c, cell))
                drawCellText(cr, rows[r][c], cell, columns[c].align, style.fontSize, kInk, false,
                             style.padding);
            cx += columns[c].width;
        }
        // The 1-wide hairline is centred half a pixel above the next row so it falls inside this
        // row's band.
        drawLine(cr, x, top + style.rowHeight - 0.5, x + width, top + style.rowHeight - 0.5,
                 hexColor(0xE3E8EE), 1);
        top += style.rowHeight;
    }

    if (!totals.empty()) {
        // The totals band is 4 taller than a body row, and its text cells start 1 lower so the
        // figures sit clear of the 1.5 rule along its top.
        const double height = style.rowHeight + 4;
        fillRect(cr, {x, top, width, height}, style.headingFill, 0.55);
        drawLine(cr, x, top + 0.75, x + width, top + 0.75, kNavy, 1.5);
        cx = x;
        for (std::size_t c = 0; c < columns.size() && c < totals.size(); ++c) {
            drawCellText(cr, totals[c], {cx, top + 1, columns[c].width, height}, columns[c].align,
                         style.fontSize, kNavy, true, style.padding);
            cx += columns[c].width;
        }
        top += height;
        drawLine(cr, x, top - 0.5, x + width, top - 0.5, kNavy, 1);
    }
    // This is the bottom of the totals band if one was drawn, otherwise the bottom of the last
    // row.
    return top;
}

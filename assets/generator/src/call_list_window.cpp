/*
 * Paints a still of the call-list window for a given number of received calls. It draws, top to
 * bottom, a dark title bar with window buttons, a menu bar, a toolbar with its first button
 * pressed, a heading and status pill, a table of the first rowCount outgoing calls of the week,
 * and a status bar. One loop over outgoingCalls() fills both the table rows and the running
 * totals, so the footer figures always match the rows shown.
 */
#include "call_list_window.h"

#include <string>
#include <vector>

#include "artwork.h"
#include "call_data.h"
#include "formatting.h"
#include "page_frame.h"
#include "report_content.h"
#include "style.h"
#include "table_view.h"

using namespace palette;

// rowCount must lie between 1 and the number of outgoing calls. The loop reads calls[0] to
// calls[rowCount - 1], and the footer reads the last of them.
void drawCallList(cairo_t* cr, int width, int height, int rowCount) {
    const double w = width;
    const double h = height;
    fillRect(cr, {0, 0, w, h}, kWhite);

    const Rgb titleBar = hexColor(0x2C3845);
    fillRect(cr, {0, 0, w, 34}, titleBar);
    drawBadge(cr, 10, 8, 18);
    drawText(cr, "Voxtally Call Accounting \u2013 Harbour Street Office", 38, 22, 13.5, kWhite);
    // The dash, the square and the cross sit at fixed offsets from the right edge, so they follow
    // the window width.
    drawLine(cr, w - 110, 17.5, w - 98, 17.5, kWhite, 1.3);
    cairo_rectangle(cr, w - 73.5, 11.5, 11, 11);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    drawLine(cr, w - 34, 12, w - 23, 23, kWhite, 1.3);
    drawLine(cr, w - 34, 23, w - 23, 12, kWhite, 1.3);

    fillRect(cr, {0, 34, w, 26}, hexColor(0xEEF1F5));
    double x = 14;
    for (const char* item : {"File", "Edit", "View", "Reports", "Tools", "Help"}) {
        drawText(cr, item, x, 52, 13, kInk);
        // Each menu item starts where the previous one ended, plus a 22-pixel gap. The spacing
        // therefore holds for any label width.
        x += textWidth(cr, item, 13) + 22;
    }
    drawLine(cr, 0, 59.5, w, 59.5, kRule, 1);

    struct Tool {
        Glyph glyph;
        const char* label;
    };
    const Tool tools[] = {{Glyph::Table, "Call list"},  {Glyph::BarChart, "Reports"},
                          {Glyph::PriceTag, "Tariffs"}, {Glyph::Budget, "Budgets"},
                          {Glyph::Printer, "Print"},    {Glyph::SerialLink, "Data link"}};
    // Buttons are 72 pixels wide on a 78-pixel pitch, which leaves 6-pixel gaps. Only button 0,
    // the call list, gets the pale fill and border, marking it as the active view.
    for (int i = 0; i < 6; ++i) {
        const Rect button{10.0 + i * 78, 64, 72, 54};
        if (i == 0) {
            fillRounded(cr, button, 5, kIce);
            strokeRounded(cr, {button.x + 0.5, button.y + 0.5, button.w - 1, button.h - 1}, 5,
                          hexColor(0xB9CFE6), 1);
        }
        drawGlyph(cr, tools[i].glyph, button.centerX(), button.y + 20, 22, kNavy);
        drawText(cr, tools[i].label, button.centerX(), button.y + 46, 11.5, kInk, false,
                 Align::Center);
    }
    drawLine(cr, 0, 122.5, w, 122.5, kRule, 1);

    // Day 0 is the Monday in the call data, the day whose first calls the window shows.
    drawText(cr, "Call list \u2013 " + longDate(0), 16, 152, 17, kNavy, true);
    const std::string status = "Receiving call records  \u00b7  COM1  9600 8N1";
    // The 38 extra pixels give 27 on the left for the green dot and its margin, matching the text
    // offset below, and leave 11 on the right.
    const double statusWidth = textWidth(cr, status, 12.5) + 38;
    const Rect pill{w - 16 - statusWidth, 134, statusWidth, 26};
    fillRounded(cr, pill, 13, hexColor(0xE3F3E6));
    fillCircle(cr, pill.x + 15, pill.centerY(), 4.5, kGreen);
    drawText(cr, status, pill.x + 27, centredBaseline(pill.centerY(), 12.5), 12.5,
             hexColor(0x24632F));

    // The column widths add up to 962 pixels.
    const std::vector<TableColumn> columns = {
        {"Date", 170, Align::Left},   {"Time", 130, Align::Left},      {"Ext.", 110, Align::Left},
        {"Number", 230, Align::Left}, {"Duration", 160, Align::Right}, {"Cost", 162, Align::Right}};
    TableRows rows;
    const std::vector<Call>& calls = outgoingCalls();
    Totals shown;
    for (int i = 0; i < rowCount; ++i) {
        const Call& call = calls[i];
        rows.push_back({shortDate(call.day), formatClockSeconds(call.startSecond),
                        std::to_string(call.extension), call.number,
                        formatDuration(call.durationSeconds), formatMoney(call.costCents)});
        shown.add(call);
    }
    const double rowHeight = 23;
    const double tableTop = 172;
    TableStyle style;
    style.rowHeight = rowHeight;
    style.headingHeight = 28;
    // The last filled row is highlighted as the call just received.
    style.highlightRow = rowCount - 1;
    drawTable(cr, 16, tableTop, columns, rows, {}, style);
    // Empty ruled lines below the received calls, as in the live list.
    const double tableRight = 16 + tableWidth(columns);
    // The ruled lines continue the table down to 16 rows in all; from rowCount 16 upwards none are
    // drawn. Each line sits on the bottom edge of row i. For example, i = 5 gives 172 + 28 + 6 *
    // 23 - 0.5 = 337.5, where the half pixel centres the 1-pixel line on a pixel row.
    for (int i = rowCount; i < 16; ++i) {
        const double y = tableTop + style.headingHeight + (i + 1) * rowHeight - 0.5;
        drawLine(cr, 16, y, tableRight, y, hexColor(0xEEF1F4), 1);
    }

    fillRect(cr, {0, h - 26, w, 26}, hexColor(0xEEF1F5));
    drawLine(cr, 0, h - 25.5, w, h - 25.5, kRule, 1);
    // This is the same call as the highlighted row, so the status bar's time matches the table.
    const Call& last = calls[rowCount - 1];
    drawText(cr,
             callCount(shown.calls) + " today  \u00b7  total cost " + formatMoney(shown.costCents),
             14, h - 8, 12, kInk);
    drawText(cr, "Last call " + formatClockSeconds(last.startSecond), w - 14, h - 8, 12, kGrey,
             false, Align::Right);
}

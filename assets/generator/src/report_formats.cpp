#include "report_formats.h"

#include <cmath>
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

namespace {

const Rect kSheet{20, 22, 410, 596};
const double kPanelGap = 10;

// The printed summary report at its real size, so that every figure on it can be read.
void drawSummaryPage(cairo_t* cr, const Rect& sheet) {
    dropShadow(cr, sheet, 2, 8, 3);
    PageHeading heading;
    heading.title = "Summary report";
    heading.subtitle = "Harbour Street Office  \u00b7  " + periodText();
    // A narrow page has room neither for the office name in the band nor for a centred footer.
    heading.bandRight.clear();
    heading.footerRight = heading.footerCentre;
    heading.footerCentre.clear();
    cairo_save(cr);
    cairo_translate(cr, sheet.x, sheet.y);
    const Rect content =
        drawReportPage(cr, static_cast<int>(sheet.w), static_cast<int>(sheet.h), heading);
    TableData table = summaryTable(summaryByExtension(), content.w);
    // Narrow columns get a little more room for "Total" and the durations.
    const double shares[] = {0.11, 0.26, 0.12, 0.17, 0.16, 0.18};
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        table.columns[c].width = std::floor(shares[c] * content.w);
    TableStyle style;
    style.rowHeight = 22;
    style.headingHeight = 28;
    style.fontSize = 11.5;
    style.headingSize = 11;
    style.padding = 5;
    drawTable(cr, content.x, content.y, table.columns, table.rows, table.totals, style);
    cairo_restore(cr);
    cairo_rectangle(cr, sheet.x + 0.5, sheet.y + 0.5, sheet.w - 1, sheet.h - 1);
    setColor(cr, kRule);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// White card with a coloured edge, a numbered disc and a title; returns the area under the title.
Rect drawPanel(cairo_t* cr, const Rect& panel, int number, const std::string& title, Rgb accent,
               bool pointsLeft) {
    dropShadow(cr, panel, 8, 5, 2);
    if (pointsLeft) {
        cairo_new_path(cr);
        cairo_move_to(cr, panel.x + 1, panel.centerY() - 10);
        cairo_line_to(cr, panel.x - 11, panel.centerY());
        cairo_line_to(cr, panel.x + 1, panel.centerY() + 10);
        cairo_close_path(cr);
        setColor(cr, accent);
        cairo_fill(cr);
    }
    fillRounded(cr, panel, 8, kWhite);
    fillRounded(cr, {panel.x, panel.y, 6, panel.h}, 3, accent);
    fillRect(cr, {panel.x + 3, panel.y, 3, panel.h}, accent);
    fillCircle(cr, panel.x + 32, panel.y + 28, 14, accent);
    drawText(cr, std::to_string(number), panel.x + 32, centredBaseline(panel.y + 28, 15), 15,
             kWhite, true, Align::Center);
    drawText(cr, title, panel.x + 56, panel.y + 34, 17, kNavy, true);
    return {panel.x + 20, panel.y + 48, panel.w - 36, panel.bottom() - 10 - (panel.y + 48)};
}

// A panel still to come: its place, number and title, pale on the ground, so that the page is
// composed from the first frame and each panel lights up where the viewer already sees it.
void drawPendingPanel(cairo_t* cr, const Rect& panel, int number, const std::string& title) {
    const Rgb pale = hexColor(0xB4BFCC);
    fillRounded(cr, panel, 8, kWhite, 0.45);
    strokeRounded(cr, {panel.x + 0.5, panel.y + 0.5, panel.w - 1, panel.h - 1}, 8,
                  hexColor(0xD2DAE3), 1);
    strokeCircle(cr, panel.x + 32, panel.y + 28, 13, pale, 2);
    drawText(cr, std::to_string(number), panel.x + 32, centredBaseline(panel.y + 28, 15), 15, pale,
             true, Align::Center);
    drawText(cr, title, panel.x + 56, panel.y + 34, 17, pale, true);
}

// Rounded chip with a format's glyph and name; returns its width.
double drawFormatChip(cairo_t* cr, double x, double y, Glyph glyph, const std::string& label) {
    const double width = textWidth(cr, label, 12, true) + 36;
    fillRounded(cr, {x, y, width, 28}, 14, kIce);
    drawGlyph(cr, glyph, x + 15, y + 14, 15, kNavy);
    drawText(cr, label, x + 27, centredBaseline(y + 14, 12), 12, kNavy, true);
    return width;
}

void drawFormatChips(cairo_t* cr, const Rect& area) {
    const struct {
        Glyph glyph;
        const char* label;
    } formats[] = {
        {Glyph::Table, "Table"}, {Glyph::BarChart, "Bar chart"}, {Glyph::Browser, "Web browser"}};
    double x = area.x;
    for (const auto& format : formats)
        x += drawFormatChip(cr, x, area.y, format.glyph, format.label) + 7;
}

struct ExcerptColumn {
    std::size_t column;  // column of the report's own table
    double share;        // fraction of the excerpt's width
};

// The heading and first two lines of a report's own table, in some of its columns.
void drawExcerpt(cairo_t* cr, const Rect& area, const TableData& report,
                 const std::vector<ExcerptColumn>& picks) {
    std::vector<TableColumn> columns;
    for (const ExcerptColumn& pick : picks) {
        const TableColumn& source = report.columns[pick.column];
        columns.push_back({source.heading, pick.share * area.w, source.align});
    }
    TableRows rows;
    for (std::size_t r = 0; r < 2 && r < report.rows.size(); ++r) {
        std::vector<std::string> row;
        for (const ExcerptColumn& pick : picks) row.push_back(report.rows[r][pick.column]);
        rows.push_back(row);
    }
    TableStyle style;
    style.rowHeight = 19;
    style.headingHeight = 21;
    style.fontSize = 11.5;
    style.headingSize = 11;
    style.padding = 6;
    drawTable(cr, area.x, area.y, columns, rows, {}, style);
}

}  // namespace

void drawReportFormats(cairo_t* cr, int width, int height, int panelCount) {
    const double w = width;
    const double h = height;
    fillRect(cr, {0, 0, w, h}, hexColor(0xE6EBF1));
    drawSummaryPage(cr, kSheet);

    const double formatsHeight = 92;
    const double summaryHeight = 96;
    const double excerptHeight = (kSheet.h - formatsHeight - summaryHeight - 4 * kPanelGap) / 3;
    const struct {
        const char* title;
        Rgb accent;
        double height;
    } panels[] = {
        {"Three report formats", kRed, formatsHeight},
        {"Summary report", kBlue, summaryHeight},
        {"Detailed call report", kBlue, excerptHeight},
        {"Called-number analysis", kBlue, excerptHeight},
        {"Daily usage statistics", kBlue, excerptHeight},
    };
    const double panelX = kSheet.right() + 16;
    double top = kSheet.y;
    for (int i = 0; i < 5; ++i) {
        const Rect panel{panelX, top, w - panelX - 20, panels[i].height};
        top += panel.h + kPanelGap;
        if (i >= panelCount) {
            drawPendingPanel(cr, panel, i + 1, panels[i].title);
            continue;
        }
        // Only the summary callout is about the page beside it, so only it points there.
        const Rect area = drawPanel(cr, panel, i + 1, panels[i].title, panels[i].accent, i == 1);
        switch (i) {
            case 0:
                drawFormatChips(cr, area);
                break;
            case 1:
                drawParagraph(cr, "Calls, duration and cost for every extension, with totals.",
                              panel.x + 56, area.y + 10, panel.w - 72, 13.5, 18, kInk);
                break;
            case 2:
                drawExcerpt(cr, area, callDetailTable(kReportedExtension, area.w),
                            {{1, 0.24}, {2, 0.2}, {3, 0.34}, {6, 0.22}});
                break;
            case 3:
                drawExcerpt(cr, area, numberAnalysisTable(analyseNumbers(kTopNumbers), area.w),
                            {{1, 0.33}, {2, 0.31}, {3, 0.15}, {5, 0.21}});
                break;
            case 4:
                drawExcerpt(cr, area, dailyUsageTable(area.w),
                            {{0, 0.26}, {1, 0.2}, {2, 0.22}, {5, 0.32}});
                break;
        }
    }
}

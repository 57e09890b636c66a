/*
 * Draws each report in its printed table, printed chart and browser forms, plus a scaled-down
 * printed summary sheet. Every function takes its figures from the report_content builders, so all
 * forms of a report show the same numbers. Printed pages begin with drawReportPage and draw into
 * the content area it returns; browser pages begin with drawWebReportFrame and draw into its body
 * card. The browser forms of the summary and number analysis give drawTable a drawCell hook that
 * draws one column's figure over a pale bar sized against that column's largest value.
 */
#include "report_pictures.h"

#include <algorithm>
#include <string>

#include "bar_chart.h"
#include "call_data.h"
#include "formatting.h"
#include "page_frame.h"
#include "report_content.h"
#include "style.h"
#include "table_view.h"

using namespace palette;

namespace {

const std::string kReportsUrl = "http://voxtally.local/reports/";
// Query for the whole reported period, from the ISO date of day 0 to that of the last day,
// kDayCount - 1.
const std::string kWeekQuery = "?from=" + isoDate(0) + "&to=" + isoDate(kDayCount - 1);

// Looks up the extension's department so titles read as number followed by department in
// parentheses.
std::string extensionTitle(int number) {
    return "extension " + std::to_string(number) + " (" + extensionByNumber(number).department +
           ")";
}

// Subtitle joins office, period and the given scope with middle dots; band and footer keep their
// PageHeading defaults.
PageHeading reportHeading(const std::string& title, const std::string& scope) {
    PageHeading heading;
    heading.title = title;
    heading.subtitle = "Harbour Street Office  \u00b7  " + periodText() + "  \u00b7  " + scope;
    return heading;
}

// Only the row height changes; every other style field keeps its TableStyle default.
TableStyle printedStyle(double rowHeight) {
    TableStyle style;
    style.rowHeight = rowHeight;
    return style;
}

// Browser tables use slightly larger text, a taller heading and a tinted heading fill.
TableStyle webStyle(double rowHeight) {
    TableStyle style;
    style.rowHeight = rowHeight;
    style.headingHeight = 28;
    style.fontSize = 12.5;
    style.headingSize = 12;
    style.headingFill = kWash;
    return style;
}

// Pale bar behind a right-aligned figure, as the browser tables show amounts.
bool drawInlineBar(cairo_t* cr, const Rect& cell, double fraction, const std::string& text,
                   Rgb color) {
    // The bar's full length is 45% of the cell and its drawn length at least 2 pixels, so a zero
    // still shows. A cell 200 wide with fraction 0.5 gets a 45-pixel bar.
    const double maxWidth = cell.w * 0.45;
    fillRounded(cr, {cell.x + 8, cell.centerY() - 5, std::max(2.0, maxWidth * fraction), 10}, 2,
                color, 0.55);
    drawText(cr, text, cell.right() - 10, centredBaseline(cell.centerY(), 12.5), 12.5, kInk, false,
             Align::Right);
    // The drawCell hooks below return false for cells they leave alone and pass this result back
    // for the cells they draw.
    return true;
}

// A key figure: small grey caption over a large number, on a tinted tile.
void drawStatTile(cairo_t* cr, const Rect& tile, const std::string& caption,
                  const std::string& value, Rgb accent) {
    // Tinted tile with a 5-pixel accent strip at its left edge.
    fillRounded(cr, tile, 8, kWash);
    fillRounded(cr, {tile.x, tile.y, 5, tile.h}, 2, accent);
    drawText(cr, caption, tile.x + 20, tile.y + 26, 13, kGrey);
    drawText(cr, value, tile.x + 20, tile.y + 58, 26, kNavy, true);
}

}  // namespace

// Lays the page out 600 units wide and scales it to the sheet. A sheet 300 wide and 420 high gives
// scale 0.5 and a page 840 units tall, so the table keeps its printed proportions at any sheet
// size.
void drawSummarySheet(cairo_t* cr, const Rect& sheet) {
    dropShadow(cr, sheet, 2, 8, 3);
    const double pageWidth = 600;
    const double scale = sheet.w / pageWidth;
    const int pageHeight = static_cast<int>(sheet.h / scale);
    cairo_save(cr);
    cairo_translate(cr, sheet.x, sheet.y);
    cairo_scale(cr, scale, scale);
    const Rect content = drawReportPage(cr, static_cast<int>(pageWidth), pageHeight,
                                        reportHeading("Summary report", "all extensions"));
    const std::vector<ExtensionSummary> rows = summaryByExtension();
    const TableData table = summaryTable(rows, content.w);
    // The chart takes all the room left under the table, after a 24-unit gap.
    const double bottom = drawTable(cr, content.x, content.y, table.columns, table.rows,
                                    table.totals, printedStyle(22));
    ColumnChart chart = summaryCostChart(rows);
    // Drops the value formatter that summaryCostChart sets, leaving the chart's own handling for a
    // missing formatter.
    chart.formatValue = nullptr;
    drawColumnChart(cr, {content.x, bottom + 24, content.w, content.bottom() - bottom - 24}, chart);
    // Restored before the border is drawn, so the border is stroked 1 pixel wide in sheet
    // coordinates rather than scaled with the page.
    cairo_restore(cr);
    cairo_rectangle(cr, sheet.x + 0.5, sheet.y + 0.5, sheet.w - 1, sheet.h - 1);
    setColor(cr, kRule);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawSummaryTablePage(cairo_t* cr, int width, int height) {
    const Rect content = drawReportPage(
        cr, width, height,
        reportHeading("Summary report \u2013 outgoing calls by extension", "all extensions"));
    const TableData table = summaryTable(summaryByExtension(), content.w);
    drawTable(cr, content.x, content.y, table.columns, table.rows, table.totals,
              printedStyle(23.5));
}

void drawSummaryChartPage(cairo_t* cr, int width, int height) {
    const Rect content =
        drawReportPage(cr, width, height,
                       reportHeading("Summary report \u2013 cost by extension", "all extensions"));
    const std::vector<ExtensionSummary> rows = summaryByExtension();
    const Totals sum = totalsOf(rows);
    // Headline over the chart, right-aligned at the content edge, giving the totals the chart does
    // not show.
    drawText(cr,
             "Total cost " + formatMoney(sum.costCents) + " for " + callCount(sum.calls) +
                 " (duration " + formatDuration(sum.seconds) + ")",
             content.right(), content.y + 8, 13, kInk, true, Align::Right);
    drawColumnChart(cr, {content.x, content.y + 22, content.w, content.h - 22},
                    summaryCostChart(rows));
}

void drawSummaryBrowser(cairo_t* cr, int width, int height) {
    const std::vector<ExtensionSummary> rows = summaryByExtension();
    const Totals sum = totalsOf(rows);
    const WebReportLayout layout = drawWebReportFrame(
        cr, width, height, "Summary report \u2013 Voxtally", kReportsUrl + "summary" + kWeekQuery,
        "Summary report",
        periodText() + "  \u00b7  all extensions  \u00b7  " + callCount(sum.calls));
    const Rect& area = layout.body;
    const TableData table = summaryTable(rows, area.w);
    // Starts at 1, not 0, so the bar fractions never divide by zero when there are no rows or all
    // costs are zero.
    int maxCents = 1;
    for (const ExtensionSummary& row : rows) maxCents = std::max(maxCents, row.totals.costCents);
    TableStyle style = webStyle(20);
    // Captures rows and table by reference, so the hook is valid only during the drawTable call
    // below. Row index r matches rows because summaryTable keeps their order.
    style.drawCell = [&](cairo_t* c, std::size_t r, std::size_t column, const Rect& cell) {
        if (column != kSummaryCostColumn) return false;
        return drawInlineBar(c, cell, double(rows[r].totals.costCents) / maxCents,
                             table.rows[r][column], kSky);
    };
    drawTable(cr, area.x, area.y, table.columns, table.rows, table.totals, style);
}

void drawCallDetailTablePage(cairo_t* cr, int width, int height) {
    const Rect content = drawReportPage(
        cr, width, height,
        reportHeading("Detailed call report \u2013 " + extensionTitle(kReportedExtension),
                      "outgoing calls"));
    const TableData table = callDetailTable(kReportedExtension, content.w);
    drawTable(cr, content.x, content.y, table.columns, table.rows, table.totals, printedStyle(25));
}

void drawCallDetailBrowser(cairo_t* cr, int width, int height) {
    // Built at a throwaway width of 100 only to count the calls for the note, since the body width
    // is known only after the frame is drawn; the real table is built again at that width.
    const TableData probe = callDetailTable(kReportedExtension, 100);
    const WebReportLayout layout = drawWebReportFrame(
        cr, width, height, "Detailed call report \u2013 Voxtally",
        kReportsUrl + "calls" + kWeekQuery + "&ext=" + std::to_string(kReportedExtension),
        "Detailed call report",
        periodText() + "  \u00b7  " + extensionTitle(kReportedExtension) + "  \u00b7  " +
            std::to_string(probe.rows.size()) + " calls");
    const Rect& area = layout.body;
    const TableData table = callDetailTable(kReportedExtension, area.w);
    drawTable(cr, area.x, area.y, table.columns, table.rows, table.totals, webStyle(24));
}

void drawNumberAnalysisTablePage(cairo_t* cr, int width, int height) {
    const Rect content = drawReportPage(
        cr, width, height,
        reportHeading("Called-number analysis \u2013 most called numbers", "all extensions"));
    const TableData table = numberAnalysisTable(analyseNumbers(kTopNumbers), content.w);
    const double bottom = drawTable(cr, content.x, content.y, table.columns, table.rows,
                                    table.totals, printedStyle(28));
    // Rate key under the table: each kind gets a 9-pixel swatch sitting on the text baseline, and
    // x moves on by the text width plus 30.
    drawText(cr, "Rates per started minute:", content.x, bottom + 34, 12.5, kGrey, true);
    double x = content.x + textWidth(cr, "Rates per started minute:", 12.5, true) + 12;
    for (NumberKind kind : {NumberKind::Local, NumberKind::LongDistance, NumberKind::Mobile,
                            NumberKind::International}) {
        const std::string text =
            std::string(kindName(kind)) + " " + formatMoney(ratePerMinuteCents(kind));
        fillRounded(cr, {x, bottom + 34 - 10, 9, 9}, 2, kindColor(kind));
        drawText(cr, text, x + 14, bottom + 34, 12.5, kGrey);
        x += textWidth(cr, text, 12.5) + 30;
    }
}

void drawNumberAnalysisChartPage(cairo_t* cr, int width, int height) {
    const Rect content = drawReportPage(
        cr, width, height,
        reportHeading("Called-number analysis \u2013 calls per number", "top 10 numbers"));
    drawHorizontalBarChart(cr, content, numberCallsChart(analyseNumbers(kTopNumbers)));
}

void drawNumberAnalysisBrowser(cairo_t* cr, int width, int height) {
    const NumberAnalysis analysis = analyseNumbers(kTopNumbers);
    const WebReportLayout layout = drawWebReportFrame(
        cr, width, height, "Called-number analysis \u2013 Voxtally",
        kReportsUrl + "numbers" + kWeekQuery + "&top=10", "Called-number analysis",
        periodText() + "  \u00b7  all extensions  \u00b7  most called numbers");
    const Rect& area = layout.body;
    const TableData table = numberAnalysisTable(analysis, area.w);
    // Starts at 1 so the bar fractions never divide by zero.
    int maxCalls = 1;
    for (const NumberSummary& row : analysis.top) maxCalls = std::max(maxCalls, row.totals.calls);
    TableStyle style = webStyle(27);
    style.drawCell = [&](cairo_t* c, std::size_t r, std::size_t column, const Rect& cell) {
        // Rows from analysis.top.size() onward, such as the "Other numbers" row, have no entry in
        // analysis.top and keep plain drawing.
        if (column != kNumberCallsColumn || r >= analysis.top.size()) return false;
        return drawInlineBar(c, cell, double(analysis.top[r].totals.calls) / maxCalls,
                             table.rows[r][column], kindColor(analysis.top[r].number.kind));
    };
    drawTable(cr, area.x, area.y, table.columns, table.rows, table.totals, style);
    // Legend at the foot of the body, listing only the kinds among the ranked numbers.
    drawLegend(cr, kindLegend(analysis.top), area.x, area.bottom() - 4, 12);
}

void drawDailyUsageTablePage(cairo_t* cr, int width, int height) {
    const Rect content =
        drawReportPage(cr, width, height,
                       reportHeading("Daily usage statistics", "all extensions, calls in and out"));
    const TableData table = dailyUsageTable(content.w);
    const double bottom = drawTable(cr, content.x, content.y, table.columns, table.rows,
                                    table.totals, printedStyle(34));

    const std::vector<DaySummary> days = dailyUsage();
    // Busiest day counts calls in and out together; on a tie max_element keeps the first such day.
    const auto busiest =
        std::max_element(days.begin(), days.end(), [](const DaySummary& a, const DaySummary& b) {
            return a.callsIn + a.callsOut < b.callsIn + b.callsOut;
        });
    int calls = 0;
    int minutes = 0;
    int cents = 0;
    for (const DaySummary& day : days) {
        calls += day.callsIn + day.callsOut;
        minutes += day.minutes;
        cents += day.costCents;
    }
    // Three equal tiles with two 18-pixel gaps across the content width.
    const double tileWidth = (content.w - 2 * 18) / 3;
    const double tileTop = bottom + 34;
    drawStatTile(cr, {content.x, tileTop, tileWidth, 80}, "Calls per day (average)",
                 std::to_string((calls + kDayCount / 2) / kDayCount), kTeal);
    drawStatTile(cr, {content.x + tileWidth + 18, tileTop, tileWidth, 80},
                 "Busiest day (" + callCount(busiest->callsIn + busiest->callsOut) + ")",
                 shortDate(busiest->day), kNavy);
    drawStatTile(cr, {content.x + 2 * (tileWidth + 18), tileTop, tileWidth, 80},
                 "Cost per day (average)", formatMoney((cents + kDayCount / 2) / kDayCount), kBlue);
    drawText(cr,
             "Minutes are started minutes of all calls; cost is for outgoing calls only.  "
             "Week total: " +
                 std::to_string(minutes) + " minutes.",
             content.x, tileTop + 112, 12, kGrey);
}

void drawDailyUsageChartPage(cairo_t* cr, int width, int height) {
    const Rect content = drawReportPage(
        cr, width, height,
        reportHeading("Daily usage statistics \u2013 calls and cost per day", "all extensions"));
    // Calls chart gets 58% of the width less a 20-pixel gap, and the cost chart the remainder
    // after a 10-pixel offset.
    const double split = content.w * 0.58;
    drawText(cr, "Calls per day", content.x, content.y + 10, 14, kNavy, true);
    drawColumnChart(cr, {content.x, content.y + 22, split - 20, content.h - 22}, dailyCallsChart());
    drawText(cr, "Cost per day", content.x + split + 10, content.y + 10, 14, kNavy, true);
    drawColumnChart(
        cr, {content.x + split + 10, content.y + 22, content.w - split - 10, content.h - 22},
        dailyCostChart());
}

void drawDailyUsageBrowser(cairo_t* cr, int width, int height) {
    const WebReportLayout layout =
        drawWebReportFrame(cr, width, height, "Daily usage statistics \u2013 Voxtally",
                           kReportsUrl + "daily" + kWeekQuery, "Daily usage statistics",
                           periodText() + "  \u00b7  all extensions  \u00b7  calls in and out");
    const Rect& area = layout.body;
    const TableData table = dailyUsageTable(area.w);
    const double bottom =
        drawTable(cr, area.x, area.y, table.columns, table.rows, table.totals, webStyle(22));
    // Both charts share the strip under the table. The table already gives each day's date, so
    // the charts name only the weekday, and their smallest text, the value labels, stays at 11
    // pixels like the rest of the set.
    const Rect chartArea{area.x, bottom + 14, area.w, area.bottom() - bottom - 14};
    ColumnChart chart = dailyCallsChart();
    chart.subLabels.clear();
    chart.fontSize = 12;
    // Same 58% split as the printed chart page; the calls chart gives up 20 pixels as the gap, and
    // the cost chart starts right at the split.
    const double split = chartArea.w * 0.58;
    drawColumnChart(cr, {chartArea.x, chartArea.y, split - 20, chartArea.h}, chart);
    ColumnChart cost = dailyCostChart();
    cost.subLabels.clear();
    cost.fontSize = 12;
    drawColumnChart(cr, {chartArea.x + split, chartArea.y, chartArea.w - split, chartArea.h}, cost);
}

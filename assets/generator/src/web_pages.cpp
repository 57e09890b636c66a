/*
 * Draws six browser-page illustrations of the web edition, each on a Cairo context of the given
 * pixel size, with positions set by fixed offsets from the page rect. Most pages begin with
 * webPage and lay out inside the rect it returns; the report view and export pages instead share
 * drawChosenReport, which draws a report frame holding a summary table and a column chart.
 * kFirstChosen and kLastChosen tie the pages together: they pick the rows of the report, the range
 * in its address and subtitle, and the ticked boxes on the filter page. The export page draws the
 * report first and then layers a button halo, an open menu and a download bar over it.
 */
#include "web_pages.h"

#include <string>
#include <vector>

#include "artwork.h"
#include "bar_chart.h"
#include "call_data.h"
#include "formatting.h"
#include "page_frame.h"
#include "report_content.h"
#include "style.h"
#include "table_view.h"
#include "web_widgets.h"

using namespace palette;

namespace {

const int kFirstChosen = 202;  // the report view covers sales and support: 202 to 206
const int kLastChosen = 206;
// The report page ends in a footnote strip as tall as the browser's download bar, so that the bar
// covers just the footnote and the report itself stays where it was.
const double kDownloadBarHeight = 52;

// Keeps, in the order summaryByExtension gives them, the rows whose extension number lies in the
// inclusive range; if none match, the result is empty and the table and totals are empty too.
std::vector<ExtensionSummary> chosenExtensions() {
    std::vector<ExtensionSummary> chosen;
    for (const ExtensionSummary& row : summaryByExtension())
        if (row.extension.number >= kFirstChosen && row.extension.number <= kLastChosen)
            chosen.push_back(row);
    return chosen;
}

// Gives the range for display with an en dash, such as 202–206; the address in drawChosenReport
// uses a plain hyphen instead.
std::string chosenRange() {
    return std::to_string(kFirstChosen) + "\u2013" + std::to_string(kLastChosen);
}

// Little bar chart on a screen, for the devices in the overview illustration.
void drawMiniReport(cairo_t* cr, const Rect& screen) {
    // An 8-pixel band across the top stands in for a report heading.
    fillRect(cr, {screen.x, screen.y, screen.w, 8}, kNavy);
    const double heights[] = {0.45, 0.7, 0.55, 0.9, 0.6};
    // Six pixels of margin on each side leave five equal slots; a 76-wide screen gives slots of
    // 12.8, each holding a bar 0.6 of a slot wide that starts 0.2 of a slot in.
    const double slot = (screen.w - 12) / 5;
    for (int i = 0; i < 5; ++i) {
        // Heights are fractions of the screen height less 20, leaving room for the top band and a
        // 5-pixel bottom margin; on a 44-high screen the fourth bar is 24 × 0.9 = 21.6 tall and
        // drawn in red.
        const double barHeight = (screen.h - 20) * heights[i];
        fillRect(cr,
                 {screen.x + 6 + i * slot + slot * 0.2, screen.bottom() - 5 - barHeight, slot * 0.6,
                  barHeight},
                 i == 3 ? kRed : kBlue);
    }
}

// The table is drawn first because the chart takes whatever height remains below it, starting 18
// pixels under the table's bottom edge.
void drawSummaryWithChart(cairo_t* cr, const Rect& area) {
    const std::vector<ExtensionSummary> rows = chosenExtensions();
    const TableData table = summaryTable(rows, area.w);
    TableStyle style;
    style.rowHeight = 24;
    style.headingHeight = 28;
    style.fontSize = 12.5;
    style.headingSize = 12;
    style.headingFill = kWash;
    const double bottom =
        drawTable(cr, area.x, area.y, table.columns, table.rows, table.totals, style);
    ColumnChart chart = summaryCostChart(rows);
    // The axis title is cleared and each department is pushed as a sub-label, one per row and in
    // the same order as the rows.
    chart.categoryAxisTitle.clear();
    for (const ExtensionSummary& row : rows) chart.subLabels.push_back(row.extension.department);
    chart.fontSize = 11.5;
    drawColumnChart(cr, {area.x, bottom + 18, area.w, area.bottom() - bottom - 18}, chart);
}

// The totals over the chosen rows give the call count in the subtitle; the address carries the
// first and last day of the data, isoDate(0) to isoDate(kDayCount - 1), and the chosen range.
WebReportLayout drawChosenReport(cairo_t* cr, int width, int height) {
    const Totals sum = totalsOf(chosenExtensions());
    const WebReportLayout layout = drawWebReportFrame(
        cr, width, height, "Summary report \u2013 Voxtally",
        kWebSite + "/reports/summary?from=" + isoDate(0) + "&to=" + isoDate(kDayCount - 1) +
            "&ext=" + std::to_string(kFirstChosen) + "-" + std::to_string(kLastChosen),
        "Summary report",
        "Last week, " + periodText() + "  \u00b7  extensions " + chosenRange() + "  \u00b7  " +
            callCount(sum.calls),
        kDownloadBarHeight);
    drawSummaryWithChart(cr, layout.body);
    // The footnote baseline centres 12-pixel capitals on the middle of the bottom strip reserved
    // by kDownloadBarHeight; with a height of 800 that middle is 774.
    drawText(cr,
             "Generated " + longDate(kNextMonday) + " 08:30 from the calls recorded by Voxtally",
             layout.body.x - 14, centredBaseline(height - kDownloadBarHeight / 2, 12), 12, kGrey);
    // The layout is returned so that the export page can place its menu against exportButton.
    return layout;
}

}  // namespace

// Lays out a headline, a paragraph and two buttons on the left, a server linked to three desks on
// the right, then a row of four statistic tiles and three feature boxes that stretch to the page
// bottom.
void drawWebOverview(cairo_t* cr, int width, int height) {
    const Rect page = webPage(cr, width, height, "Voxtally Web Edition", "/", WebSection::None);
    const double left = page.x + 28;

    double baseline = page.y + 50;
    // The two headline lines sit 33 apart, and the paragraph starts 6 below the last baseline so
    // it follows however many lines there are.
    for (const char* line : {"Your call reports,", "in any web browser"}) {
        drawText(cr, line, left, baseline, 27, kNavy, true);
        baseline += 33;
    }
    drawParagraph(cr,
                  "Voxtally Web Edition serves every report from the office computer. There is "
                  "no software to install on the desk: open a browser, sign in and read.",
                  left, baseline + 6, 350, 14.5, 21, kInk);
    drawButton(cr, {left, page.y + 196, 132, 36}, "Open reports", true);
    drawButton(cr, {left + 144, page.y + 196, 160, 36}, "Scheduled reports", false);

    // The office computer serving three desks.
    const Rect server{page.x + 556, page.y + 28, 62, 104};
    // Each desk device is centred on its x in desks; the devices' screens sit between 30 and 34
    // above deskY.
    const double deskY = page.y + 200;
    const double desks[] = {page.x + 462, page.x + 588, page.x + 714};
    // The colour, width and dash are set once and all three connector paths are stroked together
    // by one cairo_stroke.
    setColor(cr, kBlue);
    cairo_set_line_width(cr, 2);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    // Each connector drops 18 below the server, runs across to its desk and then down to 44 above
    // deskY, just over the top of the screen.
    for (double x : desks) {
        cairo_move_to(cr, server.centerX(), server.bottom() + 4);
        cairo_line_to(cr, server.centerX(), server.bottom() + 22);
        cairo_line_to(cr, x, server.bottom() + 22);
        cairo_line_to(cr, x, deskY - 44);
    }
    cairo_stroke(cr);
    // The dash stays in the context after a stroke, so it is switched off here or every later line
    // would be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    drawServer(cr, server);
    drawText(cr, "Office computer", server.right() + 14, server.y + 46, 12.5, kNavy, true);
    drawText(cr, "Voxtally + Web Edition", server.right() + 14, server.y + 62, 12, kGrey);
    // The middle device is a laptop drawn on its full rect; the two monitors get the same rect 4
    // shorter, and the mini report is drawn on exactly the rect each device was given.
    const Rect screens[] = {{desks[0] - 38, deskY - 34, 76, 48},
                            {desks[1] - 40, deskY - 30, 80, 46},
                            {desks[2] - 38, deskY - 34, 76, 48}};
    drawMonitor(cr, {screens[0].x, screens[0].y, screens[0].w, screens[0].h - 4});
    drawMiniReport(cr, {screens[0].x, screens[0].y, screens[0].w, screens[0].h - 4});
    drawLaptop(cr, screens[1]);
    drawMiniReport(cr, screens[1]);
    drawMonitor(cr, {screens[2].x, screens[2].y, screens[2].w, screens[2].h - 4});
    drawMiniReport(cr, {screens[2].x, screens[2].y, screens[2].w, screens[2].h - 4});

    const double statsTop = page.y + 262;
    drawText(cr, "Last week at a glance", left, statsTop + 8, 16, kNavy, true);
    drawText(cr, periodText(), left + textWidth(cr, "Last week at a glance", 16, true) + 12,
             statsTop + 8, 13, kGrey);
    // The four figures are plain sums over every day of dailyUsage; cost stays in whole cents
    // until formatMoney formats it.
    int callsIn = 0;
    int callsOut = 0;
    int minutes = 0;
    int cents = 0;
    for (const DaySummary& day : dailyUsage()) {
        callsIn += day.callsIn;
        callsOut += day.callsOut;
        minutes += day.minutes;
        cents += day.costCents;
    }
    const struct {
        const char* caption;
        std::string value;
        Rgb accent;
    } stats[] = {{"Outgoing calls", std::to_string(callsOut), kNavy},
                 {"Incoming calls", std::to_string(callsIn), kTeal},
                 {"Minutes", std::to_string(minutes), kBlue},
                 {"Cost", formatMoney(cents), kRed}};
    const double tileGap = 14;
    // 56 is the 28-pixel margin on each side, so four tiles and three 14-pixel gaps fill the
    // width; a 900-wide page gives (900 − 56 − 42) / 4 = 200.5 per tile.
    const double tileWidth = (page.w - 56 - 3 * tileGap) / 4;
    for (int i = 0; i < 4; ++i) {
        const Rect tile{left + i * (tileWidth + tileGap), statsTop + 22, tileWidth, 72};
        drawCard(cr, tile, 8);
        // A 5-wide strip down the tile's left edge carries its accent colour.
        fillRounded(cr, {tile.x, tile.y, 5, tile.h}, 2, stats[i].accent);
        drawText(cr, stats[i].caption, tile.x + 18, tile.y + 26, 12.5, kGrey);
        drawText(cr, stats[i].value, tile.x + 18, tile.y + 56, 24, kNavy, true);
    }

    const struct {
        Glyph glyph;
        const char* title;
        const char* text;
    } points[] = {
        {Glyph::Browser, "Any web browser", "Works in the browsers already on your desks."},
        {Glyph::Document, "Nothing to install", "Only the office computer runs Voxtally."},
        {Glyph::Envelope, "Reports by e-mail", "Schedules send reports on time, every time."},
    };
    // The feature boxes use the same margins with two gaps, and each box runs down to 18 above the
    // page bottom.
    const double pointWidth = (page.w - 56 - 2 * tileGap) / 3;
    const double pointsTop = statsTop + 114;
    for (int i = 0; i < 3; ++i) {
        const Rect box{left + i * (pointWidth + tileGap), pointsTop, pointWidth,
                       page.bottom() - 18 - pointsTop};
        fillRounded(cr, box, 8, kIce);
        // Badge, title and text are placed around the box's vertical middle, so they stay centred
        // however tall the box turns out.
        const double mid = box.centerY();
        drawGlyphBadge(cr, points[i].glyph, box.x + 30, mid - 14, 18, kBlue);
        drawText(cr, points[i].title, box.x + 58, mid - 9, 14.5, kNavy, true);
        drawParagraph(cr, points[i].text, box.x + 58, mid + 12, box.w - 70, 12.5, 17, kInk);
    }
}

// Passes false for signedIn so the site header is drawn as before sign-in; the left column sells
// the reports and the right holds the form card.
void drawWebSignIn(cairo_t* cr, int width, int height) {
    const Rect page =
        webPage(cr, width, height, "Sign in \u2013 Voxtally", "/sign-in", WebSection::None, false);

    // Left: what signing in leads to, so that the page belongs to this product and this office.
    const double left = page.x + 32;
    drawText(cr, "HARBOUR STREET OFFICE", left, page.y + 46, 12, kBlue, true);
    double baseline = page.y + 82;
    for (const char* line : {"The reports you need,", "from wherever you sit"}) {
        drawText(cr, line, left, baseline, 26, kNavy, true);
        baseline += 32;
    }
    drawParagraph(cr,
                  "Sign in with the user name and password your system administrator gave you. "
                  "The password stays hidden as you type it.",
                  left, baseline + 8, 320, 14, 20, kInk);
    const struct {
        Glyph glyph;
        Rgb color;
        const char* title;
        const char* text;
    } points[] = {
        {Glyph::BarChart, kBlue, "Every report", "Summary, call detail, numbers, daily usage"},
        {Glyph::Printer, kTeal, "Print or export", "Spreadsheet or PDF, straight from the page"},
        {Glyph::Envelope, kPlum, "Sent on schedule", "By e-mail, on the days you choose"},
    };
    for (int i = 0; i < 3; ++i) {
        // The three points sit 58 apart, each with its title 4 above and its note 14 below the
        // badge's centre.
        const double cy = page.y + 262 + i * 58;
        drawGlyphBadge(cr, points[i].glyph, left + 20, cy, 20, points[i].color);
        drawText(cr, points[i].title, left + 54, cy - 4, 14.5, kNavy, true);
        drawText(cr, points[i].text, left + 54, cy + 14, 12.5, kGrey);
    }

    // Right: the sign-in form, the user name filled in and the password being typed.
    const Rect card{page.right() - 28 - 356, page.y + 30, 356, 424};
    drawCard(cr, card, 10);
    // Clipping to the card's rounded outline makes the 5-pixel blue strip follow its top corners;
    // restore removes the clip again before anything else is drawn.
    cairo_save(cr);
    roundedRectPath(cr, card, 10);
    cairo_clip(cr);
    fillRect(cr, {card.x, card.y, card.w, 5}, kBlue);
    cairo_restore(cr);
    const double inner = card.x + 32;
    const double fieldWidth = card.w - 64;
    drawText(cr, "Sign in", inner, card.y + 52, 23, kNavy, true);
    drawText(cr, "to Voxtally Web Edition", inner, card.y + 76, 13, kGrey);

    drawFieldLabel(cr, "User name", inner, card.y + 114);
    drawInput(cr, {inner, card.y + 124, fieldWidth, 38}, "accounts");
    drawFieldLabel(cr, "Password", inner, card.y + 186);
    const Rect password{inner, card.y + 196, fieldWidth, 38};
    // The password field is drawn focused with no text, and its content is drawn by hand below.
    drawInput(cr, password, "", true);
    // Ten dots 11 apart start 16 in, and the caret sits 2.5 past the tenth dot's centre, at 16 +
    // 110 − 2.5 = 123.5 from the field's left edge.
    for (int i = 0; i < 10; ++i)
        fillCircle(cr, password.x + 16 + i * 11, password.centerY(), 3.4, kInk);
    drawLine(cr, password.x + 16 + 10 * 11 - 2.5, password.y + 10, password.x + 16 + 10 * 11 - 2.5,
             password.bottom() - 10, kInk, 1.2);
    drawCheckbox(cr, inner, card.y + 258, "Keep me signed in on this computer", false);
    drawButton(cr, {inner, card.y + 284, fieldWidth, 40}, "Sign in", true);
    drawLine(cr, inner, card.y + 350.5, inner + fieldWidth, card.y + 350.5, kRule, 1);
    drawText(cr, "Forgotten your password?", inner, card.y + 378, 12.5, kInk, true);
    drawText(cr, "Ask the system administrator.", inner, card.y + 396, 12.5, kGrey);
}

// Four report cards in a two-by-two grid; the first is drawn hovered, and a pointer is placed on
// its title.
void drawWebReportMenu(cairo_t* cr, int width, int height) {
    const Rect page =
        webPage(cr, width, height, "Reports \u2013 Voxtally", "/reports", WebSection::Reports);
    const double left = page.x + 24;
    const double top =
        drawWebTitle(cr, left, page.y + 12, "Reports",
                     "Choose a report. It opens in this browser, ready to print or export.");
    const struct {
        Glyph glyph;
        const char* title;
        const char* text;
        bool chart;
        Rgb color;
    } kinds[] = {
        {Glyph::Table, "Summary report",
         "Calls, duration and cost for each extension, with totals.", true, kBlue},
        {Glyph::Document, "Detailed call report",
         "Each call with date, time, extension, number dialled, duration and cost.", false, kTeal},
        {Glyph::Magnifier, "Called-number analysis",
         "The most called numbers with their calls, minutes and cost.", true, kPlum},
        {Glyph::Calendar, "Daily usage statistics",
         "Calls in and out, minutes, cost and the busiest hour, day by day.", true, kAmber},
    };
    const double gap = 18;
    // Both card sizes are derived from the space left: width from the page less margins and one
    // gap, height from the title's bottom down to 18 above the page bottom, shared between two
    // rows and a gap.
    const double cardWidth = (page.w - 48 - gap) / 2;
    const double cardHeight = (page.bottom() - 18 - top - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so the cards run left to right, then down.
        const Rect card{left + (i % 2) * (cardWidth + gap), top + (i / 2) * (cardHeight + gap),
                        cardWidth, cardHeight};
        // The summary report is the one being chosen: its card is hovered and its title reads
        // as the link under the pointer.
        const bool chosen = i == 0;
        drawCard(cr, card, 10);
        // The 2-wide hover outline is inset by 1 so it lies inside the card's edge.
        if (chosen)
            strokeRounded(cr, {card.x + 1, card.y + 1, card.w - 2, card.h - 2}, 10, kBlue, 2);
        drawGlyphBadge(cr, kinds[i].glyph, card.x + 44, card.y + 46, 24, kinds[i].color);
        drawText(cr, kinds[i].title, card.x + 82, card.y + 52, 18, chosen ? kBlue : kNavy, true);
        // The underline sits 4.5 below the title's baseline and is exactly as long as the title.
        if (chosen)
            drawLine(cr, card.x + 82, card.y + 56.5,
                     card.x + 82 + textWidth(cr, kinds[i].title, 18, true), card.y + 56.5, kBlue,
                     1.5);
        drawParagraph(cr, kinds[i].text, card.x + 24, card.y + 96, card.w - 48, 13.5, 19, kInk);
        double x = card.x + 24;
        // drawChip returns its width, so the second chip starts 8 pixels after the first; only
        // reports marked chart get the bar-chart chip.
        x += drawChip(cr, x, card.bottom() - 52, "Table", kWash, kGrey, 12) + 8;
        if (kinds[i].chart) drawChip(cr, x, card.bottom() - 52, "Bar chart", kWash, kGrey, 12);
        drawButton(cr, {card.right() - 24 - 86, card.bottom() - 58, 86, 34}, "Open", chosen);
    }
    // Measuring the first title again places the pointer 60% of the way along it, near its
    // baseline, since the first card's top is top.
    const double titleWidth = textWidth(cr, kinds[0].title, 18, true);
    drawPointer(cr, left + 82 + titleWidth * 0.6, top + 50);
}

// Draws the report's choice form: period presets, two date fields and a month grid on the left,
// extension tick boxes and the display choice on the right, with the pointer on the show button.
void drawWebPeriodFilter(cairo_t* cr, int width, int height) {
    const Rect page = webPage(cr, width, height, "Summary report \u2013 Voxtally",
                              "/reports/summary/choose", WebSection::Reports);
    const double left = page.x + 24;
    const double top = drawWebTitle(cr, left, page.y + 12, "Summary report",
                                    "Choose the period and the extensions, then show the report.");
    const Rect card{left, top + 4, page.w - 48, page.bottom() - 16 - top - 4};
    drawCard(cr, card, 8);

    // Period: presets, the two dates and the month with the chosen week marked.
    const double col1 = card.x + 22;
    drawText(cr, "Period", col1, card.y + 30, 15, kNavy, true);
    const char* presets[] = {"Today",     "This week",  "Yesterday",
                             "Last week", "This month", "Custom dates"};
    for (int i = 0; i < 6; ++i)
        drawRadio(cr, col1 + (i % 2) * 150, card.y + 52 + (i / 2) * 26, presets[i], i == 3);
    drawFieldLabel(cr, "From", col1, card.y + 146);
    drawFieldLabel(cr, "To", col1 + 170, card.y + 146);
    for (int i = 0; i < 2; ++i) {
        const Rect field{col1 + i * 170, card.y + 154, 156, 34};
        // The two fields show the first and last day of the data, the same span the report view's
        // address carries.
        drawInput(cr, field, longDate(i == 0 ? 0 : kDayCount - 1));
        drawGlyph(cr, Glyph::Calendar, field.right() - 18, field.centerY(), 16, kGrey);
    }

    const Rect month{col1, card.y + 204, 326, card.bottom() - 16 - card.y - 204};
    fillRounded(cr, month, 6, kWash);
    drawText(cr, "March 2026", month.centerX(), month.y + 22, 13.5, kNavy, true, Align::Center);
    const char* weekdays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    // Seven columns and six week rows share the panel after 20 pixels of side margin and 56 for
    // the title and weekday row.
    const double cellW = (month.w - 20) / 7;
    const double cellH = (month.h - 56) / 6;
    for (int d = 0; d < 7; ++d)
        drawText(cr, weekdays[d], month.x + 10 + cellW * (d + 0.5), month.y + 44, 11.5, kGrey, true,
                 Align::Center);
    // 1 March 2026 is a Sunday, so the month starts in the seventh column.
    for (int date = 1; date <= 31; ++date) {
        // The first date lands at slot 6, row 0, column 6; the second wraps to row 1, column 0,
        // and so on.
        const int slot = date + 5;
        const int row = slot / 7;
        const int column = slot % 7;
        const double cx = month.x + 10 + cellW * (column + 0.5);
        const double cy = month.y + 52 + cellH * (row + 0.5);
        // Dates 9 to 13 are slots 14 to 18: row 2, columns 0 to 4, under the Mo to Fr headings.
        const bool chosen = date >= 9 && date <= 13;
        if (chosen) {
            const bool first = date == 9;
            const bool last = date == 13;
            // Neighbouring cells overlap by a pixel so the week reads as one band.
            const Rect band{cx - cellW / 2 + (first ? 4 : -0.5), cy - cellH / 2 + 1,
                            cellW + 1 - (first ? 4.5 : 0) - (last ? 4.5 : 0), cellH - 2};
            fillRounded(cr, band, first || last ? 5 : 0, kBlue);
        }
        // Chosen dates are bold white on the band; unchosen dates in columns 5 and 6, Sa and Su,
        // are greyed.
        drawText(cr, std::to_string(date), cx, centredBaseline(cy, 12.5), 12.5,
                 chosen ? kWhite : (column >= 5 ? kSilver : kInk), chosen, Align::Center);
    }

    // Extensions: a tick box for each, sales and support chosen.
    const double col2 = card.x + 386;
    // A hairline 24 left of the second column divides the card into its two halves.
    drawLine(cr, col2 - 24, card.y + 18, col2 - 24, card.bottom() - 18, kRule, 1);
    drawText(cr, "Extensions", col2, card.y + 30, 15, kNavy, true);
    drawText(cr, "Select:  All  \u00b7  None  \u00b7  Sales & Support", card.right() - 20,
             card.y + 30, 12.5, kBlue, false, Align::Right);
    const std::vector<Extension>& all = extensions();
    // Boxes fill columns of eight, 26 apart, with columns 176 apart; a box is ticked by the same
    // inclusive range that chosenExtensions uses.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = all[i].number;
        drawCheckbox(cr, col2 + (i / 8) * 176, card.y + 56 + (i % 8) * 26,
                     std::to_string(number) + "  " + all[i].department,
                     number >= kFirstChosen && number <= kLastChosen);
    }
    drawText(cr, "Show as", col2, card.y + 286, 15, kNavy, true);
    drawRadio(cr, col2, card.y + 310, "Table", false);
    drawRadio(cr, col2 + 90, card.y + 310, "Chart", false);
    // Table and chart is the selected option, matching the report view, which draws both.
    drawRadio(cr, col2 + 180, card.y + 310, "Table and chart", true);
    drawButton(cr, {card.right() - 20 - 140, card.bottom() - 56, 140, 38}, "Show report", true);
    drawButton(cr, {card.right() - 20 - 140 - 12 - 90, card.bottom() - 56, 90, 38}, "Reset", false);
    drawPointer(cr, card.right() - 20 - 60, card.bottom() - 34);
}

void drawWebReportView(cairo_t* cr, int width, int height) { drawChosenReport(cr, width, height); }

// Draws the chosen report, then marks its export button, opens a four-item menu under it, and
// draws the browser's download bar over the footnote strip.
void drawWebExport(cairo_t* cr, int width, int height) {
    const double barHeight = kDownloadBarHeight;
    const WebReportLayout layout = drawChosenReport(cr, width, height);
    const Rect& button = layout.exportButton;
    // A halo one pixel larger than the button on each side, at 25% alpha.
    fillRounded(cr, {button.x - 1, button.y - 1, button.w + 2, button.h + 2}, 6, kBlue, 0.25);

    const struct {
        Glyph glyph;
        const char* label;
        const char* note;
    } items[] = {{Glyph::Table, "Spreadsheet file", ".csv"},
                 {Glyph::Document, "PDF document", ".pdf"},
                 {Glyph::Printer, "Print\u2026", ""},
                 {Glyph::Envelope, "Send by e-mail\u2026", ""}};
    // The menu is right-aligned with the button, 6 below it, with four 38-high rows and 8 pixels
    // of padding at top and bottom.
    const Rect menu{button.right() - 230, button.bottom() + 6, 230, 4 * 38 + 16};
    drawCard(cr, menu, 8);
    for (int i = 0; i < 4; ++i) {
        const Rect row{menu.x + 6, menu.y + 8 + i * 38, menu.w - 12, 38};
        // The first row is drawn as hovered: shaded and with a bold label.
        if (i == 0) fillRounded(cr, row, 5, kIce);
        drawGlyph(cr, items[i].glyph, row.x + 22, row.centerY(), 18, kNavy);
        drawText(cr, items[i].label, row.x + 44, centredBaseline(row.centerY(), 13.5), 13.5, kInk,
                 i == 0);
        drawText(cr, items[i].note, row.right() - 12, centredBaseline(row.centerY(), 12.5), 12.5,
                 kGrey, false, Align::Right);
        // A rule along the top of the third row separates the two file formats from the other
        // actions.
        if (i == 2)
            drawLine(cr, menu.x + 12, row.y + 0.5, menu.right() - 12, row.y + 0.5, kRule, 1);
    }
    // The pointer lands inside the first row, which spans 8 to 46 below the menu's top.
    drawPointer(cr, menu.x + 168, menu.y + 24);

    // The browser's download bar with the exported file.
    const double h = height;
    const double w = width;
    // The bar has the same height as the report's footnote strip, so it covers the footnote and
    // leaves the report where it was.
    const Rect bar{0, h - barHeight, w, barHeight};
    fillRect(cr, bar, kWhite);
    drawLine(cr, 1, bar.y + 0.5, w - 1, bar.y + 0.5, hexColor(0xC9D0D8), 1);
    // The outline is offset half a pixel so the 1-wide stroke falls on whole pixels.
    cairo_rectangle(cr, 0.5, bar.y - 0.5, w - 1, barHeight);
    setColor(cr, hexColor(0xA7B0BB));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Rect file{bar.x + 14, bar.y + 8, 300, 36};
    fillRounded(cr, file, 6, kWash);
    drawGlyph(cr, Glyph::Table, file.x + 20, file.centerY(), 20, kGreen);
    // The file name carries the first and last day of the data, like the report's address.
    const std::string name = "summary_" + isoDate(0) + "_" + isoDate(kDayCount - 1) + ".csv";
    drawText(cr, name, file.x + 40, file.y + 16, 12.5, kInk, true);
    drawText(cr, "1.2 KB  \u00b7  Done", file.x + 40, file.y + 31, 11.5, kGrey);
    drawText(cr, "Show all downloads", bar.right() - 20, centredBaseline(bar.centerY(), 12.5), 12.5,
             kBlue, false, Align::Right);
}

/*
 * Paints three screens about scheduled e-mail reports onto a cairo context: a table of schedules
 * with a log of recent sends, a form for a new schedule, and a mail client showing a delivered
 * report with its attachment. Each draw function first builds its frame with webPage or
 * drawBrowserWindow. It then lays everything out at absolute offsets from the returned rectangle,
 * so positions in one block depend on sizes chosen in the blocks above. The schedule table comes
 * from schedules(), which is rebuilt on every call. The e-mail's figures are computed from
 * summaryByExtension(), and its attachment preview is drawn by drawSummarySheet.
 */
#include "schedule_pages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "artwork.h"
#include "call_data.h"
#include "formatting.h"
#include "page_frame.h"
#include "report_pictures.h"
#include "style.h"
#include "web_widgets.h"

using namespace palette;

namespace {

// Appended to every local part below, so the addresses in the table, the form and the mail screen
// all share one domain and change together.
const std::string kMailDomain = "@harbourstreet.example";
const int kNextFriday = 11;  // when the weekly detailed call report runs next

// One table row. report and scope fill the first column's two lines, and repeats and when fill the
// second. Recipients stack one per line in the third column, nextRun goes in the fourth, and
// active chooses the status chip.
struct Schedule {
    const char* report;
    const char* scope;
    const char* repeats;
    const char* when;
    std::vector<std::string> recipients;
    std::string nextRun;
    bool active;
};

// The nextRun strings are built through shortDate each time this runs, so they follow whatever
// kNextMonday and kNextFriday hold. The paused schedule shows a dash instead of a run time.
std::vector<Schedule> schedules() {
    return {
        {"Summary report",
         "All extensions",
         "Weekly",
         "Monday 07:00",
         {"accounts" + kMailDomain, "management" + kMailDomain},
         shortDate(kNextMonday) + " 07:00",
         true},
        {"Daily usage statistics",
         "All extensions",
         "Daily",
         "Mon\u2013Fri 18:00",
         {"it-desk" + kMailDomain},
         shortDate(kNextMonday) + " 18:00",
         true},
        {"Detailed call report",
         "Extensions 202\u2013204",
         "Weekly",
         "Friday 17:30",
         {"sales" + kMailDomain},
         shortDate(kNextFriday) + " 17:30",
         true},
        {"Called-number analysis",
         "All extensions",
         "Monthly",
         "1st of month 07:00",
         {"purchasing" + kMailDomain},
         "\u2013",
         false},
    };
}

}  // namespace

// Draws the title with a New schedule button, then a card with a header band and one 62-pixel row
// per schedule, then a three-entry log of sent reports below the card.
void drawScheduleOverview(cairo_t* cr, int width, int height) {
    const Rect page = webPage(cr, width, height, "Scheduled reports \u2013 Voxtally", "/schedules",
                              WebSection::Schedules);
    const double left = page.x + 24;
    // drawWebTitle returns the y below its title block, and the card and everything after it hang
    // from that value.
    const double top = drawWebTitle(cr, left, page.y + 12, "Scheduled reports",
                                    "Reports that run on time and arrive by e-mail.");
    // Right-aligned: the button's x is the page's right edge less the 24 margin and the 140 width.
    drawButton(cr, {page.right() - 24 - 140, page.y + 20, 140, 34}, "New schedule", true);

    const std::vector<Schedule> list = schedules();
    const double rowHeight = 62;
    // The card height is the 36-pixel header plus one row per schedule. With four schedules that
    // is 36 + 4 × 62 = 284, so adding a schedule grows the card and pushes the log down.
    const Rect card{left, top + 4, page.w - 48, 36 + rowHeight * list.size()};
    drawCard(cr, card, 8);
    // The first four entries are left edges of the columns. The fifth is a right edge 18 inside
    // the card, used as the anchor for the right-aligned Status heading and chips.
    const double columns[] = {card.x + 18, card.x + 192, card.x + 312, card.x + 546,
                              card.right() - 18};
    const char* headings[] = {"Report", "Repeats", "Recipients", "Next run"};
    // The rounded band is refilled square over its lower half, so only the card's top corners show
    // rounding.
    fillRounded(cr, {card.x, card.y, card.w, 36}, 8, kWash);
    fillRect(cr, {card.x, card.y + 18, card.w, 18}, kWash);
    for (int i = 0; i < 4; ++i) drawText(cr, headings[i], columns[i], card.y + 23, 12, kNavy, true);
    drawText(cr, "Status", columns[4], card.y + 23, 12, kNavy, true, Align::Right);
    // A 1.5-wide stroke centred at 35.25 covers 34.5 to 36.0, so it ends exactly where the first
    // row begins.
    drawLine(cr, card.x, card.y + 35.25, card.right(), card.y + 35.25, kNavy, 1.5);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Schedule& s = list[i];
        const double y = card.y + 36 + i * rowHeight;
        // Rows are separated only after the first, because the header rule already marks the first
        // row's top. The +0.5 centres the 1-pixel line on a pixel row so it stays sharp.
        if (i > 0) drawLine(cr, card.x + 12, y + 0.5, card.right() - 12, y + 0.5, kRule, 1);
        drawText(cr, s.report, columns[0], y + 26, 13.5, kInk, true);
        drawText(cr, s.scope, columns[0], y + 45, 12.5, kGrey);
        drawText(cr, s.repeats, columns[1], y + 26, 13.5, kInk, true);
        drawText(cr, s.when, columns[1], y + 45, 12.5, kGrey);
        // Addresses step down by 19 from baseline 26. With two addresses the second lands at 45,
        // level with the grey second lines in the other columns.
        for (std::size_t r = 0; r < s.recipients.size(); ++r)
            drawText(cr, s.recipients[r], columns[2], y + 26 + 19 * r, 12.5, kInk);
        drawText(cr, s.nextRun, columns[3], y + 26, 13, kInk);
        const std::string status = s.active ? "Active" : "Paused";
        // The chip is the bold text width plus 24 of padding. Subtracting that from columns[4]
        // makes its right end meet the Status heading's right edge.
        const double chipWidth = textWidth(cr, status, 12, true) + 24;
        drawChip(cr, columns[4] - chipWidth, y + 13, status,
                 s.active ? hexColor(0xE3F3E6) : hexColor(0xEEF1F4),
                 s.active ? hexColor(0x24632F) : kGrey, 12);
    }

    const double logTop = card.bottom() + 30;
    drawText(cr, "Recently sent", left, logTop, 15, kNavy, true);
    // Fixed entries; the loop below counts exactly 3, so adding an entry means changing both.
    const struct {
        std::string when;
        std::string what;
    } sent[] = {
        {shortDate(4) + " 18:00",
         "Daily usage statistics, " + shortDate(4) + "  \u2192  it-desk" + kMailDomain},
        {shortDate(4) + " 17:30",
         "Detailed call report, extensions 202\u2013204  \u2192  sales" + kMailDomain},
        {shortDate(0) + " 07:00",
         "Summary report, " + periodText(-7, -3) + "  \u2192  2 recipients"},
    };
    for (int i = 0; i < 3; ++i) {
        // Each entry takes 30 pixels, starting 16 below the heading's baseline.
        const double y = logTop + 16 + i * 30;
        fillCircle(cr, left + 9, y + 12, 9, hexColor(0xE3F3E6));
        // The 9-pixel tick box runs from left + 4.5 to left + 13.5 and from y + 7.5 to y + 16.5.
        // That centres it on the circle at (left + 9, y + 12).
        drawTick(cr, left + 4.5, y + 7.5, 9, kGreen, 2);
        drawText(cr, sent[i].when, left + 28, y + 17, 12.5, kGrey);
        drawText(cr, sent[i].what, left + 150, y + 17, 12.5, kInk);
    }
}

// Draws one card that fills the page to 16 above its bottom. The left column holds three selects
// and a format choice, and the right column holds repeat, day and time, and recipients. A
// full-width subject and a footer with a plain-language summary and buttons follow.
void drawScheduleSetup(cairo_t* cr, int width, int height) {
    const Rect page = webPage(cr, width, height, "New schedule \u2013 Voxtally", "/schedules/new",
                              WebSection::Schedules);
    const double left = page.x + 24;
    const double top = drawWebTitle(cr, left, page.y + 12, "New schedule",
                                    "Choose what to send, to whom and when.");
    const Rect card{left, top + 4, page.w - 48, page.bottom() - 16 - top - 4};
    drawCard(cr, card, 8);

    const double col1 = card.x + 22;
    // Column one spans x + 22 to x + w/2 − 12, and column two spans x + w/2 + 12 to x + w − 22.
    // That gives a 24-pixel gap between them and 22 of margin on each side.
    const double col2 = card.x + card.w / 2 + 12;
    const double fieldWidth = card.w / 2 - 34;
    double y = card.y + 30;
    const struct {
        const char* label;
        const char* value;
    } selects[] = {{"Report", "Summary report"},
                   {"Extensions", "All extensions (201\u2013216)"},
                   {"Period covered", "Previous week (Monday to Friday)"}};
    for (const auto& field : selects) {
        drawFieldLabel(cr, field.label, col1, y);
        drawSelect(cr, {col1, y + 8, fieldWidth, 34}, field.value);
        // Each field takes 68 pixels: the label baseline, then a 34-high control 8 below it, then
        // spacing.
        y += 68;
    }
    drawFieldLabel(cr, "Send as", col1, y);
    drawRadio(cr, col1, y + 24, "PDF document", true);
    drawRadio(cr, col1 + 140, y + 24, "Spreadsheet file (.csv)", false);

    // The right column restarts at the left column's first baseline.
    y = card.y + 30;
    drawFieldLabel(cr, "Repeat", col2, y);
    const char* repeats[] = {"Daily", "Weekly", "Monthly"};
    const double segment = fieldWidth / 3;
    strokeRounded(cr, {col2 + 0.5, y + 8.5, fieldWidth - 1, 33}, 5, kSilver, 1);
    for (int i = 0; i < 3; ++i) {
        const Rect part{col2 + i * segment, y + 8, segment, 34};
        // The middle segment is drawn selected. A divider is needed only at the third segment's
        // left edge, because the blue middle fill already separates the first segment.
        if (i == 1)
            fillRounded(cr, part, 5, kBlue);
        else if (i == 2)
            drawLine(cr, part.x + 0.5, part.y + 6, part.x + 0.5, part.bottom() - 6, kRule, 1);
        drawText(cr, repeats[i], part.centerX(), centredBaseline(part.centerY(), 13.5), 13.5,
                 i == 1 ? kWhite : kInk, i == 1, Align::Center);
    }
    y += 68;
    drawFieldLabel(cr, "Day", col2, y);
    // Day and time each take half the field less 8, which leaves a 16-pixel gap. The time input
    // ends flush with the field's right edge.
    drawFieldLabel(cr, "Time", col2 + fieldWidth / 2 + 8, y);
    drawSelect(cr, {col2, y + 8, fieldWidth / 2 - 8, 34}, "Monday");
    drawInput(cr, {col2 + fieldWidth / 2 + 8, y + 8, fieldWidth / 2 - 8, 34}, "07:00");
    // The clock sits inside the right end of the time input.
    drawGlyph(cr, Glyph::Clock, col2 + fieldWidth - 18, y + 25, 16, kGrey);
    y += 68;
    drawFieldLabel(cr, "Recipients", col2, y);
    const Rect box{col2, y + 8, fieldWidth, 104};
    // A translucent halo 3 pixels wider on every side, under a white fill and a blue border, marks
    // the recipients box as focused.
    fillRounded(cr, {box.x - 3, box.y - 3, box.w + 6, box.h + 6}, 7, kSky, 0.5);
    fillRounded(cr, box, 5, kWhite);
    strokeRounded(cr, {box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1}, 5, kBlue, 1.5);
    const std::string recipients[] = {"accounts" + kMailDomain, "management" + kMailDomain};
    for (int i = 0; i < 2; ++i) {
        const double chipY = box.y + 8 + i * 32;
        // Trailing spaces widen the chip to leave room for the remove cross. The width drawChip
        // returns then places that cross.
        const double chipWidth =
            drawChip(cr, box.x + 8, chipY, recipients[i] + "     ", kIce, kNavy, 12);
        // The cross is centred 16 in from the chip's right end and drawn as two diagonals 7 pixels
        // across.
        const double cx = box.x + 8 + chipWidth - 16;
        const double cy = chipY + 12.5;
        drawLine(cr, cx - 3.5, cy - 3.5, cx + 3.5, cy + 3.5, kNavy, 1.4);
        drawLine(cr, cx - 3.5, cy + 3.5, cx + 3.5, cy - 3.5, kNavy, 1.4);
    }
    // Placeholder text, with a caret drawn just to its left from 76 to 93.
    drawText(cr, "Add an address\u2026", box.x + 12, box.y + 88, 13, kSilver);
    drawLine(cr, box.x + 11.5, box.y + 76, box.x + 11.5, box.y + 93, kInk, 1.2);

    // The subject row sits at a fixed offset instead of following y. The right column ends at
    // card.y + 30 + 136 + 8 + 104 = 278, and the left column's radios end near 258, so 300 clears
    // both.
    y = card.y + 300;
    drawFieldLabel(cr, "Subject", col1, y);
    drawInput(cr, {col1, y + 8, card.w - 44, 34},
              "Weekly call summary \u2013 Harbour Street Office");

    const double footer = card.bottom() - 62;
    drawLine(cr, card.x + 12, footer + 0.5, card.right() - 12, footer + 0.5, kRule, 1);
    drawGlyph(cr, Glyph::Calendar, col1 + 10, footer + 32, 18, kBlue);
    // The sentence is fixed text, so it does not follow the values shown in the fields above.
    drawParagraph(cr,
                  "Sends the Summary report for the previous week every Monday at 07:00 to 2 "
                  "recipients. First run: " +
                      longDate(kNextMonday) + ".",
                  col1 + 30, footer + 26, 400, 12.5, 17, kInk);
    drawButton(cr, {card.right() - 22 - 140, footer + 14, 140, 36}, "Save schedule", true);
    // Cancel sits 12 pixels left of Save schedule, and both are anchored 22 in from the card's
    // right edge.
    drawButton(cr, {card.right() - 22 - 140 - 12 - 86, footer + 14, 86, 36}, "Cancel", false);
}

// Draws a browser window holding a mail client. A folder sidebar sits on the left, and the summary
// e-mail fills the right with totals computed from the call data and a card previewing the PDF
// attachment.
void drawScheduleEmail(cairo_t* cr, int width, int height) {
    const Rect content = drawBrowserWindow(cr, width, height, "Inbox \u2013 Mail",
                                           "http://mail.harbourstreet.example/inbox/0316-0700");
    fillRect(cr, content, kWhite);

    // Mail application: folder list on the left, the open message on the right.
    const Rect folders{content.x, content.y, 168, content.h};
    fillRect(cr, folders, kWash);
    drawLine(cr, folders.right() - 0.5, folders.y, folders.right() - 0.5, folders.bottom(), kRule,
             1);
    drawGlyph(cr, Glyph::Envelope, folders.x + 28, folders.y + 32, 22, kBlue);
    drawText(cr, "Mail", folders.x + 48, folders.y + 38, 18, kNavy, true);
    drawButton(cr, {folders.x + 16, folders.y + 60, folders.w - 32, 34}, "New message", true);
    const struct {
        const char* name;
        const char* count;
    } boxes[] = {{"Inbox", "3"}, {"Starred", ""}, {"Sent", ""},
                 {"Drafts", ""}, {"Archive", ""}, {"Reports", "12"}};
    for (int i = 0; i < 6; ++i) {
        // The rows start 110 below the sidebar top and are 32 apart. 32.0 makes the offset a
        // double.
        const Rect row{folders.x + 8, folders.y + 110 + i * 32.0, folders.w - 16, 30};
        // Only the first folder is drawn as selected, with a tint behind it and bold navy text.
        if (i == 0) fillRounded(cr, row, 6, kIce);
        drawText(cr, boxes[i].name, row.x + 14, centredBaseline(row.centerY(), 13.5), 13.5,
                 i == 0 ? kNavy : kInk, i == 0);
        // Counts are right-aligned. An empty string leaves nothing visible.
        drawText(cr, boxes[i].count, row.right() - 12, centredBaseline(row.centerY(), 12.5), 12.5,
                 kGrey, i == 0, Align::Right);
    }

    const double left = folders.right() + 26;
    const double right = content.right() - 24;
    double y = content.y + 40;
    drawText(cr, "Weekly call summary \u2013 Harbour Street Office", left, y, 20, kNavy, true);
    y += 22;
    drawChip(cr, left, y, "Inbox", kWash, kGrey, 11);
    drawChip(cr, left + 60, y, "Reports", kIce, kBlue, 11);

    y += 40;
    // The circle's radius is 20 around y + 14. The logo's bottom at y + 26 and size 20 put its
    // body between y + 6 and about y + 21.6, inside the circle. Passing kNavy as ground makes the
    // tally cut-outs match the circle.
    fillCircle(cr, left + 20, y + 14, 20, kNavy);
    drawLogoMark(cr, left + 20, y + 26, 20, kWhite, kNavy);
    const double fromX = left + 52;
    drawText(cr, "Voxtally Web Edition", fromX, y + 10, 14, kInk, true);
    // The address starts 8 pixels after the measured width of the bold sender name.
    drawText(cr, "<reports@voxtally.local>",
             fromX + textWidth(cr, "Voxtally Web Edition", 14, true) + 8, y + 10, 13, kGrey);
    drawText(cr, "to accounts" + kMailDomain + ", management" + kMailDomain, fromX, y + 30, 12.5,
             kGrey);
    drawText(cr, longDate(kNextMonday) + " 07:00", right, y + 10, 12.5, kGrey, false, Align::Right);

    y += 58;
    const std::vector<ExtensionSummary> rows = summaryByExtension();
    const Totals sum = totalsOf(rows);
    // This relies on rows being non-empty, because highest is dereferenced below. On a tie,
    // std::max_element keeps the first row with the largest cost.
    const auto highest = std::max_element(rows.begin(), rows.end(),
                                          [](const ExtensionSummary& a, const ExtensionSummary& b) {
                                              return a.totals.costCents < b.totals.costCents;
                                          });
    // The body stops 190 short of the right edge, which leaves room for the 170-wide attachment
    // card plus a 20-pixel gap.
    const double bodyWidth = right - left - 190;
    // drawParagraph returns one line height past its last baseline. Adding 8 leaves a paragraph
    // gap.
    y = drawParagraph(cr, "Good morning,", left, y, bodyWidth, 14, 20, kInk) + 8;
    y = drawParagraph(
            cr,
            "here is the Summary report for last week, " + periodText() + ", for all extensions.",
            left, y, bodyWidth, 14, 20, kInk) +
        8;
    const std::pair<std::string, std::string> figures[] = {
        {"Outgoing calls", std::to_string(sum.calls)},
        {"Total duration", formatDuration(sum.seconds)},
        {"Total cost", formatMoney(sum.costCents)},
        {"Highest cost", "extension " + std::to_string(highest->extension.number) + " (" +
                             highest->extension.department + "), " +
                             formatMoney(highest->totals.costCents)}};
    // Captions sit at +12 and values at +132, with rows 22 apart.
    for (const auto& [caption, value] : figures) {
        drawText(cr, caption, left + 12, y, 14, kGrey);
        drawText(cr, value, left + 132, y, 14, kInk, true);
        y += 22;
    }
    y = drawParagraph(cr, "The full report is attached as a PDF document.", left, y + 10, bodyWidth,
                      14, 20, kInk);
    y = drawParagraph(cr,
                      "Sent automatically by Voxtally Web Edition  \u00b7  schedule: Summary "
                      "report, weekly, Monday 07:00",
                      left, y + 14, bodyWidth, 12, 17, kGrey);
    // The rule sits 8.5 below the baseline returned after the footer text.
    drawLine(cr, left, y + 8.5, left + bodyWidth, y + 8.5, kRule, 1);
    drawButton(cr, {left, y + 26, 92, 34}, "Reply", false);
    drawButton(cr, {left + 104, y + 26, 104, 34}, "Forward", false);

    // The attachment: a preview of the first page with its file name.
    const Rect attachment{right - 170, content.y + 172, 170, 262};
    drawCard(cr, attachment, 8);
    drawSummarySheet(cr, {attachment.x + 12, attachment.y + 12, attachment.w - 24, 178});
    // The sheet occupies 12 to 190 within the card, so the rule at 202.5 leaves 12.5 below it.
    drawLine(cr, attachment.x, attachment.y + 202.5, attachment.right(), attachment.y + 202.5,
             kRule, 1);
    fillRounded(cr, {attachment.x + 12, attachment.y + 214, 26, 32}, 3, kRed);
    drawText(cr, "PDF", attachment.x + 25, attachment.y + 234, 9, kWhite, true, Align::Center);
    // The file name is split over two lines to fit the narrow card.
    drawText(cr, "Summary_report_", attachment.x + 46, attachment.y + 226, 11.5, kInk, true);
    drawText(cr, isoDate(0) + ".pdf", attachment.x + 46, attachment.y + 241, 11.5, kInk, true);
    drawText(cr, "46 KB", attachment.right() - 12, attachment.y + 256, 11, kGrey, false,
             Align::Right);
}

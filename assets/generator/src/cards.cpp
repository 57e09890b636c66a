/*
 * Draws the full-frame cards: a title card that can be built up in three stages, a closing card, a
 * banner of the three main functions, and a feature grid on a report page. The title card, the
 * closing card and the banner's upper band share drawDarkGround, a navy gradient with a huge,
 * barely lighter logo mark clipped to its area, and each dark ground ends in a red strip along its
 * foot. Positions are fixed pixel values. Only text widths and wrapped lines are measured while
 * drawing.
 */
#include "cards.h"

#include <string>

#include "artwork.h"
#include "page_frame.h"
#include "style.h"

using namespace palette;

namespace {

// Blends each channel linearly: t = 0 gives a and t = 1 gives b. At 0.018, navy moves less than 2
// percent of the way towards white.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Dark card ground with a large, faint copy of the mark bleeding off the right edge.
void drawDarkGround(cairo_t* cr, const Rect& area, double markX, double markBottom,
                    double markSize) {
    // The gradient fills the area and is also passed to drawLogoMark. It is therefore destroyed
    // only after that call.
    cairo_pattern_t* ground = verticalGradient(area, kNavy, kNavyDeep);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    // The clip keeps the oversized mark inside the area, so it bleeds off only at the area's own
    // edges. This matters on the banner, where the area is just the upper band.
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    // Mixed 1.8 percent towards white, the mark stands out only faintly from the ground.
    drawLogoMark(cr, markX, markBottom, markSize, mix(kNavy, kWhite, 0.018), ground);
    cairo_restore(cr);
    cairo_pattern_destroy(ground);
}

}  // namespace

// Each stage returns early: Heading stops after the red rule and the title, TwoLines adds the
// tagline, and Complete also adds the tag pill and the badge.
void drawTitleCard(cairo_t* cr, int width, int height, TitleStage stage) {
    const double w = width;
    const double h = height;
    // The mark is anchored at x = w + 20 and y = h + 40, both outside the frame, so only part of
    // it shows at the lower right.
    drawDarkGround(cr, {0, 0, w, h}, w + 20, h + 40, 300);
    fillRect(cr, {0, h - 6, w, 6}, kRed);

    const double left = 44;
    fillRect(cr, {left, 104, 56, 5}, kRed);
    drawText(cr, "Voxtally Call Accounting", left, 158, 37, kWhite, true);
    if (stage == TitleStage::Heading) return;

    drawText(cr, "Know the cost of every call", left, 200, 23, kSky);
    if (stage == TitleStage::TwoLines) return;

    const std::string tag = "Record  \u00b7  Cost  \u00b7  Report";
    // The pill is the bold text width plus 16 pixels on each side. Insetting the rectangle by 0.75
    // keeps the whole 1.5-pixel outline inside the pill.
    const double tagWidth = textWidth(cr, tag, 14, true) + 32;
    const Rect pill{left, 236, tagWidth, 32};
    strokeRounded(cr, {pill.x + 0.75, pill.y + 0.75, pill.w - 1.5, pill.h - 1.5}, 16, kSky, 1.5);
    drawText(cr, tag, pill.centerX(), centredBaseline(pill.centerY(), 14), 14, kWhite, true,
             Align::Center);
    // The 52-pixel badge ends 44 pixels from the right edge, matching the 44-pixel left margin of
    // the text.
    drawBadge(cr, w - 44 - 52, 40, 52);
}

void drawThankYouCard(cairo_t* cr, int width, int height) {
    const double w = width;
    const double h = height;
    drawDarkGround(cr, {0, 0, w, h}, w + 10, h + 60, 300);
    fillRect(cr, {0, h - 6, w, 6}, kRed);
    // x = w / 2 - 30 centres the 60-pixel badge horizontally.
    drawBadge(cr, w / 2 - 30, 62, 60);
    drawText(cr, "Thank you for watching", w / 2, 190, 38, kWhite, true, Align::Center);
    fillRect(cr, {w / 2 - 28, 212, 56, 5}, kRed);
    drawText(cr, "Voxtally Call Accounting", w / 2, 258, 23, kSky, false, Align::Center);
    drawText(cr, "Know the cost of every call", w / 2, 292, 15, mix(kSky, kWhite, 0.4), false,
             Align::Center);
}

void drawMainFunctionsBanner(cairo_t* cr, int width, int height) {
    const double w = width;
    const double h = height;
    fillRect(cr, {0, 0, w, h}, kWash);
    // The cards start at y = 236, so they overlap the lower 26 pixels of the 262-pixel dark band
    // and cover part of its red strip.
    const double heroHeight = 262;
    drawDarkGround(cr, {0, 0, w, heroHeight}, w - 70, heroHeight + 60, 330);
    fillRect(cr, {0, heroHeight, w, 5}, kRed);

    drawBadge(cr, 48, 44, 66);
    drawText(cr, "Voxtally", 134, 96, 54, kWhite, true);
    drawText(cr, "Call accounting for your telephone exchange", 136, 134, 21, kSky);
    drawText(cr, "THREE MAIN FUNCTIONS", 48, 204, 13, mix(kSky, kWhite, 0.3), true);
    fillRect(cr, {48, 214, 40, 3}, kRed);

    struct Function {
        Glyph glyph;
        const char* title;
        const char* text;
        const char* detail;
        Rgb color;
    };
    const Function functions[] = {
        {Glyph::Record, "Record every call",
         "Every call through the exchange is captured as it happens: extension, number, time and "
         "duration.",
         "Serial data link  \u00b7  real time", kRed},
        {Glyph::PriceTag, "Cost every call",
         "Tariff tables price each call by number type and length, so the cost of every "
         "extension is known.",
         "Local  \u00b7  mobile  \u00b7  international", kBlue},
        {Glyph::BarChart, "Report on every call",
         "Clear reports as tables, bar charts or in a web browser, printed or sent by e-mail.",
         "Table  \u00b7  bar chart  \u00b7  browser", kTeal},
    };
    const double cardWidth = 228;
    // Four equal gaps: left of, between and right of the three 228-pixel cards. For example, w =
    // 800 gives (800 - 684) / 4 = 29 pixels.
    const double gap = (w - 3 * cardWidth) / 4;
    for (int i = 0; i < 3; ++i) {
        const Function& f = functions[i];
        const Rect card{gap + i * (cardWidth + gap), 236, cardWidth, 300};
        drawCard(cr, card, 10);
        fillRounded(cr, {card.x, card.y, card.w, 8}, 4, f.color);
        // The rectangle covers the lower half of the 8-pixel rounded cap, leaving only its top
        // corners round.
        fillRect(cr, {card.x, card.y + 4, card.w, 4}, f.color);
        drawGlyphBadge(cr, f.glyph, card.centerX(), card.y + 66, 34, f.color);
        drawText(cr, f.title, card.centerX(), card.y + 138, 20, kNavy, true, Align::Center);
        double baseline = card.y + 172;
        // The text wraps to the card width less 40 pixels. Lines are 21 pixels apart, and the
        // first baseline is 172 pixels below the card top.
        for (const std::string& line : wrapText(cr, f.text, 14.5, false, card.w - 40)) {
            drawText(cr, line, card.centerX(), baseline, 14.5, kInk, false, Align::Center);
            baseline += 21;
        }
        // The footer pill is inset 16 pixels on each side and ends 16 pixels above the card's
        // bottom.
        const Rect footer{card.x + 16, card.bottom() - 46, card.w - 32, 30};
        fillRounded(cr, footer, 15, kWash);
        drawText(cr, f.detail, footer.centerX(), centredBaseline(footer.centerY(), 12), 12, kGrey,
                 true, Align::Center);
    }
    drawText(cr, "Works with most telephone exchanges through their serial data link", w / 2,
             h - 24, 13.5, kGrey, false, Align::Center);
}

void drawFeatureList(cairo_t* cr, int width, int height) {
    PageHeading heading;
    heading.title = "Features at a glance";
    heading.subtitle = "Everything you need to know the cost of every call";
    heading.bandRight = "Product overview";
    heading.footerCentre = "Call accounting for your telephone exchange";
    heading.footerRight = "";
    // The grid is laid out in the content rectangle that the report frame returns below its
    // heading.
    const Rect content = drawReportPage(cr, width, height, heading);

    struct Feature {
        Glyph glyph;
        const char* title;
        const char* text;
    };
    const Feature features[] = {
        {Glyph::SerialLink, "Works with most exchanges",
         "Connects to the exchange\u2019s serial data link (RS-232) and reads its call records."},
        {Glyph::Record, "Real-time call capture",
         "Each call appears on screen as soon as it ends and is stored at once."},
        {Glyph::PriceTag, "Cost by tariff tables",
         "Local, long-distance, mobile and international rates, per started minute."},
        {Glyph::Budget, "Budgets per extension",
         "Set a budget for each extension and see at a glance who is over it."},
        {Glyph::BarChart, "Four report kinds",
         "Summary, detailed calls, called-number analysis and daily usage statistics."},
        {Glyph::Printer, "Print and export",
         "Print any report or save it as a spreadsheet file for further work."},
        {Glyph::Clock, "Runs unattended",
         "Starts with the computer and keeps recording calls day and night."},
        {Glyph::Globe, "Web Edition add-on",
         "Reports in any web browser, and scheduled reports sent by e-mail."},
    };
    // Two columns with a 24-pixel gutter, and four rows that share the content height. Each cell
    // is 14 pixels shorter than its row to leave a gap. Feature i goes to column i % 2 and row i /
    // 2, so i = 5 lands in the right column of the third row.
    const double columnWidth = (content.w - 24) / 2;
    const double rowHeight = content.h / 4;
    for (int i = 0; i < 8; ++i) {
        const Feature& f = features[i];
        const Rect cell{content.x + (i % 2) * (columnWidth + 24), content.y + (i / 2) * rowHeight,
                        columnWidth, rowHeight - 14};
        fillRounded(cr, cell, 8, kWash);
        // Badges in the left column are blue and those in the right column are teal.
        drawGlyphBadge(cr, f.glyph, cell.x + 40, cell.centerY(), 24, i % 2 ? kTeal : kBlue);
        const double textX = cell.x + 80;
        drawText(cr, f.title, textX, cell.y + 32, 17, kNavy, true);
        drawParagraph(cr, f.text, textX, cell.y + 55, cell.right() - textX - 16, 13.5, 19, kInk);
    }
}

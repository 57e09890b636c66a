/*
 * Draws the frames that the report and web pictures sit in: a printed report page, a browser
 * window, a web app header, and the cards, titles and buttons inside them. Each frame function
 * paints its own parts and returns the Rect left for content, so callers can chain them. For
 * example, drawWebReportFrame passes the browser's content area to drawWebHeader, places a title
 * and the Print and Export buttons, and returns the card's inner area together with the Export
 * button's rectangle. drawChevron and drawDropChevron set the line cap back to butt afterwards,
 * and drawDropChevron also sets the join back to miter, so later strokes keep cairo's defaults.
 */
#include "page_frame.h"

#include <cmath>

using namespace palette;

// Every measure scales with size, so the badge looks the same at 16 or 32 pixels; its corner
// radius is 0.22 of the side, about 7 pixels at 32.
void drawBadge(cairo_t* cr, double x, double y, double size) {
    fillRounded(cr, {x, y, size, size}, size * 0.22, kWhite);
    drawLogoMark(cr, x + size / 2, y + size * 0.86, size * 0.64, kRed, kWhite);
}

// Returns the area between the heading and the footer rule. For example, a 640-high page without a
// subtitle gives contentTop 54 + 56 = 110 and footer 610, so the area is {32, 110, w - 64, 610 -
// 12 - 110 = 488}.
Rect drawReportPage(cairo_t* cr, int width, int height, const PageHeading& heading) {
    const double w = width;
    const double h = height;
    fillRect(cr, {0, 0, w, h}, kWhite);

    const double band = 54;
    fillVerticalGradient(cr, {0, 0, w, band}, kNavy, kNavyDeep);
    fillRect(cr, {0, band, w, 3}, kRed);
    drawBadge(cr, 24, 11, 32);
    drawText(cr, "Voxtally", 66, 34, 21, kWhite, true);
    // Placed 8 pixels after the measured width of the bold name, so the two texts stay apart
    // whatever the font's metrics.
    drawText(cr, "Call Accounting", 66 + textWidth(cr, "Voxtally", 21, true) + 8, 34, 14, kSky);
    drawText(cr, heading.bandRight, w - 26, 34, 13, kWhite, false, Align::Right);

    drawText(cr, heading.title, 32, band + 42, 22, kNavy, true);
    double contentTop = band + 56;
    // A subtitle pushes the content down by 24 pixels.
    if (!heading.subtitle.empty()) {
        drawText(cr, heading.subtitle, 32, band + 64, 13, kGrey);
        contentTop = band + 80;
    }

    const double footer = h - 30;
    // Drawn half a pixel up, so the 1-pixel rule covers exactly one pixel row.
    drawLine(cr, 32, footer - 0.5, w - 32, footer - 0.5, kRule, 1);
    drawText(cr, "Voxtally Call Accounting", 32, footer + 18, 11, kGrey);
    drawText(cr, heading.footerCentre, w / 2, footer + 18, 11, kGrey, false, Align::Center);
    drawText(cr, heading.footerRight, w - 32, footer + 18, 11, kGrey, false, Align::Right);
    return {32, contentTop, w - 64, footer - 12 - contentTop};
}

namespace {

// Browser tab outline: the path starts r to the left of the tab's bottom edge, flares inward with
// a concave arc, takes convex rounded corners across the top, and flares out again to r past the
// right edge. The filled shape is therefore 2r wider than the tab at its base.
void drawTabShape(cairo_t* cr, const Rect& tab, Rgb fill) {
    const double r = 8;
    cairo_new_path(cr);
    cairo_move_to(cr, tab.x - r, tab.bottom());
    cairo_arc_negative(cr, tab.x - r, tab.bottom() - r, r, M_PI / 2, 0);
    cairo_arc(cr, tab.x + r, tab.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_arc(cr, tab.right() - r, tab.y + r, r, 3 * M_PI / 2, 2 * M_PI);
    cairo_arc_negative(cr, tab.right() + r, tab.bottom() - r, r, M_PI, M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, fill);
    cairo_fill(cr);
}

void drawCross(cairo_t* cr, double cx, double cy, double half, Rgb color, double width) {
    drawLine(cr, cx - half, cy - half, cx + half, cy + half, color, width);
    drawLine(cr, cx - half, cy + half, cx + half, cy - half, color, width);
}

// With left true, d is 1: the shaft runs from cx + 7 to cx - 7 and the head's arms meet at cx - 7,
// so the arrow points left. With left false, everything is mirrored.
void drawChevron(cairo_t* cr, double cx, double cy, bool left, Rgb color) {
    const double d = left ? 1 : -1;
    setColor(cr, color);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + 7 * d, cy);
    cairo_line_to(cr, cx - 7 * d, cy);
    cairo_move_to(cr, cx - 1 * d, cy - 6);
    cairo_line_to(cr, cx - 7 * d, cy);
    cairo_line_to(cr, cx - 1 * d, cy + 6);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The ring runs from -0.35π round to 1.45π, leaving a 0.2π gap. The arrowhead is placed just
// beside the arc's starting point at -0.35π, not at its end.
void drawReloadGlyph(cairo_t* cr, double cx, double cy, Rgb color) {
    setColor(cr, color);
    cairo_set_line_width(cr, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 6.5, -M_PI * 0.35, M_PI * 1.45);
    cairo_stroke(cr);
    const double tipX = cx + 6.5 * std::cos(-M_PI * 0.35);
    const double tipY = cy + 6.5 * std::sin(-M_PI * 0.35);
    drawArrowHead(cr, tipX + 1.5, tipY + 3, -M_PI * 0.35 + M_PI / 2 - 0.4, 6, 4, color);
}

}  // namespace

// Returns the page area below the toolbar and inside the 1-pixel border: {1, 82, w - 2, h - 83}.
Rect drawBrowserWindow(cairo_t* cr, int width, int height, const std::string& tabTitle,
                       const std::string& url) {
    const double w = width;
    const double h = height;
    const Rgb strip = hexColor(0xDDE2E8);
    const Rgb chromeInk = hexColor(0x4A5563);
    fillRect(cr, {0, 0, w, h}, kWhite);
    fillRect(cr, {0, 0, w, 40}, strip);

    const Rect active{14, 7, 232, 33};
    drawTabShape(cr, active, kWhite);
    drawBadge(cr, active.x + 10, active.y + 9, 16);
    // The title stops well short of the close cross, as a browser fades it out.
    drawText(cr, fitText(cr, tabTitle, 12.5, false, 164), active.x + 34, active.y + 21, 12.5, kInk);
    drawCross(cr, active.right() - 16, active.y + 16.5, 3.5, chromeInk, 1.4);

    // The inactive tab, its cross, the divider and the plus sign all sit at fixed offsets from the
    // active tab's right edge.
    const double inactiveX = active.right() + 18;
    drawText(cr, "New tab", inactiveX + 12, active.y + 21, 12.5, chromeInk);
    drawCross(cr, inactiveX + 170, active.y + 16.5, 3.5, chromeInk, 1.4);
    drawLine(cr, inactiveX + 192, active.y + 8, inactiveX + 192, active.y + 26, kSilver, 1);
    const double plusX = inactiveX + 212;
    drawLine(cr, plusX - 6, active.y + 16.5, plusX + 6, active.y + 16.5, chromeInk, 1.6);
    drawLine(cr, plusX, active.y + 10.5, plusX, active.y + 22.5, chromeInk, 1.6);

    // Window buttons: minimise, maximise, close.
    drawLine(cr, w - 104, 20.5, w - 92, 20.5, chromeInk, 1.3);
    // Half-pixel corners let the maximise square's edges fall on pixel centres.
    cairo_rectangle(cr, w - 68.5, 14.5, 11, 11);
    setColor(cr, chromeInk);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    drawCross(cr, w - 28, 20, 5.5, chromeInk, 1.3);

    // Toolbar with navigation buttons and the address field.
    const double barTop = 40;
    const double barHeight = 42;
    fillRect(cr, {0, barTop, w, barHeight}, kWhite);
    const double midY = barTop + barHeight / 2;
    drawChevron(cr, 26, midY, true, chromeInk);
    drawChevron(cr, 58, midY, false, kSilver);
    drawReloadGlyph(cr, 90, midY, chromeInk);

    // The field ends 56 pixels from the right edge, which leaves room for the three-dot menu at w
    // - 28.
    const Rect field{114, barTop + 7, w - 170, 28};
    fillRounded(cr, field, 14, hexColor(0xEEF1F4));
    // Page glyph in front of the address: a folded sheet.
    const double gx = field.x + 16;
    const double gy = field.y + 7;
    setColor(cr, kGrey);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, gx, gy);
    cairo_line_to(cr, gx + 7, gy);
    cairo_line_to(cr, gx + 11, gy + 4);
    cairo_line_to(cr, gx + 11, gy + 14);
    cairo_line_to(cr, gx, gy + 14);
    cairo_close_path(cr);
    cairo_stroke(cr);

    const std::string scheme = "http://";
    const std::size_t hostEnd = url.find('/', scheme.size());
    const std::string host = url.substr(0, hostEnd);
    const std::string rest = hostEnd == std::string::npos ? "" : url.substr(hostEnd);
    const double textX = field.x + 38;
    const double baseline = centredBaseline(field.centerY(), 13.5);
    drawText(cr, host, textX, baseline, 13.5, kInk);
    const double hostWidth = textWidth(cr, host, 13.5);
    // The rest of the URL is drawn in grey straight after the host and cut to fit the field's
    // right edge, less 20 pixels of padding.
    drawText(cr, fitText(cr, rest, 13.5, false, field.right() - 20 - textX - hostWidth),
             textX + hostWidth, baseline, 13.5, kGrey);

    for (int i = 0; i < 3; ++i) fillCircle(cr, w - 28, midY - 6 + 6 * i, 1.7, chromeInk);
    drawLine(cr, 0, barTop + barHeight - 0.5, w, barTop + barHeight - 0.5, hexColor(0xC9D0D8), 1);

    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    setColor(cr, hexColor(0xA7B0BB));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return {1, barTop + barHeight, w - 2, h - barTop - barHeight - 1};
}

// Covers the whole content area with the wash first, then draws the 48-pixel navy bar. Returns the
// area below the bar.
Rect drawWebHeader(cairo_t* cr, const Rect& page, WebSection active, bool signedIn) {
    fillRect(cr, page, kWash);
    const double bar = 48;
    fillRect(cr, {page.x, page.y, page.w, bar}, kNavy);
    drawBadge(cr, page.x + 20, page.y + 10, 28);
    const double nameX = page.x + 58;
    const double baseline = page.y + 31;
    drawText(cr, "Voxtally", nameX, baseline, 18, kWhite, true);
    const double editionX = nameX + textWidth(cr, "Voxtally", 18, true) + 7;
    drawText(cr, "Web Edition", editionX, baseline, 13, kSky);

    if (signedIn) {
        double x = editionX + textWidth(cr, "Web Edition", 13) + 38;
        const struct {
            const char* label;
            WebSection section;
        } items[] = {{"Reports", WebSection::Reports},
                     {"Schedules", WebSection::Schedules},
                     {"Help", WebSection::None}};
        for (const auto& item : items) {
            // Help maps to None and is never highlighted. A None active section also highlights
            // nothing, because None is excluded here.
            const bool on = item.section == active && active != WebSection::None;
            drawText(cr, item.label, x, baseline, 13.5, on ? kWhite : kSky, on);
            // Measured in the same weight it was drawn in, so the amber underline and the gap to
            // the next item follow the bold active label.
            const double itemWidth = textWidth(cr, item.label, 13.5, on);
            if (on) fillRect(cr, {x, page.y + bar - 4, itemWidth, 4}, kAmber);
            x += itemWidth + 26;
        }
        const double right = page.right() - 20;
        drawText(cr, "Sign out", right, baseline, 12.5, kSky, false, Align::Right);
        // Laid out from right to left: "Sign out" is aligned to the right edge, the user name sits
        // 22 pixels before it, and the avatar is centred 14 pixels before the name.
        const double userRight = right - textWidth(cr, "Sign out", 12.5) - 22;
        drawText(cr, "accounts", userRight, baseline, 12.5, kWhite, false, Align::Right);
        const double iconX = userRight - textWidth(cr, "accounts", 12.5) - 14;
        // Avatar: a sky disc with a navy head and a navy half-disc for the shoulders.
        fillCircle(cr, iconX, page.y + 25, 9, kSky);
        fillCircle(cr, iconX, page.y + 22, 3.3, kNavy);
        cairo_new_sub_path(cr);
        cairo_arc(cr, iconX, page.y + 31.5, 5.5, M_PI, 2 * M_PI);
        setColor(cr, kNavy);
        cairo_fill(cr);
    }
    return {page.x, page.y + bar, page.w, page.h - bar};
}

void drawCard(cairo_t* cr, const Rect& rect, double radius) {
    // Shadow first, then the white fill over it, then a 1-pixel rule on half-pixel coordinates so
    // the border is crisp.
    dropShadow(cr, rect, radius, 5, 2);
    fillRounded(cr, rect, radius, kWhite);
    strokeRounded(cr, {rect.x + 0.5, rect.y + 0.5, rect.w - 1, rect.h - 1}, radius, kRule, 1);
}

// Returns the y where content can start: top + 38 without a note, top + 58 with one.
double drawWebTitle(cairo_t* cr, double x, double top, const std::string& title,
                    const std::string& note) {
    drawText(cr, title, x, top + 24, 21, kNavy, true);
    if (note.empty()) return top + 38;
    drawText(cr, note, x, top + 45, 13, kGrey);
    return top + 58;
}

void drawDropChevron(cairo_t* cr, double cx, double cy, Rgb color) {
    setColor(cr, color);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 4.5, cy - 2);
    cairo_line_to(cr, cx, cy + 2.5);
    cairo_line_to(cr, cx + 4.5, cy - 2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void drawButton(cairo_t* cr, const Rect& rect, const std::string& label, bool primary, bool menu) {
    if (primary) {
        fillRounded(cr, rect, 5, kBlue);
    } else {
        fillRounded(cr, rect, 5, kWhite);
        strokeRounded(cr, {rect.x + 0.5, rect.y + 0.5, rect.w - 1, rect.h - 1}, 5, kSilver, 1);
    }
    const Rgb ink = primary ? kWhite : kInk;
    // A menu button shifts its label 8 pixels left and puts the drop chevron 11 pixels past the
    // label's end, so label and chevron stay centred together.
    const double labelX = menu ? rect.centerX() - 8 : rect.centerX();
    drawText(cr, label, labelX, centredBaseline(rect.centerY(), 13.5), 13.5, ink, true,
             Align::Center);
    if (menu)
        drawDropChevron(cr, labelX + textWidth(cr, label, 13.5, true) / 2 + 11, rect.centerY(),
                        ink);
}

// freeBottom keeps that many pixels free between the card and the page's 16-pixel bottom margin.
// Export sits 10 pixels left of Print, and its rectangle is returned so callers can attach a menu
// to it.
WebReportLayout drawWebReportFrame(cairo_t* cr, int width, int height, const std::string& tabTitle,
                                   const std::string& url, const std::string& title,
                                   const std::string& note, double freeBottom) {
    const Rect content = drawBrowserWindow(cr, width, height, tabTitle, url);
    const Rect page = drawWebHeader(cr, content, WebSection::Reports);
    const double left = page.x + 24;
    const double below = drawWebTitle(cr, left, page.y + 12, title, note);
    const double right = page.right() - 24;
    drawButton(cr, {right - 76, page.y + 20, 76, 32}, "Print", false);
    const Rect exportButton{right - 76 - 10 - 96, page.y + 20, 96, 32};
    drawButton(cr, exportButton, "Export", false, true);
    const Rect card{left, below + 4, page.w - 48, page.bottom() - 16 - freeBottom - below - 4};
    drawCard(cr, card, 8);
    // Callers draw into the card's area inset by 14, not into the card's own edge.
    return {card.inset(14), exportButton};
}

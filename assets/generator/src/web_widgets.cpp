/*
 * Provides the controls for browser-page illustrations: webPage draws the browser window and site
 * header and returns the rect that pages lay out in, and the other functions draw a pointer,
 * labels, inputs, selects, radios, ticks, checkboxes and chips at the positions given. drawTick
 * and drawPointer change Cairo's line join, and drawTick also its cap, for one stroke and set them
 * back to miter and butt afterwards, so later strokes keep those settings. drawChip returns its
 * width, so callers can lay chips out in a row.
 */
#include "web_widgets.h"

using namespace palette;

Rect webPage(cairo_t* cr, int width, int height, const std::string& tabTitle,
             const std::string& path, WebSection section, bool signedIn) {
    // The browser window's content rect is passed on, and the header's result is what the page
    // functions lay out in.
    const Rect content = drawBrowserWindow(cr, width, height, tabTitle, kWebSite + path);
    return drawWebHeader(cr, content, section, signedIn);
}

void drawPointer(cairo_t* cr, double x, double y) {
    // Starting a new path keeps any leftover path in the context from being filled with the arrow.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 19);
    cairo_line_to(cr, x + 4.5, y + 14.5);
    cairo_line_to(cr, x + 8, y + 22);
    cairo_line_to(cr, x + 11, y + 20.5);
    cairo_line_to(cr, x + 7.5, y + 13.5);
    cairo_line_to(cr, x + 13.5, y + 13.5);
    cairo_close_path(cr);
    setColor(cr, kWhite);
    // The fill keeps the path so the same outline can then be stroked in ink with round corners.
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void drawFieldLabel(cairo_t* cr, const std::string& label, double x, double baseline) {
    drawText(cr, label, x, baseline, 13, kInk, true);
}

void drawInput(cairo_t* cr, const Rect& field, const std::string& text, bool focused,
               bool placeholder) {
    // Focus adds a half-alpha halo 3 pixels outside the field and a 1.5-wide blue border in place
    // of the 1-wide grey one.
    if (focused)
        fillRounded(cr, {field.x - 3, field.y - 3, field.w + 6, field.h + 6}, 7, kSky, 0.5);
    fillRounded(cr, field, 5, kWhite);
    // The border is inset half a pixel so a 1-wide stroke lands on whole pixels.
    strokeRounded(cr, {field.x + 0.5, field.y + 0.5, field.w - 1, field.h - 1}, 5,
                  focused ? kBlue : kSilver, focused ? 1.5 : 1);
    drawText(cr, text, field.x + 12, centredBaseline(field.centerY(), 13.5), 13.5,
             placeholder ? kSilver : kInk);
}

// A select is an input with a chevron centred 16 in from its right edge.
void drawSelect(cairo_t* cr, const Rect& field, const std::string& text) {
    drawInput(cr, field, text);
    drawDropChevron(cr, field.right() - 16, field.centerY(), kGrey);
}

void drawRadio(cairo_t* cr, double x, double cy, const std::string& label, bool on) {
    // The circle is centred 8 right of x, so x is its left edge; the ring has radius 7.5 and the
    // dot radius 4, and the label starts 23 right of x.
    fillCircle(cr, x + 8, cy, 8, kWhite);
    strokeCircle(cr, x + 8, cy, 7.5, on ? kBlue : kSilver, 1.5);
    if (on) fillCircle(cr, x + 8, cy, 4, kBlue);
    drawText(cr, label, x + 23, centredBaseline(cy, 13.5), 13.5, kInk);
}

void drawTick(cairo_t* cr, double x, double y, double size, Rgb color, double width) {
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The three points are fractions of size: a short stroke down to the right, then a long one up
    // to the top right.
    cairo_move_to(cr, x, y + size * 0.5);
    cairo_line_to(cr, x + size * 0.38, y + size * 0.85);
    cairo_line_to(cr, x + size, y + size * 0.1);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void drawCheckbox(cairo_t* cr, double x, double cy, const std::string& label, bool on) {
    // The 16-pixel box is centred on cy; the 9-pixel tick is inset 3.5 on each side, and 3.5 + 9 +
    // 3.5 = 16.
    const Rect box{x, cy - 8, 16, 16};
    if (on) {
        fillRounded(cr, box, 3, kBlue);
        drawTick(cr, box.x + 3.5, box.y + 3.5, 9, kWhite, 2);
    } else {
        fillRounded(cr, box, 3, kWhite);
        strokeRounded(cr, {box.x + 0.75, box.y + 0.75, box.w - 1.5, box.h - 1.5}, 3, kSilver, 1.5);
    }
    drawText(cr, label, x + 24, centredBaseline(cy, 13.5), 13.5, kInk);
}

double drawChip(cairo_t* cr, double x, double y, const std::string& text, Rgb ground, Rgb ink,
                double size) {
    // The chip is the bold text plus 12 pixels on each side; its height is size + 13 and its
    // radius half that, giving a pill, so size 12 gives a 25-high chip with radius 12.5.
    const double width = textWidth(cr, text, size, true) + 24;
    fillRounded(cr, {x, y, width, size + 13}, (size + 13) / 2, ground);
    drawText(cr, text, x + 12, centredBaseline(y + (size + 13) / 2, size), size, ink, true);
    return width;
}

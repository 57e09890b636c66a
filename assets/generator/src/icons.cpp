#include "icons.h"

#include <cmath>

#include "style.h"

using namespace palette;

namespace {

// Play triangle pointing right, its corners softened by a round-joined stroke.
void playTrianglePath(cairo_t* cr, double w, double h) {
    const double cx = w / 2 + 2;
    const double cy = h / 2;
    const double half = h * 0.27;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.85, cy - half);
    cairo_line_to(cr, cx + half * 0.95, cy);
    cairo_line_to(cr, cx - half * 0.85, cy + half);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void drawArrow(cairo_t* cr, double w, double h, bool pointsRight) {
    const double cy = h / 2;
    const double d = pointsRight ? 1 : -1;
    const double cx = w / 2;
    setColor(cr, kBlue);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 11 * d, cy);
    cairo_line_to(cr, cx + 11 * d, cy);
    cairo_move_to(cr, cx + 1 * d, cy - 10);
    cairo_line_to(cr, cx + 11 * d, cy);
    cairo_line_to(cr, cx + 1 * d, cy + 10);
    cairo_stroke(cr);
}

}  // namespace

void drawAutoplayOnIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    playTrianglePath(cr, width, height);
    setColor(cr, kBlue);
    cairo_set_line_width(cr, 4);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void drawAutoplayOffIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    // Hollow and grey reads as "off" beside the filled blue "on", yet stays easy to see.
    playTrianglePath(cr, width, height);
    setColor(cr, kGrey);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void drawBackIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    drawArrow(cr, width, height, false);
}

void drawNextIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    drawArrow(cr, width, height, true);
}

void drawReplayIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    // The ring fills the narrow element's width and uses the stroke of the arrow controls.
    const double stroke = 3.5;
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = width / 2.0 - stroke / 2;
    // Clockwise from the upper right round to the top, where the arrowhead points back into the
    // gap.
    const double start = -M_PI / 2 + 1.0;
    const double headBase = -M_PI / 2 - 0.05;
    setColor(cr, kBlue);
    cairo_set_line_width(cr, stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, start, headBase + 2 * M_PI);
    cairo_stroke(cr);
    const double baseX = cx + radius * std::cos(headBase);
    const double baseY = cy + radius * std::sin(headBase);
    const double headLength = 7;
    drawArrowHead(cr, baseX + headLength, baseY, 0, headLength, 5, kBlue);
}

void drawWindowIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    drawLogoMark(cr, width / 2.0, height * 0.84, height * 0.66, kRed);
}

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
    playTrianglePath(cr, width, height);
    setColor(cr, kSilver);
    cairo_set_line_width(cr, 2.5);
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
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = width * 0.33;
    // Open circle running clockwise from the top, ending in an arrowhead back at the top.
    const double start = -M_PI / 2 + 0.55;
    const double end = -M_PI / 2 + 2 * M_PI - 0.35;
    setColor(cr, kBlue);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, start, end - 0.25);
    cairo_stroke(cr);
    const double tipX = cx + radius * std::cos(end);
    const double tipY = cy + radius * std::sin(end);
    drawArrowHead(cr, tipX + 0.8, tipY, end + M_PI / 2 - 0.15, 5.2, 3.4, kBlue);
}

void drawWindowIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    drawLogoMark(cr, width / 2.0, height * 0.84, height * 0.66, kRed);
}

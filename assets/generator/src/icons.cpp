#include "icons.h"

#include <cmath>

#include "style.h"

using namespace palette;

namespace {

// One family: every glyph is blue (auto-play off grey), drawn with the same stroke and about 20
// pixels across. Each square carries its own white ground inside a hairline border: on the white
// window the border marks the control, and where a dark picture lies under the button row (a
// small screen) the square stays a light, readable button.
constexpr double kStroke = 4;
constexpr Rgb kGlyph = kBlue;
constexpr Rgb kGround = kWhite;
constexpr Rgb kBorder = kSilver;

// Back, Replay and Next stand edge to edge (Replay is only 19 pixels wide), so the arrows sit a
// few pixels away from it inside their own squares: the three then read as separate controls.
constexpr double kArrowShift = 3;

void fillGround(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kGround);
    // One pixel wide, on the outermost pixels: the line runs through their centres.
    setColor(cr, kBorder);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, width - 1.0, height - 1.0);
    cairo_stroke(cr);
}

void setStroke(cairo_t* cr) {
    setColor(cr, kGlyph);
    cairo_set_line_width(cr, kStroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Play triangle pointing right; its centre of mass, not its box, sits on the square's centre.
void playTrianglePath(cairo_t* cr, double w, double h) {
    const double cx = w / 2 + 1.5;
    const double cy = h / 2;
    const double half = 9.5;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half * 0.9, cy - half);
    cairo_line_to(cr, cx + half * 0.95, cy);
    cairo_line_to(cr, cx - half * 0.9, cy + half);
    cairo_close_path(cr);
}

void drawArrow(cairo_t* cr, double w, double h, bool pointsRight) {
    const double d = pointsRight ? 1 : -1;
    const double cx = w / 2 + d * kArrowShift;
    const double cy = h / 2;
    const double half = 10;
    const double head = 9;
    setStroke(cr);
    cairo_move_to(cr, cx - half * d, cy);
    cairo_line_to(cr, cx + half * d, cy);
    cairo_move_to(cr, cx + (half - head) * d, cy - head);
    cairo_line_to(cr, cx + half * d, cy);
    cairo_line_to(cr, cx + (half - head) * d, cy + head);
    cairo_stroke(cr);
}

}  // namespace

void drawAutoplayOnIcon(cairo_t* cr, int width, int height) {
    fillGround(cr, width, height);
    playTrianglePath(cr, width, height);
    setStroke(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void drawAutoplayOffIcon(cairo_t* cr, int width, int height) {
    fillGround(cr, width, height);
    // The same triangle, hollow and grey: as strong as the other controls, yet plainly "off"
    // beside the filled blue "on".
    playTrianglePath(cr, width, height);
    setStroke(cr);
    setColor(cr, kGrey);
    cairo_stroke(cr);
}

void drawBackIcon(cairo_t* cr, int width, int height) {
    fillGround(cr, width, height);
    drawArrow(cr, width, height, false);
}

void drawNextIcon(cairo_t* cr, int width, int height) {
    fillGround(cr, width, height);
    drawArrow(cr, width, height, true);
}

void drawReplayIcon(cairo_t* cr, int width, int height) {
    fillGround(cr, width, height);
    // An open ring turning anticlockwise: it starts at the top, runs round by the right, and
    // stops short of the top again on the left; the head at the start points left into the gap,
    // away from Next.
    const double cx = width / 2.0;
    const double cy = height / 2.0 + 1;
    const double radius = 7;
    const double start = -M_PI / 2;
    const double end = M_PI + 0.65;
    setStroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, start, end);
    cairo_stroke(cr);
    const double headLength = 6.5;
    drawArrowHead(cr, cx + 0.5 - headLength, cy - radius, M_PI, headLength, 5, kGlyph);
}

void drawWindowIcon(cairo_t* cr, int width, int height) {
    fillRect(cr, {0, 0, double(width), double(height)}, kWhite);
    drawLogoMark(cr, width / 2.0, height * 0.88, height * 0.7, kRed, kWhite);
}

/*
 * Wraps cairo calls in the primitives the picture code uses: colour and font setup, measured and
 * aligned text, truncation, word wrapping, rounded and plain fills, gradients, shadows, lines,
 * arrow heads, circles and the logo mark. Every text helper measures through textWidth, which
 * calls setFont, so callers never need to select a face or size first. Fill and stroke helpers
 * build a path, set the source and then fill or stroke, which consumes that path. roundedRectPath
 * only builds a path, so its callers must fill or stroke it.
 */
#include "style.h"

#include <cmath>

namespace {
constexpr const char* kFamily = "Liberation Sans";
}

void setColor(cairo_t* cr, Rgb color, double alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

// Selects the face by family name on every call. Size and weight come from the arguments.
void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Uses x_advance, the distance the pen moves, rather than the ink extent, so trailing spaces count
// toward the width. The font stays selected afterwards.
double textWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
    setFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// The text is shifted left by its measured width before drawing. For example, Align::Right with a
// 40-wide string at x = 100 starts at 60, and Align::Center starts at 80.
void drawText(cairo_t* cr, const std::string& text, double x, double baseline, double size,
              Rgb color, bool bold, Align align) {
    const double width = textWidth(cr, text, size, bold);
    double left = x;
    if (align == Align::Center) left = x - width / 2;
    if (align == Align::Right) left = x - width;
    setColor(cr, color);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, text.c_str());
    // cairo_show_text leaves the current point at the end of the text. Clearing it stops the next
    // path from starting there.
    cairo_new_path(cr);
}

// Example: a 13.5-pixel font centred on y = 100 gets a baseline of 100 + 4.86 = 104.86.
double centredBaseline(double centerY, double size) { return centerY + size * 0.36; }

// Returns the text unchanged when it fits. Otherwise it shortens the text from the end, appends an
// ellipsis and returns the first candidate that fits. It returns an empty string once no
// characters are left.
std::string fitText(cairo_t* cr, const std::string& text, double size, bool bold, double maxWidth) {
    if (textWidth(cr, text, size, bold) <= maxWidth) return text;
    std::string shortened = text;
    while (!shortened.empty()) {
        // Drop whole UTF-8 characters, never half of one.
        do {
            shortened.pop_back();
        } while (!shortened.empty() &&
                 (static_cast<unsigned char>(shortened.back()) & 0xC0) == 0x80);
        if (!shortened.empty()) shortened.pop_back();
        const std::string candidate = shortened + "\u2026";
        if (textWidth(cr, candidate, size, bold) <= maxWidth) return candidate;
    }
    return "";
}

// Greedy wrapping at single spaces. The loop runs while start <= size, so the word after the last
// space is processed too. Empty text yields no lines. Repeated spaces produce empty words that
// keep their space on the line.
std::vector<std::string> wrapText(cairo_t* cr, const std::string& text, double size, bool bold,
                                  double maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The first word on a line is never measured. A word wider than maxWidth therefore stands
        // alone, unbroken, and every pass makes progress.
        if (!line.empty() && textWidth(cr, candidate, size, bold) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Returns the baseline one lineHeight past the last line drawn. Three lines from 100 at 20 return
// 160, and empty text returns firstBaseline.
double drawParagraph(cairo_t* cr, const std::string& text, double x, double firstBaseline,
                     double maxWidth, double size, double lineHeight, Rgb color, bool bold) {
    double baseline = firstBaseline;
    for (const std::string& line : wrapText(cr, text, size, bold, maxWidth)) {
        drawText(cr, line, x, baseline, size, color, bold);
        baseline += lineHeight;
    }
    return baseline;
}

void roundedRectPath(cairo_t* cr, const Rect& rect, double radius) {
    // The radius is clamped to half the shorter side so the corner arcs never overlap. A 34-high
    // rectangle with radius 20 gets 17.
    const double r = std::fmin(radius, std::fmin(rect.w, rect.h) / 2);
    // Starting a new sub-path avoids a connecting line from any current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rect.right() - r, rect.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, rect.right() - r, rect.bottom() - r, r, 0, M_PI / 2);
    cairo_arc(cr, rect.x + r, rect.bottom() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, rect.x + r, rect.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, const Rect& rect, double radius, Rgb color, double alpha) {
    roundedRectPath(cr, rect, radius);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void strokeRounded(cairo_t* cr, const Rect& rect, double radius, Rgb color, double width) {
    roundedRectPath(cr, rect, radius);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillRect(cairo_t* cr, const Rect& rect, Rgb color, double alpha) {
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

cairo_pattern_t* verticalGradient(const Rect& rect, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, rect.y, 0, rect.bottom());
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    return gradient;
}

void fillVerticalGradient(cairo_t* cr, const Rect& rect, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = verticalGradient(rect, top, bottom);
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void dropShadow(cairo_t* cr, const Rect& rect, double radius, double spread, double offsetY) {
    // Stacked translucent outlines fade out like a blur without needing one.
    const int steps = static_cast<int>(spread);
    for (int i = steps; i >= 1; --i) {
        const Rect ring{rect.x - i, rect.y - i + offsetY, rect.w + 2 * i, rect.h + 2 * i};
        fillRounded(cr, ring, radius + i, palette::kNavyDeep, 0.022);
    }
}

void drawLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb color, double width) {
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// The angle is in radians, with 0 pointing toward +x. Example: a tip at (50, 20), angle 0, length
// 10 and halfWidth 4 gives base corners (40, 24) and (40, 16).
void drawArrowHead(cairo_t* cr, double tipX, double tipY, double angle, double length,
                   double halfWidth, Rgb color) {
    const double backX = tipX - length * std::cos(angle);
    const double backY = tipY - length * std::sin(angle);
    const double sideX = -std::sin(angle) * halfWidth;
    const double sideY = std::cos(angle) * halfWidth;
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, backX + sideX, backY + sideY);
    cairo_line_to(cr, backX - sideX, backY - sideY);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

void fillCircle(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha) {
    // The new sub-path keeps the arc from joining an existing current point with a stray line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void strokeCircle(cairo_t* cr, double cx, double cy, double radius, Rgb color, double width) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Wraps the ground colour in a solid pattern for the overload below and destroys it afterwards.
void drawLogoMark(cairo_t* cr, double cx, double bottom, double size, Rgb color, Rgb ground) {
    cairo_pattern_t* solid = cairo_pattern_create_rgb(ground.r, ground.g, ground.b);
    drawLogoMark(cr, cx, bottom, size, color, solid);
    cairo_pattern_destroy(solid);
}

void drawLogoMark(cairo_t* cr, double cx, double bottom, double size, Rgb color,
                  cairo_pattern_t* ground) {
    // A speech bubble, for the calls, holding a tally of five, for the counting: four strokes and
    // a bar across them, cut out in the ground's colour. The tail ends at (cx - 0.32 size, bottom).
    const double width = size * 1.22;
    // For size 20: width 24.4, body height 15.6, top at bottom − 20. That leaves 4.4 pixels below
    // the body for the tail.
    const Rect body{cx - width / 2, bottom - size, width, size * 0.78};
    roundedRectPath(cr, body, size * 0.22);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The tail starts 1 pixel inside the body so no seam shows where the two fills meet.
    cairo_move_to(cr, cx - size * 0.30, body.bottom() - 1);
    cairo_line_to(cr, cx - size * 0.32, bottom);
    cairo_line_to(cr, cx - size * 0.02, body.bottom() - 1);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Below about 14 pixels five strokes merge, so small marks count three.
    const bool small = size < 14;
    const int strokes = small ? 3 : 4;
    const double pitch = size * (small ? 0.27 : 0.2);
    const double top = body.y + body.h * 0.24;
    const double foot = body.bottom() - body.h * 0.24;
    // The strokes are painted with the ground, so they look cut out of the bubble.
    cairo_set_source(cr, ground);
    cairo_set_line_width(cr, size * (small ? 0.12 : 0.095));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < strokes; ++i) {
        // The strokes are centred on cx. With four strokes at size 20 the pitch is 4 and the
        // offsets are −6, −2, 2 and 6.
        const double x = cx + (i - (strokes - 1) / 2.0) * pitch;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, foot);
    }
    // The bar reaches 0.12 × size beyond the outer strokes and rises from lower left to upper
    // right.
    const double reach = (strokes - 1) / 2.0 * pitch + size * 0.12;
    cairo_move_to(cr, cx - reach, foot - body.h * 0.04);
    cairo_line_to(cr, cx + reach, top + body.h * 0.04);
    cairo_stroke(cr);
    // Restores cairo's default butt cap so later strokes are not rounded.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

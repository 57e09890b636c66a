#pragma once
#include <cairo.h>

#include <string>
#include <vector>

// The one palette, type family and shape vocabulary shared by every picture.

struct Rgb {
    double r;
    double g;
    double b;
};

constexpr Rgb hexColor(unsigned value) {
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

namespace palette {
inline constexpr Rgb kNavy = hexColor(0x1B365D);       // header bands, headings
inline constexpr Rgb kNavyDeep = hexColor(0x13284A);   // gradients, dark chrome
inline constexpr Rgb kBlue = hexColor(0x2C6DB5);       // primary accent, bars
inline constexpr Rgb kSky = hexColor(0x8DB8E8);        // light accent on dark ground
inline constexpr Rgb kIce = hexColor(0xE4EEF8);        // table heads, panels
inline constexpr Rgb kWash = hexColor(0xF3F6FA);       // page backgrounds
inline constexpr Rgb kRed = hexColor(0xC8372D);        // logo mark, highlights
inline constexpr Rgb kTeal = hexColor(0x2E9C8F);       // second data series
inline constexpr Rgb kAmber = hexColor(0xF0A020);      // lit data link, call records
inline constexpr Rgb kAmberSoft = hexColor(0xFFF3DC);  // record tags
inline constexpr Rgb kPlum = hexColor(0x7A5BA8);       // fourth data series
inline constexpr Rgb kGreen = hexColor(0x3E9B4F);      // status lamps, "active"
inline constexpr Rgb kInk = hexColor(0x22303F);        // body text
inline constexpr Rgb kGrey = hexColor(0x66727F);       // secondary text
inline constexpr Rgb kSilver = hexColor(0xA9B3BE);     // inactive strokes
inline constexpr Rgb kRule = hexColor(0xD3DAE2);       // hairlines, grid
inline constexpr Rgb kZebra = hexColor(0xF6F8FB);      // alternate table rows
inline constexpr Rgb kWhite = hexColor(0xFFFFFF);
}  // namespace palette

enum class Align { Left, Center, Right };

struct Rect {
    double x;
    double y;
    double w;
    double h;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double centerX() const { return x + w / 2; }
    double centerY() const { return y + h / 2; }
    Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0);

// Liberation Sans, regular or bold, at a pixel size.
void setFont(cairo_t* cr, double size, bool bold = false);
double textWidth(cairo_t* cr, const std::string& text, double size, bool bold = false);
void drawText(cairo_t* cr, const std::string& text, double x, double baseline, double size,
              Rgb color, bool bold = false, Align align = Align::Left);
// Baseline that centres capital letters of this size on centerY.
double centredBaseline(double centerY, double size);
// Text shortened with an ellipsis so that it fits maxWidth.
std::string fitText(cairo_t* cr, const std::string& text, double size, bool bold, double maxWidth);
std::vector<std::string> wrapText(cairo_t* cr, const std::string& text, double size, bool bold,
                                  double maxWidth);
// Draws wrapped text from the first baseline down; returns the baseline after the last line.
double drawParagraph(cairo_t* cr, const std::string& text, double x, double firstBaseline,
                     double maxWidth, double size, double lineHeight, Rgb color, bool bold = false);

void roundedRectPath(cairo_t* cr, const Rect& rect, double radius);
void fillRounded(cairo_t* cr, const Rect& rect, double radius, Rgb color, double alpha = 1.0);
void strokeRounded(cairo_t* cr, const Rect& rect, double radius, Rgb color, double width);
void fillRect(cairo_t* cr, const Rect& rect, Rgb color, double alpha = 1.0);
// Top-to-bottom gradient across rect; the caller destroys it.
cairo_pattern_t* verticalGradient(const Rect& rect, Rgb top, Rgb bottom);
void fillVerticalGradient(cairo_t* cr, const Rect& rect, Rgb top, Rgb bottom);
// Soft shadow under a card, drawn before the card itself.
void dropShadow(cairo_t* cr, const Rect& rect, double radius, double spread = 6,
                double offsetY = 2);
void drawLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb color, double width);
// Filled triangular head with its tip at (tipX, tipY), pointing along angle (radians).
void drawArrowHead(cairo_t* cr, double tipX, double tipY, double angle, double length,
                   double halfWidth, Rgb color);
void fillCircle(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha = 1.0);
void strokeCircle(cairo_t* cr, double cx, double cy, double radius, Rgb color, double width);

// The product mark: a speech bubble holding a tally, in color with the tally cut out in ground.
// size is the mark's height, about 1.2 x size its width; cx is its middle and bottom the tip of
// the bubble's tail.
void drawLogoMark(cairo_t* cr, double cx, double bottom, double size, Rgb color, Rgb ground);
// The same on a ground that is not one colour, such as a gradient.
void drawLogoMark(cairo_t* cr, double cx, double bottom, double size, Rgb color,
                  cairo_pattern_t* ground);

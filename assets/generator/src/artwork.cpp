/*
 * Draws fixed vector pictures of office equipment and small line icons with cairo, using the
 * colours and fill helpers that come in through style.h. Each public drawer either works in a
 * translated frame around a centre point, bracketed by cairo_save and cairo_restore, or lays its
 * parts out from a given Rect. Later fills paint over earlier ones, so the order of calls inside
 * each function decides what sits on top. Private helpers build closed polygon paths, round a
 * shape's corners by stroking its fill in the same colour, and draw the handset shared by both
 * phone drawings.
 */
#include "artwork.h"

#include <algorithm>
#include <cmath>

using namespace palette;

namespace {

// Slate tones for equipment bodies, shadows and highlights, plus the light key colour used on both
// phones' buttons.
const Rgb kSlate = hexColor(0x46566A);
const Rgb kSlateDark = hexColor(0x2C3845);
const Rgb kSlateLight = hexColor(0x5E7086);
const Rgb kKey = hexColor(0xDCE3EA);

// Replaces the current path with a closed outline through the points in order; nothing is painted,
// so callers must fill or stroke it afterwards.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_path(cr);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

// Fills the current path and strokes it in the same colour so that corners come out round.
void fillSoft(cairo_t* cr, Rgb color, double rounding) {
    setColor(cr, color);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, rounding);
    // fill_preserve keeps the path so the stroke traces the same outline; a stroke of width
    // rounding reaches half that width outside, so the shape grows by rounding / 2 on each side.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    // Restores cairo's default miter join so later strokes on the same context do not inherit
    // round joins.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// Handset lying across the top: a grip 8 px high, inset 8 px from each end, plus a 17 x 15
// earpiece block at each end. With left -30 and right 30 the grip runs from -22 to 22, 44 px wide.
void drawHandsetBar(cairo_t* cr, double left, double right, double top, Rgb color) {
    const double w = right - left;
    fillRounded(cr, {left + 8, top + 3, w - 16, 8}, 4, color);
    fillRounded(cr, {left, top, 17, 15}, 5, color);
    fillRounded(cr, {right - 17, top, 17, 15}, 5, color);
}

}  // namespace

// Works in a local frame centred on (cx, cy) and scaled by scale, so every number below is in
// unscaled units; save and restore keep the transform from reaching the caller.
void drawDeskPhone(cairo_t* cr, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Trapezoid body 52 px wide at the top and 62 at the bottom, rounded by a 5 px stroke.
    polygon(cr, {{-26, -12}, {26, -12}, {31, 23}, {-31, 23}});
    fillSoft(cr, kSlate, 5);
    // Dark strip along the base, starting just above the body's bottom edge at 23.
    fillRect(cr, {-31, 21, 62, 4}, kSlateDark);
    fillRounded(cr, {-22, -6, 24, 10}, 2, hexColor(0xCFE3F5));
    // Three thin lines under the display at y 8, 12 and 16.
    for (int i = 0; i < 3; ++i) fillRect(cr, {-22, 8.0 + 4 * i, 22, 1.6}, kSlateLight);
    // Keypad of 4 rows by 3 columns at a 6 px horizontal and 7 px vertical pitch; the last column
    // starts at x 19 and ends at 23.5.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            fillRounded(cr, {7.0 + 6 * col, -6.0 + 7 * row, 4.5, 4.5}, 1, kKey);
    // The handset spans -30 to 30 at y -27, so its 15 px earpieces end at -12, the body's top
    // edge.
    drawHandsetBar(cr, -30, 30, -27, kSlateDark);
    cairo_restore(cr);
}

// Unlike drawDeskPhone this takes no scale: the console is drawn in a translated frame, and the
// headset afterwards in the caller's own coordinates.
void drawOperatorConsole(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    polygon(cr, {{-70, -22}, {70, -22}, {76, 30}, {-76, 30}});
    fillSoft(cr, kSlate, 6);
    fillRect(cr, {-76, 28, 152, 4}, kSlateDark);
    // The handset lies only over the left part of the console, from -74 to -14.
    drawHandsetBar(cr, -74, -14, -38, kSlateDark);
    fillRounded(cr, {-68, -14, 50, 12}, 2, hexColor(0xCFE3F5));
    // A 3 x 3 dial pad under the display on the left.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            fillRounded(cr, {-66.0 + 9 * col, 3.0 + 8 * row, 6, 5}, 1, kKey);
    // Busy-lamp field: one key and lamp per extension.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            const double x = -10.0 + 13 * col;
            const double y = -16.0 + 11 * row;
            fillRounded(cr, {x, y, 9, 6}, 1, kKey);
            // n numbers the 24 keys row by row. A lamp is green where n % 7 is 2 or n % 5 is 4,
            // otherwise amber where n % 11 is 6, otherwise unlit. So n 2 is green, n 6 is amber (6
            // % 7 is 6, 6 % 5 is 1, 6 % 11 is 6), and n 0 stays unlit.
            const int n = row * 6 + col;
            const Rgb lamp =
                (n % 7 == 2 || n % 5 == 4) ? kGreen : (n % 11 == 6 ? kAmber : kSlateLight);
            fillCircle(cr, x + 11, y + 3, 1.6, lamp);
        }
    }
    // Restores the untranslated frame before the headset, so hx and hy below are absolute
    // coordinates offset from (cx, cy).
    cairo_restore(cr);

    // Headset resting beside the console.
    const double hx = cx + 96;
    const double hy = cy + 6;
    setColor(cr, kSlateDark);
    cairo_set_line_width(cr, 4);
    // A new sub-path keeps any current point from being joined to the arc's start by a stray line.
    cairo_new_sub_path(cr);
    // The headband arc runs from 1.05π to 1.95π; in cairo's y-down space those angles lie above
    // the centre.
    cairo_arc(cr, hx, hy, 16, M_PI * 1.05, M_PI * 1.95);
    cairo_stroke(cr);
    fillRounded(cr, {hx - 22, hy - 6, 10, 16}, 4, kSlateDark);
    fillRounded(cr, {hx + 12, hy - 6, 10, 16}, 4, kSlateDark);
    cairo_set_line_width(cr, 2.5);
    // Round caps for the microphone boom, set back to cairo's default butt afterwards so later
    // strokes are unchanged.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, hx - 17, hy + 9);
    // The boom curves from under the left ear cup to a point right of centre, where the mouthpiece
    // circle is drawn.
    cairo_curve_to(cr, hx - 15, hy + 24, hx - 4, hy + 26, hx + 4, hy + 22);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    fillCircle(cr, hx + 5, hy + 21.5, 3, kSlateDark);
}

// The feet are drawn first so the cabinet body covers their top 2 px and only 4 px show below it.
void drawExchangeCabinet(cairo_t* cr, const Rect& rect) {
    fillRect(cr, {rect.x + 10, rect.bottom() - 2, 16, 6}, kSlateDark);
    fillRect(cr, {rect.right() - 26, rect.bottom() - 2, 16, 6}, kSlateDark);
    fillRounded(cr, rect, 6, hexColor(0x3A4756));
    // A square strip from y+8 to y+14 follows the rounded 14 px cap, so only the cap's upper
    // corners stay round.
    fillRounded(cr, {rect.x, rect.y, rect.w, 14}, 6, kSlateLight);
    fillRect(cr, {rect.x, rect.y + 8, rect.w, 6}, kSlateLight);

    const int modules = 4;
    const double top = rect.y + 22;
    // Four module cards share the height left after 22 px above and 22 below, each leaving a 6 px
    // gap. With rect.h 244 each slot is 50 and each card 44 high.
    const double slot = (rect.h - 44) / modules;
    for (int m = 0; m < modules; ++m) {
        const Rect card{rect.x + 10, top + m * slot, rect.w - 20, slot - 6};
        fillRounded(cr, card, 2, hexColor(0x56677B));
        // The status lamp is amber only on the last module.
        fillCircle(cr, card.x + 8, card.centerY(), 2.6, m == 3 ? kAmber : kGreen);
        const double portsLeft = card.x + 18;
        // Ports are 8 px wide at a 12 px pitch, as many as fit from 18 px inside the card's left
        // to 6 px inside its right. The cast truncates, so a card 200 wide gets (200 - 24) / 12 =
        // 14.67, that is 14 ports.
        const int ports = static_cast<int>((card.right() - 6 - portsLeft) / 12);
        for (int p = 0; p < ports; ++p)
            fillRect(cr, {portsLeft + p * 12, card.centerY() - 3.5, 8, 7}, kSlateDark);
    }
    // Five vents near the bottom-left corner, above the feet.
    for (int i = 0; i < 5; ++i)
        fillRect(cr, {rect.x + 14 + i * 9.0, rect.bottom() - 16, 5, 8}, kSlateDark);
}

// Six circles whose centres are fractions of rect's width and height and whose radii are fractions
// of its height only, so a wider rect spreads the lobes without enlarging them.
void drawCloud(cairo_t* cr, const Rect& rect, Rgb fill, Rgb outline) {
    struct Lobe {
        double x, y, r;
    };
    const Lobe lobes[] = {{0.22, 0.64, 0.26}, {0.42, 0.40, 0.34}, {0.66, 0.44, 0.30},
                          {0.83, 0.66, 0.22}, {0.55, 0.70, 0.27}, {0.30, 0.76, 0.20}};
    // The first pass strokes all circles with a 4 px outline and the second fills the same circles
    // over it. The fill hides every outline part inside the union, so only the outer 2 px of the
    // edge shows as a border.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Lobe& lobe : lobes) {
            const double r = lobe.r * rect.h;
            cairo_new_sub_path(cr);
            cairo_arc(cr, rect.x + lobe.x * rect.w, rect.y + lobe.y * rect.h, r, 0, 2 * M_PI);
        }
        if (pass == 0) {
            setColor(cr, outline);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        } else {
            setColor(cr, fill);
            cairo_fill(cr);
        }
    }
}

void drawMonitor(cairo_t* cr, const Rect& screen) {
    // The bezel adds 8 px on three sides and 12 below the screen, leaving room for the power lamp.
    const Rect bezel{screen.x - 8, screen.y - 8, screen.w + 16, screen.h + 20};
    // The neck is drawn before the bezel so the bezel covers its top 2 px; it widens from 28 to 40
    // px.
    polygon(cr, {{screen.centerX() - 14, bezel.bottom() - 2},
                 {screen.centerX() + 14, bezel.bottom() - 2},
                 {screen.centerX() + 20, bezel.bottom() + 16},
                 {screen.centerX() - 20, bezel.bottom() + 16}});
    setColor(cr, kSlateLight);
    cairo_fill(cr);
    // The 96 px foot overlaps the bottom of the neck by 2 px.
    fillRounded(cr, {screen.centerX() - 48, bezel.bottom() + 14, 96, 8}, 4, kSlate);
    fillRounded(cr, bezel, 7, kSlateDark);
    fillCircle(cr, bezel.centerX(), bezel.bottom() - 6, 2, kGreen);
    // The screen is painted last, in plain white, so anything drawn afterwards lands on a white
    // face.
    fillRect(cr, screen, kWhite);
}

void drawKeyboard(cairo_t* cr, const Rect& rect) {
    fillRounded(cr, rect, 4, hexColor(0xC9D2DC));
    // The half-pixel inset puts a 1 px outline on an integer rect across whole pixels instead of
    // blurring it over two.
    strokeRounded(cr, {rect.x + 0.5, rect.y + 0.5, rect.w - 1, rect.h - 1}, 4, kSilver, 1);
    const int columns = 14;
    // 14 columns by 3 rows share the area inside a 5 px side margin and a 4 px margin at top and
    // bottom; each key is inset 1 px inside its cell.
    const double keyW = (rect.w - 10) / columns;
    const double keyH = (rect.h - 8) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < columns; ++col)
            fillRounded(
                cr, {rect.x + 5 + col * keyW + 1, rect.y + 4 + row * keyH + 1, keyW - 2, keyH - 2},
                1, kWhite);
}

void drawServer(cairo_t* cr, const Rect& rect) {
    fillRounded(cr, rect, 6, hexColor(0x3A4756));
    fillRounded(cr, {rect.x, rect.y, rect.w, 12}, 6, kSlateLight);
    fillRect(cr, {rect.x, rect.y + 6, rect.w, 6}, kSlateLight);
    // The bay pitch is a sixth of the height below the 22 px top, capped at 20. With rect.h 100
    // that is 13, giving bays 7 px high.
    const double bayPitch = std::min(20.0, (rect.h - 22) / 6);
    for (int i = 0; i < 3; ++i) {
        const Rect bay{rect.x + 9, rect.y + 20 + i * bayPitch, rect.w - 18, bayPitch - 6};
        fillRounded(cr, bay, 2, hexColor(0x56677B));
        // Only the first bay shows a green lamp.
        fillCircle(cr, bay.right() - 7, bay.centerY(), 2.2, i == 0 ? kGreen : kSlateDark);
    }
    // Vents fill the free lower part of the front.
    for (double y = rect.y + 28 + 3 * bayPitch; y < rect.bottom() - 8; y += 7)
        drawLine(cr, rect.x + 12, y, rect.right() - 12, y, kSlateDark, 2.5);
}

void drawLaptop(cairo_t* cr, const Rect& screen) {
    // A 7 px lid border around the screen.
    fillRounded(cr, {screen.x - 7, screen.y - 7, screen.w + 14, screen.h + 14}, 6, kSlateDark);
    // The base trapezoid runs from 7 to 17 px below the screen. It is 44 px wider than the screen
    // at its top edge and 56 at its bottom, and touches the lid's lower border.
    polygon(cr, {{screen.x - 22, screen.bottom() + 7},
                 {screen.right() + 22, screen.bottom() + 7},
                 {screen.right() + 28, screen.bottom() + 17},
                 {screen.x - 28, screen.bottom() + 17}});
    fillSoft(cr, hexColor(0xB9C3CE), 2);
    // A 36 px silver strip centred under the screen along the base's top edge.
    fillRounded(cr, {screen.centerX() - 18, screen.bottom() + 7, 36, 4}, 2, kSilver);
    fillRect(cr, screen, kWhite);
}

// Icons are laid out on a 24-unit grid centred on the origin, with shapes within about ±11 units.
// Scaling by size / 24 maps them to size pixels, and the 2-unit line width scales with them.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 24, size / 24);
    setColor(cr, color);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // line only adds a segment to the current path. Each case strokes or fills once its shapes are
    // complete, so segments collected together are painted in one call.
    auto line = [cr](double x1, double y1, double x2, double y2) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
    };
    // box adds a rounded rectangle to the path through roundedRectPath, again without painting.
    auto box = [cr](double x, double y, double w, double h, double r) {
        roundedRectPath(cr, {x, y, w, h}, r);
    };
    switch (glyph) {
        case Glyph::Table:
            box(-10, -8, 20, 16, 2);
            line(-10, -3, 10, -3);
            line(-10, 2.5, 10, 2.5);
            line(-3, -3, -3, 8);
            cairo_stroke(cr);
            break;
        case Glyph::BarChart:
            line(-10, -10, -10, 10);
            line(-10, 10, 11, 10);
            cairo_stroke(cr);
            // cairo_stroke clears the path, so the axes are stroked before the bars are added and
            // filled on their own.
            cairo_rectangle(cr, -6, 1, 4, 7);
            cairo_rectangle(cr, 0, -7, 4, 15);
            cairo_rectangle(cr, 6, -3, 4, 11);
            cairo_fill(cr);
            break;
        case Glyph::Browser:
            box(-11, -9, 22, 18, 2);
            line(-11, -4, 11, -4);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i) {
                // Each dot starts a new sub-path so no line joins it to the previous dot.
                cairo_new_sub_path(cr);
                cairo_arc(cr, -8 + 2.6 * i, -6.5, 0.9, 0, 2 * M_PI);
            }
            cairo_fill(cr);
            break;
        case Glyph::Envelope:
            box(-11, -7, 22, 14, 1.5);
            cairo_stroke(cr);
            // The flap is a separate open stroke from one top corner down to the centre and back
            // up.
            cairo_move_to(cr, -10.5, -6);
            cairo_line_to(cr, 0, 2);
            cairo_line_to(cr, 10.5, -6);
            cairo_stroke(cr);
            break;
        case Glyph::Clock:
            cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
            cairo_stroke(cr);
            // Hands: a long one pointing straight up and a shorter one towards the lower right.
            line(0, 0, 0, -6);
            line(0, 0, 4.5, 2.5);
            cairo_stroke(cr);
            break;
        case Glyph::PriceTag:
            cairo_move_to(cr, -11, 0);
            cairo_line_to(cr, -4, -8);
            cairo_line_to(cr, 10, -8);
            cairo_line_to(cr, 10, 8);
            cairo_line_to(cr, -4, 8);
            cairo_close_path(cr);
            cairo_stroke(cr);
            // The hole is a filled dot; the stroke just before it cleared the path, so no line
            // joins the dot to the outline.
            cairo_arc(cr, -3, 0, 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
            line(2, -3, 7, -3);
            line(2, 3, 7, 3);
            cairo_stroke(cr);
            break;
        case Glyph::Document:
            cairo_move_to(cr, -8, -11);
            cairo_line_to(cr, 3, -11);
            cairo_line_to(cr, 8, -6);
            cairo_line_to(cr, 8, 11);
            cairo_line_to(cr, -8, 11);
            cairo_close_path(cr);
            // The folded corner is a second sub-path inside the outline, stroked together with the
            // text lines.
            cairo_move_to(cr, 3, -11);
            cairo_line_to(cr, 3, -6);
            cairo_line_to(cr, 8, -6);
            line(-4, -1, 4, -1);
            line(-4, 3, 4, 3);
            line(-4, 7, 2, 7);
            cairo_stroke(cr);
            break;
        case Glyph::SerialLink:
            cairo_move_to(cr, -11, -6);
            cairo_line_to(cr, 11, -6);
            cairo_line_to(cr, 8, 4);
            cairo_line_to(cr, -8, 4);
            cairo_close_path(cr);
            line(0, 4, 0, 11);
            cairo_stroke(cr);
            // Two staggered rows of pin dots, 5 above and 4 below.
            for (int i = 0; i < 5; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, -6 + 3 * i, -2.5, 0.95, 0, 2 * M_PI);
            }
            for (int i = 0; i < 4; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, -4.5 + 3 * i, 0.8, 0.95, 0, 2 * M_PI);
            }
            cairo_fill(cr);
            break;
        case Glyph::Budget:
            cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
            cairo_stroke(cr);
            // A filled wedge from straight up, clockwise to π/6, which is 120 degrees, inside the
            // stroked ring.
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, 10, -M_PI / 2, M_PI / 6);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Glyph::Printer:
            box(-11, -4, 22, 11, 2);
            cairo_stroke(cr);
            line(-6, -4, -6, -11);
            line(-6, -11, 6, -11);
            line(6, -11, 6, -4);
            cairo_stroke(cr);
            // The paper sheet is stroked overlapping the lower part of the printer body.
            box(-6, 3, 12, 8, 0.5);
            setColor(cr, color);
            cairo_stroke(cr);
            break;
        case Glyph::Record:
            cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
            cairo_stroke(cr);
            // A filled centre dot inside the stroked ring.
            cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case Glyph::Calendar:
            box(-10, -8, 20, 18, 2);
            line(-10, -3, 10, -3);
            line(-5, -11, -5, -6);
            line(5, -11, 5, -6);
            cairo_stroke(cr);
            // Two rows of three small filled day cells under the header line.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col)
                    cairo_rectangle(cr, -6.5 + 5 * col, 0.5 + 4.5 * row, 3, 2.5);
            cairo_fill(cr);
            break;
        case Glyph::Magnifier:
            // The lens and handle are stroked together; the handle starts just outside the lens
            // rim, on its 45-degree diagonal.
            cairo_arc(cr, -2, -2, 7, 0, 2 * M_PI);
            line(3.2, 3.2, 10, 10);
            cairo_stroke(cr);
            break;
        case Glyph::Globe:
            cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
            cairo_stroke(cr);
            // The inner meridian is the same circle squashed to 45% width. Its path is built under
            // the scale and the scale is restored before stroking, so the stroke width is not
            // squashed.
            cairo_save(cr);
            cairo_scale(cr, 0.45, 1);
            cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
            cairo_restore(cr);
            line(-10, 0, 10, 0);
            line(-8.5, -5, 8.5, -5);
            line(-8.5, 5, 8.5, 5);
            cairo_stroke(cr);
            break;
    }
    // Restores the caller's transform, colour, line width, cap and join.
    cairo_restore(cr);
}

// The glyph size is 1.05 × radius, about half the badge's diameter, so the icon sits well inside
// the circle.
void drawGlyphBadge(cairo_t* cr, Glyph glyph, double cx, double cy, double radius, Rgb fill) {
    fillCircle(cr, cx, cy, radius, fill);
    drawGlyph(cr, glyph, cx, cy, radius * 1.05, kWhite);
}

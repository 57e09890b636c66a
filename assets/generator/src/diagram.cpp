/*
 * Draws the office diagram, one call per frame, from a DiagramParts set of switches. The building,
 * network, exchange, computer and serial cable always appear. The extensions, their arrows and the
 * operator station appear either in full or faded by drawPending, while the callout and the record
 * tags appear only when switched on. Every position derives from the fixed constants below, so
 * parts stay in place from frame to frame. Later parts paint over earlier ones. Call figures come
 * from outgoingCalls(): the screen lists calls 0 to 5, and the tags show calls 6 to 8.
 */
#include "diagram.h"

#include <cmath>
#include <string>
#include <utility>

#include "artwork.h"
#include "call_data.h"
#include "formatting.h"
#include "page_frame.h"
#include "style.h"

using namespace palette;

namespace {

// Fixed layout: every frame places each part at the same spot.
const Rect kBuilding{255, 36, 647, 612};
// The cable's x and both ends derive from the cabinet and the screen, so it stays attached if
// either moves. With these values it runs at x 365, from y 262 (4 pixels below the cabinet) to y
// 466 (8 pixels above the screen).
const Rect kCabinet{292, 122, 146, 136};
const double kLinkX = kCabinet.centerX();
const double kLinkTop = kCabinet.bottom() + 4;
const Rect kScreen{kLinkX - 92, 474, 184, 106};
const double kLinkBottom = kScreen.y - 8;
// The bus runs at y 190, between the upper phones at 132 and the lower phones at 250.
const double kBusY = 190;
const double kPhoneColumns[] = {548, 636, 724, 812};
const double kUpperPhoneY = 132;
const double kLowerPhoneY = 250;
const double kConsoleX = 742;
const double kConsoleY = 448;
// The operator cable leaves the bus at the last phone column, runs right to x 872, down to y 372,
// left to the console's x of 742, and then down to the console.
const double kCableRight = 872;
const double kCableTurnY = 372;
// The callout starts at x 392, just right of the cable at 365. Its pointer reaches back to x 377.
const Rect kCallout{392, 366, 236, 52};

const Rgb kWall = hexColor(0x8290A0);
const Rgb kLine = hexColor(0x4A5868);

void drawBuilding(cairo_t* cr) {
    const double wall = 5;
    // The 5-pixel stroke is centred on the building's edge, so half of each wall lies outside
    // kBuilding.
    fillRect(cr, kBuilding, kWash);
    cairo_rectangle(cr, kBuilding.x, kBuilding.y, kBuilding.w, kBuilding.h);
    setColor(cr, kWall);
    cairo_set_line_width(cr, wall);
    cairo_stroke(cr);
    // The name bar sits flush with the outer faces of the walls; only its top corners are round.
    const Rect roof{kBuilding.x - wall / 2, kBuilding.y - 14, kBuilding.w + wall, 34};
    fillRounded(cr, roof, 4, kNavy);
    // Covering the lower half of the rounded bar with a plain rectangle squares off its bottom
    // corners.
    fillRect(cr, {roof.x, roof.centerY(), roof.w, roof.h / 2}, kNavy);
    drawBadge(cr, roof.x + 14, roof.y + 6, 22);
    drawText(cr, "Harbour Street Office", roof.x + 46, centredBaseline(roof.centerY(), 15), 15,
             kWhite, true);
}

void drawNetwork(cairo_t* cr) {
    const Rect cloud{24, 66, 196, 112};
    // Two parallel wires drop out of the network and bend into the exchange's lowest card. They
    // start inside the cloud, which is drawn over them, so they leave its outline cleanly.
    const double wireGap = 8;
    const double innerRadius = 10;
    // Bend centre (130, 204). The inner wire, radius 10, runs down at x 120 and along at y 214.
    // The outer wire, radius 18, runs at x 112 and y 222.
    const double bendX = 120 + innerRadius;
    const double bendY = 214 - innerRadius;
    setColor(cr, kLine);
    cairo_set_line_width(cr, 2.5);
    for (int wire = 0; wire < 2; ++wire) {
        // Wire 0 runs on the outside of the bend.
        const double radius = innerRadius + (1 - wire) * wireGap;
        // A new sub-path keeps the second wire from joining the end of the first. Both wires are
        // stroked together below.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, bendX - radius, cloud.centerY());
        // Decreasing the angle from pi to pi/2 sweeps the quarter from the circle's left point to
        // its bottom point, turning the falling wire right towards the cabinet's left side.
        cairo_arc_negative(cr, bendX, bendY, radius, M_PI, M_PI / 2);
        cairo_line_to(cr, kCabinet.x, bendY + radius);
    }
    cairo_stroke(cr);
    // The cloud is drawn after the wires, which covers their start at its centre.
    drawCloud(cr, cloud, kIce, hexColor(0x9DB6D3));
    drawText(cr, "Telephone network", cloud.centerX() + 2, cloud.y + 68, 14, kNavy, true,
             Align::Center);
    // The label lines up with the outer wire: x = 130 - 10 - 8 - 4 = 108, baseline = 204 + 10 + 8
    // + 22 = 244.
    drawText(cr, "Incoming telephone lines", bendX - innerRadius - wireGap - 4,
             bendY + innerRadius + wireGap + 22, 12.5, kGrey);
}

void drawExchange(cairo_t* cr) {
    drawText(cr, "Telephone exchange (PBX)", kCabinet.centerX(), kCabinet.y - 12, 14, kNavy, true,
             Align::Center);
    drawExchangeCabinet(cr, kCabinet);
}

void drawScreenHeader(cairo_t* cr) {
    fillRect(cr, {kScreen.x, kScreen.y, kScreen.w, 15}, kNavy);
    drawLogoMark(cr, kScreen.x + 9, kScreen.y + 12, 9, kWhite, kNavy);
    drawText(cr, "Voxtally", kScreen.x + 18, kScreen.y + 11, 9.5, kWhite, true);
    drawText(cr, "Call list", kScreen.right() - 5, kScreen.y + 11, 9, kSky, false, Align::Right);
}

void drawIdleScreen(cairo_t* cr) {
    drawScreenHeader(cr);
    drawLogoMark(cr, kScreen.centerX(), kScreen.y + 66, 30, kRed, kWhite);
    drawText(cr, "Waiting for call records\u2026", kScreen.centerX(), kScreen.y + 88, 10, kGrey,
             false, Align::Center);
}

void drawCallsScreen(cairo_t* cr) {
    drawScreenHeader(cr);
    // Left edges of the time, extension and number columns, then the right edge used to
    // right-align the cost.
    const double columns[] = {kScreen.x + 5, kScreen.x + 40, kScreen.x + 68, kScreen.right() - 5};
    const double headY = kScreen.y + 27;
    drawText(cr, "Time", columns[0], headY, 8.5, kNavy, true);
    drawText(cr, "Ext.", columns[1], headY, 8.5, kNavy, true);
    drawText(cr, "Number", columns[2], headY, 8.5, kNavy, true);
    drawText(cr, "Cost", columns[3], headY, 8.5, kNavy, true, Align::Right);
    drawLine(cr, kScreen.x + 3, headY + 3.5, kScreen.right() - 3, headY + 3.5, kRule, 1);
    // Six rows of 12 pixels fill the screen below the heading and end 2 pixels above its foot.
    const int rows = 6;
    const double rowHeight = 12;
    const double firstRowTop = headY + 5;
    for (int i = 0; i < rows; ++i) {
        // Row i shows outgoing call i, so at least six calls are needed.
        const Call& call = outgoingCalls()[i];
        const double rowTop = firstRowTop + i * rowHeight;
        const double baseline = centredBaseline(rowTop + rowHeight / 2, 9.5);
        // The last row is highlighted as the newest call.
        if (i == rows - 1)
            fillRect(cr, {kScreen.x + 2, rowTop, kScreen.w - 4, rowHeight}, kAmberSoft);
        drawText(cr, formatClock(call.startSecond), columns[0], baseline, 9.5, kInk);
        drawText(cr, std::to_string(call.extension), columns[1], baseline, 9.5, kInk);
        drawText(cr, call.number, columns[2], baseline, 9.5, kInk);
        drawText(cr, formatMoney(call.costCents), columns[3], baseline, 9.5, kInk, false,
                 Align::Right);
    }
}

void drawComputer(cairo_t* cr, bool callsOnScreen) {
    drawMonitor(cr, kScreen);
    if (callsOnScreen) {
        drawCallsScreen(cr);
    } else {
        drawIdleScreen(cr);
    }
    // The keyboard sits 38 pixels below the screen, inset 8 pixels on each side.
    drawKeyboard(cr, {kScreen.x + 8, kScreen.bottom() + 38, kScreen.w - 16, 16});
    const double labelX = kScreen.right() + 28;
    drawText(cr, "Computer running Voxtally", labelX, centredBaseline(kScreen.centerY(), 14), 14,
             kNavy, true);
}

void drawLink(cairo_t* cr, bool lit) {
    if (lit) {
        // A soft amber glow around a bright core reads as "data flowing".
        for (const auto& [width, alpha] : {std::pair{22.0, 0.16}, std::pair{13.0, 0.32}}) {
            setColor(cr, kAmber, alpha);
            cairo_set_line_width(cr, width);
            cairo_move_to(cr, kLinkX, kLinkTop);
            cairo_line_to(cr, kLinkX, kLinkBottom);
            cairo_stroke(cr);
        }
        drawLine(cr, kLinkX, kLinkTop, kLinkX, kLinkBottom, hexColor(0xF5A623), 6);
    } else {
        drawLine(cr, kLinkX, kLinkTop, kLinkX, kLinkBottom, kLine, 4);
    }
    // Plugs at both ends of the cable.
    fillRounded(cr, {kLinkX - 9, kLinkTop - 4, 18, 9}, 2, hexColor(0x2C3845));
    fillRounded(cr, {kLinkX - 9, kLinkBottom - 7, 18, 9}, 2, hexColor(0x2C3845));
}

void drawLinkCallout(cairo_t* cr) {
    const double tipY = kCallout.centerY();
    // The pointer triangle is filled before the box. Its base starts 1 pixel inside the box, so
    // the blue box hides the join. The white fill inset by 2 pixels leaves a blue border.
    dropShadow(cr, kCallout, 8, 4, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, kCallout.x + 1, tipY - 9);
    cairo_line_to(cr, kLinkX + 12, tipY);
    cairo_line_to(cr, kCallout.x + 1, tipY + 9);
    cairo_close_path(cr);
    setColor(cr, kBlue);
    cairo_fill(cr);
    fillRounded(cr, kCallout, 8, kBlue);
    fillRounded(cr, kCallout.inset(2), 6, kWhite);
    drawText(cr, "Serial data link (RS-232):", kCallout.x + 14, kCallout.y + 22, 14, kNavy, true);
    drawText(cr, "call records", kCallout.x + 14, kCallout.y + 40, 14, kInk);
}

void drawExtensions(cairo_t* cr) {
    // Draws the first eight entries of extensions(): entries 0 to 3 on the upper row, labelled
    // above the phone, and entries 4 to 7 on the lower row, labelled below it.
    for (int i = 0; i < 8; ++i) {
        const Extension& extension = extensions()[i];
        const double x = kPhoneColumns[i % 4];
        const bool upper = i < 4;
        const double y = upper ? kUpperPhoneY : kLowerPhoneY;
        drawDeskPhone(cr, x, y);
        const double labelTop = upper ? y - 52 : y + 44;
        drawText(cr, std::to_string(extension.number), x, labelTop, 13, kNavy, true, Align::Center);
        drawText(cr, extension.department, x, labelTop + 15, 12, kGrey, false, Align::Center);
    }
    // The note is right-aligned at x 856, 44 pixels past the last phone column.
    drawText(cr, "8 of the 16 extensions (201\u2013216) shown", kPhoneColumns[3] + 44,
             kLowerPhoneY + 88, 12, kGrey, false, Align::Right);
}

void drawExtensionArrows(cairo_t* cr) {
    const Rgb color = kBlue;
    // The bus ends 1.5 pixels past the last column, flush with the outer side of that column's
    // 3-pixel stem.
    drawLine(cr, kCabinet.right(), kBusY, kPhoneColumns[3] + 1.5, kBusY, color, 3);
    for (double x : kPhoneColumns) {
        // From the bus, each column gets a stem up towards its upper phone and one down towards
        // its lower phone, each ending in an arrowhead that points at the phone.
        drawLine(cr, x, kBusY, x, kUpperPhoneY + 36, color, 3);
        drawArrowHead(cr, x, kUpperPhoneY + 28, -M_PI / 2, 11, 6.5, color);
        drawLine(cr, x, kBusY, x, kLowerPhoneY - 40, color, 3);
        drawArrowHead(cr, x, kLowerPhoneY - 33, M_PI / 2, 11, 6.5, color);
    }
}

void drawOperator(cairo_t* cr) {
    const Rgb color = kBlue;
    setColor(cr, color);
    cairo_set_line_width(cr, 3);
    // Follows the route set by kCableRight and kCableTurnY, ending just above the arrowhead over
    // the console.
    cairo_move_to(cr, kPhoneColumns[3], kBusY);
    cairo_line_to(cr, kCableRight, kBusY);
    cairo_line_to(cr, kCableRight, kCableTurnY);
    cairo_line_to(cr, kConsoleX, kCableTurnY);
    cairo_line_to(cr, kConsoleX, kConsoleY - 50);
    cairo_stroke(cr);
    drawArrowHead(cr, kConsoleX, kConsoleY - 42, M_PI / 2, 11, 6.5, color);
    drawOperatorConsole(cr, kConsoleX, kConsoleY);
    drawText(cr, "Operator station (216)", kConsoleX + 10, kConsoleY + 58, 14, kNavy, true,
             Align::Center);
}

void drawRecordTags(cairo_t* cr) {
    // Two tags lie on the cable below the exchange, at y 276 and 324, and the third lies just
    // under the callout, at y 424.
    const double tops[] = {kLinkTop + 14, kLinkTop + 62, kCallout.bottom() + 6};
    for (int i = 0; i < 3; ++i) {
        // The next calls after those already on the screen, the newest nearest the exchange.
        const Call& call = outgoingCalls()[8 - i];
        const std::string text = formatClock(call.startSecond) + "  " +
                                 std::to_string(call.extension) + "  " + call.number;
        const double width = textWidth(cr, text, 10.5, true) + 18;
        const Rect tag{kLinkX - width / 2, tops[i], width, 20};
        dropShadow(cr, tag, 4, 3, 1);
        fillRounded(cr, tag, 4, kAmberSoft);
        strokeRounded(cr, {tag.x + 0.5, tag.y + 0.5, tag.w - 1, tag.h - 1}, 4, kAmber, 1.5);
        drawText(cr, text, tag.centerX(), centredBaseline(tag.centerY(), 10.5), 10.5, kInk, true,
                 Align::Center);
        drawArrowHead(cr, kLinkX, tag.bottom() + 9, M_PI / 2, 7, 5, kAmber);
    }
}

// A part still to come, faint, so that the office is furnished from the first frame and the
// narration brings each part into focus where it already stands.
template <typename Draw>
void drawPending(cairo_t* cr, Draw draw) {
    // Drawing into a group and painting it once at 16 percent fades the whole part evenly. Fading
    // stroke by stroke would darken the places where strokes overlap.
    cairo_push_group(cr);
    draw(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.16);
}

}  // namespace

void drawDiagram(cairo_t* cr, const DiagramParts& parts) {
    // Clears the whole diagram area to white before any part is drawn, so each frame starts from a
    // blank ground.
    fillRect(cr, {0, 0, kDiagramWidth, kDiagramHeight}, kWhite);
    drawBuilding(cr);
    drawNetwork(cr);
    drawExchange(cr);
    drawComputer(cr, parts.callsOnScreen);
    drawLink(cr, parts.linkLit);
    if (parts.linkCallout) drawLinkCallout(cr);
    if (parts.extensions) {
        drawExtensions(cr);
    } else {
        drawPending(cr, drawExtensions);
    }
    if (parts.extensionArrows) {
        drawExtensionArrows(cr);
    } else {
        drawPending(cr, drawExtensionArrows);
    }
    if (parts.operatorStation) {
        drawOperator(cr);
    } else {
        drawPending(cr, drawOperator);
    }
    // The tags are drawn last so they lie over the cable and the callout.
    if (parts.recordTags) drawRecordTags(cr);
}

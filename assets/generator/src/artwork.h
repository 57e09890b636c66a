#pragma once
#include "style.h"

// Simple vector drawings of equipment and line icons, shared by the diagram, cards and pages.

// Desk telephone about 64 x 52 pixels at scale 1, centred on (cx, cy).
void drawDeskPhone(cairo_t* cr, double cx, double cy, double scale = 1.0);
// Operator console with a busy-lamp field and a headset, about 150 x 80, centred on (cx, cy).
void drawOperatorConsole(cairo_t* cr, double cx, double cy);
// Telephone exchange cabinet filling rect.
void drawExchangeCabinet(cairo_t* cr, const Rect& rect);
// Cloud made of overlapping circles inside rect.
void drawCloud(cairo_t* cr, const Rect& rect, Rgb fill, Rgb outline);
// Monitor whose screen fills screen; bezel, neck and foot are drawn around and under it.
void drawMonitor(cairo_t* cr, const Rect& screen);
void drawKeyboard(cairo_t* cr, const Rect& rect);
// Server tower filling rect.
void drawServer(cairo_t* cr, const Rect& rect);
// Laptop whose screen fills screen; the base is drawn underneath.
void drawLaptop(cairo_t* cr, const Rect& screen);

enum class Glyph {
    Table,
    BarChart,
    Browser,
    Envelope,
    Clock,
    PriceTag,
    Document,
    SerialLink,
    Budget,
    Printer,
    Record,
    Calendar,
    Magnifier,
    Globe,
};

// Line icon of about size x size pixels centred on (cx, cy).
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb color);
// Glyph in white on a filled circle.
void drawGlyphBadge(cairo_t* cr, Glyph glyph, double cx, double cy, double radius, Rgb fill);

#pragma once
#include <string>

#include "page_frame.h"
#include "style.h"

// Pieces of the Web Edition's pages: the browser with the site's header, form fields, tick
// boxes, chips and the mouse pointer.

inline const std::string kWebSite = "http://voxtally.local";

// Browser on a page of the site with its header; returns the page area below the header.
Rect webPage(cairo_t* cr, int width, int height, const std::string& tabTitle,
             const std::string& path, WebSection section, bool signedIn = true);

// Mouse pointer with its tip at (x, y).
void drawPointer(cairo_t* cr, double x, double y);
void drawFieldLabel(cairo_t* cr, const std::string& label, double x, double baseline);
// Text input; focused fields get a blue ring, placeholders are grey.
void drawInput(cairo_t* cr, const Rect& field, const std::string& text, bool focused = false,
               bool placeholder = false);
void drawSelect(cairo_t* cr, const Rect& field, const std::string& text);
void drawRadio(cairo_t* cr, double x, double cy, const std::string& label, bool on);
// Tick mark in a size x size box whose top-left corner is (x, y).
void drawTick(cairo_t* cr, double x, double y, double size, Rgb color, double width);
void drawCheckbox(cairo_t* cr, double x, double cy, const std::string& label, bool on);
// Rounded label with a tinted ground, e.g. a format or a status; returns its width.
double drawChip(cairo_t* cr, double x, double y, const std::string& text, Rgb ground, Rgb ink,
                double size = 12.5);

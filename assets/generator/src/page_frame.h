#pragma once
#include <string>

#include "call_data.h"
#include "formatting.h"
#include "style.h"

// Page templates: the printed report page, the drawn web-browser window and the Web Edition's
// own page header.

// White rounded square with the red mark: the product's badge on dark grounds.
void drawBadge(cairo_t* cr, double x, double y, double size);

struct PageHeading {
    std::string title;
    std::string subtitle;
    std::string bandRight = "Harbour Street Office";
    std::string footerCentre = "Printed " + longDate(kNextMonday) + " 07:00";
    std::string footerRight = "Page 1 of 1";
};

// Header band, title, subtitle and footer of a printed page; returns the free content area.
Rect drawReportPage(cairo_t* cr, int width, int height, const PageHeading& heading);

// Browser window filling the picture, with tabs and an address bar; returns the page area.
Rect drawBrowserWindow(cairo_t* cr, int width, int height, const std::string& tabTitle,
                       const std::string& url);

enum class WebSection { None, Reports, Schedules };

// The Web Edition's top bar across the page area; returns the page area below it.
Rect drawWebHeader(cairo_t* cr, const Rect& page, WebSection active, bool signedIn = true);

// A white card with a soft shadow and a hairline border.
void drawCard(cairo_t* cr, const Rect& rect, double radius = 8);

// Page heading inside the Web Edition with an optional grey line under it; returns the y below.
double drawWebTitle(cairo_t* cr, double x, double top, const std::string& title,
                    const std::string& note);

struct WebReportLayout {
    Rect body;          // inside of the white card that holds the report
    Rect exportButton;  // where the Export menu opens from
};

// Browser showing a Web Edition report page: header, title, note and the Export and Print
// buttons around an empty report card. The card leaves a strip of freeBottom pixels at the foot of
// the window.
WebReportLayout drawWebReportFrame(cairo_t* cr, int width, int height, const std::string& tabTitle,
                                   const std::string& url, const std::string& title,
                                   const std::string& note, double freeBottom = 0);

// Rounded button; primary buttons are filled blue, others white with a border. A menu button
// carries a small downward chevron after its label.
void drawButton(cairo_t* cr, const Rect& rect, const std::string& label, bool primary,
                bool menu = false);
// Small downward chevron centred on (cx, cy), as on drop-down fields.
void drawDropChevron(cairo_t* cr, double cx, double cy, Rgb color);

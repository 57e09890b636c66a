#pragma once
#include <cairo.h>

// The Web Edition's first six pages: overview, sign-in, report menu, period filter, report view
// and export.

void drawWebOverview(cairo_t* cr, int width, int height);
void drawWebSignIn(cairo_t* cr, int width, int height);
void drawWebReportMenu(cairo_t* cr, int width, int height);
void drawWebPeriodFilter(cairo_t* cr, int width, int height);
void drawWebReportView(cairo_t* cr, int width, int height);
void drawWebExport(cairo_t* cr, int width, int height);

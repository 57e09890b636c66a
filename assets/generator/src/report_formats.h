#pragma once
#include <cairo.h>

// The reports overview: a printed summary page at its natural size beside up to five callouts.
// The first names the three formats, the second points at the page, and the other three each show
// the opening lines of their own report.
void drawReportFormats(cairo_t* cr, int width, int height, int panelCount);

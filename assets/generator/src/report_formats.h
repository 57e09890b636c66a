#pragma once
#include <cairo.h>

// The reports overview: a printed summary page at its natural size beside five callouts, of which
// the first panelCount are drawn in full and the rest as pale places still to be filled.
// The first names the three formats, the second points at the page, and the other three each show
// the opening lines of their own report.
void drawReportFormats(cairo_t* cr, int width, int height, int panelCount);

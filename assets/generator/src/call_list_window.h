#pragma once
#include <cairo.h>

// Screenshot of the product's call-list window as the first calls of Monday arrive.
void drawCallList(cairo_t* cr, int width, int height, int rowCount);

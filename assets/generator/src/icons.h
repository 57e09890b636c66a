#pragma once
#include <cairo.h>

// The player's small controls, each on the white of the window around them, and the window
// icon.

void drawAutoplayOnIcon(cairo_t* cr, int width, int height);
void drawAutoplayOffIcon(cairo_t* cr, int width, int height);
void drawBackIcon(cairo_t* cr, int width, int height);
void drawNextIcon(cairo_t* cr, int width, int height);
void drawReplayIcon(cairo_t* cr, int width, int height);
void drawWindowIcon(cairo_t* cr, int width, int height);

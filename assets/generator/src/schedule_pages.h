#pragma once
#include <cairo.h>

// The Web Edition's scheduled reports: the list of schedules, setting one up and the e-mail as
// it arrives with the report attached.

void drawScheduleOverview(cairo_t* cr, int width, int height);
void drawScheduleSetup(cairo_t* cr, int width, int height);
void drawScheduleEmail(cairo_t* cr, int width, int height);

#pragma once
#include <cairo.h>

// Title and closing cards, the product banner and the feature list.

enum class TitleStage { Heading, TwoLines, Complete };

void drawTitleCard(cairo_t* cr, int width, int height, TitleStage stage);
void drawThankYouCard(cairo_t* cr, int width, int height);
void drawMainFunctionsBanner(cairo_t* cr, int width, int height);
void drawFeatureList(cairo_t* cr, int width, int height);

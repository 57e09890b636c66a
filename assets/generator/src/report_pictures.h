#pragma once
#include <cairo.h>

#include "style.h"

// Every report picture: printed tables, bar charts and the same reports in a web browser.

// Miniature of the printed summary report, as a sheet of paper filling sheet.
void drawSummarySheet(cairo_t* cr, const Rect& sheet);

void drawSummaryTablePage(cairo_t* cr, int width, int height);
void drawSummaryChartPage(cairo_t* cr, int width, int height);
void drawSummaryBrowser(cairo_t* cr, int width, int height);

void drawCallDetailTablePage(cairo_t* cr, int width, int height);
void drawCallDetailBrowser(cairo_t* cr, int width, int height);

void drawNumberAnalysisTablePage(cairo_t* cr, int width, int height);
void drawNumberAnalysisChartPage(cairo_t* cr, int width, int height);
void drawNumberAnalysisBrowser(cairo_t* cr, int width, int height);

void drawDailyUsageTablePage(cairo_t* cr, int width, int height);
void drawDailyUsageChartPage(cairo_t* cr, int width, int height);
void drawDailyUsageBrowser(cairo_t* cr, int width, int height);

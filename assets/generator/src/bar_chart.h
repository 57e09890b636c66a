#pragma once
#include <functional>
#include <string>
#include <vector>

#include "style.h"

// Bar charts with axes, grid lines, category labels and value labels.

struct ChartSeries {
    std::string name;
    Rgb color;
    std::vector<double> values;
};

using ValueFormatter = std::function<std::string(double)>;

struct ColumnChart {
    std::vector<std::string> categories;
    std::vector<std::string> subLabels;  // optional second line under each category
    std::vector<ChartSeries> series;     // more than one draws grouped columns and a legend
    std::string valueAxisTitle;
    std::string categoryAxisTitle;
    ValueFormatter formatValue;  // labels on the columns; empty draws none
    ValueFormatter formatTick;
    double fontSize = 11.5;
};

// Vertical columns filling area, axes included.
void drawColumnChart(cairo_t* cr, const Rect& area, const ColumnChart& chart);

struct HorizontalBar {
    std::string label;
    std::string subLabel;
    double value;
    Rgb color;
};

struct LegendItem {
    std::string name;
    Rgb color;
};

struct HorizontalChart {
    std::vector<HorizontalBar> bars;
    std::vector<LegendItem> legend;
    std::string valueAxisTitle;
    ValueFormatter formatValue;
    ValueFormatter formatTick;
    double labelWidth = 120;
    double fontSize = 12;
};

// Horizontal bars, one per row, labels on the left and a value axis below.
void drawHorizontalBarChart(cairo_t* cr, const Rect& area, const HorizontalChart& chart);

double legendWidth(cairo_t* cr, const std::vector<LegendItem>& items, double size);
// A row of coloured squares with names, starting at (x, baseline); returns its width.
double drawLegend(cairo_t* cr, const std::vector<LegendItem>& items, double x, double baseline,
                  double size);

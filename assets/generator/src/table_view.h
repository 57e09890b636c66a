#pragma once
#include <functional>
#include <string>
#include <vector>

#include "style.h"

// Report tables: column headings, striped rows and an optional bold totals line.

struct TableColumn {
    std::string heading;
    double width;
    Align align;
};

struct TableStyle {
    double rowHeight = 24;
    double headingHeight = 30;
    double fontSize = 13;
    double headingSize = 12.5;
    double padding = 10;
    bool zebra = true;
    Rgb headingFill = palette::kIce;
    Rgb headingInk = palette::kNavy;
    int highlightRow = -1;
    // Draws a cell itself and returns true, or returns false to let the table print the text.
    std::function<bool(cairo_t*, std::size_t row, std::size_t column, const Rect& cell)> drawCell;
};

using TableRows = std::vector<std::vector<std::string>>;

// Draws the table with its top-left corner at (x, y); returns the y of its bottom edge. An empty
// totals vector draws no totals line. Throws std::runtime_error if a text does not fit its column.
double drawTable(cairo_t* cr, double x, double y, const std::vector<TableColumn>& columns,
                 const TableRows& rows, const std::vector<std::string>& totals,
                 const TableStyle& style);

double tableWidth(const std::vector<TableColumn>& columns);

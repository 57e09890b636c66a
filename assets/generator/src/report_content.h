#pragma once
#include <string>
#include <vector>

#include "bar_chart.h"
#include "call_data.h"
#include "table_view.h"

// The four report kinds as table and chart content, built from the one data set so that the
// printed, charted and browser forms always agree.

struct TableData {
    std::vector<TableColumn> columns;
    TableRows rows;
    std::vector<std::string> totals;
};

TableData summaryTable(const std::vector<ExtensionSummary>& rows, double width);
TableData callDetailTable(int extension, double width);
TableData numberAnalysisTable(const NumberAnalysis& analysis, double width);
TableData dailyUsageTable(double width);

ColumnChart summaryCostChart(const std::vector<ExtensionSummary>& rows);
HorizontalChart numberCallsChart(const NumberAnalysis& analysis);
ColumnChart dailyCallsChart();
ColumnChart dailyCostChart();

Rgb kindColor(NumberKind kind);
// Legend of the number kinds that occur among these numbers, in their usual order.
std::vector<LegendItem> kindLegend(const std::vector<NumberSummary>& numbers);

constexpr std::size_t kTopNumbers = 10;
// Columns whose text a report draws as bars in its browser form.
constexpr std::size_t kSummaryCostColumn = 5;
constexpr std::size_t kNumberCallsColumn = 3;

// "1 call", "14 calls".
std::string callCount(int calls);

/*
 * Turns the one call data set into the table and chart content of the four reports: summary by
 * extension, detailed calls of one extension, called-number analysis and daily usage. Each table
 * builder sizes its columns as fixed fractions of a caller-given width, adds one row of
 * ready-formatted strings per data item, and ends with a totals row whose cells line up with those
 * columns. Chart builders carry the same figures as numbers, with money turned from cents into
 * whole currency units, and attach formatters for value labels and axis ticks. kindColor and
 * kindLegend give each number kind one colour, so bars, inline bars and legends agree.
 */
#include "report_content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formatting.h"

using namespace palette;

namespace {

// One column given as a share of the table rather than in pixels, so the same list serves a narrow
// excerpt and a full page.
struct ColumnShare {
    const char* heading;
    double share;  // fraction of the table width
    Align align;
};

// Widths are floored, so the columns never add up to more than width. For example, the summary
// shares at width 503 give 50, 130, 65, 85, 85 and 85, which is 500, and leave 3 pixels unused at
// the right.
std::vector<TableColumn> scaleColumns(std::initializer_list<ColumnShare> shares, double width) {
    std::vector<TableColumn> columns;
    for (const ColumnShare& c : shares)
        columns.push_back({c.heading, std::floor(c.share * width), c.align});
    return columns;
}

std::string averageDuration(const Totals& totals) {
    // A row with no calls shows an en dash instead of dividing by zero; otherwise the mean seconds
    // per call is formatted like any duration.
    return totals.calls == 0 ? "\u2013" : formatDuration(totals.seconds / totals.calls);
}

std::string wholeNumber(double value) {
    // Rounds to the nearest whole number before converting, so a value of 2.5 prints as 3 rather
    // than being cut to 2.
    return std::to_string(static_cast<int>(std::lround(value)));
}

// Chart values are in currency units, so they are turned back into rounded cents for formatMoney;
// 12.3 becomes 1230 cents.
std::string amount(double value) { return formatMoney(static_cast<int>(std::lround(value * 100))); }

const std::string kCostAxisTitle = std::string("Cost (") + kCurrencySign + ")";

// The returned formatter prints a fixed number of decimals; with 0 decimals a tick at 12.6 prints
// as "13".
ValueFormatter tickFormatter(int decimals) {
    return [decimals](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return std::string(text);
    };
}

}  // namespace

// Only exactly one call is singular, so 0 gives "0 calls".
std::string callCount(int calls) {
    return std::to_string(calls) + (calls == 1 ? " call" : " calls");
}

Rgb kindColor(NumberKind kind) {
    switch (kind) {
        case NumberKind::Local:
            return kBlue;
        case NumberKind::LongDistance:
            return kTeal;
        case NumberKind::Mobile:
            return kAmber;
        case NumberKind::International:
            return kPlum;
    }
    // Reached only for a value outside the four listed kinds, which then falls back to the local
    // colour.
    return kBlue;
}

// Walks the kinds in this fixed order, not in the order the numbers come, so the legend order
// stays the same whatever the ranking. A kind with no number in the list is left out, and an empty
// list gives an empty legend.
std::vector<LegendItem> kindLegend(const std::vector<NumberSummary>& numbers) {
    std::vector<LegendItem> items;
    for (NumberKind kind : {NumberKind::Local, NumberKind::LongDistance, NumberKind::Mobile,
                            NumberKind::International}) {
        const bool present =
            std::any_of(numbers.begin(), numbers.end(),
                        [kind](const NumberSummary& n) { return n.number.kind == kind; });
        if (present) items.push_back({kindName(kind), kindColor(kind)});
    }
    return items;
}

// Rows keep the order of the input, which the browser form relies on when it matches table rows to
// rows by index. The totals row sums the input again and takes its average from those sums, so it
// shows the overall mean per call, not the mean of the row averages.
TableData summaryTable(const std::vector<ExtensionSummary>& rows, double width) {
    TableData table;
    table.columns = scaleColumns({{"Ext.", 0.10, Align::Left},
                                  {"Department", 0.26, Align::Left},
                                  {"Calls", 0.13, Align::Right},
                                  {"Duration", 0.17, Align::Right},
                                  {"Average", 0.17, Align::Right},
                                  {"Cost", 0.17, Align::Right}},
                                 width);
    for (const ExtensionSummary& row : rows) {
        table.rows.push_back({std::to_string(row.extension.number), row.extension.department,
                              std::to_string(row.totals.calls), formatDuration(row.totals.seconds),
                              averageDuration(row.totals), formatMoney(row.totals.costCents)});
    }
    const Totals sum = totalsOf(rows);
    table.totals = {"Total",
                    std::to_string(rows.size()) + " extensions",
                    std::to_string(sum.calls),
                    formatDuration(sum.seconds),
                    averageDuration(sum),
                    formatMoney(sum.costCents)};
    return table;
}

// Rows are numbered from 1 in the order callsOfExtension returns them. The totals are added up
// call by call in the same loop, so they cover exactly the listed calls.
TableData callDetailTable(int extension, double width) {
    TableData table;
    table.columns = scaleColumns({{"#", 0.06, Align::Right},
                                  {"Date", 0.16, Align::Left},
                                  {"Time", 0.12, Align::Left},
                                  {"Number dialled", 0.21, Align::Left},
                                  {"Type", 0.17, Align::Left},
                                  {"Duration", 0.14, Align::Right},
                                  {"Cost", 0.14, Align::Right}},
                                 width);
    Totals sum;
    int index = 1;
    for (const Call& call : callsOfExtension(extension)) {
        table.rows.push_back({std::to_string(index++), shortDate(call.day),
                              formatClockSeconds(call.startSecond), call.number,
                              kindName(call.kind), formatDuration(call.durationSeconds),
                              formatMoney(call.costCents)});
        sum.add(call);
    }
    // "Total" sits under Date and the call count under Time; the number and type columns stay
    // blank.
    table.totals = {"",
                    "Total",
                    callCount(sum.calls),
                    "",
                    "",
                    formatDuration(sum.seconds),
                    formatMoney(sum.costCents)};
    return table;
}

// Ranked rows come from analysis.top in its order, then one row lumps together all remaining
// numbers, and the totals row is taken from analysis.all rather than summed from the rows above.
TableData numberAnalysisTable(const NumberAnalysis& analysis, double width) {
    TableData table;
    table.columns = scaleColumns({{"Rank", 0.09, Align::Right},
                                  {"Number called", 0.25, Align::Left},
                                  {"Type", 0.20, Align::Left},
                                  {"Calls", 0.12, Align::Right},
                                  {"Duration", 0.17, Align::Right},
                                  {"Cost", 0.17, Align::Right}},
                                 width);
    int rank = 1;
    for (const NumberSummary& row : analysis.top) {
        table.rows.push_back({std::to_string(rank++), row.number.digits, kindName(row.number.kind),
                              std::to_string(row.totals.calls), formatDuration(row.totals.seconds),
                              formatMoney(row.totals.costCents)});
    }
    // This row is added even when there are no other numbers, showing "Other numbers (0)".
    table.rows.push_back({"", "Other numbers (" + std::to_string(analysis.otherNumberCount) + ")",
                          "Mixed", std::to_string(analysis.others.calls),
                          formatDuration(analysis.others.seconds),
                          formatMoney(analysis.others.costCents)});
    // Counts every distinct number: 10 ranked numbers and 37 others give "Total (47 numbers)".
    const std::size_t numberCount = analysis.top.size() + analysis.otherNumberCount;
    table.totals = {"",
                    "Total (" + std::to_string(numberCount) + " numbers)",
                    "",
                    std::to_string(analysis.all.calls),
                    formatDuration(analysis.all.seconds),
                    formatMoney(analysis.all.costCents)};
    return table;
}

// One row per day from dailyUsage, with the week totals added up in the same loop.
TableData dailyUsageTable(double width) {
    TableData table;
    table.columns = scaleColumns({{"Date", 0.19, Align::Left},
                                  {"Calls in", 0.14, Align::Right},
                                  {"Calls out", 0.15, Align::Right},
                                  {"Minutes", 0.14, Align::Right},
                                  {"Cost", 0.15, Align::Right},
                                  {"Busiest hour", 0.23, Align::Center}},
                                 width);
    int in = 0;
    int out = 0;
    int minutes = 0;
    int cents = 0;
    for (const DaySummary& day : dailyUsage()) {
        table.rows.push_back({shortDate(day.day), std::to_string(day.callsIn),
                              std::to_string(day.callsOut), std::to_string(day.minutes),
                              formatMoney(day.costCents), hourRange(day.busiestHour)});
        in += day.callsIn;
        out += day.callsOut;
        minutes += day.minutes;
        cents += day.costCents;
    }
    // The week's busiest hour comes from busiestHourOfWeek, not from the busiest hours of the
    // single days.
    table.totals = {"Week",
                    std::to_string(in),
                    std::to_string(out),
                    std::to_string(minutes),
                    formatMoney(cents),
                    hourRange(busiestHourOfWeek())};
    return table;
}

// One cost series with one category per extension, in the order of rows.
ColumnChart summaryCostChart(const std::vector<ExtensionSummary>& rows) {
    ColumnChart chart;
    ChartSeries cost{"Cost", kBlue, {}};
    for (const ExtensionSummary& row : rows) {
        chart.categories.push_back(std::to_string(row.extension.number));
        // Cents become currency units for the value axis; 4385 cents plots as 43.85.
        cost.values.push_back(row.totals.costCents / 100.0);
    }
    chart.series.push_back(cost);
    chart.valueAxisTitle = kCostAxisTitle;
    chart.categoryAxisTitle = "Extension";
    chart.formatValue = amount;
    chart.formatTick = tickFormatter(0);
    return chart;
}

// One bar per ranked number, coloured by its kind; the legend is built from the same list, so it
// names only the kinds that appear among the bars.
HorizontalChart numberCallsChart(const NumberAnalysis& analysis) {
    HorizontalChart chart;
    for (const NumberSummary& row : analysis.top)
        chart.bars.push_back({row.number.digits, kindName(row.number.kind),
                              double(row.totals.calls), kindColor(row.number.kind)});
    chart.legend = kindLegend(analysis.top);
    chart.valueAxisTitle = "Calls";
    chart.formatValue = wholeNumber;
    chart.formatTick = tickFormatter(0);
    chart.labelWidth = 130;
    return chart;
}

// Two series side by side, calls in and calls out, with the weekday as the category and its day
// and month as the second label line.
ColumnChart dailyCallsChart() {
    ColumnChart chart;
    ChartSeries in{"Calls in", kTeal, {}};
    ChartSeries out{"Calls out", kNavy, {}};
    for (const DaySummary& day : dailyUsage()) {
        chart.categories.push_back(shortDayName(day.day));
        chart.subLabels.push_back(dayAndMonth(day.day));
        in.values.push_back(day.callsIn);
        out.values.push_back(day.callsOut);
    }
    chart.series = {in, out};
    chart.valueAxisTitle = "Calls";
    chart.formatValue = wholeNumber;
    chart.formatTick = tickFormatter(0);
    return chart;
}

// Same days as dailyCallsChart, with cents turned into currency units like the summary chart.
ColumnChart dailyCostChart() {
    ColumnChart chart;
    ChartSeries cost{"Cost", kBlue, {}};
    for (const DaySummary& day : dailyUsage()) {
        chart.categories.push_back(shortDayName(day.day));
        chart.subLabels.push_back(dayAndMonth(day.day));
        cost.values.push_back(day.costCents / 100.0);
    }
    chart.series.push_back(cost);
    chart.valueAxisTitle = kCostAxisTitle;
    chart.formatValue = amount;
    chart.formatTick = tickFormatter(0);
    return chart;
}

/*
 * Draws column charts and horizontal bar charts with cairo inside a given area, deriving every
 * margin from the font size. Both charts find the largest value, choose a rounded scale with
 * niceScale and reserve space for the legend, tick labels and axis titles. They then draw grid
 * lines and ticks, then the bars and value labels, and finish with the axis lines on top. Legends
 * are measured with legendWidth so they can be right-aligned before drawLegend paints them.
 */
#include "bar_chart.h"

#include <algorithm>
#include <cmath>

using namespace palette;

namespace {

// Tick spacing and the value at the plot's far edge; top is always a whole multiple of step.
struct Scale {
    double step;
    double top;
};

// Round tick steps (1, 2 or 5 times a power of ten) with headroom for the value labels.
Scale niceScale(double maxValue, int wantedTicks) {
    // With no positive value the axis runs from 0 to wantedTicks in steps of 1, so empty or
    // all-zero data still gets a usable scale.
    if (maxValue <= 0) return {1, static_cast<double>(wantedTicks)};
    // For maxValue 430 and 5 ticks, raw is 86 and magnitude 10. The factors give 10, 20 and 50,
    // none of which reach 86, so step stays 100. top is ceil(4.3) × 100 = 500, and 430 is not
    // above 450, so no step is added; 470 would be, giving top 600 and room above the bar for its
    // label.
    const double raw = maxValue / wantedTicks;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    }
    double top = std::ceil(maxValue / step) * step;
    if (maxValue > top * 0.9) top += step;
    return {step, top};
}

// Rotates a quarter turn anticlockwise about (cx, cy) so the text reads bottom to top; the 0.35 ×
// size baseline shift puts the text's middle, not its baseline, on the centre.
void drawRotatedText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 2);
    drawText(cr, text, 0, size * 0.35, size, kGrey, false, Align::Center);
    cairo_restore(cr);
}

void fillBar(cairo_t* cr, const Rect& bar, Rgb color, bool roundTop) {
    // Zero or negative extents draw nothing, so a zero-valued bar leaves no sliver.
    if (bar.h <= 0 || bar.w <= 0) return;
    // The corner radius is 2.5 but shrinks to half the width or to the full height, so thin or
    // short bars still give a valid path.
    const double r = std::min({2.5, bar.w / 2, bar.h});
    cairo_new_path(cr);
    // roundTop rounds the two upper corners for columns growing upward; otherwise the two right
    // corners are rounded for bars growing rightward. The base side stays square either way.
    if (roundTop) {
        cairo_move_to(cr, bar.x, bar.bottom());
        cairo_arc(cr, bar.x + r, bar.y + r, r, M_PI, 3 * M_PI / 2);
        cairo_arc(cr, bar.right() - r, bar.y + r, r, 3 * M_PI / 2, 2 * M_PI);
        cairo_line_to(cr, bar.right(), bar.bottom());
    } else {
        cairo_move_to(cr, bar.x, bar.y);
        cairo_arc(cr, bar.right() - r, bar.y + r, r, 3 * M_PI / 2, 2 * M_PI);
        cairo_arc(cr, bar.right() - r, bar.bottom() - r, r, 0, M_PI / 2);
        cairo_line_to(cr, bar.x, bar.bottom());
    }
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

}  // namespace

// Each item takes 2.85 × size for its square and gaps, plus its text width, which is the same
// advance drawLegend uses (1.25 + 1.6). The trailing 1.6 × size gap after the last item is
// removed, and an empty list gives 0.
double legendWidth(cairo_t* cr, const std::vector<LegendItem>& items, double size) {
    double width = 0;
    for (const LegendItem& item : items) width += size * 2.85 + textWidth(cr, item.name, size);
    return items.empty() ? 0 : width - size * 1.6;
}

double drawLegend(cairo_t* cr, const std::vector<LegendItem>& items, double x, double baseline,
                  double size) {
    double cursor = x;
    for (const LegendItem& item : items) {
        // The square is 0.85 × size tall and starts 0.82 × size above the baseline, so 0.03 × size
        // of it hangs below the baseline.
        fillRounded(cr, {cursor, baseline - size * 0.82, size * 0.85, size * 0.85}, 2, item.color);
        drawText(cr, item.name, cursor + size * 1.25, baseline, size, kInk);
        cursor += size * 1.25 + textWidth(cr, item.name, size) + size * 1.6;
    }
    // Drops the gap left after the last item; with no items the result is -1.6 × size.
    return cursor - x - size * 1.6;
}

void drawColumnChart(cairo_t* cr, const Rect& area, const ColumnChart& chart) {
    const double size = chart.fontSize;
    double maxValue = 0;
    for (const ChartSeries& series : chart.series)
        for (double v : series.values) maxValue = std::max(maxValue, v);
    // Asks for five ticks over the largest value in any series.
    const Scale scale = niceScale(maxValue, 5);

    double top = area.y + 6;
    // A legend appears only with two or more series. It is right-aligned on the first text line
    // and moves the plot down by a further size + 10.
    if (chart.series.size() > 1) {
        std::vector<LegendItem> items;
        for (const ChartSeries& series : chart.series) items.push_back({series.name, series.color});
        drawLegend(cr, items, area.right() - legendWidth(cr, items, size), area.y + size, size);
        top = area.y + size + 16;
    }

    // The widest tick label over the same steps drawn below sets the left margin; the 1e-9 lets a
    // sum that lands just above top still count as the last tick.
    double tickWidth = 0;
    for (double v = 0; v <= scale.top + 1e-9; v += scale.step)
        tickWidth = std::max(tickWidth, textWidth(cr, chart.formatTick(v), size));
    const double titleSpace = chart.valueAxisTitle.empty() ? 0 : size + 10;
    const double left = area.x + titleSpace + tickWidth + 10;
    // The bottom margin grows by one line for sub-labels and by another for the category axis
    // title.
    double bottomSpace = size + 12;
    if (!chart.subLabels.empty()) bottomSpace += size + 2;
    if (!chart.categoryAxisTitle.empty()) bottomSpace += size + 12;
    const Rect plot{left, top, area.right() - left, area.bottom() - bottomSpace - top};

    for (double v = 0; v <= scale.top + 1e-9; v += scale.step) {
        // Values map linearly from 0 at the plot bottom to scale.top at its top; rounding and then
        // adding 0.5 centres each 1 px grid line on a pixel row.
        const double y = std::round(plot.bottom() - v / scale.top * plot.h) + 0.5;
        // No grid line is drawn at zero; the axis drawn at the end lies there.
        if (v > 0) drawLine(cr, plot.x, y, plot.right(), y, kRule, 1);
        drawText(cr, chart.formatTick(v), plot.x - 8, y + size * 0.35, size, kGrey, false,
                 Align::Right);
    }
    if (!chart.valueAxisTitle.empty())
        drawRotatedText(cr, chart.valueAxisTitle, area.x + size * 0.6, plot.centerY(), size);

    const std::size_t count = chart.categories.size();
    // Each category gets an equal slot, with grouped columns taking 78% of it and a single series
    // 62%, centred. With a slot of 80 and 2 series, groupWidth is 62.4 and each bar (62.4 - 3) / 2
    // = 29.7 wide.
    const double slot = plot.w / count;
    const std::size_t seriesCount = chart.series.size();
    const double groupWidth = slot * (seriesCount > 1 ? 0.78 : 0.62);
    const double gap = seriesCount > 1 ? 3 : 0;
    const double barWidth = (groupWidth - gap * (seriesCount - 1)) / seriesCount;
    for (std::size_t i = 0; i < count; ++i) {
        const double groupLeft = plot.x + slot * i + (slot - groupWidth) / 2;
        for (std::size_t s = 0; s < seriesCount; ++s) {
            // values is indexed by category, so every series needs at least as many values as
            // there are categories.
            const double value = chart.series[s].values[i];
            const double height = value / scale.top * plot.h;
            const Rect bar{groupLeft + s * (barWidth + gap), plot.bottom() - height, barWidth,
                           height};
            fillBar(cr, bar, chart.series[s].color, true);
            // Value labels are optional and sit 5 px above the column top.
            if (chart.formatValue)
                drawText(cr, chart.formatValue(value), bar.centerX(), bar.y - 5, size - 1, kInk,
                         false, Align::Center);
        }
        const double labelX = plot.x + slot * (i + 0.5);
        drawText(cr, chart.categories[i], labelX, plot.bottom() + size + 6, size, kInk, true,
                 Align::Center);
        // subLabels may be shorter than categories; categories without a sub-label are skipped.
        if (i < chart.subLabels.size())
            drawText(cr, chart.subLabels[i], labelX, plot.bottom() + 2 * size + 9, size - 1.5,
                     kGrey, false, Align::Center);
    }
    // Axes are drawn after the bars so they lie on top of the bar bases.
    drawLine(cr, plot.x, plot.bottom() + 0.5, plot.right(), plot.bottom() + 0.5, kInk, 1.2);
    drawLine(cr, plot.x - 0.5, plot.y, plot.x - 0.5, plot.bottom() + 1, kInk, 1.2);
    if (!chart.categoryAxisTitle.empty())
        drawText(cr, chart.categoryAxisTitle, plot.centerX(), area.bottom() - 2, size, kGrey, false,
                 Align::Center);
}

void drawHorizontalBarChart(cairo_t* cr, const Rect& area, const HorizontalChart& chart) {
    const double size = chart.fontSize;
    double maxValue = 0;
    for (const HorizontalBar& bar : chart.bars) maxValue = std::max(maxValue, bar.value);
    const Scale scale = niceScale(maxValue, 5);

    double top = area.y;
    if (!chart.legend.empty()) {
        // Legend text is half a point smaller than the chart text, and its width is measured at
        // that same size so the right alignment holds.
        drawLegend(cr, chart.legend, area.right() - legendWidth(cr, chart.legend, size - 0.5),
                   area.y + size, size - 0.5);
        top = area.y + size + 16;
    }
    // Leaves room for the tick labels, plus the axis title below them when one is set.
    const double bottomSpace = chart.valueAxisTitle.empty() ? size + 12 : 2 * size + 22;
    // labelWidth on the left is kept free for the bar labels, along with a 10 px margin on the
    // right.
    const Rect plot{area.x + chart.labelWidth, top, area.w - chart.labelWidth - 10,
                    area.bottom() - bottomSpace - top};

    for (double v = 0; v <= scale.top + 1e-9; v += scale.step) {
        const double x = std::round(plot.x + v / scale.top * plot.w) + 0.5;
        if (v > 0) drawLine(cr, x, plot.y, x, plot.bottom(), kRule, 1);
        drawText(cr, chart.formatTick(v), x, plot.bottom() + size + 6, size, kGrey, false,
                 Align::Center);
    }
    if (!chart.valueAxisTitle.empty())
        drawText(cr, chart.valueAxisTitle, plot.centerX(), area.bottom() - 2, size, kGrey, false,
                 Align::Center);

    // Rows split the plot height evenly. Bars are 62% of a row but at most 26 px thick, so a 100
    // px row still gets a 26 px bar.
    const double rowHeight = plot.h / chart.bars.size();
    const double thickness = std::min(rowHeight * 0.62, 26.0);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const HorizontalBar& bar = chart.bars[i];
        const double cy = plot.y + rowHeight * (i + 0.5);
        const Rect shape{plot.x, cy - thickness / 2, bar.value / scale.top * plot.w, thickness};
        fillBar(cr, shape, bar.color, false);
        if (chart.formatValue)
            drawText(cr, chart.formatValue(bar.value), shape.right() + 6,
                     centredBaseline(cy, size - 0.5), size - 0.5, kInk);
        const double labelRight = plot.x - 10;
        // Without a sub-label the label is centred on the bar; with one, the label sits just above
        // the centre line and the sub-label one line below.
        if (bar.subLabel.empty()) {
            drawText(cr, bar.label, labelRight, centredBaseline(cy, size), size, kInk, true,
                     Align::Right);
        } else {
            drawText(cr, bar.label, labelRight, cy - 1, size, kInk, true, Align::Right);
            drawText(cr, bar.subLabel, labelRight, cy + size - 1, size - 1.5, kGrey, false,
                     Align::Right);
        }
    }
    // Axes are drawn last, over the bar bases.
    drawLine(cr, plot.x - 0.5, plot.y, plot.x - 0.5, plot.bottom() + 1, kInk, 1.2);
    drawLine(cr, plot.x - 1, plot.bottom() + 0.5, plot.right(), plot.bottom() + 0.5, kInk, 1.2);
}

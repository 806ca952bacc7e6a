// The four design charts of the buckling length factor: factors in percent over the column
// grid of the first ratio and each chart's row grid of the second.
#pragma once

#include <array>
#include <span>

namespace codefw {

inline constexpr int kChartColumnCount = 16;
inline constexpr double kChartPercent = 100.0;

// Column grid of the first ratio, shared by the four charts.
inline constexpr std::array<double, kChartColumnCount> kChartColumnGrid{
    0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.5, 16.67, 25.0, 50.0, 1000.0};

// One row of a chart: its grid value of the second ratio, then the factors in percent.
struct ChartRow {
    double grid;
    std::array<double, kChartColumnCount> percent;
};

using Chart = std::span<const ChartRow>;

Chart SwayPinnedChart();   // sway frame, second end pinned
Chart SwayFixedChart();    // sway frame, second end fixed
Chart BracedChart();       // braced frame
Chart SwayGeneralChart();  // sway frame, both ends restrained

}  // namespace codefw

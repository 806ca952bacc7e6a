// Reading a chart: clamp the two ratios, find the column and row bands, interpolate along the
// columns on both rows, then between the rows.
#include <cmath>
#include <cstddef>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/adjoin/chart_tables.h"
#include "common/modulecore/interpolate.h"

namespace codefw {
namespace {

using modulecore::Interpolate;

// A pinned end (or no number at all) reads as the floor, a fixed end as the ceiling.
double ClampRatio(double r, double ceiling)
{
    if (!(r > 0.0)) return kRatioFloor;
    if (r >= kChartFixedRatio) return ceiling;
    return r;
}

// Column bands are open below and closed above: the first grid column c >= 1 with r1 <= it.
std::size_t ColumnBand(double r1)
{
    for (std::size_t c = 1; c < kChartColumnGrid.size(); ++c)
        if (r1 <= kChartColumnGrid[c]) return c;
    return kChartColumnGrid.size() - 1;
}

// Row bands are closed below and open above: the first row j >= 1 with r2 below its grid.
std::size_t RowBand(Chart chart, double r2)
{
    for (std::size_t j = 1; j < chart.size(); ++j)
        if (r2 < chart[j].grid) return j;
    return chart.size() - 1;
}

double ChartLookup(Chart chart, double r1, double r2)
{
    r1 = ClampRatio(r1, kColumnRatioCeiling);
    r2 = ClampRatio(r2, kRowRatioCeiling);
    const std::size_t c = ColumnBand(r1);
    const std::size_t j = RowBand(chart, r2);
    const double x1 = kChartColumnGrid[c - 1];
    const double x2 = kChartColumnGrid[c];
    const ChartRow& lower = chart[j - 1];
    const ChartRow& upper = chart[j];
    const double e1 = Interpolate(lower.percent[c - 1] / kChartPercent,
                                  lower.percent[c] / kChartPercent, x1, x2, r1);
    const double e2 = Interpolate(upper.percent[c - 1] / kChartPercent,
                                  upper.percent[c] / kChartPercent, x1, x2, r1);
    return Interpolate(e1, e2, lower.grid, upper.grid, r2);
}

}  // namespace

double ADJOIN_Service::ChartSwayPinned(double r1, double r2)
{
    return ChartLookup(SwayPinnedChart(), r1, r2);
}

double ADJOIN_Service::ChartSwayFixed(double r1, double r2)
{
    return ChartLookup(SwayFixedChart(), r1, r2);
}

double ADJOIN_Service::ChartBraced(double r1, double r2)
{
    return ChartLookup(BracedChart(), r1, r2);
}

double ADJOIN_Service::ChartSwayGeneral(double r1, double r2)
{
    return ChartLookup(SwayGeneralChart(), r1, r2);
}

}  // namespace codefw

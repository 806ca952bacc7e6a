#include "modules/steelru/formulas/eccentric_tables.h"

#include <algorithm>
#include <span>

#include "modules/steelru/formulas/eccentric_table_data.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

// phi_e·1000 where the extrapolation above the last row runs out: phi_e = 0.001.
constexpr double kPhiEFloor = 1.0;
constexpr double kMefFloor = 0.1;

struct Grid {
    std::span<const double> rows;
    std::span<const double> columns;
    const double* values;  // row by row

    double At(std::size_t row, std::size_t column) const { return values[row * columns.size() + column]; }
};

// The number of axis values strictly below x, at most the last index.
std::size_t BandIndex(std::span<const double> axis, double x)
{
    const auto below = std::lower_bound(axis.begin(), axis.end(), x) - axis.begin();
    return std::min(static_cast<std::size_t>(below), axis.size() - 1);
}

bool OutsideAxis(std::span<const double> axis, double x)
{
    return x <= axis.front() || x > axis.back();
}

// Linear in the row value x within one column; below the first row that row is held (no row
// precedes it to interpolate from), above the last the last two rows extrapolate.
double AlongColumn(const Grid& g, std::size_t column, double x)
{
    const std::size_t i = BandIndex(g.rows, x);
    if (i == 0) return g.At(0, column);
    return Interpolate(g.At(i - 1, column), g.At(i, column), g.rows[i - 1], g.rows[i], x);
}

double AlongRow(const Grid& g, std::size_t row, double y)
{
    const std::size_t j = BandIndex(g.columns, y);
    if (j == 0) return g.At(row, 0);
    return Interpolate(g.At(row, j - 1), g.At(row, j), g.columns[j - 1], g.columns[j], y);
}

double Lookup(const Grid& g, double x, double y)
{
    if (OutsideAxis(g.columns, y)) {
        return AlongColumn(g, y <= g.columns.front() ? 0 : g.columns.size() - 1, x);
    }
    if (OutsideAxis(g.rows, x)) return AlongRow(g, x <= g.rows.front() ? 0 : g.rows.size() - 1, y);
    const std::size_t j = BandIndex(g.columns, y);
    const double low = AlongColumn(g, j - 1, x);
    const double high = AlongColumn(g, j, x);
    return Interpolate(low, high, g.columns[j - 1], g.columns[j], y);
}

std::size_t MefTableIndex(double ratioKey)
{
    if (ratioKey < -0.5) return 0;
    if (ratioKey < 0.0) return 1;
    if (ratioKey < 0.5) return 2;
    return 3;
}

}  // namespace

double PhiETable(double lambdaBar, double mef)
{
    const Grid grid{kPhiERows, kPhiEColumns, kPhiEValues};
    return std::max(Lookup(grid, lambdaBar, mef), kPhiEFloor);
}

double MefTable(double lambdaBar, double m, double ratioKey)
{
    const Grid grid{kMefRows, kMefColumns, kMefValues[MefTableIndex(ratioKey)]};
    return std::max(Lookup(grid, lambdaBar, m), kMefFloor);
}

}  // namespace steelru::formulas

// The charring-rate table: the first row that matches wins.
#include "common/timberfw/ec5_charring_rates.h"

#include <array>
#include <limits>

#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {
namespace {

// Wildcards work on the row's side only: a caller passing -1 as its wood type still matches no
// hardwood row.
inline constexpr LONG kAnyWood = -1;
inline constexpr SHORT kAnyMaterial = -1;
// The lowest finite double lets the weight test in Matches pass for zero and negative weights too.
inline constexpr double kAnyWeight = std::numeric_limits<double>::lowest();
// 450 kg/m3 as a unit weight: denser hardwoods char more slowly.
inline constexpr double kDenseHardwood = 4414.5;

struct CharringRow {
    EC5_CharringRateKind kind;
    LONG woodType;
    SHORT materialKind;
    double minUnitWeight;
    double rate;  // m/min
};

using enum EC5_CharringRateKind;

// Row order decides, so narrower rows stand before wider ones of the same kind. Notional rate,
// solid hardwood: at 5000 N/m3 the first row gives 0.0005; at 4000 it fails and the second gives
// 0.0007, before the solid-timber 0.0008 is reached.
inline constexpr std::array<CharringRow, 7> kCharringRates{{
    {kNotional, kWoodTypeHardwood, kAnyMaterial, kDenseHardwood, 0.0005},
    {kNotional, kWoodTypeHardwood, kAnyMaterial, kAnyWeight, 0.0007},
    {kNotional, kAnyWood, kSolidTimber, kAnyWeight, 0.0008},
    {kNotional, kAnyWood, kAnyMaterial, kAnyWeight, 0.0007},
    {kOneDimensional, kWoodTypeHardwood, kAnyMaterial, kAnyWeight, 0.00054},
    {kOneDimensional, kAnyWood, kSolidTimber, kAnyWeight, 0.00067},
    {kOneDimensional, kAnyWood, kAnyMaterial, kAnyWeight, 0.00064},
}};

bool Matches(const CharringRow& row, EC5_CharringRateKind kind, LONG woodType, SHORT materialKind, double unitWeight)
{
    // The weight bound is inclusive: a hardwood of exactly 450 x 9.81 = 4414.5 N/m3 takes the
    // dense rate.
    return row.kind == kind && (row.woodType == kAnyWood || row.woodType == woodType) &&
           (row.materialKind == kAnyMaterial || row.materialKind == materialKind) && unitWeight >= row.minUnitWeight;
}

}  // namespace

double CharringRate(EC5_CharringRateKind kind, LONG woodType, SHORT materialKind, double unitWeight)
{
    for (const CharringRow& row : kCharringRates)
        if (Matches(row, kind, woodType, materialKind, unitWeight)) return row.rate;
    return 0.0;  // every kind ends in a row that matches anything
}

}  // namespace timberfw

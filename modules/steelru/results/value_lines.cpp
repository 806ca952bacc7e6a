// Value lines of the report keys and the lines they show, in lookup order.
#include "modules/steelru/results/value_lines.h"

#include <array>

#include "common/codefw/results/check_line.h"
#include "common/codefw/results/value_line_keys.h"
#include "common/modulecore/value_line.h"
#include "modules/steelru/results/res_results.h"

namespace steelru {
namespace value_lines {
namespace {

using Shape = ValueLineRow::Shape;

constexpr SHORT kStrengthIndexMises = 9;

constexpr ValueLineRow Unit(std::string_view name, SHORT item, SHORT fallback = 0)
{
    return {name, Shape::WithUnit, item, fallback};
}
constexpr ValueLineRow Bare(std::string_view name, SHORT item, SHORT fallback = 0)
{
    return {name, Shape::WithoutUnit, item, fallback};
}
constexpr ValueLineRow Fixed(std::string_view name, SHORT item, const char* symbol)
{
    return {name, Shape::Symbol, item, 0, symbol};
}

// The combined stress is shown only while its check governs the strength.
bool MisesGoverns(const CODE_Result& r) { return r.StrengthIndex == kStrengthIndexMises; }

constexpr std::array kRows{
    Unit("ForN", 25),
    Unit("MomMy", 26),
    Unit("MomMz", 27),
    Unit("ForQy", 28),
    Unit("ForQz", 29),
    Unit("CoefMefy", 70, 69),
    Unit("CoefMefz", 82, 81),
    Bare("CoefCy", 30),
    Bare("CoefCz", 31),
    ValueLineRow{"Sig", Shape::WithUnit, 35, 0, nullptr, &MisesGoverns},
    Unit("Sigcr", 45, 46),
    Unit("Taucr", 47, 48),
    Unit("SigN", 36),
    Fixed("SigMy", 37, "SigMy"),
    Fixed("SigMz", 39, "SigMz"),
    Unit("Tauy_mid", 41),
    Unit("Tauz_mid", 42),
    Unit("Tauy_max", 43),
    Unit("Tauz_max", 44),
    Unit("LatBuckLd", 51),
    Bare("LatBuckAlfa", 52),
    Bare("LatBuckPsi", 56),
    Bare("LatBuckFi1", 57),
    Bare("LatBuckFi2", 58),
    Bare("LatBuckFib", 59),
    Unit("BuckLy", 63),
    Unit("BuckLefy", 64),
    Bare("BuckLamy", 65),
    Bare("BuckLam_y", 67),
    Bare("BuckFiy", 68),
    Bare("BuckNy", 71),
    Bare("BuckFiey", 72, 86),
    Bare("BuckCy", 73),
    Unit("BuckLz", 75),
    Unit("BuckLefz", 76),
    Bare("BuckLamz", 77),
    Bare("BuckLam_z", 79),
    Bare("BuckFiz", 80),
    Bare("BuckNz", 83),
    Bare("BuckFiez", 84, 86),
    Bare("BuckCz", 85),
};

// The line of one row: empty when its item (and its fallback) is absent or the row is not shown.
// A point that was not checked has only its kept items, the host's forces.
void ShowValueLine(RES_Results& results, const ValueLineRow& row, std::string& line)
{
    line.clear();
    if (row.shown && !row.shown(results.GetResultRecord())) return;
    switch (row.shape) {
    case Shape::WithUnit:
    case Shape::WithoutUnit: {
        const bool withUnit = row.shape == Shape::WithUnit;
        if (row.fallback != 0)
            codefw::FirstItemLine(results, row.item, row.fallback, withUnit, line);
        else
            codefw::ItemLine(results, row.item, withUnit, line);
        break;
    }
    case Shape::Symbol:
        if (results.IsItemPresent(row.item))
            line = modulecore::ValueLine(row.symbol, results.GetItemText(row.item, 2),
                                         results.GetItemText(row.item, 3));
        break;
    }
}

using Keys = codefw::ValueLineKeys<RES_Results, kRows, &ShowValueLine>;

}  // namespace
}  // namespace value_lines

std::span<const ValueLineRow> ValueLineRows() { return value_lines::kRows; }

const ValueLineRow* FindValueLine(std::string_view key) { return value_lines::Keys::FindRow(key); }

const codefw::ValueKey* FindValueLineKey(std::string_view key) { return value_lines::Keys::FindKey(key); }

int RES_Results::GetValueLine(std::string_view key, std::string& line)
{
    return value_lines::Keys::Line(*this, key, line);
}

}  // namespace steelru

// Value lines of the report keys and the lines they show, in lookup order.
#include "modules/steeluk/results/value_lines.h"

#include <array>

#include "common/codefw/results/check_line.h"
#include "common/codefw/results/value_line_keys.h"
#include "common/modulecore/safe_format.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk {
namespace value_lines {
namespace {

using Shape = ValueLineRow::Shape;

constexpr ValueLineRow Unit(std::string_view name, SHORT item) { return {name, Shape::WithUnit, item}; }
constexpr ValueLineRow Bare(std::string_view name, SHORT item) { return {name, Shape::WithoutUnit, item}; }

// N, My, Fvy, Mz, Fvz: the host's forces at the point.
constexpr SHORT kForceItems[] = {72, 74, 79, 81, 84};
constexpr SHORT kItemShear = 100;
constexpr SHORT kItemShearBuckling = 101;
constexpr SHORT kItemLengthUpper = 58;
constexpr SHORT kItemLengthLower = 59;
constexpr SHORT kLengthKindUpper = 1;
constexpr int kTextClass = 81;
constexpr SHORT kColumnValue = 2;

constexpr std::array kRows{
    Unit("ForN", 72),         Unit("MomMy", 74),        Unit("MomMymax", 75),    Bare("Coefmy", 76),
    Unit("MomMz", 81),        Unit("MomMzmax", 82),     Bare("Coefmz", 83),      Unit("MomMLT", 77),
    Bare("Coefmlt", 78),      Bare("Coefmyz", 85),      Unit("ForFvy", 79),      Unit("ForFvz", 84),
    Unit("ForPc", 87),        Unit("ForPvy", 95),
    ValueLineRow{"ForPvz", Shape::ShearOrBuckling, kItemShearBuckling},
    Unit("MomMcy", 94),       Unit("MomMpy", 93),       Unit("MomMcz", 99),      Unit("MomMpz", 98),
    ValueLineRow{"SectClass", Shape::SectionClass, 27},
    ValueLineRow{"LatBuckLd", Shape::LatBuckLength, kItemLengthUpper},
    Bare("LatBuckX", 63),     Bare("LatBuckU", 62),     Bare("LatBuckV", 64),    Bare("LatBuckLam", 65),
    Bare("LatBuckNi", 66),    Unit("LatBuckPb", 69),    Unit("LatBuckMb", 70),
    Unit("BuckLy", 38),       Unit("BuckLey", 39),      Bare("BuckLamy", 40),    Bare("BuckNiy", 43),
    Unit("BuckPey", 42),      Unit("BuckFiy", 44),      Unit("Buckpcy", 45),     Unit("BuckPcy", 46),
    Unit("BuckLz", 48),       Unit("BuckLez", 49),      Bare("BuckLamz", 50),    Bare("BuckNiz", 53),
    Unit("BuckPez", 52),      Unit("BuckFiz", 54),      Unit("Buckpcz", 55),     Unit("BuckPcz", 56),
};
static_assert(kRows.size() == 44);

// A point that was not checked shows the host's forces, but nothing the checks would have found.
bool ShownAtPoint(const RES_Results& results, SHORT item)
{
    for (const SHORT force : kForceItems)
        if (force == item) return true;
    return !results.NotCheckable();
}

void ShowValueLine(RES_Results& results, const ValueLineRow& row, std::string& line)
{
    line.clear();
    switch (row.shape) {
    case Shape::WithUnit: PointItemLine(results, row.item, true, line); break;
    case Shape::WithoutUnit: PointItemLine(results, row.item, false, line); break;
    case Shape::SectionClass:
        if (ShownAtPoint(results, row.item) && results.IsItemPresent(row.item))
            line = modulecore::SafeFormat("%s = %s", {results.LoadText(kTextClass),
                                                      results.GetItemText(row.item, kColumnValue)});
        break;
    case Shape::LatBuckLength: {
        const bool upper = results.GetResultRecord().LengthLTKind == kLengthKindUpper;
        PointItemLine(results, upper ? kItemLengthUpper : kItemLengthLower, true, line);
        break;
    }
    case Shape::ShearOrBuckling:
        if (ShownAtPoint(results, row.item)) codefw::FirstItemLine(results, kItemShearBuckling, kItemShear, true, line);
        break;
    }
}

using Keys = codefw::ValueLineKeys<RES_Results, kRows, &ShowValueLine>;

}  // namespace
}  // namespace value_lines

void PointItemLine(RES_Results& results, SHORT item, bool withUnit, std::string& line)
{
    line.clear();
    if (value_lines::ShownAtPoint(results, item)) codefw::ItemLine(results, item, withUnit, line);
}

std::span<const ValueLineRow> ValueLineRows() { return value_lines::kRows; }

const codefw::ValueKey* FindValueLineKey(std::string_view key) { return value_lines::Keys::FindKey(key); }

int RES_Results::GetValueLine(std::string_view key, std::string& line)
{
    return value_lines::Keys::Line(*this, key, line);
}

}  // namespace steeluk

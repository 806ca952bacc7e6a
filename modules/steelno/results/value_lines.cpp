// Value lines of the report keys and the lines they show, in lookup order.
#include "modules/steelno/results/value_lines.h"

#include <array>

#include "common/codefw/results/value_line_keys.h"
#include "common/modulecore/safe_format.h"
#include "modules/steelno/results/res_results.h"

namespace steelno {
namespace value_lines {
namespace {

using Shape = ValueLineRow::Shape;

constexpr ValueLineRow Unit(std::string_view name, SHORT item) { return {name, Shape::WithUnit, item}; }
constexpr ValueLineRow Bare(std::string_view name, SHORT item) { return {name, Shape::WithoutUnit, item}; }

constexpr SHORT kItemClass = 13;
constexpr SHORT kItemLatBuckUpper = 42;  // the upper flange compressed
constexpr SHORT kItemLatBuckLower = 43;
constexpr SHORT kCompressedUpper = 1;
constexpr int kTextClass = 505;
constexpr SHORT kColumnValue = 2;

constexpr std::array kRows{
    Unit("ForNf", 56),       Unit("ForNd", 64),       Bare("Forn", 65),
    ValueLineRow{"SectClass", Shape::SectionClass, kItemClass},
    Unit("MomMfy", 59),      Unit("MomMdy", 69),      Unit("MomMndy", 72),     Bare("Mommy", 71),
    Unit("ForVfy", 61),      Unit("ForVdy", 74),      Unit("MomMfz", 60),      Unit("MomMdz", 76),
    Unit("MomMndz", 79),     Bare("Mommz", 78),       Unit("ForVfz", 62),      Unit("ForVdz", 81),
    Unit("LoadLevel", 44),
    ValueLineRow{"LatBuckLd", Shape::LatBuckLength, kItemLatBuckUpper},
    Bare("LatBuckC1", 47),   Bare("LatBuckC2", 48),   Unit("LatBuckMcr", 49),  Bare("LatBuckXlt", 51),
    Bare("LatBuckKlt", 54),  Unit("LatBuckMbd", 67),
    Unit("BuckLky", 18),     Bare("BuckLamby", 19),   Bare("BuckLamb_y", 20),  Bare("BuckFiy", 21),
    Bare("BuckXy", 22),      Unit("BuckNkdy", 23),    Bare("Buckny", 24),      Bare("BuckKy", 27),
    Unit("BuckLkz", 31),     Bare("BuckLambz", 32),   Bare("BuckLamb_z", 33),  Bare("BuckFiz", 34),
    Bare("BuckXz", 35),      Unit("BuckNkdz", 36),    Bare("Bucknz", 37),      Bare("BuckKz", 40),
};
static_assert(kRows.size() == 40);

// The line of one row, empty while its item is absent: a point that was not checked has only its
// kept items, the host's forces.
void ShowValueLine(RES_Results& results, const ValueLineRow& row, std::string& line)
{
    line.clear();
    switch (row.shape) {
    case Shape::WithUnit: codefw::ItemLine(results, row.item, true, line); break;
    case Shape::WithoutUnit: codefw::ItemLine(results, row.item, false, line); break;
    case Shape::SectionClass:
        if (results.IsItemPresent(row.item))
            line = modulecore::SafeFormat("%s = %s", {results.LoadText(kTextClass),
                                                      results.GetItemText(row.item, kColumnValue)});
        break;
    case Shape::LatBuckLength: {
        // Neither flange named compressed: item 43 is absent and the line empty.
        const bool upper = results.GetResultRecord().CompressedFlange == kCompressedUpper;
        codefw::ItemLine(results, upper ? kItemLatBuckUpper : kItemLatBuckLower, true, line);
        break;
    }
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

}  // namespace steelno

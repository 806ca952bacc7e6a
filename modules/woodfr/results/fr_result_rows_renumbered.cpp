// woodeu's rows under woodfr's codes, with woodfr's texts in the cells where they differ.
#include <algorithm>
#include <iterator>
#include <vector>

#include "common/timberfw/ec5_results_table.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "modules/woodfr/results/fr_result_rows.h"
#include "modules/woodfr/results/fr_result_rows_parts.h"

namespace woodfr {
namespace {

using timberfw::ResultRow;

// From woodeu's code `from` on, woodfr's code is `shift` higher: the annex adds the torsion
// stresses (55, 56) before the design strengths, kl (69) after the size factors, kshape (72)
// after k_m and km,alf (77) before the curved-beam factors.
struct FrCodeShift {
    SHORT from;
    SHORT shift;
};
constexpr FrCodeShift kFrCodeShifts[] = {{0, 0}, {55, 2}, {67, 3}, {69, 4}, {73, 5}};
static_assert(kFrLastRowCode == timberfw::kLastRowCode + kFrCodeShifts[std::size(kFrCodeShifts) - 1].shift);

std::vector<ResultRow> FrRenumberedRows()
{
    std::vector<ResultRow> rows;
    for (auto table : {timberfw::MaterialRows, timberfw::FireRows, timberfw::StressRows, timberfw::CoefficientRows,
                       timberfw::StabilityRows, timberfw::DeflectionRows})
        for (ResultRow row : table()) {
            row.code = FrRowOfEuCode(row.code);
            rows.push_back(row);
        }
    for (const FrCellText& text : FrCellTexts()) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ResultRow& r) { return r.code == text.code; });
        if (row != rows.end()) (*row).*text.cell = text.text;
    }
    return rows;
}

std::span<const ResultRow> FrEuRows()
{
    static const std::vector<ResultRow> rows = FrRenumberedRows();
    return rows;
}

constexpr std::span<const ResultRow> (*kFrRowTables[])() = {FrEuRows, FrOwnRows};

}  // namespace

SHORT FrRowOfEuCode(SHORT euCode)
{
    if (euCode < 0 || euCode > timberfw::kLastRowCode) return euCode;
    const auto after = std::find_if(std::begin(kFrCodeShifts), std::end(kFrCodeShifts),
                                    [&](const FrCodeShift& s) { return s.from > euCode; });
    return static_cast<SHORT>(euCode + std::prev(after)->shift);
}

std::span<std::span<const ResultRow> (*const)()> FrResultRowTables() { return kFrRowTables; }

}  // namespace woodfr

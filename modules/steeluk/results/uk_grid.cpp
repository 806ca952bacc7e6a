// The cells of grid table 1 (lines 2..20, columns 1..4): areas, the torsion constant and the
// section moduli by the section class. The host is told of no lines, but a cell asked directly
// answers.
#include <cmath>
#include <limits>

#include "common/codefw/results/result_item.h"
#include "modules/steeluk/results/uk_items.h"
#include "modules/steeluk/results/uk_results.h"

namespace steeluk {
namespace grid {
namespace {

using codefw::TAB_Record;

// Section value ids: fibre distances for bending about z (16, 17) and about y (18, 19), second
// moments of area about y (21) and z (22). Fibres 1e-6 or more apart make the section
// unsymmetric about that axis.
constexpr int kFibreZ1 = 16;
constexpr int kFibreZ2 = 17;
constexpr int kFibreY1 = 18;
constexpr int kFibreY2 = 19;
constexpr int kInertiaY = 21;
constexpr int kInertiaZ = 22;
constexpr double kFibresDiffer = 1e-6;
constexpr double kSmallestFibre = 1e-12;
constexpr int kUnitModulus = 3;
constexpr LONG kLineSecondY = 19;
constexpr LONG kLineSecondZ = 20;

double Section(TAB_Record& results, int id) { return results.GetSectionValue(id, 0, 0); }

bool Unsymmetric(TAB_Record& results, int fibre1, int fibre2)
{
    return std::fabs(Section(results, fibre1) - Section(results, fibre2)) >= kFibresDiffer;
}

bool Plastic(TAB_Record& results)
{
    const SHORT sectionClass = UkRecord(results).SectionClass;
    return sectionClass == 1 || sectionClass == 2;
}

// I / e in the section-modulus unit; empty for a fibre distance at or below 1e-12.
std::string Modulus(TAB_Record& results, int inertia, int fibre)
{
    const double e = Section(results, fibre);
    const double w = e > kSmallestFibre ? Section(results, inertia) / e : std::numeric_limits<double>::quiet_NaN();
    return codefw::ValueText(results, kUnitModulus, w);
}

// One section-modulus line (8 about y, 9 about z): its texts and values by the class.
struct ModulusLine {
    int plasticSymbol, plasticText;
    int fibreSymbol, fibreText;
    int elasticSymbol, elasticText;
    double CODE_Result::*plastic;
    double CODE_Result::*elastic;
    int fibre1, fibre2, inertia;
};

constexpr ModulusLine kLineY{56, 57, 295, 289, 52, 53, &CODE_Result::Sy, &CODE_Result::Zy, kFibreY1, kFibreY2, kInertiaY};
constexpr ModulusLine kLineZ{58, 59, 290, 291, 54, 55, &CODE_Result::Sz, &CODE_Result::Zz, kFibreZ1, kFibreZ2, kInertiaZ};

enum class ModulusKind : unsigned char { Plastic, Fibre, Elastic };

ModulusKind KindOf(TAB_Record& results, const ModulusLine& line)
{
    if (Plastic(results)) return ModulusKind::Plastic;
    return Unsymmetric(results, line.fibre1, line.fibre2) ? ModulusKind::Fibre : ModulusKind::Elastic;
}

std::string ModulusText(TAB_Record& results, const ModulusLine& line, bool symbol)
{
    switch (KindOf(results, line)) {
    case ModulusKind::Plastic: return results.LoadText(symbol ? line.plasticSymbol : line.plasticText);
    case ModulusKind::Fibre: return results.LoadText(symbol ? line.fibreSymbol : line.fibreText);
    case ModulusKind::Elastic: break;
    }
    return results.LoadText(symbol ? line.elasticSymbol : line.elasticText);
}

std::string ModulusValue(TAB_Record& results, const ModulusLine& line)
{
    const CODE_Result& r = UkRecord(results);
    switch (KindOf(results, line)) {
    case ModulusKind::Plastic: return codefw::ValueText(results, kUnitModulus, r.*line.plastic);
    case ModulusKind::Fibre: return Modulus(results, line.inertia, line.fibre1);
    case ModulusKind::Elastic: break;
    }
    return codefw::ValueText(results, kUnitModulus, r.*line.elastic);
}

std::string SymbolY(TAB_Record& r) { return ModulusText(r, kLineY, true); }
std::string TextY(TAB_Record& r) { return ModulusText(r, kLineY, false); }
std::string ValueY(TAB_Record& r) { return ModulusValue(r, kLineY); }
std::string SymbolZ(TAB_Record& r) { return ModulusText(r, kLineZ, true); }
std::string TextZ(TAB_Record& r) { return ModulusText(r, kLineZ, false); }
std::string ValueZ(TAB_Record& r) { return ModulusValue(r, kLineZ); }
std::string SecondY(TAB_Record& r) { return Modulus(r, kInertiaY, kFibreY2); }
std::string SecondZ(TAB_Record& r) { return Modulus(r, kInertiaZ, kFibreZ2); }

struct UkGridTable : codefw::FieldItemRows<CODE_Result, &UkRecord> {
static constexpr codefw::GridRow kRows[] = {
    /* 2 */ {Str(50), Dash(), UnitOf(2), Str(51)},
    /* 3 */ {Dash(), Fld<&CODE_Result::AvY>(2), Dash(), Dash()},
    /* 4 */ {Dash(), Fld<&CODE_Result::AvZ>(2), Dash(), Dash()},
    /* 5 */ {Dash(), Fld<&CODE_Result::TorsionConstant>(4), Dash(), Dash()},
    /* 6 */ {},
    /* 7 */ {},
    /* 8 */ {Txt(SymbolY), Txt(ValueY), Dash(), Txt(TextY)},
    /* 9 */ {Txt(SymbolZ), Txt(ValueZ), Dash(), Txt(TextZ)},
    /* 10 */ {Str(60), Dash(), Dash(), Dash()},
    /* 11 */ {Str(63), Dash(), Dash(), Dash()},
    /* 12 */ {},
    /* 13 */ {Str(65), Dash(), Dash(), Dash()},
    /* 14 */ {},
    /* 15 */ {Str(67), Dash(), Dash(), Dash()},
    /* 16 */ {},
    /* 17 */ {},
    /* 18 */ {},
    /* 19 */ {Str(296), Txt(SecondY), Dash(), Str(292)},
    /* 20 */ {Str(294), Txt(SecondZ), Dash(), Str(293)},
};
};

static_assert(std::size(UkGridTable::kRows) == kUkGridLastRow - kUkGridFirstRow + 1);

}  // namespace
}  // namespace grid

std::span<const codefw::GridRow> UkGridRows() { return grid::UkGridTable::kRows; }

LONG UkGridColumnInfo(codefw::TAB_Record& results, LONG line, LONG& flag)
{
    bool applies = true;
    if (line == grid::kLineSecondY)
        applies = !grid::Plastic(results) && grid::Unsymmetric(results, grid::kFibreY1, grid::kFibreY2);
    else if (line == grid::kLineSecondZ)
        applies = !grid::Plastic(results) && grid::Unsymmetric(results, grid::kFibreZ1, grid::kFibreZ2);
    flag = applies ? 0 : 1;
    return applies ? 1 : 0;
}

}  // namespace steeluk

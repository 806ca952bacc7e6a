// The cells of grid table 1 (rows 2..20, columns 1..4): areas and section moduli by the section
// class. The host is told of no rows, but a cell asked directly answers.
#include <cmath>
#include <limits>

#include "common/codefw/results/result_item.h"
#include "modules/steelno/results/ns_items.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno {

namespace {

using codefw::TAB_Record;

// Section value ids: fibre distances for bending about z (16, 17) and about y (18, 19), second
// moments of area about y (21) and z (22). Fibres 1e-6 or more apart make the section
// asymmetric about that axis.
constexpr int kGridFibreZ1 = 16;
constexpr int kGridFibreZ2 = 17;
constexpr int kGridFibreY1 = 18;
constexpr int kGridFibreY2 = 19;
constexpr int kGridInertiaY = 21;
constexpr int kGridInertiaZ = 22;
constexpr double kGridFibresDiffer = 1e-6;
constexpr double kGridSmallestFibre = 1e-12;

enum class GridClass : unsigned char { Plastic, Elastic, Effective, None };

// Class 4 counts as elastic while its effective section could not be determined.
GridClass GridClassOf(TAB_Record& results)
{
    const CODE_Result& r = NsRecord(results);
    switch (r.SectionClass) {
    case 1:
    case 2: return GridClass::Plastic;
    case 3: return GridClass::Elastic;
    case 4: return (r.CheckFlags & kFlagNoEffectiveSection) != 0 ? GridClass::Elastic : GridClass::Effective;
    default: return GridClass::None;
    }
}

double GridSection(TAB_Record& results, int id) { return results.GetSectionValue(id, 0, 0); }

bool GridAsymmetric(TAB_Record& results, int fibre1, int fibre2)
{
    return std::fabs(GridSection(results, fibre1) - GridSection(results, fibre2)) >= kGridFibresDiffer;
}

bool GridAsymmetricY(TAB_Record& results) { return GridAsymmetric(results, kGridFibreY1, kGridFibreY2); }
bool GridAsymmetricZ(TAB_Record& results) { return GridAsymmetric(results, kGridFibreZ1, kGridFibreZ2); }

// I / e in the section-modulus unit; no number (an empty cell) for a fibre distance at or below
// 1e-12.
std::string GridModulus(TAB_Record& results, int inertia, int fibre)
{
    const double e = GridSection(results, fibre);
    const double w = e > kGridSmallestFibre ? GridSection(results, inertia) / e : std::numeric_limits<double>::quiet_NaN();
    return codefw::ValueText(results, 3, w);
}

// One section-modulus row (8 about y, 9 about z): its texts and values by the class.
struct GridModulusRow {
    int plasticSymbol, plasticText;
    int fibreSymbol, fibreText;
    int elasticSymbol, elasticText;
    int effectiveSymbol, effectiveText;
    double CODE_Result::*plastic;
    double CODE_Result::*elastic;
    double CODE_Result::*effective;
    bool (*asymmetric)(TAB_Record&);
    int inertia, fibre;
};

constexpr GridModulusRow kGridRowY{492, 497, 295, 297, 490, 495, 448, 451, &CODE_Result::WplY, &CODE_Result::WelY,
                                   &CODE_Result::WeffY, GridAsymmetricY, kGridInertiaY, kGridFibreY1};
constexpr GridModulusRow kGridRowZ{493, 498, 290, 291, 491, 496, 449, 452, &CODE_Result::WplZ, &CODE_Result::WelZ,
                                   &CODE_Result::WeffZ, GridAsymmetricZ, kGridInertiaZ, kGridFibreZ1};

// The symbol (column 1) or description (column 4) of a modulus row.
std::string GridModulusText(TAB_Record& results, const GridModulusRow& row, bool symbol)
{
    switch (GridClassOf(results)) {
    case GridClass::Plastic: return results.LoadText(symbol ? row.plasticSymbol : row.plasticText);
    case GridClass::Effective: return results.LoadText(symbol ? row.effectiveSymbol : row.effectiveText);
    case GridClass::Elastic:
        if (row.asymmetric(results)) return results.LoadText(symbol ? row.fibreSymbol : row.fibreText);
        return results.LoadText(symbol ? row.elasticSymbol : row.elasticText);
    case GridClass::None: break;
    }
    return {};
}

std::string GridModulusValue(TAB_Record& results, const GridModulusRow& row)
{
    const CODE_Result& r = NsRecord(results);
    switch (GridClassOf(results)) {
    case GridClass::Plastic: return codefw::ValueText(results, 3, r.*row.plastic);
    case GridClass::Effective: return codefw::ValueText(results, 3, r.*row.effective);
    case GridClass::Elastic:
        if (row.asymmetric(results)) return GridModulus(results, row.inertia, row.fibre);
        return codefw::ValueText(results, 3, r.*row.elastic);
    case GridClass::None: break;
    }
    return {};
}

std::string GridSymbolY(TAB_Record& r) { return GridModulusText(r, kGridRowY, true); }
std::string GridTextY(TAB_Record& r) { return GridModulusText(r, kGridRowY, false); }
std::string GridValueY(TAB_Record& r) { return GridModulusValue(r, kGridRowY); }
std::string GridSymbolZ(TAB_Record& r) { return GridModulusText(r, kGridRowZ, true); }
std::string GridTextZ(TAB_Record& r) { return GridModulusText(r, kGridRowZ, false); }
std::string GridValueZ(TAB_Record& r) { return GridModulusValue(r, kGridRowZ); }

// Row 2: the effective area of an effective class, else the gross area's texts without a value.
std::string GridAreaSymbol(TAB_Record& r) { return r.LoadText(GridClassOf(r) == GridClass::Effective ? 447 : 489); }
std::string GridAreaText(TAB_Record& r) { return r.LoadText(GridClassOf(r) == GridClass::Effective ? 450 : 494); }

// The moduli at the second fibre (rows 19, 20).
std::string GridSecondY(TAB_Record& r) { return GridModulus(r, kGridInertiaY, kGridFibreY2); }
std::string GridSecondZ(TAB_Record& r) { return GridModulus(r, kGridInertiaZ, kGridFibreZ2); }

struct NsGridTable : codefw::FieldItemRows<CODE_Result, &NsRecord> {
static constexpr codefw::GridRow kRows[] = {
    /* 2 */ {Txt(GridAreaSymbol), Fld<&CODE_Result::Aeff>(2), UnitOf(2), Txt(GridAreaText)},
    /* 3 */ {Dash(), Fld<&CODE_Result::AvY>(2), Dash(), Dash()},
    /* 4 */ {Dash(), Fld<&CODE_Result::AvZ>(2), Dash(), Dash()},
    /* 5 */ {},
    /* 6 */ {},
    /* 7 */ {},
    /* 8 */ {Txt(GridSymbolY), Txt(GridValueY), Dash(), Txt(GridTextY)},
    /* 9 */ {Txt(GridSymbolZ), Txt(GridValueZ), Dash(), Txt(GridTextZ)},
    /* 10 */ {Str(499), Dash(), Dash(), Dash()},
    /* 11 */ {Str(502), Dash(), Dash(), Dash()},
    /* 12 */ {},
    /* 13 */ {Str(500), Dash(), Dash(), Dash()},
    /* 14 */ {},
    /* 15 */ {Str(501), Dash(), Dash(), Dash()},
    /* 16 */ {},
    /* 17 */ {},
    /* 18 */ {},
    /* 19 */ {Str(296), Txt(GridSecondY), Dash(), Str(292)},
    /* 20 */ {Str(294), Txt(GridSecondZ), Dash(), Str(293)},
};
};

static_assert(std::size(NsGridTable::kRows) == kNsGridLastRow - kNsGridFirstRow + 1);

constexpr LONG kGridRowArea = 2;
constexpr LONG kGridRowModulusY = 8;
constexpr LONG kGridRowModulusZ = 9;
constexpr LONG kGridColumnValue = 2;
constexpr LONG kGridSecondFibreY = 19;
constexpr LONG kGridSecondFibreZ = 20;

}  // namespace

std::span<const codefw::GridRow> NsGridRows() { return NsGridTable::kRows; }

// The effective area shows only in an effective class; the moduli rows only in classes 1 to 4.
bool NsGridCellShown(TAB_Record& results, LONG row, LONG column)
{
    if (row == kGridRowArea && column == kGridColumnValue) return GridClassOf(results) == GridClass::Effective;
    if (row == kGridRowModulusY || row == kGridRowModulusZ) return GridClassOf(results) != GridClass::None;
    return true;
}

LONG NsGridColumnInfo(TAB_Record& results, LONG column, LONG& flag)
{
    bool applies = true;
    if (column == kGridSecondFibreY || column == kGridSecondFibreZ) {
        const bool plasticOrEffective =
            NsRecord(results).SectionClass < 3 || GridClassOf(results) == GridClass::Effective;
        applies = !plasticOrEffective &&
                  (column == kGridSecondFibreY ? GridAsymmetricY(results) : GridAsymmetricZ(results));
    }
    flag = applies ? 0 : 1;
    return applies ? 1 : 0;
}

}  // namespace steelno

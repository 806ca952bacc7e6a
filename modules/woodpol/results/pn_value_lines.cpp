// Value lines of the report keys and the lines they show, in lookup order. A record no check
// wrote (and a point not checkable) shows no line of its own fields: a reset record's zeros are
// no results.
#include "modules/woodpol/results/pn_value_lines.h"

#include <array>
#include <cmath>

#include "common/codefw/results/result_item.h"
#include "common/codefw/results/value_line_keys.h"
#include "common/modulecore/safe_format.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_verif_lines.h"

namespace woodpol {
namespace value_lines {
namespace {

using LineShape = PnValueLineRow::Shape;
using codefw::RTF_Results;

// Unit and Bare leave fireItem at its default 0, which is never read for their shapes. Fire takes
// the ordinary item first and the fire item second; swapping them would still build and would show
// the wrong cells.
constexpr PnValueLineRow Unit(std::string_view name, SHORT item) { return {name, LineShape::WithUnit, item}; }
constexpr PnValueLineRow Bare(std::string_view name, SHORT item) { return {name, LineShape::WithoutUnit, item}; }
constexpr PnValueLineRow Fire(std::string_view name, SHORT item, SHORT fireItem)
{
    return {name, LineShape::FireSwitched, item, fireItem};
}

// The last nine rows do not follow the plain item scheme: Methode and MoisFull use their item for
// its presence, ProtSides, Wy and Wz are built from the record and carry 0, and a VerifLine row
// holds a line number from 1 to 4 in place of an item code. The array is a template argument of
// Keys, so it has to stay a constant of static storage.
constexpr std::array kRows{
    Unit("BurnSpeed", 14),      Unit("ResistTime", 15),    Unit("r", 21),             Unit("dchar", 22),
    Unit("def", 23),            Unit("b", 24),             Unit("h", 27),             Unit("S", 29),
    Unit("Iy", 30),             Unit("Iz", 31),            Unit("perim", 32),         Unit("ForN", 35),
    Unit("ForMy", 36),          Unit("ForMz", 37),         Unit("ForQy", 38),         Unit("ForQz", 39),
    Unit("StresSigN", 42),      Unit("StresSigFy", 43),    Unit("StresSigFz", 44),    Unit("StresSig_mod", 45),
    Unit("StresSig_mad", 46),   Unit("StresTauY", 49),     Unit("StresTauZ", 50),     Unit("StresBSigN", 52),
    Unit("StresBSigFy", 53),    Unit("StresBSigFz", 54),   Unit("StresBTau", 55),     Unit("StresF_mad", 56),
    Unit("StresF_mad2", 57),    Unit("StresF_c90d", 58),   Unit("StresF_t90d", 59),   Unit("CoefKm", 65),
    Unit("BuckLy", 73),         Unit("BuckLfy", 74),       Unit("BuckSigcry", 76),    Unit("BuckLz", 81),
    Unit("BuckLfz", 82),        Unit("BuckSigcrz", 84),    Unit("LatBuckLd", 89),     Unit("LatBuckSigcr", 90),
    Bare("BuckLay", 75),        Bare("BuckLey", 77),       Bare("BuckKy", 78),        Bare("BuckKcy", 79),
    Bare("BuckLaz", 83),        Bare("BuckLez", 85),       Bare("BuckKz", 86),        Bare("BuckKcz", 87),
    Bare("LatBuckLambda", 91),  Bare("LatBuckKinst", 92),
    Fire("CoefKh", 61, 68),     Fire("CoefKls", 62, 69),   Fire("CoefKr", 63, 67),    Fire("CoefKmod", 64, 66),
    PnValueLineRow{"Methode", LineShape::Method, 13},
    PnValueLineRow{"MoisFull", LineShape::Moisture, 20},
    PnValueLineRow{"ProtSides", LineShape::ProtSides, 0},
    PnValueLineRow{"Wy", LineShape::ModulusY, 0},
    PnValueLineRow{"Wz", LineShape::ModulusZ, 0},
    PnValueLineRow{"VerifLine1", LineShape::Verif, 1},
    PnValueLineRow{"VerifLine2", LineShape::Verif, 2},
    PnValueLineRow{"VerifLine3", LineShape::Verif, 3},
    PnValueLineRow{"VerifLine4", LineShape::Verif, 4},
};
// The array's size is deduced from its rows, so a row lost or added by mistake would go unnoticed
// without this count: 40 Unit, 10 Bare, 4 Fire and 9 others make 63.
static_assert(kRows.size() == 63);

constexpr SHORT kColumnSymbol = 1;
constexpr SHORT kColumnValue = 2;
constexpr SHORT kColumnDescription = 4;
// Goes to both ValueText and UnitName in ModulusLine, so that the number and the unit behind it
// belong to the same unit kind.
constexpr int kUnitModulus = 3;
constexpr double kValueSmall = 1e-12;
constexpr int kTextModulusY = 21440;
constexpr int kTextModulusZ = 21441;
constexpr int kTextGapFilled = 21476;
constexpr int kTextGapOpen = 21477;
constexpr int kTextSides = 21482;
constexpr int kTextNoSide = 21483;

// The sides named in the order the line lists them.
struct PnSideText {
    // A pointer to member lets one loop in SidesLine read four separately named fields of the
    // record.
    SHORT CODE_Result::*side;
    int text;
};
// The text numbers do not run with the side numbers (side 3 has 21481, side 1 has 21480), so each
// pair is written out and cannot be computed from the side.
constexpr PnSideText kSideTexts[] = {
    {&CODE_Result::FireSide2, 21478},
    {&CODE_Result::FireSide3, 21481},
    {&CODE_Result::FireSide4, 21479},
    {&CODE_Result::FireSide1, 21480},
};

// The record holds a check's results in fire.
bool CheckedInFire(RTF_Results& r) { return items::Checked(r) && items::Rec(r).FireCase == 1; }

// An unchecked record gives an empty line. With FireCase 0 the row's ordinary item is shown
// without a unit, otherwise the cells of fireItem: CoefKmod shows item 64 in the first case and
// item 66 in the second.
std::string FireSwitchedLine(RTF_Results& r, const PnValueLineRow& row)
{
    std::string line;
    if (!items::Checked(r)) return line;
    if (items::Rec(r).FireCase == 0) {
        codefw::ItemLine(r, row.item, false, line);
        return line;
    }
    return modulecore::SafeFormat("%s = %s", {r.GetItemText(row.fireItem, kColumnSymbol),
                                              r.GetItemText(row.fireItem, kColumnValue)});
}

std::string MethodLine(RTF_Results& r, const PnValueLineRow& row)
{
    // Without this test an absent item could still leave the bare separator of the pattern as a
    // line.
    if (!r.IsItemPresent(row.item)) return {};
    return modulecore::SafeFormat("%s : %s", {r.GetItemText(row.item, kColumnSymbol),
                                              r.GetItemText(row.item, kColumnDescription)});
}

std::string MoistureLine(RTF_Results& r, const PnValueLineRow& row)
{
    if (!r.IsItemPresent(row.item)) return {};
    // The item only decides whether there is a line; the wording comes from the record's flag, not
    // from the item's cells.
    return r.LoadText(items::Rec(r).FireGapFilled != 0 ? kTextGapFilled : kTextGapOpen);
}

std::string SidesLine(RTF_Results& r)
{
    if (!CheckedInFire(r)) return {};
    const CODE_Result& rec = items::Rec(r);
    std::string sides;
    bool any = false;
    for (const PnSideText& s : kSideTexts) {
        // The two tests differ: any nonzero side rules out the "no side" text, but only a side
        // equal to 1 adds its name. Names are joined with nothing between them, so any separator
        // has to be part of the texts.
        any = any || rec.*s.side != 0;
        if (rec.*s.side == 1) sides += r.LoadText(s.text);
    }
    if (!any) sides = r.LoadText(kTextNoSide);
    return modulecore::SafeFormat("%s : %s", {r.LoadText(kTextSides), sides});
}

// I over the nearer fibre; no number when that distance is at or below 1e-12.
double Modulus(double inertia, double first, double second)
{
    const double distance = first >= second ? second : first;
    // A zero, negative or NaN distance fails this comparison, so the division only runs on a
    // positive one. The NaN travels on to ValueText, and ModulusLine still prints the symbol and
    // unit around it.
    return distance > kValueSmall ? inertia / distance : std::nan("");
}

std::string ModulusLine(RTF_Results& r, bool aboutY)
{
    if (!CheckedInFire(r)) return {};
    const CODE_Result& rec = items::Rec(r);
    // The axes cross over: bending about y strains the section along z, so Iy goes with the Z
    // distances and Iz with the Y distances.
    const double w = aboutY ? Modulus(rec.ResIy, rec.ResDistZ1, rec.ResDistZ2)
                            : Modulus(rec.ResIz, rec.ResDistY1, rec.ResDistY2);
    return modulecore::SafeFormat("%s = %s %s", {r.LoadText(aboutY ? kTextModulusY : kTextModulusZ),
                                                 codefw::ValueText(r, kUnitModulus, w), r.UnitName(kUnitModulus)});
}

// Control comes here through Keys once a key has matched a row, and the row's shape picks the
// builder. The two item shapes hand the caller's string to ItemLine, the others assign a finished
// line. A new Shape needs its own case, as there is no default and the line would stay empty.
void ShowValueLine(RTF_Results& r, const PnValueLineRow& row, std::string& line)
{
    line.clear();
    switch (row.shape) {
    case LineShape::WithUnit: codefw::ItemLine(r, row.item, true, line); break;
    case LineShape::WithoutUnit: codefw::ItemLine(r, row.item, false, line); break;
    case LineShape::FireSwitched: line = FireSwitchedLine(r, row); break;
    case LineShape::Method: line = MethodLine(r, row); break;
    case LineShape::Moisture: line = MoistureLine(r, row); break;
    case LineShape::ProtSides: line = SidesLine(r); break;
    case LineShape::ModulusY: line = ModulusLine(r, true); break;
    case LineShape::ModulusZ: line = ModulusLine(r, false); break;
    // Here row.item is the verification line's number, not an item code.
    case LineShape::Verif: line = PnVerifLine(r, row.item); break;
    }
}

using Keys = codefw::ValueLineKeys<RTF_Results, kRows, &ShowValueLine>;

// The definition holds a support condition whether or not buckling was checked, so it is passed on
// only with a true check and otherwise replaced by the "no buckling" type.
SHORT BuckType(bool checked, SHORT supportCondition) { return checked ? supportCondition : kNoFlexuralBucklingType; }

}  // namespace
}  // namespace value_lines

std::span<const PnValueLineRow> PnValueLineRows() { return value_lines::kRows; }

const codefw::ValueKey* FindPnValueLineKey(std::string_view key) { return value_lines::Keys::FindKey(key); }

int PnValueLine(codefw::RTF_Results& results, std::string_view key, std::string& line)
{
    return value_lines::Keys::Line(results, key, line);
}

SHORT PnBuckTypeY(codefw::TAB_Record& results)
{
    return value_lines::BuckType(items::BucklingY(results), items::Def(results).SuppCondY);
}

SHORT PnBuckTypeZ(codefw::TAB_Record& results)
{
    return value_lines::BuckType(items::BucklingZ(results), items::Def(results).SuppCondZ);
}

SHORT PnLatBuckChecked(codefw::TAB_Record& results) { return items::LateralBuckling(results) ? 1 : 0; }

}  // namespace woodpol

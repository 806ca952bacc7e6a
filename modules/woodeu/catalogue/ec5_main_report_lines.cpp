// Main report lines built from the record, the definition, the host's forces and section, and
// the cells of the results rows they belong to.
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"

#include <algorithm>
#include <cmath>

#include "common/modulecore/safe_format.h"
#include "common/modulecore/value_line.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_input_limits.h"
#include "modules/woodeu/catalogue/ec5_main_report_texts.h"
#include "common/timberfw/ec5_report_sources.h"
#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/ec5_results_table.h"
#include "common/timberfw/ec5_verif_values.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

using modulecore::SafeFormat;
using timbercommon::kZeroTolerance;

// Builds report lines by joining cells of the results table, language texts and quantities
// formatted by kind. A line tied to a row first asks RowShown and comes back empty when the row is
// hidden. Both bending axes share the same helpers, steered by kAxisY and kAxisZ, so a change in a
// helper reaches y and z together. The stresses are not worked out here: they are read from the
// record or a cell, while the formula in front of them is assembled from forces, area and modulus.
// Row numbers here are woodeu's codes; RowShown and Cell translate them.
constexpr SHORT kRowServiceClass = 12;
constexpr SHORT kRowFireMethod = 15;
constexpr SHORT kRowMoisture = 23;
constexpr SHORT kRowAxialStress = 45;

constexpr SHORT kSymbol = 1;
constexpr SHORT kValue = 2;
constexpr SHORT kUnit = 3;
constexpr SHORT kDescription = 4;

// The two fire tests differ: InFire accepts any nonzero value, FireDesign only 1. InFire picks
// symbols and moduli in the stress lines; FireDesign decides whether the lines that exist only for
// fire appear.
bool InFire(const EC5_Context& context) { return ReportRecord(context).IsFire != 0; }
bool FireDesign(const EC5_Context& context) { return ReportRecord(context).IsFire == 1; }
// Rows by woodeu's codes, read in the module's table.
bool RowShown(const EC5_Context& context, SHORT row) { return IsResultRowVisible(context, RowOfBaseCode(row)) != 0; }
std::string Cell(const EC5_Context& context, SHORT row, SHORT column)
{
    return ResultCellText(context, RowOfBaseCode(row), column);
}
std::string ResText(const EC5_Context& context, UINT id) { return context.LoadResText(id); }

// I over a fibre distance; 0 for a section without one.
double FireModulus(double inertia, double distance) { return distance > kZeroTolerance ? inertia / distance : 0.0; }

// One bending axis of the stress and modulus lines.
struct BendingAxis {
    // Woodeu's code of the stress row, whose visibility decides whether the axis has stress lines.
    SHORT row;
    UINT momentSymbol;
    UINT modulusSymbol;
    UINT fireModulusSymbol;
    // Inertia of the residual section; the two distances below go with it, one for each outer
    // fibre.
    double EC5_CalcRecord::*fireInertia;
    double EC5_CalcRecord::*fireDistanceA;
    double EC5_CalcRecord::*fireDistanceB;
    // Modulus used outside fire; in fire it is derived from the three fields above.
    double EC5_CalcRecord::*modulus;
    // The stress already worked out for the point, printed as it stands.
    double EC5_CalcRecord::*stress;
    double PointForces::*moment;
};

// Filled by position, and neighbouring fields share a type, so swapping two of them still
// compiles. Keep the order of BendingAxis, and keep y and z in step.
constexpr BendingAxis kAxisY = {46,
                                kTextSymbolMy,
                                kTextSymbolWy,
                                kTextSymbolFireWy,
                                &EC5_CalcRecord::FireIy1,
                                &EC5_CalcRecord::FireEy1a,
                                &EC5_CalcRecord::FireEy1b,
                                &EC5_CalcRecord::Wy,
                                &EC5_CalcRecord::SigMyGov,
                                &PointForces::My};
constexpr BendingAxis kAxisZ = {47,
                                kTextSymbolMz,
                                kTextSymbolWz,
                                kTextSymbolFireWz,
                                &EC5_CalcRecord::FireIz1,
                                &EC5_CalcRecord::FireEz1a,
                                &EC5_CalcRecord::FireEz1b,
                                &EC5_CalcRecord::Wz,
                                &EC5_CalcRecord::SigMzGov,
                                &PointForces::Mz};

// The residual section's modulus the stress line divides by: I over the larger fibre distance.
double FireModulusOf(const EC5_CalcRecord& record, const BendingAxis& axis)
{
    // The larger distance gives the smaller modulus and so the larger stress. With I = 0.0001 and
    // distances 0.04 and 0.05 the result is 0.0001/0.05 = 0.002. When neither distance exceeds the
    // tolerance the result is 0.
    return FireModulus(record.*axis.fireInertia, std::max(record.*axis.fireDistanceA, record.*axis.fireDistanceB));
}

// The key of the residual section's modulus divides by the smaller fibre distance.
std::string ModulusLine(const EC5_Context& context, const BendingAxis& axis)
{
    // Needs IsFire to be exactly 1; any other value leaves the line empty.
    if (!FireDesign(context)) return {};
    const EC5_CalcRecord& record = ReportRecord(context);
    const double modulus =
        FireModulus(record.*axis.fireInertia, std::min(record.*axis.fireDistanceA, record.*axis.fireDistanceB));
    const std::string line = modulecore::ValueLine(ResText(context, axis.fireModulusSymbol),
                                                   KindValueText(context, kKindModulus, modulus),
                                                   context.UnitLabel(kKindModulus));
    return MarkedNotCheckable(context, line);
}

// Symbols only, without numbers, so nothing here depends on whether the run stopped.
std::string BendingFormulaLine(const EC5_Context& context, const BendingAxis& axis)
{
    if (!RowShown(context, axis.row)) return {};
    const UINT modulus = InFire(context) ? axis.fireModulusSymbol : axis.modulusSymbol;
    return SafeFormat("%s = %s/%s",
                      {Cell(context, axis.row, kSymbol), ResText(context, axis.momentSymbol), ResText(context, modulus)});
}

// May return 0 in fire, when the section has no usable fibre distance. Test the result before
// dividing by it, as BendingValueLine does.
double BendingModulusOf(const EC5_Context& context, const BendingAxis& axis)
{
    const EC5_CalcRecord& record = ReportRecord(context);
    return InFire(context) ? FireModulusOf(record, axis) : record.*axis.modulus;
}

std::string BendingValueLine(const EC5_Context& context, const BendingAxis& axis)
{
    // The order of the tests matters: a hidden row gives nothing, a stopped run gets its mark
    // before any number is read, and only then is the modulus looked at.
    if (!RowShown(context, axis.row)) return {};
    // The value line has no symbol of its own: a stopped run's names the stress.
    if (RunStopped(ReportRecord(context).CheckFlags))
        return MarkedNotCheckable(context, Cell(context, axis.row, kSymbol) + " = ");
    const EC5_CalcRecord& record = ReportRecord(context);
    const double modulus = BendingModulusOf(context, axis);
    const double stress = record.*axis.stress;
    // The stress is worked at the point; a modulus the end section does not give (no fibre
    // distances there) is no divisor to show it over.
    if (!IsPositiveQuantity(modulus))
        return SafeFormat("= %s %s", {KindValueText(context, kKindStress, stress), Cell(context, axis.row, kUnit)});
    // The printed moment takes its sign from the stress, not from the force itself, so both sides
    // of the equation agree. A moment of -12 with a stress of 5 is shown as 12 over the modulus.
    const double sign = stress > kZeroTolerance ? 1.0 : -1.0;
    const double moment = std::fabs(ReadPointForces(context).*axis.moment) * sign;
    return SafeFormat("= %s/%s = %s %s",
                      {KindValueText(context, kKindMoment, moment), KindValueText(context, kKindModulus, modulus),
                       KindValueText(context, kKindStress, stress), Cell(context, axis.row, kUnit)});
}

// The area the stresses of the point are computed on: the residual section in fire design.
std::string ShearLine(const EC5_Context& context, SHORT row, double PointForces::*shear)
{
    if (!RowShown(context, row)) return {};
    // The factor 1.5 in the text is the peak of the parabolic shear stress in a rectangular
    // section over its mean V/A. The result comes from the row's value cell and is not recomputed
    // from the force and area printed beside it.
    const double force = ReadPointForces(context).*shear;
    const std::string line = SafeFormat("%s = 1.5*%s/%s = %s %s",
                                        {Cell(context, row, kSymbol), KindValueText(context, kKindForce, force),
                                         KindValueText(context, kKindArea, StressArea(context)),
                                         Cell(context, row, kValue), Cell(context, row, kUnit)});
    return MarkedNotCheckable(context, line);
}

std::string InitialDeflectionLine(const EC5_Context& context, UINT title, UINT symbol,
                                  double MEMB_CodeData::*deflection)
{
    // Only the magnitude is shown, so the direction of the initial deflection is lost in the text.
    const double value = std::fabs(ReportDefinition(context).CodeData.*deflection);
    return SafeFormat("%s   %s = %s %s ", {ResText(context, title), ResText(context, symbol),
                                            KindValueText(context, kKindDeflection, value),
                                            context.UnitLabel(kKindDeflection)});
}

// The protected sides in the order the report names them.
struct ProtectedSide {
    SHORT EC5_CalcRecord::*flag;
    UINT text;
};

// The flag numbers do not follow the reading order: top, right, bottom and left are 1, 2, 3 and 0.
// The list is printed in array order, so reordering the entries changes the report.
constexpr ProtectedSide kProtectedSides[] = {
    {&EC5_CalcRecord::FireSideProt1, kTextSideTop},
    {&EC5_CalcRecord::FireSideProt2, kTextSideRight},
    {&EC5_CalcRecord::FireSideProt3, kTextSideBottom},
    {&EC5_CalcRecord::FireSideProt0, kTextSideLeft},
};

std::string ProtectedSideList(const EC5_Context& context)
{
    const EC5_CalcRecord& record = ReportRecord(context);
    const bool any = std::any_of(std::begin(kProtectedSides), std::end(kProtectedSides),
                                 [&](const ProtectedSide& side) { return record.*side.flag != 0; });
    if (!any) return ResText(context, kTextNoSideProtected);
    std::string list;
    // The names are joined with nothing between them, so any separator has to be part of the
    // language texts.
    for (const ProtectedSide& side : kProtectedSides) {
        if (record.*side.flag == 1) list += ResText(context, side.text);
    }
    return list;
}

}  // namespace

std::string ReportLineServClass(const EC5_Context& context)
{
    if (!RowShown(context, kRowServiceClass)) return {};
    return SafeFormat("%s  %s", {ResText(context, kTextReportServiceClass), Cell(context, kRowServiceClass, kValue)});
}

std::string ReportLineMethode(const EC5_Context& context)
{
    if (!RowShown(context, kRowFireMethod)) return {};
    return SafeFormat("%s : %s",
                      {Cell(context, kRowFireMethod, kSymbol), Cell(context, kRowFireMethod, kDescription)});
}

std::string ReportLineMoisFull(const EC5_Context& context)
{
    if (!RowShown(context, kRowMoisture)) return {};
    // The row only decides whether the line appears; the wording follows the record, not the row's
    // cells.
    return ResText(context, ReportRecord(context).MoisFull != 0 ? kTextMoistureFull : kTextMoistureNotFull);
}

std::string ReportLineProtSides(const EC5_Context& context)
{
    if (!FireDesign(context)) return {};
    return SafeFormat("%s : %s", {ResText(context, kTextProtectedSides), ProtectedSideList(context)});
}

std::string ReportLineWy(const EC5_Context& context) { return ModulusLine(context, kAxisY); }
std::string ReportLineWz(const EC5_Context& context) { return ModulusLine(context, kAxisZ); }
double BendingModulusY(const EC5_Context& context) { return BendingModulusOf(context, kAxisY); }
double BendingModulusZ(const EC5_Context& context) { return BendingModulusOf(context, kAxisZ); }

std::string ReportLineStresSigN(const EC5_Context& context)
{
    if (!RowShown(context, kRowAxialStress)) return {};
    const double axial = ReadPointForces(context).N;
    // The area is reduced only for an axial force below minus the tolerance; a positive or nearly
    // zero force keeps the full area. With a share of 0.8, an area of 0.02 is printed as 0.016.
    const double factor = axial < -kZeroTolerance ? NetSectionShare(ReportDefinition(context).NetSectionFactor) : 1.0;
    const double area = StressArea(context) * factor;
    // The symbol must follow the same fire state as the area, since both stand in one equation.
    const UINT areaSymbol = InFire(context) ? kTextSymbolFireArea : kTextSymbolArea;
    const std::string line =
        SafeFormat("%s = %s/%s = %s/%s = %s %s",
                   {Cell(context, kRowAxialStress, kSymbol), ResText(context, kTextSymbolN), ResText(context, areaSymbol),
                    KindValueText(context, kKindForce, axial), KindValueText(context, kKindArea, area),
                    Cell(context, kRowAxialStress, kValue), Cell(context, kRowAxialStress, kUnit)});
    return MarkedNotCheckable(context, line);
}

std::string ReportLineStresSigFy(const EC5_Context& context) { return BendingFormulaLine(context, kAxisY); }
std::string ReportLineStresSigFyval(const EC5_Context& context) { return BendingValueLine(context, kAxisY); }
std::string ReportLineStresSigFz(const EC5_Context& context) { return BendingFormulaLine(context, kAxisZ); }
std::string ReportLineStresSigFzval(const EC5_Context& context) { return BendingValueLine(context, kAxisZ); }
// Row 53 belongs to Vy and row 54 to Vz; the row and the force member have to be changed together.
std::string ReportLineStresTauY(const EC5_Context& context) { return ShearLine(context, 53, &PointForces::Vy); }
std::string ReportLineStresTauZ(const EC5_Context& context) { return ShearLine(context, 54, &PointForces::Vz); }

std::string ReportLineDeflInit(const EC5_Context& context, unsigned title, bool aboutY)
{
    // Symbol and deflection field are chosen together, so the text cannot name one axis and show
    // the other's value.
    return aboutY ? InitialDeflectionLine(context, title, kTextInitDeflSymbolY, &MEMB_CodeData::InitDeflY)
                  : InitialDeflectionLine(context, title, kTextInitDeflSymbolZ, &MEMB_CodeData::InitDeflZ);
}

std::string ReportLineDeflInitY(const EC5_Context& context)
{
    return ReportLineDeflInit(context, kTextReportInitialDeflection, true);
}

std::string ReportLineDeflInitZ(const EC5_Context& context)
{
    return ReportLineDeflInit(context, kTextReportInitialDeflection, false);
}

}  // namespace timberfw

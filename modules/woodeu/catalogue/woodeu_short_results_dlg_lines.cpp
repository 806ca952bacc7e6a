// The lines of the short-results page, control by control: each control names the line it shows
// and the condition under which the line is written; a control whose condition does not hold
// shows an empty text.
#include <cmath>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_buckling_types.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_input_limits.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "common/timberfw/ec5_report_sources.h"
#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/ec5_results_table.h"
#include "common/timberfw/ec5_verif_values.h"
#include "common/timberfw/module_catalogues.h"
#include "modules/woodeu/catalogue/woodeu_short_results_lines.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

using modulecore::SafeFormat;
using R = EC5_CalcRecord;

constexpr int kKindLength = 5;
constexpr int kKindNone = 10;
constexpr SHORT kNoBuckling = 6;
constexpr SHORT kNoLateralBuckling = 3;
constexpr double kTiny = 1e-12;

// When a control's line is written.
enum class When { Always, Axial, BendingY, BendingZ, Shear, LateralBuckling, BucklingY, BucklingZ };

using LineFn = std::string (*)(const EC5_Context&);
using SourceLineFn = std::string (*)(const EC5_Context&, const ShortResultsSources&);

// A control's line: a builder over the context, a value key of the module's main report, or a
// line of the module's own.
struct ControlLine {
    int control;
    When when;
    LineFn line = nullptr;
    const char* key = nullptr;
    SourceLineFn own = nullptr;
};

const R& Rec(const EC5_Context& context) { return ReportRecord(context); }
bool IsFireRecord(const EC5_Context& context) { return Rec(context).IsFire != 0; }
std::string Text(const EC5_Context& context, UINT id) { return context.LoadResText(id); }
std::string Symbol(const EC5_Context& context, UINT normal, UINT fire)
{
    return Text(context, IsFireRecord(context) ? fire : normal);
}

// The host's number text of value in the unit of kind, formatted as kind shownAs, without unit.
std::string Number(const EC5_Context& context, int kind, double value, int shownAs)
{
    return context.FormatValueUnit(shownAs, value * context.UnitFactor(kind));
}

// "symbol = value unit" of a record field; fire designs take the fire symbol.
template <UINT Normal, UINT Fire, int Kind, double R::*Field>
std::string ValueLine(const EC5_Context& context)
{
    return SafeFormat("%s = %s", {Symbol(context, Normal, Fire), FormatValue(context, Kind, Rec(context).*Field)});
}
template <UINT Id, int Kind, double R::*Field>
std::string PlainLine(const EC5_Context& context)
{
    return ValueLine<Id, Id, Kind, Field>(context);
}

// Rows by woodeu's codes, read in the module's table.
template <SHORT Row>
std::string Row2(const EC5_Context& context)
{
    return RowLine2(context, RowOfBaseCode(Row));
}
template <SHORT Row>
std::string Row3(const EC5_Context& context)
{
    return RowLine3(context, RowOfBaseCode(Row));
}

// The module's main-report line of a value key.
std::string KeyedLine(const EC5_Context& context, const char* key)
{
    std::string first;
    std::string second;
    ThisCatalogues().mainReport.Value(context, key, first, second);
    return first;
}

// N over the area it acts on: the residual section in fire design, and for a tensile force its net
// part when the definition gives one, as the engine divides it; so the stress is shown as the
// record holds it and force over area equals it.
std::string AxialStressLine(const EC5_Context& context)
{
    const double axial = ReadPointForces(context).N;
    const double factor = axial < -kTiny ? NetSectionShare(ReportDefinition(context).NetSectionFactor) : 1.0;
    const double area = StressArea(context) * factor;
    const bool compression = axial > kTiny;
    const std::string line = SafeFormat("%s = %s/%s = %s", {Symbol(context, compression ? 21035 : 21036,
                                                                   compression ? 21430 : 21431),
                                                            Number(context, kKindForce, axial, kKindForce),
                                                            Number(context, kKindArea, area, kKindArea),
                                                            FormatValue(context, kKindStress, Rec(context).SigN0d)});
    return MarkedNotCheckable(context, line);
}

// The moment's magnitude signed as the governing stress, over the section modulus; as in the
// report, a modulus the end section does not give is no divisor to show the stress over.
std::string BendingStressLine(const EC5_Context& context, UINT normal, UINT fire, double moment, double modulus,
                              double stress)
{
    const std::string symbol = Symbol(context, normal, fire);
    const std::string value = FormatValue(context, kKindStress, stress);
    const double shown = stress >= kTiny ? std::fabs(moment) : -std::fabs(moment);
    std::string line = SafeFormat("%s = %s", {symbol, value});
    if (IsPositiveQuantity(modulus))
        line = SafeFormat("%s = %s/%s = %s", {symbol, Number(context, kKindMoment, shown, kKindForce),
                                              Number(context, kKindModulus, modulus, kKindForce), value});
    return MarkedNotCheckable(context, line);
}

std::string BendingStressY(const EC5_Context& context)
{
    const R& r = Rec(context);
    return BendingStressLine(context, 21037, 21428, ReadPointForces(context).My, BendingModulusY(context), r.SigMyGov);
}

std::string BendingStressZ(const EC5_Context& context)
{
    const R& r = Rec(context);
    return BendingStressLine(context, 21038, 21429, ReadPointForces(context).Mz, BendingModulusZ(context), r.SigMzGov);
}

std::string AxialStrengthLine(const EC5_Context& context)
{
    return ReadPointForces(context).N > kTiny ? ValueLine<21053, 21434, kKindStress, &R::Fc0d>(context)
                                              : ValueLine<21054, 21435, kKindStress, &R::Ft0d>(context);
}

// The apex zone of a curved or pitched beam shows its two ratios only; a tapered beam its
// verification line. Neither in fire design nor without a moment about y. A run that stopped
// shows no ratio: its line says it is not checkable and why.
std::string TaperedCurvedLine(const EC5_Context& context, const ShortResultsSources& sources)
{
    const std::vector<LONG>& curve = ReportDefinition(context).CodeData.CurveInts;
    const R& r = Rec(context);
    if (curve.empty() || curve[0] != 1 || !(std::fabs(ReadPointForces(context).My) > kTiny) || r.IsFire != 0) return {};
    if (curve.size() < 2 || curve[1] == 0) return KeyedLine(context, "VerifLine4");
    // Compared as the verification lines compare: a ratio at the limit passes.
    const EC5_VerifValues values(context, r);
    const std::string limit = FormatValue(context, kKindNone, r.RatioLimit);
    return MarkedNotCheckable(
        context, SafeFormat("Sig_m,d/(kr*f m,y,d) = %s %s %s    Sig_t,90,d/(kdis*kvol*f t,90,d) = %s %s %s   %s",
                            {FormatValue(context, kKindNone, r.RatioApexBend), values.Comparison(r.RatioApexBend),
                             limit, FormatValue(context, kKindNone, r.RatioApexT90),
                             values.Comparison(r.RatioApexT90), limit, sources.apexClause}));
}

// In the order the controls are filled.
constexpr ControlLine kLines[] = {
    {2306, When::Axial, AxialStressLine},
    {2307, When::BendingY, BendingStressY},
    {2308, When::BendingZ, BendingStressZ},
    {2310, When::Axial, AxialStrengthLine},
    {2311, When::BendingY, ValueLine<21055, 21436, kKindStress, &R::FmYd>},
    {2315, When::BendingZ, ValueLine<21056, 21437, kKindStress, &R::FmZd>},
    {2339, When::Shear, ValueLine<21057, 21438, kKindStress, &R::Fvd>},
    {2312, When::Always, PlainLine<21093, kKindNone, &R::Km>},
    {2313, When::Always, nullptr, "CoefKh"},
    {2314, When::Always, nullptr, "CoefKmod"},
    {2317, When::LateralBuckling, PlainLine<21085, kKindLength, &R::LatLef>},
    {2318, When::LateralBuckling, PlainLine<21084, kKindStress, &R::LatSigMcrit>},
    {2319, When::LateralBuckling, PlainLine<21103, kKindNone, &R::LatLambdaRel>},
    {2320, When::LateralBuckling, PlainLine<21105, kKindNone, &R::KCrit>},
    {2322, When::BucklingY, PlainLine<21070, kKindLength, &R::BuckLy>},
    {2323, When::BucklingY, PlainLine<21095, kKindNone, &R::LamRelY>},
    {2324, When::BucklingY, nullptr, "BuckLfy"},
    {2325, When::BucklingY, Row2<86>},
    {2326, When::BucklingY, PlainLine<21074, kKindNone, &R::Ky>},
    {2336, When::BucklingY, PlainLine<21076, kKindNone, &R::Kcy>},
    {2328, When::BucklingZ, PlainLine<21071, kKindLength, &R::BuckLz>},
    {2329, When::BucklingZ, PlainLine<21101, kKindNone, &R::LamRelZ>},
    {2330, When::BucklingZ, nullptr, "BuckLfz"},
    {2331, When::BucklingZ, nullptr, "BuckLaz"},
    {2332, When::BucklingZ, PlainLine<21075, kKindNone, &R::Kz>},
    {2337, When::BucklingZ, PlainLine<21077, kKindNone, &R::Kcz>},
    {2340, When::Always, ReportLineStresTauY},
    {2341, When::Always, ReportLineStresTauZ},
    {2342, When::Always, Row3<48>},
    {2343, When::Always, Row3<49>},
    {2344, When::Always, Row3<50>},
    {2346, When::Always, Row3<60>},
    {2347, When::Always, Row3<61>},
    {2348, When::Always, nullptr, "StresF_t90d"},
    {2349, When::Always, nullptr, "CoefKr"},
    {2350, When::Always, nullptr, "CoefKl"},
    {2351, When::Always, Row2<75>},
    {2352, When::Always, Row2<76>},
    {2353, When::Always, Row2<77>},
    {2354, When::Always, nullptr, "CoefKls"},
    {2355, When::Always, Row3<79>},
    {2356, When::Always, nullptr, "Rini"},
    {2357, When::Always, nullptr, "Alfa"},
    {2334, When::Always, nullptr, "VerifLine1"},
    {2335, When::Always, nullptr, "VerifLine2"},
    {2338, When::Always, nullptr, "VerifLine3"},
    {2358, When::Always, nullptr, nullptr, TaperedCurvedLine},
};

// A torsion moment at the point, when the host gives one.
bool HasTorsionMoment(const EC5_Context& context)
{
    EC5_HostData* host = context.HostData();
    return host != nullptr && ReadPointForce(*host, &EC5_HostData::GetForceMX).value_or(0.0) != 0.0;
}

bool Holds(const EC5_Context& context, const ShortResultsSources& sources, When when)
{
    const R& r = Rec(context);
    switch (when) {
    case When::Always: return true;
    case When::Axial: return r.SigN0d != 0.0;
    case When::BendingY: return r.SigMyd1 != 0.0;
    case When::BendingZ: return r.SigMzd1 != 0.0;
    case When::Shear: {
        const PointForces forces = ReadPointForces(context);
        return forces.Vy != 0.0 || forces.Vz != 0.0 || (sources.torsionShowsShear && HasTorsionMoment(context));
    }
    case When::LateralBuckling: return GetLateralBucklingType(context) != kNoLateralBuckling;
    case When::BucklingY: return GetBucklingTypeY(context) != kNoBuckling;
    case When::BucklingZ: return GetBucklingTypeZ(context) != kNoBuckling;
    }
    return false;
}

std::string LineOf(const EC5_Context& context, const ShortResultsSources& sources, const ControlLine& entry)
{
    if (entry.key != nullptr) return KeyedLine(context, entry.key);
    if (entry.own != nullptr) return entry.own(context, sources);
    return entry.line(context);
}

}  // namespace

std::string FormatValue(const EC5_Context& context, int kind, double value)
{
    return SafeFormat("%s %s", {KindValueText(context, kind, value), context.UnitLabel(kind)});
}

std::vector<ShortResultsLine> ShortResultsLinesOf(const EC5_Context& context, const ShortResultsSources& sources)
{
    std::vector<ShortResultsLine> lines;
    lines.reserve(std::size(kLines));
    for (const ControlLine& entry : kLines) {
        lines.push_back({entry.control, Holds(context, sources, entry.when) ? LineOf(context, sources, entry)
                                                                            : std::string()});
    }
    return lines;
}

std::vector<ShortResultsLine> ShortResultsLines(const EC5_Context& context)
{
    return ShortResultsLinesOf(context, {.apexClause = "[5.2.4]"});
}

}  // namespace timberfw

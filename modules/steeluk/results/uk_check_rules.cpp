// The worked values and texts of items 72 to 134: forces, resistances, the ratio rows whose
// formula follows the force, and the governing verdict.
#include <algorithm>
#include <cmath>

#include "common/codefw/results/result_item.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/results/uk_items_rules.h"
#include "modules/steeluk/results/uk_results.h"

namespace steeluk::items {
namespace {

// Language strings of the axial resistance (item 87) and of the verdicts (item 134).
constexpr int kCheckTensionSymbol = 210;
constexpr int kCheckTensionText = 211;
constexpr int kCheckCompressionSymbol = 212;
constexpr int kCheckCompressionText = 213;
constexpr int kCheckPassed = 45;
constexpr int kCheckFailed = 46;
constexpr int kCheckLimitFailed = 47;

const CODE_Result& CheckRecord(TAB_Record& results) { return UkRecord(results); }
bool CheckAbove(double value) { return std::fabs(value) > codefw::kPresentAbove; }
bool CheckAny(double value) { return std::fabs(value) > 0.0; }

// N above 1e-6: the compression forms of the rows.
bool CheckCompressed(TAB_Record& results) { return AxialForce(results) > codefw::kPresentAbove; }

const char* CheckByAxial(TAB_Record& results, const char* compression, const char* tension)
{
    return CheckCompressed(results) ? compression : tension;
}

// The record's own ratio as a finite number within its finite limit.
bool CheckRatioPasses(const CODE_Result& r)
{
    return std::isfinite(r.Ratio) && std::isfinite(r.RatioLimit) && r.Ratio <= r.RatioLimit;
}

}  // namespace

bool ShearOrMomentY(TAB_Record& r) { return CheckAbove(ShearY(r)) || CheckAbove(MomentY(r)); }
bool ShearOrMomentZ(TAB_Record& r) { return CheckAbove(ShearZ(r)) || CheckAbove(MomentZ(r)); }
bool ShearOrMomentYAny(TAB_Record& r) { return CheckAny(ShearY(r)) || CheckAny(MomentY(r)); }
bool ShearOrMomentZAny(TAB_Record& r) { return CheckAny(ShearZ(r)) || CheckAny(MomentZ(r)); }
bool BentYCompressed(TAB_Record& r) { return CheckAbove(MomentY(r)) && CheckCompressed(r); }
bool BentZCompressed(TAB_Record& r) { return CheckAbove(MomentZ(r)) && CheckCompressed(r); }
bool CompressionAbove(TAB_Record& r) { return CheckCompressed(r); }

bool MemberChecked(TAB_Record& results)
{
    return CheckRecord(results).GoverningUFB != 0 || CheckRecord(results).GoverningLTB != 0;
}

bool AnyForce(TAB_Record& r)
{
    return CheckAbove(MomentY(r)) || CheckAbove(MomentZ(r)) || CheckAbove(AxialForce(r)) || CheckAbove(ShearY(r)) ||
           CheckAbove(ShearZ(r));
}

bool VerdictShown(TAB_Record& results) { return AnyForce(results) || !codefw::HoldsWorkedValues(results); }

double AxialResistance(TAB_Record& results)
{
    return CheckCompressed(results) ? CheckRecord(results).Pc : CheckRecord(results).Pt;
}

double SmallerPc(TAB_Record& results)
{
    return std::min(CheckRecord(results).PcyResistance, CheckRecord(results).PczResistance);
}

double PlasticMomentY(TAB_Record& results) { return CheckRecord(results).Sy * CheckRecord(results).Py; }
double PlasticMomentZ(TAB_Record& results) { return CheckRecord(results).Sz * CheckRecord(results).Py; }

// The moment with the axial force when both act, else the smaller of the two.
double ElasticMomentY(TAB_Record& results)
{
    const CODE_Result& r = CheckRecord(results);
    return BentYCompressed(results) ? r.PyZy1 : std::min(r.PyZy1, r.PyZy2);
}

double ElasticMomentZ(TAB_Record& results)
{
    const CODE_Result& r = CheckRecord(results);
    return BentZCompressed(results) ? r.PyZz1 : std::min(r.PyZz1, r.PyZz2);
}

std::string AxialSymbol(TAB_Record& results) { return AxialForce(results) > 0.0 ? "Fc" : "Ft"; }

std::string AxialResistanceSymbol(TAB_Record& results)
{
    return results.LoadText(CheckCompressed(results) ? kCheckCompressionSymbol : kCheckTensionSymbol);
}

std::string AxialResistanceText(TAB_Record& results)
{
    return results.LoadText(CheckCompressed(results) ? kCheckCompressionText : kCheckTensionText);
}

std::string AxialResistanceClause(TAB_Record& results) { return CheckByAxial(results, "(4.7)", "(4.6)"); }

std::string AxialMomentFormulaY(TAB_Record& results)
{
    return CheckByAxial(results, "Fc/Pc + My/Mcy", "Ft/Pt + My/Mcy");
}

std::string AxialMomentFormulaZ(TAB_Record& results)
{
    return CheckByAxial(results, "Fc/Pc + Mz/Mcz", "Ft/Pt + Mz/Mcz");
}

std::string AxialBiaxialFormula(TAB_Record& results)
{
    return CheckByAxial(results, "Fc/Pc + My/Mcy + Mz/Mcz", "Ft/Pt + My/Mcy + Mz/Mcz");
}

std::string AxialMomentClause(TAB_Record& results) { return CheckByAxial(results, "(4.8.3.2)", "(4.8.2.2)"); }

std::string ShearZFormula(TAB_Record& results) { return CheckAny(CheckRecord(results).Vb) ? "Fvz/Vb" : "Fvz/Pvz"; }
std::string ShearZClause(TAB_Record& results) { return CheckAny(CheckRecord(results).Vb) ? "(4.4.5.2)" : "(4.2.3)"; }

std::string LateralFormulaB(TAB_Record& results)
{
    return LtbConsidered(results) ? "Fc/Pcz + mlt*Mlt/Mb" : "Fc/Pcz + 0.5*mlt*Mlt/Mb";
}

std::string LateralBiaxialFormulaB(TAB_Record& results)
{
    return LtbConsidered(results) ? "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz"
                                  : "Fc/Pcz + 0.5*mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz";
}

// A pass needs a governing ratio that is a number within the limit; a point not checkable says
// why; any status the check does not give shows nothing.
std::string FinalVerdict(TAB_Record& results)
{
    const CODE_Result& r = CheckRecord(results);
    switch (r.Status) {
    case kStatusPassed:
        if (CheckRatioPasses(r)) return results.LoadText(kCheckPassed);
        if (!std::isfinite(r.Ratio) || !std::isfinite(r.RatioLimit)) return results.NotCheckableText(kReasonNotEvaluable);
        return results.LoadText(kCheckFailed);
    case kStatusFailed: return results.LoadText(kCheckFailed);
    case kStatusLimitFailed: return results.LoadText(kCheckLimitFailed);
    case kStatusNotCheckable: return results.NotCheckableText(r.NotCheckableReason());
    default: return {};
    }
}

}  // namespace steeluk::items

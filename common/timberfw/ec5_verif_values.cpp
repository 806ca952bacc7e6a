#include "common/timberfw/ec5_verif_values.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_stop_reasons.h"

namespace timberfw {

namespace {
constexpr int kUnitKindStress = 9;
constexpr int kUnitKindPlain = 10;

// The reasons of "%s: not checkable (%s)" by stopping bit, the first set one named.
struct StopReason {
    SHORT flag;
    UINT text;
};
constexpr StopReason kStopReasons[] = {
    {kFlagHostDataFailed, 21771},    {kFlagDefinitionInvalid, 21772}, {kFlagDesignDataInvalid, 21773},
    {kFlagFireRound, 21774},         {kFlagFireSectionGone, 21775},   {kFlagFireCornerTooLarge, 21776},
    {kFlagTaperNotGlulam, 21779},
};

// The texts of the reasons that name a field, by EC5_StopReason 1 to 9.
constexpr UINT kStopReasonTexts[] = {21783, 21784, 21785, 21786, 21787, 21788, 21789, 21797, 21798};
}  // namespace

UINT StopReasonText(const EC5_CalcRecord& record)
{
    const unsigned code = StopCode(record);
    return code >= 1 && code <= std::size(kStopReasonTexts) ? kStopReasonTexts[code - 1] : 0;
}

EC5_VerifValues::EC5_VerifValues(const EC5_Context& context, const EC5_CalcRecord& record)
    : context_(context), record_(record), stressFactor_(context.UnitFactor(kUnitKindStress))
{
}

bool EC5_VerifValues::Fire() const { return record_.IsFire != 0; }

std::string EC5_VerifValues::Stress(double x) const { return SignedStress(std::fabs(x)); }

std::string EC5_VerifValues::SignedStress(double x) const
{
    return context_.FormatValueUnit(kUnitKindStress, x * stressFactor_);
}

std::string EC5_VerifValues::Factor(double x) const { return SignedFactor(std::fabs(x)); }

std::string EC5_VerifValues::SignedFactor(double x) const { return context_.FormatValueUnit(kUnitKindPlain, x); }

std::string EC5_VerifValues::Quotient(double x) const { return std::isfinite(x) ? SignedFactor(x) : std::string(); }

std::string EC5_VerifValues::Limit() const { return SignedFactor(record_.RatioLimit); }

std::string EC5_VerifValues::Comparison(double x) const
{
    return std::isfinite(x) && std::fabs(x) <= record_.RatioLimit ? "<" : ">";
}

std::string EC5_VerifValues::Text(UINT id) const { return context_.LoadResText(id); }

UINT StoppedRunReasonText(const EC5_CalcRecord& record)
{
    if (!RunStopped(record.CheckFlags)) return 0;
    if (const UINT kept = StopReasonText(record); kept != 0) return kept;
    for (const StopReason& stop : kStopReasons)
        if ((record.CheckFlags & stop.flag) != 0) return stop.text;
    return 0;
}

void MarkNotCheckable(const EC5_Context& context, std::string& out)
{
    const EC5_CalcRecord* record = context.Record();
    if (out.empty() || record == nullptr || !RunStopped(record->CheckFlags)) return;
    const std::string formula = out.substr(0, out.find(" = "));
    out = modulecore::SafeFormat(context.LoadResText(kTextNotCheckableLine),
                                 {formula, context.LoadResText(StoppedRunReasonText(*record))});
}

std::string MarkedNotCheckable(const EC5_Context& context, std::string line)
{
    MarkNotCheckable(context, line);
    return line;
}

double LineQuotient(double demand, double divisor)
{
    return timbercommon::DetailQuotient(demand, divisor).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace timberfw

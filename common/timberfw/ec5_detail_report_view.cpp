#include "common/timberfw/ec5_detail_report_view.h"

#include <cmath>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

const EC5_OpeningCheck* DetailReportView::Opening() const
{
    return Calculated() ? checks_.CurrentOpeningResult() : nullptr;
}

EC5_HostData* DetailReportView::Host() const { return context_.HostData(); }

std::string DetailReportView::Text(UINT id) const { return context_.LoadResText(id); }

std::string DetailReportView::Quantity(int kind, double value) const
{
    if (kind == kDetailKindPlain) return Plain(value);
    const std::string number = Number(kind, value);
    return number.empty() ? number : number + ' ' + Label(kind);
}

// A value whose display unit takes it beyond any number (a width of 1e308 m in mm) shows nothing.
std::string DetailReportView::Number(int kind, double value) const
{
    const double scaled = value * Factor(kind);
    return std::isfinite(scaled) ? Format(kind, scaled) : std::string();
}

double DetailReportView::Factor(int kind) const { return context_.UnitFactor(kind); }

std::string DetailReportView::Format(int kind, double scaled) const { return context_.FormatValueUnit(kind, scaled); }

std::string DetailReportView::Plain(double value) const { return Format(kDetailKindPlain, value); }

// The host's label, also while the numbers take the built-in factors: this report has no labels
// of its own.
std::string DetailReportView::Label(int kind) const
{
    EC5_HostData* host = context_.HostData();
    return host ? host->UnitLabelText(kind) : std::string();
}

std::string DetailReportView::VerificationLine(const char* format, double stress, double factor, double strength,
                                               double ratio) const
{
    return modulecore::SafeFormat(format, {Number(kDetailKindStress, stress), Plain(factor),
                                           Number(kDetailKindStress, strength), Plain(ratio),
                                           std::string(1, DetailComparison(ratio))});
}

}  // namespace timberfw

// What the keys of the detailed report read, and how they write numbers: the context's texts
// and units, the detailed checks with their input and current opening, and the design strengths
// of the results record at the time of the request. Internal to the detailed report keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

// Value kinds of the detailed report.
inline constexpr int kDetailKindSection = 1;  // depth, width, diameter
inline constexpr int kDetailKindLength = 5;   // length along the member
inline constexpr int kDetailKindForce = 6;
inline constexpr int kDetailKindStress = 9;
inline constexpr int kDetailKindPlain = 10;

class DetailReportView {
public:
    DetailReportView(const EC5_Context& context, const EC5_DetailChecks& checks, double fc90d, double fvd)
        : context_(context), checks_(checks), fc90d_(fc90d), fvd_(fvd)
    {
    }

    const EC5_DetailChecks& Checks() const { return checks_; }
    // Null before the first calculation: no input is attached until then.
    const EC5_DetailInput* Input() const { return checks_.Input(); }
    bool Calculated() const { return Input() != nullptr; }
    // The opening at the current index; null before the first calculation or outside the results.
    const EC5_OpeningCheck* Opening() const;
    double Fc90d() const { return fc90d_; }
    double Fvd() const { return fvd_; }

    std::string Text(UINT id) const;
    // The host data of the context; null without them.
    EC5_HostData* Host() const;
    // A value of a kind with a unit, scaled by the kind's factor: "number label", the label as
    // the host's unit service gives it. Kind 10: the plain number alone. Empty for a value the
    // scaling takes beyond any number.
    std::string Quantity(int kind, double value) const;
    // The scaled number without its label; empty beyond any number.
    std::string Number(int kind, double value) const;
    double Factor(int kind) const;
    // A number already scaled, as the host writes values of the kind.
    std::string Format(int kind, double scaled) const;
    std::string Plain(double value) const;
    std::string Label(int kind) const;
    // A verification line of format: stress / (factor * strength) = ratio and the comparison,
    // the stresses as numbers of kind 9 without their label.
    std::string VerificationLine(const char* format, double stress, double factor, double strength, double ratio) const;

private:
    const EC5_Context& context_;
    const EC5_DetailChecks& checks_;
    double fc90d_;
    double fvd_;
};

// The text of a value key; none for a key the detailed report does not know.
std::optional<std::string> DetailValueText(const DetailReportView& view, std::string_view key);

using timbercommon::DetailComparison;

}  // namespace timberfw

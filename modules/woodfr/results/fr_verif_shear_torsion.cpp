// woodfr's shear line: with a torsional moment at the point, shear and torsion stresses together,
// the torsion stress divided by kshape (6.13-4); without, the plain shear check (6.13).
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_verif_values.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

namespace {

using timberfw::EC5_CalcRecord;
using timberfw::EC5_HostData;
using timberfw::EC5_VerifValues;
using timbercommon::kZeroTolerance;

constexpr const char* kFrShearClause = "(6.13)";
constexpr const char* kFrTorsionClause = "(6.13-4)";

struct FrTorsionDirection {
    double EC5_CalcRecord::*tau;
    double EC5_CalcRecord::*tauTor;
    double EC5_CalcRecord::*ratio;
    // Both directions on one line: the ratio alone (y: eight blanks, no clause; z: the clause).
    const char* shortFormat;
    const char* shortFireFormat;
    // One direction: the stresses, kshape and fv,d, and no clause.
    const char* fullFormat;
    const char* fullFireFormat;
};

constexpr FrTorsionDirection kFrTorsionY{
    &EC5_CalcRecord::TauYd, &EC5_CalcRecord::TauTorYd, &EC5_CalcRecord::RatioShearY,
    "(Tau y,d+Tau tory,d/kshape)/f v,d = %s %c %s        ",
    "(Tau y,d,fi+Tau tory,d,fi/kshape)/f v,d,fi = %s %c %s        ",
    "(Tau y,d+Tau tory,d/kshape)/f v,d = (%s+%s/%s)/%s = %s %c %s        ",
    "(Tau y,d,fi+Tau tory,d,fi/kshape)/f v,d,fi = (%s+%s/%s)/%s = %s %c %s        "};
constexpr FrTorsionDirection kFrTorsionZ{
    &EC5_CalcRecord::TauZd, &EC5_CalcRecord::TauTorZd, &EC5_CalcRecord::RatioShearZ,
    "(Tau z,d+Tau torz,d/kshape)/f v,d = %s %c %s   %s",
    "(Tau z,d,fi+Tau torz,d,fi/kshape)/f v,d,fi = %s %c %s   %s",
    "(Tau z,d+Tau torz,d/kshape)/f v,d = (%s+%s/%s)/%s = %s %c %s        ",
    "(Tau z,d,fi+Tau torz,d,fi/kshape)/f v,d,fi = (%s+%s/%s)/%s = %s %c %s        "};

// |tau| + |tau_tor / kshape|; not a number when a torsion stress meets a kshape at or below the
// zero tolerance.
double FrShearTorsionSum(const EC5_CalcRecord& r, const FrTorsionDirection& d)
{
    return std::fabs(r.*d.tau) + std::fabs(timberfw::LineQuotient(r.*d.tauTor, r.KShape));
}

// Present above the zero tolerance, or when the sum is no number (the line then shows it).
bool FrStressPresent(const EC5_CalcRecord& r, const FrTorsionDirection& d)
{
    return !(FrShearTorsionSum(r, d) <= kZeroTolerance);
}

// The stored ratio; none (no quotient, never passed) over a kshape it could not divide by.
double FrShownRatio(const EC5_CalcRecord& r, const FrTorsionDirection& d)
{
    return std::isfinite(FrShearTorsionSum(r, d)) ? r.*d.ratio : std::numeric_limits<double>::quiet_NaN();
}

std::string FrShortPart(const EC5_VerifValues& v, const FrTorsionDirection& d)
{
    const double ratio = FrShownRatio(v.Record(), d);
    return modulecore::SafeFormat(v.Fire() ? d.shortFireFormat : d.shortFormat,
                                  {v.Quotient(ratio), v.Comparison(ratio), v.Limit(), kFrTorsionClause});
}

std::string FrFullLine(const EC5_VerifValues& v, const FrTorsionDirection& d)
{
    const EC5_CalcRecord& r = v.Record();
    const double ratio = FrShownRatio(r, d);
    return modulecore::SafeFormat(v.Fire() ? d.fullFireFormat : d.fullFormat,
                                  {v.Stress(r.*d.tau), v.Stress(r.*d.tauTor), v.Factor(r.KShape),
                                   v.SignedStress(r.Fvd), v.Quotient(ratio), v.Comparison(ratio), v.Limit()});
}

// The stresses choose the form; a run that stopped before it had them shows the check as not
// checkable rather than none.
std::string FrTorsionLine(const EC5_VerifValues& v)
{
    const bool y = FrStressPresent(v.Record(), kFrTorsionY);
    const bool z = FrStressPresent(v.Record(), kFrTorsionZ);
    if ((y && z) || (!y && !z && timberfw::RunStopped(v.Record().CheckFlags)))
        return FrShortPart(v, kFrTorsionY) + FrShortPart(v, kFrTorsionZ);
    if (y) return FrFullLine(v, kFrTorsionY);
    if (z) return FrFullLine(v, kFrTorsionZ);
    return std::string();
}

// The line by the forces of the point; none where the host cannot give one it needs.
std::optional<std::string> FrShearLine(const EC5_VerifValues& v, EC5_HostData& host)
{
    const std::optional<double> mx = timberfw::ReadPointForce(host, &EC5_HostData::GetForceMX);
    if (!mx) return std::nullopt;
    if (std::fabs(*mx) > kZeroTolerance) return FrTorsionLine(v);
    const std::optional<double> vy = timberfw::ReadPointForce(host, &EC5_HostData::GetForceFY);
    const std::optional<double> vz = timberfw::ReadPointForce(host, &EC5_HostData::GetForceFZ);
    if (!vy || !vz) return std::nullopt;
    return timberfw::ShearForceLine(v, std::fabs(*vy) > kZeroTolerance, std::fabs(*vz) > kZeroTolerance,
                                    kFrShearClause);
}

}  // namespace

void ShearLines(const timberfw::EC5_Context& context, std::string& out)
{
    out.clear();
    const EC5_CalcRecord* record = context.Record();
    EC5_HostData* host = context.HostData();
    if (record == nullptr || host == nullptr) return;
    out = FrShearLine(EC5_VerifValues(context, *record), *host).value_or(std::string());
    timberfw::MarkNotCheckable(context, out);
}

}  // namespace woodfr

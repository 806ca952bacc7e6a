// The shear line: τy,d and τz,d against fv,d for the shear forces present at the point; both on
// one line when both are.
#include <cmath>
#include <optional>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_verif_values.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"

namespace timberfw {

namespace {

using timbercommon::kZeroTolerance;

// The member pointers let ShearPart serve both directions. A format must take its values in
// ShearPart's order: stress, strength, quotient, comparison, limit, clause.
struct ShearDirection {
    double EC5_CalcRecord::*tau;
    double EC5_CalcRecord::*ratio;
    const char* format;
    const char* fireFormat;
};

// Alone on its line: four blanks before the clause.
constexpr ShearDirection kAloneY{&EC5_CalcRecord::TauYd, &EC5_CalcRecord::RatioShearY,
                                 "Tau y,d/f v,d = %s/%s = %s %c %s    %s", "Tau y,d,fi/f v,d,fi = %s/%s = %s %c %s    %s"};
constexpr ShearDirection kAloneZ{&EC5_CalcRecord::TauZd, &EC5_CalcRecord::RatioShearZ,
                                 "Tau z,d/f v,d = %s/%s = %s %c %s    %s", "Tau z,d,fi/f v,d,fi = %s/%s = %s %c %s    %s"};
// Both: the y part ends in eight blanks and no clause, the z part has three before the clause.
constexpr ShearDirection kFirstY{&EC5_CalcRecord::TauYd, &EC5_CalcRecord::RatioShearY,
                                 "Tau y,d/f v,d = %s/%s = %s %c %s        ", "Tau y,d,fi/f v,d,fi = %s/%s = %s %c %s        "};
constexpr ShearDirection kSecondZ{&EC5_CalcRecord::TauZd, &EC5_CalcRecord::RatioShearZ,
                                  "Tau z,d/f v,d = %s/%s = %s %c %s   %s", "Tau z,d,fi/f v,d,fi = %s/%s = %s %c %s   %s"};

// The quotient is the ratio stored in the record, not a division of the two stresses shown beside
// it.
std::string ShearPart(const EC5_VerifValues& v, const ShearDirection& d, const char* clause)
{
    const EC5_CalcRecord& r = v.Record();
    const double ratio = r.*d.ratio;
    // Six values are passed for each direction. The formats of kFirstY have only five places, so
    // on a shared line the clause appears once, after the z part.
    return modulecore::SafeFormat(v.Fire() ? d.fireFormat : d.format,
                                  {v.Stress(r.*d.tau), v.SignedStress(r.Fvd), v.Quotient(ratio),
                                   v.Comparison(ratio), v.Limit(), clause});
}

}  // namespace

std::string ShearForceLine(const EC5_VerifValues& values, bool y, bool z, const char* clause)
{
    // Tested before the single directions; otherwise a point with both forces would show its y
    // part alone.
    if (y && z) return ShearPart(values, kFirstY, clause) + ShearPart(values, kSecondZ, clause);
    if (y) return ShearPart(values, kAloneY, clause);
    if (z) return ShearPart(values, kAloneZ, clause);
    return std::string();
}

// Both shear forces must be readable, even if one of them is zero, because together they decide
// between the single and the shared form. If either fails, the line stays empty.
void ShearLines(const EC5_Context& context, std::string& out)
{
    out.clear();
    const EC5_CalcRecord* record = context.Record();
    EC5_HostData* host = context.HostData();
    if (record == nullptr || host == nullptr) return;
    const std::optional<double> vy = ReadPointForce(*host, &EC5_HostData::GetForceFY);
    const std::optional<double> vz = ReadPointForce(*host, &EC5_HostData::GetForceFZ);
    if (!vy || !vz) return;
    // The magnitude is compared, so a negative force counts as present: Vy = -3 with Vz = 0 gives
    // the y line alone.
    out = ShearForceLine(EC5_VerifValues(context, *record), std::fabs(*vy) > kZeroTolerance,
                         std::fabs(*vz) > kZeroTolerance, "[5.1.7.1]");
    // Works on the finished line, so it has to follow the assignment.
    MarkNotCheckable(context, out);
}

}  // namespace timberfw

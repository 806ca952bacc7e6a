/*
 * Decides which axes are checked for flexural buckling and works out their slenderness and phi.
 * BucklingLengthReason and BucklingSwitches resolve the factor from host and definition in the
 * same way, so the refusal and the switches judge the same number. The switches end up in the
 * record, where BucklingFactorPhi reads them, so it must run after BucklingSwitches. Phi itself is
 * computed only in compression.
 */
#include "modules/steelru/calc/check_driver_buckling.h"

#include <cmath>

#include "common/codefw/calc/buckling_left_out.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/formulas/buckling_phi.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

using formulas::kAbsent;

// The left-out flags share the Flags field with these four, so an overlapping bit would read as
// two different messages.
static_assert(((kFlagNoFlexuralBuckling | kFlagNoLateralBuckling | kFlagLocalStability | kFlagUnsupportedSection) &
               codefw::kLeftOutFlagMask) == 0);

bool CheckDriverAxisOn(double factor, double endInertia, SHORT buckType)
{
    // Written as negated comparisons, so a NaN factor or inertia counts as on rather than dropping
    // the axis here.
    return !(std::fabs(factor) < kAbsent) && !(std::fabs(endInertia) < formulas::kZeroDivisor) &&
           buckType != kNoBucklingType;
}

// An axis asked for buckling whose factor is neither 0 (no buckling about it) nor a factor, or
// whose buckling length is none.
bool CheckDriverAxisMadeUp(double factor, double length, SHORT buckType)
{
    // An axis left out by type 13 or a factor of exactly 0 is no fault. A factor of 5e-7 is not 0
    // yet lies below 1e-6, so it is one; the negated length test also catches NaN.
    if (codefw::BucklingLeftOut(factor, buckType, kNoBucklingType) != codefw::LeftOut::No) return false;
    return std::fabs(factor) < kAbsent || !(std::fabs(length) > formulas::kZeroDivisor);
}

}  // namespace

LONG BucklingLengthReason(const PointInput& in)
{
    const LengthFactors f{codefw::TakenBucklingFactor(in.hostFactorY, in.definition.CoefY),
                          codefw::TakenBucklingFactor(in.hostFactorZ, in.definition.CoefZ)};
    const bool madeUp = CheckDriverAxisMadeUp(f.y, in.lengthY, in.definition.BuckTypeY) ||
                        CheckDriverAxisMadeUp(f.z, in.lengthZ, in.definition.BuckTypeZ);
    return madeUp ? kReasonBucklingLength : codefw::kReasonNone;
}

LengthFactors BucklingSwitches(const PointInput& in, CODE_Result& r)
{
    LengthFactors f{codefw::TakenBucklingFactor(in.hostFactorY, in.definition.CoefY),
                    codefw::TakenBucklingFactor(in.hostFactorZ, in.definition.CoefZ)};
    // Must read the factors before they are replaced by 1.0 below, or a factor of 0 would no
    // longer show as left out.
    r.Flags |= codefw::LeftOutFlags(codefw::BucklingLeftOut(f.y, in.definition.BuckTypeY, kNoBucklingType),
                                    codefw::BucklingLeftOut(f.z, in.definition.BuckTypeZ, kNoBucklingType));
    if (!CheckDriverAxisOn(f.y, in.section.AtEnd(kSecIy), in.definition.BuckTypeY)) {
        r.BucklingOnY = 0;
        f.y = 1.0;
    }
    if (!CheckDriverAxisOn(f.z, in.section.AtEnd(kSecIz), in.definition.BuckTypeZ)) {
        r.BucklingOnZ = 0;
        f.z = 1.0;
    }
    return f;
}

void BucklingFactorPhi(const PointInput& in, double ryOverE, CODE_Result& r)
{
    // The host's raw factors: its braced and sway codes -1 and -2 act as 1 and 2.
    const double area = in.section.AtEnd(kSecArea);
    const double iy = formulas::RadiusOfGyration(in.section.AtEnd(kSecIy), area);
    const double iz = formulas::RadiusOfGyration(in.section.AtEnd(kSecIz), area);
    // Length 6 with factor -2 and radius 0.1 gives 12 / 0.1 = 120. Both are set before the return
    // below because the tension limits read them too.
    r.LambdaY = formulas::Slenderness(in.lengthY, in.hostFactorY, iy);
    r.LambdaZ = formulas::Slenderness(in.lengthZ, in.hostFactorZ, iz);
    const bool onY = r.BucklingOnY != 0;
    const bool onZ = r.BucklingOnZ != 0;
    if (!(in.forces.n > kAbsent) || (!onY && !onZ)) return;
    r.LambdaBarY = formulas::ConditionalSlenderness(r.LambdaY, ryOverE);
    r.LambdaBarZ = formulas::ConditionalSlenderness(r.LambdaZ, ryOverE);
    const double phiY = formulas::BucklingPhi(r.LambdaBarY, ryOverE);
    const double phiZ = formulas::BucklingPhi(r.LambdaBarZ, ryOverE);
    const formulas::GoverningPhi g = formulas::SelectGoverningPhi(r.LambdaBarY, phiY, onY, r.LambdaBarZ, phiZ, onZ);
    r.PhiY = g.phiY;
    r.PhiZ = g.phiZ;
    r.PhiAux = g.lambdaBar;
    r.PhiMin = g.phi;
}

}  // namespace steelru

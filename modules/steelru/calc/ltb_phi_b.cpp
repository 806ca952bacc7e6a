// The lateral-torsional buckling factor phi_b of one point: whether the check is needed at all
// (the flange-width rule), the torsion constants, then alpha, psi, phi1 and phi_b.
#include <cmath>

#include "modules/steelru/calc/ltb_input.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/ltb_factor.h"
#include "modules/steelru/formulas/ltb_unequal_flanges.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// Element indices of LtbValues.
enum LtbElement : int { kLtbAlpha = 0, kLtbPsi, kLtbPhi1, kLtbPhi2, kLtbPhiB, kLtbPhiBBraced, kLtbB, kLtbC, kLtbD };

constexpr int kLtbBracedCode = 5;
constexpr int kLtbCompressedFlange1 = 1;
constexpr int kLtbChannelGroup = 8;
constexpr int kLtbTeeGroup = formulas::kTeeGroup;
constexpr int kLtbUnequalShape = formulas::kUnequalFlangeI;

struct LtbFlange {
    double width;
    double thickness;
    int bracing;
    int restraints;
};

LtbFlange LtbCompressed(const LtbInput& in, const CODE_Result& r)
{
    const formulas::TorsionSection& s = in.section;
    if (r.CompressedFlange == kLtbCompressedFlange1) return {s.b, s.tf, in.upperBracing, in.restraintsFlange1};
    return {s.b2, s.tf2, in.lowerBracing, in.restraintsFlange2};
}

bool LtbWelded(int shape)
{
    return formulas::IsOneOf(shape, {30, 47, 48});
}

// The plastic reserve's factor on the flange-width limit (states 1 and 3); its lookup of c
// leaves its areas in TableArgs.
double LtbPlasticReserve(const LtbInput& in, CODE_Result& r)
{
    if (!in.plasticAllowed || (r.StressState != 1 && r.StressState != 3)) return 1.0;
    if (!formulas::PlasticFlangeWidthShear(r.Stresses[1], in.rs)) return 1.0;
    r.TableArgs = in.plasticAreas;
    return formulas::PlasticFlangeWidthFactor(in.plasticC, r.Stresses[1], in.rs);
}

// SNiP table 8*: true when lef/bc stays below the limit, so the member needs no check.
bool LtbNotNeeded(const LtbInput& in, CODE_Result& r, const LtbFlange& c)
{
    if (!formulas::IsOneOf(in.group, {1, 9})) return false;
    const formulas::TorsionSection& s = in.section;
    const auto k = formulas::SelectFlangeWidthCoefficients(in.loadPosition, r.StressState, in.loadLevel);
    const std::optional<double> limit = formulas::FlangeWidthLimit(c.width, c.thickness, s.h, s.tf, s.tf2, in.ryOverE, k);
    if (!limit) return false;
    const double bound = *limit * LtbPlasticReserve(in, r);
    return r.LoadedFlangeValue / c.width < bound;
}

// Doubly symmetric I-sections and channels: psi, phi1, phi_b and phi_b of a braced flange.
bool LtbDoublySymmetric(const LtbInput& in, CODE_Result& r, const LtbFlange& c, double alpha)
{
    const formulas::TorsionSection& s = in.section;
    const double lef = r.LoadedFlangeValue;
    const bool channel = in.group == kLtbChannelGroup;
    // steelru's bracing codes run 0..3, so code 5 never arrives; the braced rows are kept
    const bool braced = c.bracing == kLtbBracedCode;
    const double psi = formulas::LtbPsi(alpha, in.loadPosition, in.loadLevel, braced, c.restraints);
    const double hh = LtbWelded(in.shape) ? s.h - s.tf : s.h;
    const auto phi1 = formulas::LtbPhi1(psi, s.iz, s.iy, hh, lef, in.e, in.ry, channel);
    const auto phi1Braced = formulas::LtbPhi1(formulas::LtbPsiBraced(alpha), s.iz, s.iy, s.h, lef, in.e, in.ry, channel);
    if (!phi1 || !phi1Braced) return false;
    r.LtbValues[kLtbPsi] = psi;
    r.LtbValues[kLtbPhi1] = *phi1;
    r.LtbValues[kLtbPhiB] = formulas::LtbPhiB(*phi1);
    r.LtbValues[kLtbPhiBBraced] = formulas::LtbPhiB(*phi1Braced);
    return true;
}

// The two flanges by the fibres they lie on: a tee's flange on the nearer one, a plate at its
// stem's tip the other.
formulas::FlangePair LtbFlangePair(const LtbInput& in)
{
    const formulas::TorsionSection& s = in.section;
    const formulas::FlangePair plates{s.b, s.tf, s.b2, s.tf2, s.d18, s.d19};
    return formulas::FlangesByFibre(in.group == kLtbTeeGroup ? formulas::TeePlates(plates) : plates, in.flangeFibre);
}

bool LtbUnequalFlanges(const LtbInput& in, CODE_Result& r, double alpha)
{
    const formulas::TorsionSection& s = in.section;
    formulas::UnequalFlangeLtbInput u;
    u.tee = in.group == kLtbTeeGroup;
    u.welded = in.shape == kLtbUnequalShape;
    u.flanges = LtbFlangePair(in);
    u.h = s.h;
    u.lef = r.LoadedFlangeValue;
    u.torsion = r.TorsionConstant;
    u.iy = s.iy;
    u.iz = s.iz;
    u.e = in.e;
    u.ry = in.ry;
    u.alpha = alpha;
    u.loadPosition = in.loadPosition;
    u.loadLevel = in.loadLevel;
    u.my = in.my;
    const std::optional<formulas::UnequalFlangeLtb> f = formulas::UnequalFlangeLtbFactor(u);
    if (!f) return false;
    r.LtbValues[kLtbB] = f->b;
    r.LtbValues[kLtbC] = f->c;
    r.LtbValues[kLtbD] = f->d;
    r.LtbValues[kLtbPsi] = f->psi;
    r.LtbValues[kLtbPhi1] = f->phi1;
    r.LtbValues[kLtbPhi2] = f->phi2;
    r.LtbValues[kLtbPhiB] = f->phiB;
    return true;
}

// The flange whose plates alpha of a welded I reads: of unequal flanges flange A, the more
// developed one, whichever fibre it lies on; of equal ones flange 1.
formulas::FlangePlate LtbAlphaFlange(const LtbInput& in)
{
    const formulas::TorsionSection& s = in.section;
    if (in.shape == kLtbUnequalShape) return formulas::OrderFlangesAB(LtbFlangePair(in)).a;
    return {s.b, s.tf, 0.0};
}

// From alpha on: the factor of the section's kind.
LtbFault LtbFactors(const LtbInput& in, CODE_Result& r, const LtbFlange& c)
{
    const formulas::TorsionSection& s = in.section;
    const formulas::FlangePlate flange = LtbAlphaFlange(in);
    const formulas::LtbAlphaInput a{LtbWelded(in.shape), r.LoadedFlangeValue, s.h, flange.b, flange.t, s.tw,
                                    r.TorsionConstant, s.iz};
    const std::optional<double> alpha = formulas::LtbAlpha(a);
    if (!alpha) return LtbFault::kZeroDivisor;
    r.LtbValues[kLtbAlpha] = *alpha;
    bool computed = true;
    if (formulas::IsOneOf(in.group, {1, kLtbChannelGroup}) || in.shape == 47) {
        computed = LtbDoublySymmetric(in, r, c, *alpha);
    } else if (in.group == kLtbTeeGroup || in.shape == kLtbUnequalShape) {
        computed = LtbUnequalFlanges(in, r, *alpha);
    } else {
        // no factor for this section: the check is not made, and the message says so
        r.LtbValues[kLtbPhiB] = 1.0;
        r.Flags |= kFlagNoLateralBuckling;
    }
    if (!computed) return LtbFault::kZeroDivisor;
    if (r.LtbValues[kLtbPhiBBraced] == 0.0) r.LtbValues[kLtbPhiBBraced] = r.LtbValues[kLtbPhiB];
    return LtbFault::kNone;
}

}  // namespace

LtbFault LtbFactorPhiB(const LtbInput& in, CODE_Result& r)
{
    if (!in.lateralBuckling || (r.Flags & kFlagNoLateralBuckling) != 0 || !(std::fabs(in.my) > formulas::kAbsent)) {
        r.LtbValues[kLtbPhiB] = 1.0;
        return LtbFault::kNone;
    }
    const LtbFlange compressed = LtbCompressed(in, r);
    if (LtbNotNeeded(in, r, compressed)) {
        r.Flags |= kFlagNoLateralBuckling | kFlagLtbNotNeeded;
        return LtbFault::kNone;
    }
    const formulas::TorsionConstants t = formulas::SectionTorsionConstants(in.family, in.shape, in.section);
    r.WarpingConstant = t.iw;
    r.TorsionConstant = t.it;
    if (!(t.it > formulas::kZeroDivisor)) {
        // no St Venant stiffness to work with: the check is not made, and the message says so
        r.Flags |= kFlagNoLateralBuckling;
        return LtbFault::kNone;
    }
    return LtbFactors(in, r, compressed);
}

}  // namespace steelru

// Fire design: the charring depth, the residual section, kmod,fi and the fire design values.
#include "modules/woodpol/calc/pn_fire.h"
#include "modules/woodpol/calc/pn_strength_factors.h"

#include <array>
#include <cmath>

#include "common/timbercommon/fire_residual_section.h"
#include "common/timbercommon/fire_rules.h"
#include "common/timbercommon/match_sign.h"

namespace woodpol {
namespace {

using timbercommon::FireCharringFaces;
using timbercommon::FireResidualMoments;
using timbercommon::FireResidualSection;
using timbercommon::FireRoundedCorners;
using timbercommon::kZeroTolerance;

constexpr int kMethodReducedSection = 0;
constexpr int kTimberGroupOwnRates = 2;
constexpr double kKfiSolid = 1.25;
constexpr double kKfiOther = 1.15;
constexpr double kShearAreaShare = 2.0 / 3.0;

// Charring rates (m/min): the notional rate and the one-dimensional one.
struct PN_CharringRates {
    // The notional rate already allows for corner rounding and fissures, so it goes with square
    // residual corners; the one-dimensional rate needs the corners rounded separately.
    double notional;
    double oneDimensional;
};

constexpr PN_CharringRates kGroup2Rates{0.0007, 0.00054};
constexpr PN_CharringRates kSolidRates{0.0008, 0.00067};
constexpr PN_CharringRates kOtherRates{0.0007, 0.00064};

// The order of the tests decides: a user rate goes before the timber group, and the group before
// the timber kind. The user rate is given in mm/min, so 0.8 becomes 0.0008 m/min, and it serves as
// both rates.
PN_CharringRates FireCharringRates(const PN_FireInput& in)
{
    if (in.FireUserRate != 0) return {in.FireRateUser / 1000.0, in.FireRateUser / 1000.0};
    if (in.TimberGroup == kTimberGroupOwnRates) return kGroup2Rates;
    return in.TimberKind == kPnSolidTimber ? kSolidRates : kOtherRates;
}

// A set side bit: the side is not exposed.
int SideExposed(int notExposedBit) { return notExposedBit == 0 ? 1 : 0; }

// Across the width from side 1 to side 3, across the depth from side 4 to side 2.
FireCharringFaces PnCharringFaces(const PN_FireInput& in, bool twoPieces)
{
    // The sides go in as opposite pairs, 1 with 3 and 4 with 2, not in numeric order. Swapping
    // them would char the wrong dimension.
    return timbercommon::FireCharringFacesOf(SideExposed(in.FireSide1), SideExposed(in.FireSide3),
                                             SideExposed(in.FireSide4), SideExposed(in.FireSide2), twoPieces,
                                             in.FireGapFilled != 0);
}

// The isfinite test also turns away infinity, which would pass the comparison with the tolerance.
bool FireInputPositive(double value) { return std::isfinite(value) && value > kZeroTolerance; }

// Nothing is charred with a duration, rate or section that is not a positive number.
PN_FireInvalid InvalidPnFireData(const PN_FireInput& in)
{
    // The first bad value names the reason, so the order here decides what is reported when
    // several are bad. The user rate is tested only when it is switched on.
    if (!FireInputPositive(in.FireDuration)) return PN_FireInvalid::kDuration;
    if (in.FireUserRate != 0 && !FireInputPositive(in.FireRateUser)) return PN_FireInvalid::kCharringRate;
    for (double value : {in.B, in.H, in.BMember, in.HMember})
        if (!FireInputPositive(value)) return PN_FireInvalid::kWidthDepth;
    // The gap only has to be finite, since a section without a gap is valid with 0.
    if (!std::isfinite(in.Gap)) return PN_FireInvalid::kSection;
    return PN_FireInvalid::kNone;
}

// Runs before the input is validated, so the result shows the options it was asked for even when
// nothing is charred.
void CopyPnFireOptions(const PN_FireInput& in, PN_FireSection& f)
{
    f.FireSide1 = static_cast<short>(in.FireSide1);
    f.FireSide2 = static_cast<short>(in.FireSide2);
    f.FireSide3 = static_cast<short>(in.FireSide3);
    f.FireSide4 = static_cast<short>(in.FireSide4);
    f.FireMethod = static_cast<short>(in.FireMethod);
    f.FireRounding = static_cast<short>(in.FireRounding);
    f.FireUserRate = static_cast<short>(in.FireUserRate);
    f.FireGapFilled = static_cast<short>(in.FireGapFilled);
    f.FireRateUser = in.FireRateUser;
    f.FireDuration = in.FireDuration;
    f.Kfi = in.TimberKind == kPnSolidTimber ? kKfiSolid : kKfiOther;
}

// CharRateN, CharRate0, CharDepth, CharDepthEff and CornerRadius after t minutes.
void FireCharringDepth(const PN_FireInput& in, double t, PN_FireSection& f)
{
    const PN_CharringRates rates = FireCharringRates(in);
    f.CharRateN = rates.notional;
    // The reduced-section method adds the zero-strength layer to the charred depth and leaves
    // before the corner radius is set. Solid timber outside group 2, without a user rate, chars 30
    // * 0.0008 = 0.024 m in 30 minutes before that layer is added.
    if (in.FireMethod == kMethodReducedSection) {
        f.CharDepth = t * f.CharRateN;
        f.CharDepthEff = f.CharDepth + timbercommon::ZeroStrengthDepth(t);
        return;
    }
    if (in.TimberGroup == kTimberGroupOwnRates) f.Flags |= kFlagFireGroup2;
    if (in.FireRounding == 0) {
        f.CharDepth = f.CharDepthEff = t * f.CharRateN;
        return;
    }
    // With rounded corners the slower one-dimensional rate applies: 30 minutes of solid timber
    // give 30 * 0.00067 = 0.0201 m, and the radius accounts for the additional loss at the
    // corners.
    f.CharRate0 = rates.oneDimensional;
    f.CharDepth = f.CharDepthEff = t * f.CharRate0;
    f.CornerRadius = timbercommon::FireCornerRadius(t);
    // This flag does not stop the calculation, and Usable() does not look at it.
    if (t > timbercommon::kCornerRadiusTime) f.Flags |= kFlagFireLongRounding;
}

void StoreResidualDimensions(const FireResidualSection& at, const FireResidualSection& member, PN_FireSection& f)
{
    f.ResWidth = at.Width, f.ResDepth = at.Depth, f.ResArea = at.Area;
    f.ResGap = at.Gap, f.ResPiece1 = at.Piece1, f.ResPiece2 = at.Piece2;
    f.ResWidthMember = member.Width, f.ResDepthMember = member.Depth, f.ResAreaMember = member.Area;
    f.ResGapMember = member.Gap, f.ResPiece1Member = member.Piece1, f.ResPiece2Member = member.Piece2;
    f.ResShearAreaY = f.ResShearAreaZ = kShearAreaShare * f.ResArea;
}

// y0 is measured from side 1, z0 from side 4.
void StoreResidualProperties(const FireResidualSection& at, const FireResidualSection& member,
                             const FireRoundedCorners& corners, bool twoPieces, PN_FireSection& f)
{
    const double r = f.CornerRadius;
    const FireResidualMoments m = timbercommon::FireResidualMomentsOf(at, r, corners, twoPieces);
    f.ResIy = m.Iy, f.ResIz = m.Iz;
    // Each pair of edge distances adds up to the residual depth or width, so the second follows
    // from the first.
    f.ResDistZ2 = m.DepthCentroid, f.ResDistZ1 = at.Depth - m.DepthCentroid;
    f.ResDistY2 = m.WidthCentroid, f.ResDistY1 = at.Width - m.WidthCentroid;
    const FireResidualMoments e = timbercommon::FireResidualMomentsOf(member, r, corners, twoPieces);
    f.ResIyMember = e.Iy, f.ResIzMember = e.Iz;
    f.ResDistZ2Member = e.DepthCentroid, f.ResDistZ1Member = member.Depth - e.DepthCentroid;
    f.ResDistY2Member = e.WidthCentroid, f.ResDistY1Member = member.Width - e.WidthCentroid;
}

// kmod,fi of the reduced-properties method from the heated perimeter; 1.0 for the other method.
void FireModificationFactors(int method, double perimeter, PN_FireSection& f)
{
    if (method == kMethodReducedSection) return;
    // Needs ResArea from StoreResidualDimensions and a section that has not vanished. With a
    // perimeter of 0.6 m, an area of 0.02 m2 and a divisor of 200, the factor would be 1 - 0.6 /
    // (200 * 0.02) = 0.85.
    const auto factor = [&](double divisor) { return 1.0 - perimeter / (divisor * f.ResArea); };
    f.KmodFiC = factor(timbercommon::kKmodFiCompression);
    f.KmodFiT = factor(timbercommon::kKmodFiTension);
    f.KmodFiM = factor(timbercommon::kKmodFiBending);
    // A design value from a factor at or below 0 would be no strength, or a negative one.
    for (double k : {f.KmodFiC, f.KmodFiT, f.KmodFiM})
        if (!(k > kZeroTolerance)) f.Invalid = PN_FireInvalid::kNoStrength;
}

}  // namespace

// Ask this before using the residual values or design values: FireSection also returns a partly
// filled result when it stops early.
bool PN_FireSection::Usable() const
{
    constexpr int kStops = kFlagFireSectionGone | kFlagFireCornerRadius;
    return Invalid == PN_FireInvalid::kNone && (Flags & kStops) == 0;
}

// Works in stages, each relying on the one before: validation, charring depth, residual
// dimensions, properties, perimeter and factors. An early return leaves the later fields at their
// initial values and gives the reason in Invalid or Flags.
PN_FireSection FireSection(const PN_FireInput& in)
{
    PN_FireSection f;
    CopyPnFireOptions(in, f);
    f.Invalid = InvalidPnFireData(in);
    if (f.Invalid != PN_FireInvalid::kNone) return f;
    // The duration is in hours and the charring rates are per minute: 0.5 h gives t = 30.
    FireCharringDepth(in, in.FireDuration * 60.0, f);

    const bool twoPieces = in.Shape == pn_shapes::kTwoPiece;
    const FireCharringFaces faces = PnCharringFaces(in, twoPieces);
    const FireRoundedCorners corners = timbercommon::FireCornerFlagsOf(faces, in.FireRounding != 0, twoPieces);
    const int n = corners.Count();
    const double d = f.CharDepthEff, r = f.CornerRadius;
    // The section at the checked point and the member's section lose the same depth on the same
    // faces; only their original width and depth differ.
    const FireResidualSection at = timbercommon::FireResidualSectionOf(in.B, in.H, in.Gap, d, r, faces, n, twoPieces);
    const FireResidualSection member =
        timbercommon::FireResidualSectionOf(in.BMember, in.HMember, in.Gap, d, r, faces, n, twoPieces);
    // Stored before the tests below, so the dimensions can still be read when the section turns
    // out to be gone.
    StoreResidualDimensions(at, member, f);
    // Either section vanishing ends the calculation, before moments or factors are formed from it.
    if (timbercommon::FireResidualVanished(at, twoPieces) || timbercommon::FireResidualVanished(member, twoPieces)) {
        f.Flags |= kFlagFireSectionGone;
        return f;
    }
    if (in.FireRounding != 0 &&
        timbercommon::FireCornerRadiusTooLarge(f.ResWidth, f.ResWidthMember, f.ResDepth, f.ResDepthMember, r, n)) {
        f.Flags |= kFlagFireCornerRadius;
        return f;
    }
    StoreResidualProperties(at, member, corners, twoPieces, f);
    // Taken from the section at the checked point, to match ResArea, by which the factors divide
    // it.
    f.FirePerimeter = timbercommon::FireResidualPerimeter(at, r, faces, n, twoPieces);
    FireModificationFactors(in.FireMethod, f.FirePerimeter, f);
    return f;
}

// Expects a section that is Usable(). Shear shares the bending factor, and both moduli take the
// tension one. Each value is passed kfi times its factor: 1.25 * 0.85 = 1.0625 for solid timber
// with a factor of 0.85.
PN_FireDesignValues FireDesignValues(const PN_FireCharacteristic& m, const PN_FireSection& f)
{
    using timbercommon::FireDesignValue;
    const double kfi = f.Kfi;
    PN_FireDesignValues v;
    v.FtD = FireDesignValue(m.ft0k, kfi * f.KmodFiT);
    v.FcD = FireDesignValue(m.fc0k, kfi * f.KmodFiC);
    v.FmYD = v.FmZD = FireDesignValue(m.fmk, kfi * f.KmodFiM);
    v.FvD = FireDesignValue(m.fvk, kfi * f.KmodFiM);
    v.E = FireDesignValue(m.E005, kfi * f.KmodFiT);
    v.G = FireDesignValue(m.Gmean, kfi * f.KmodFiT);
    return v;
}

}  // namespace woodpol

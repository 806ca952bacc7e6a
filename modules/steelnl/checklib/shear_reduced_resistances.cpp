// Moment and axial resistances reduced for shear (NEN 6770 11.3.2).
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/resistance_point.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Because of this factor and the cap at 1, shear has no effect until it reaches about 24% of the
// plastic resistance.
constexpr float kReductionFactorCap = 1.03f;
constexpr float kRolledWebReductionLimit = 0.999f;  // keeps a sliver of the web at full shear
constexpr int16_t kStatusNoShearRule = 5;

// What a shape rule hands back. The two flags tell which web ratios the rule has filled in, so
// that ShearReducedResistances leaves the caller's other values alone.
struct ShearReduced {
    float moment[2];
    float axial[2];
    float webRatio[2];
    float reducedWebRatio[2];
    bool webRatioSet;
    bool reducedWebRatioBothSet;
};

// Rolled I/H: bending about y loses the plastic modulus of the shear area Av, about z the flanges
// carry the shear in y.
ShearReduced RolledShape(const PointResistances& r)
{
    const NLIB_Section& s = *r.at.section;
    const float fy = r.at.point->Fy;
    int16_t flag = 0;
    // The two factors run in opposite senses: rhoY is the share of strength that remains, rhoZ the
    // share that is lost. That is why 1 - rhoY and 1 - rhoZ appear below.
    const float rhoY = ShearReductionFactor(r.forces.Fy, r.plasticShear[0], &flag);
    const float aw = WebRatioOf(s.Area, s.B, s.T2);
    const float rhoZ = WebShearReduction(r.forces.Fz, r.plasticShear[1], kRolledWebReductionLimit);
    const float av = r.shearArea;
    // The plastic modulus of a plate of thickness T1 and area av, whose depth is av / T1. For av =
    // 1200 and T1 = 6 the depth is 200 and the modulus 60000 mm³.
    const float webModulus = GuardedRatio(av * av, 4.0f * s.T1);
    ShearReduced out{};
    out.moment[0] = Floored(r.moment[0] - rhoZ * fy * webModulus);
    out.moment[1] = Floored(r.moment[1] * rhoY);
    out.axial[0] = Floored(r.axial - rhoZ * fy * av);
    // Takes the lost share from both flanges, each B by T2.
    out.axial[1] = Floored(r.axial - (1.0f - rhoY) * fy * s.B * s.T2 * 2.0f);
    out.webRatio[0] = out.webRatio[1] = aw;
    // Index 1 is not filled in, so reducedWebRatioBothSet stays false.
    out.reducedWebRatio[0] = std::max(0.0f, aw * (1.0f - rhoZ));
    out.webRatioSet = true;
    return out;
}

// Tube: the whole section is reduced by the shear factor. The pairs are (about y with Fz, about
// z with Fy).
ShearReduced Tube(const PointResistances& r)
{
    const float shear[2] = {r.forces.Fz, r.forces.Fy};
    ShearReduced out{};
    for (int i = 0; i < 2; ++i) {
        int16_t flag = 0;
        // The shear forces are listed in the order of the bending axes, but plasticShear is
        // (direction y, direction z). For i = 0 the force is Fz, whose resistance stands at index
        // 1.
        const float rho = ShearReductionFactor(shear[i], r.plasticShear[1 - i], &flag);
        out.moment[i] = rho * r.moment[i];
        out.axial[i] = rho * r.axial;
    }
    return out;
}

// Box: the two webs of depth H lose (1 - rho) of their strength.
ShearReduced Box(const PointResistances& r)
{
    const NLIB_Section& s = *r.at.section;
    const float fy = r.at.point->Fy;
    const float shear[2] = {r.forces.Fz, r.forces.Fy};
    const float aw = WebRatioOf(s.Area, s.B, s.T1);
    ShearReduced out{};
    for (int i = 0; i < 2; ++i) {
        int16_t flag = 0;
        const float rho = ShearReductionFactor(shear[i], r.plasticShear[1 - i], &flag);
        out.webRatio[i] = aw;
        out.reducedWebRatio[i] = std::max(0.0f, aw * rho);
        out.axial[i] = Floored(r.axial - (1.0f - rho) * fy * s.T1 * s.H * 2.0f);
        // Two plates of T1 by H have a plastic modulus of 2 × T1 H² / 4, hence the 0.5.
        out.moment[i] = Floored(r.moment[i] - (1.0f - rho) * fy * s.T1 * s.H * s.H * 0.5f);
    }
    out.webRatioSet = out.reducedWebRatioBothSet = true;
    return out;
}

}  // namespace

// Gives the share of strength left beside the shear. At half the plastic resistance it is 1.03 ×
// sqrt(0.75), about 0.89; at a fifth the product is about 1.01 and is capped at 1. The ratio is
// squared, so the sign of the shear does not matter, and the flag pointer may be null.
float ShearReductionFactor(float shear, float plasticShear, int16_t* flag)
{
    const float utilisation = GuardedRatio(shear, plasticShear);
    const float c = 1.0f - utilisation * utilisation;
    const bool carries = c > 0.0f;
    if (flag) *flag = carries ? 0 : 1;
    return carries ? std::min(1.0f, kReductionFactorCap * std::sqrt(c)) : kResistanceFloor;
}

// Collects the point's forces and unreduced resistances, lets one shape rule compute the reduced
// set, then copies out what that rule filled in. With status 5 the four output arrays keep their
// earlier contents, so a caller must look at the status or set them beforehand.
void ShearReducedResistances(const NLIB_Context* context, const NLIB_Section* sections,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry,
                             const NLIB_MemberData* member, NLIB_MemberResults* /*results*/, int16_t point,
                             float moment[2], float axial[2], float webRatio[2], float reducedWebRatio[2],
                             int16_t* status)
{
    PointResistances r;
    const bool located = GatherPointResistances(context, sections, materials, geometry, member, point, &r);
    // The section is read only after a successful lookup; a point that cannot be located also ends
    // at status 5.
    const int16_t type = located ? r.at.section->Type : 0;
    ShearReduced out{};
    // The I/H shapes are chosen by property, which covers many type codes, while tube and box each
    // have one code.
    if (located && SectionHasProperty(type, kPropTwoFlangesOneWeb) == 1) {
        out = RolledShape(r);
    } else if (located && type == kTypeTube) {
        out = Tube(r);
    } else if (located && type == kTypeBox) {
        out = Box(r);
    } else {
        if (status) *status = kStatusNoShearRule;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        moment[i] = out.moment[i];
        axial[i] = out.axial[i];
        // A tube sets neither flag, so its web ratios are not written.
        if (out.webRatioSet) webRatio[i] = out.webRatio[i];
    }
    if (out.webRatioSet) reducedWebRatio[0] = out.reducedWebRatio[0];
    if (out.reducedWebRatioBothSet) reducedWebRatio[1] = out.reducedWebRatio[1];
    if (status) *status = 0;
}

}  // namespace nenlib

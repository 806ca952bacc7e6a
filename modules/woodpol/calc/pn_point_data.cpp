// The data of one point as the check entry reads it: forces, material, and both sets of section
// values, from the host or from the residual section of the fire situation.
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_reasons.h"

namespace woodpol {
namespace {

// Material items.
enum PnMaterialItem : int {
    kItemE0mean = 1,
    kItemE005 = 2,
    kItemGmean = 5,
    kItemTimberKind = 7,
    kItemTimberGroup = 8,
    kItemFmk = 9,
    kItemFt0k = 10,
    kItemFc0k = 11,
    kItemFvk = 12,
    kItemFt90k = 13,
    kItemFc90k = 14,
};

// The values a C14 solid timber has, taken whole when the host gives none of them (Pa).
constexpr PnMaterial kC14{14e6, 8e6, 16e6, 1.7e6, 7e9, 4.7e9, 4.4e8, 3e5, 4.3e6};

// A material value is missing below this magnitude.
constexpr double kMissingMaterial = 1e-12;

// Shear areas as parts of the area: shape 56, and every other shape.
constexpr double kShearPartRound = 0.6;
constexpr double kShearPartRectangle = 2.0 / 3.0;

// The material's values with the item each comes from.
struct PnMaterialRow {
    double PnMaterial::*value;
    int item;
};
constexpr PnMaterialRow kPnMaterialRows[] = {
    {&PnMaterial::fmk, kItemFmk},        {&PnMaterial::ft0k, kItemFt0k},   {&PnMaterial::fc0k, kItemFc0k},
    {&PnMaterial::fvk, kItemFvk},        {&PnMaterial::E0mean, kItemE0mean}, {&PnMaterial::E005, kItemE005},
    {&PnMaterial::Gmean, kItemGmean},    {&PnMaterial::ft90k, kItemFt90k}, {&PnMaterial::fc90k, kItemFc90k},
};

// Item 7 truncated: 0 solid timber, 1 glued laminated, anything else other (ReadMaterial refuses
// a kind outside 0 to 2).
SHORT TimberKindOf(double item)
{
    if (!std::isfinite(item)) return kPnOtherTimber;
    const double kind = std::trunc(item);
    if (kind == 0.0) return kPnSolidTimber;
    return kind == 1.0 ? kPnGluedLaminated : kPnOtherTimber;
}

// A kind the host may hand: 0 to 2 once truncated.
bool IsTimberKindItem(double item)
{
    return std::isfinite(item) && std::trunc(item) >= 0.0 && std::trunc(item) <= kPnOtherTimber;
}

bool IsSectionNumber(double value)
{
    return modulecore::IsPhysicalMagnitude(value);
}

// Every value of a set is a number within the range; those a check divides by, and the fibre
// distances its moduli divide by and its bending stresses are taken at, are above 0.
bool IsUsableSection(const PnSection& s)
{
    const double values[] = {s.b, s.h, s.A, s.gap, s.AvY, s.AvZ, s.Iy, s.Iz, s.d16, s.d17, s.d18, s.d19, s.It};
    for (double value : values)
        if (!IsSectionNumber(value)) return false;
    const double positive[] = {s.b, s.h, s.A, s.Iy, s.Iz, s.d16, s.d17, s.d18, s.d19};
    for (double value : positive)
        if (!modulecore::IsPositiveQuantity(value)) return false;
    return true;
}

}  // namespace

void ReadForces(PnPoint& p)
{
    PnForces& f = p.forces;
    f.N = p.in.GetValue(kValueN);
    f.My = p.in.GetValue(kValueMy);
    f.Mz = p.in.GetValue(kValueMz);
    f.ShearY = p.in.GetValue(kValueShearY);
    f.ShearZ = p.in.GetValue(kValueShearZ);
    for (double force : {f.N, f.My, f.Mz, f.ShearY, f.ShearZ})
        if (!modulecore::IsPhysicalMagnitude(force)) p.Refuse(kReasonInvalidForces);
}

void ReadMaterial(PnPoint& p)
{
    std::size_t missing = 0;
    for (const PnMaterialRow& row : kPnMaterialRows) {
        const double value = p.in.GetMaterialValue(row.item);
        p.material.*row.value = value;
        if (std::fabs(value) < kMissingMaterial) ++missing;
    }
    p.timberGroup = p.in.GetMaterialValue(kItemTimberGroup);
    // A host that gives no strength values at all takes C14 whole; a set with a value missing is
    // not a material the check can stand on (one made-up strength beside given ones).
    if (missing == std::size(kPnMaterialRows)) {
        p.material = kC14;
        p.material.TimberKind = kPnSolidTimber;
        return;
    }
    const double kind = p.in.GetMaterialValue(kItemTimberKind);
    p.material.TimberKind = TimberKindOf(kind);
    if (!IsTimberKindItem(kind) || missing > 0) p.Refuse(kReasonInvalidMaterial);
    for (const PnMaterialRow& row : kPnMaterialRows)
        if (!modulecore::IsPositiveQuantity(p.material.*row.value)) p.Refuse(kReasonInvalidMaterial);
}

void ReadHostSection(PnPoint& p)
{
    PnAccessors& in = p.in;
    PnSection& s = p.sec;
    s.b = in.GetSectionValue(kSectionWidth, 0);
    s.h = in.GetSectionValue(kSectionDepth, 0);
    s.A = in.GetSectionValue(kSectionArea, 0);
    s.gap = in.GetSectionValue(kSectionGap, 0);
    s.AvY = s.A * (p.shape == pn_shapes::kRound ? kShearPartRound : kShearPartRectangle);
    s.AvZ = s.AvY;
    s.Iy = in.GetSectionValue(kSectionIy, 0);
    s.Iz = in.GetSectionValue(kSectionIz, 0);
    s.d16 = in.GetSectionValue(kSectionDist16, 0);
    s.d17 = in.GetSectionValue(kSectionDist17, 0);
    s.d18 = in.GetSectionValue(kSectionDist18, 0);
    s.d19 = in.GetSectionValue(kSectionDist19, 0);

    PnSection& m = p.member;
    m.b = in.GetSectionValue(kSectionWidth, 1);
    m.h = in.GetSectionValue(kSectionDepth, 1);
    m.A = in.GetSectionValue(kSectionArea, 1);
    m.Iy = in.GetSectionValue(kSectionIy, 1);
    m.Iz = in.GetSectionValue(kSectionIz, 1);
    m.d16 = in.GetSectionValue(kSectionDist16, 1);
    m.d17 = in.GetSectionValue(kSectionDist17, 1);
    m.d18 = in.GetSectionValue(kSectionDist18, 1);
    m.d19 = in.GetSectionValue(kSectionDist19, 1);
    m.It = in.GetSectionValue(kSectionTorsion, 1);
}

void ReadResidualSection(PnPoint& p)
{
    const CODE_Result& r = p.r;
    p.sec = {r.ResWidth, r.ResDepth, r.ResArea,   r.ResGap,    r.ResShearAreaY, r.ResShearAreaZ, r.ResIy,
             r.ResIz,    r.ResDistY1, r.ResDistY2, r.ResDistZ1, r.ResDistZ2,     0.0};
    // The residual section has no torsion constant of its own: the lateral-buckling rule of the
    // rectangular shapes computes it from b and h.
    p.member = {r.ResWidthMember,  r.ResDepthMember,  r.ResAreaMember,   r.ResGapMember,
                0.0,               0.0,               r.ResIyMember,     r.ResIzMember,
                r.ResDistY1Member, r.ResDistY2Member, r.ResDistZ1Member, r.ResDistZ2Member,
                0.0};
}

void CheckSectionValues(PnPoint& p)
{
    if (!IsUsableSection(p.sec) || !IsUsableSection(p.member)) p.Refuse(kReasonInvalidSection);
}

}  // namespace woodpol

// The fire steps of a point: the residual section into the record and the fire design values in
// place of the ordinary ones, over the pure rules of pn_fire.
#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"

namespace woodpol {
namespace {

// Bits of the definition's FireSides: the side is not exposed.
constexpr SHORT kSide1 = 0x1;
constexpr SHORT kSide2 = 0x2;
constexpr SHORT kSide3 = 0x4;
constexpr SHORT kSide4 = 0x8;

// Gives 1 or 0 instead of the masked bit: for side 4 the mask alone would yield 8, not 1.
int FlagOf(SHORT word, SHORT bit) { return (word & bit) != 0 ? 1 : 0; }

// Material item 8 truncated; a value that is no int's number is no group.
int TimberGroupOf(double item)
{
    // The test comes before the cast because converting NaN, infinity or a number outside the
    // range of int is undefined behaviour. So 2.9 becomes 2, while NaN and 1e12 become 0.
    if (!std::isfinite(item) || std::fabs(item) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(std::trunc(item));
}

// Each width, depth and gap is read by its index: 0 fills B, H and Gap, 1 fills BMember and
// HMember. Swapping the indices would still compile, since all of them are doubles.
PN_FireInput FireInputOf(PnPoint& p)
{
    const MembDefRecord& d = p.def;
    PN_FireInput in;
    in.Shape = p.shape;
    in.TimberKind = p.material.TimberKind;
    in.TimberGroup = TimberGroupOf(p.timberGroup);
    in.FireSide1 = FlagOf(d.FireSides, kSide1);
    in.FireSide2 = FlagOf(d.FireSides, kSide2);
    in.FireSide3 = FlagOf(d.FireSides, kSide3);
    in.FireSide4 = FlagOf(d.FireSides, kSide4);
    in.FireMethod = FlagOf(d.FireFlags, kFireMethod);
    in.FireRounding = FlagOf(d.FireFlags, kFireCarbon);
    in.FireUserRate = FlagOf(d.FireFlags, kFireSpeed);
    in.FireRateUser = d.Fire_speedval;
    in.FireDuration = d.Fire_resist;
    in.FireGapFilled = d.MoisFull != 0 ? 1 : 0;
    in.B = p.in.GetSectionValue(kSectionWidth, 0);
    in.H = p.in.GetSectionValue(kSectionDepth, 0);
    in.BMember = p.in.GetSectionValue(kSectionWidth, 1);
    in.HMember = p.in.GetSectionValue(kSectionDepth, 1);
    in.Gap = p.in.GetSectionValue(kSectionGap, 0);
    return in;
}

// The fire fields the record and the residual section share, by name.
using PnFireDouble = double PN_FireSection::*;
using PnRecordDouble = double CODE_Result::*;
// One row of the copy table: a source member and the record member of the same type that receives
// it.
struct PnFireDoubleField {
    PnFireDouble from;
    PnRecordDouble to;
};
// Using one name for both sides means a field missing from either struct, or of another type,
// stops the build instead of being copied wrongly. A new shared field needs only a new row in the
// right table.
#define PN_FIRE_FIELD(name) {&PN_FireSection::name, &CODE_Result::name}
constexpr PnFireDoubleField kPnFireDoubles[] = {
    PN_FIRE_FIELD(FireRateUser),    PN_FIRE_FIELD(FireDuration),    PN_FIRE_FIELD(Kfi),
    PN_FIRE_FIELD(CharRateN),       PN_FIRE_FIELD(CharRate0),       PN_FIRE_FIELD(CharDepth),
    PN_FIRE_FIELD(CharDepthEff),    PN_FIRE_FIELD(CornerRadius),    PN_FIRE_FIELD(ResWidth),
    PN_FIRE_FIELD(ResDepth),        PN_FIRE_FIELD(ResArea),         PN_FIRE_FIELD(ResShearAreaY),
    PN_FIRE_FIELD(ResShearAreaZ),   PN_FIRE_FIELD(ResGap),          PN_FIRE_FIELD(ResPiece1),
    PN_FIRE_FIELD(ResPiece2),       PN_FIRE_FIELD(ResWidthMember),  PN_FIRE_FIELD(ResDepthMember),
    PN_FIRE_FIELD(ResAreaMember),   PN_FIRE_FIELD(ResGapMember),    PN_FIRE_FIELD(ResPiece1Member),
    PN_FIRE_FIELD(ResPiece2Member), PN_FIRE_FIELD(ResIy),           PN_FIRE_FIELD(ResIz),
    PN_FIRE_FIELD(ResDistY1),       PN_FIRE_FIELD(ResDistY2),       PN_FIRE_FIELD(ResDistZ1),
    PN_FIRE_FIELD(ResDistZ2),       PN_FIRE_FIELD(ResIyMember),     PN_FIRE_FIELD(ResIzMember),
    PN_FIRE_FIELD(ResDistY1Member), PN_FIRE_FIELD(ResDistY2Member), PN_FIRE_FIELD(ResDistZ1Member),
    PN_FIRE_FIELD(ResDistZ2Member), PN_FIRE_FIELD(FirePerimeter),   PN_FIRE_FIELD(KmodFiC),
    PN_FIRE_FIELD(KmodFiT),         PN_FIRE_FIELD(KmodFiM),
};
// The short fields need a table of their own, because a pointer to a short member does not convert
// to a pointer to a double member.
constexpr struct {
    short PN_FireSection::*from;
    SHORT CODE_Result::*to;
} kPnFireShorts[] = {
    PN_FIRE_FIELD(FireSide1),  PN_FIRE_FIELD(FireSide2),    PN_FIRE_FIELD(FireSide3),    PN_FIRE_FIELD(FireSide4),
    PN_FIRE_FIELD(FireMethod), PN_FIRE_FIELD(FireRounding), PN_FIRE_FIELD(FireUserRate), PN_FIRE_FIELD(FireGapFilled),
};
#undef PN_FIRE_FIELD

// Copies by the two tables, so a field without a row never reaches the record from here. Flags is
// handled apart because its bits are merged with those already set.
void StoreFireSection(const PN_FireSection& f, CODE_Result& r)
{
    for (const auto& field : kPnFireDoubles) r.*field.to = f.*field.from;
    for (const auto& field : kPnFireShorts) r.*field.to = f.*field.from;
    r.Flags |= f.Flags;
}

}  // namespace

void ResidualFireSection(PnPoint& p)
{
    // The whole result stays in the point, not just in the record, because FireDesignStrengths
    // takes it as an input later. This step therefore has to run first in a fire case.
    p.fireSection = FireSection(FireInputOf(p));
    if (p.fireSection.Invalid != PN_FireInvalid::kNone) {
        p.Refuse(ReasonOfFireInvalid(p.fireSection.Invalid));
        return;
    }
    StoreFireSection(p.fireSection, p.r);
}

// Must run after StoreDesignStrengths, which assigns p.strength as a whole and would wipe out the
// fire values. Members not named here keep what that step left in them.
void FireDesignStrengths(PnPoint& p)
{
    const PnMaterial& m = p.material;
    const PN_FireDesignValues v = FireDesignValues({m.fmk, m.ft0k, m.fc0k, m.fvk, m.E005, m.Gmean}, p.fireSection);
    PnDesignStrengths& s = p.strength;
    s.FtD = v.FtD;
    s.FcD = v.FcD;
    s.FmYD = v.FmYD;
    s.FmZD = v.FmZD;
    s.FvD = v.FvD;
    s.E = v.E;
    s.G = v.G;
    // The strengths are written twice because later steps read both places: RunStressCaseChecks
    // takes p.strength, while the lateral-buckling and tapered-beam steps take FmYD from the
    // record. Changing one copy alone would make the checks disagree.
    CODE_Result& r = p.r;
    r.FtD = v.FtD;
    r.FcD = v.FcD;
    r.FmYD = v.FmYD;
    r.FmZD = v.FmZD;
    r.FvD = v.FvD;
}

}  // namespace woodpol

// The residual section of a timber member in fire: its dimensions, second moments and extreme
// fibres with rounded corners, its heated perimeter, and the section block made from it.
#include "common/timberfw/ec5_fire_section.h"

#include <numbers>

#include "common/timbercommon/fire_corner_pieces.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_section_kinds.h"

namespace timberfw {
namespace {

using timbercommon::CornerPieceArea;
using timbercommon::CornerPieceOffset;
using timbercommon::kZeroTolerance;
using timbercommon::LessCornerPieces;
using timbercommon::SectionMoments;

// The record's fields of one residual section.
struct ResidualFields {
    double EC5_CalcRecord::*B;
    double EC5_CalcRecord::*H;
    double EC5_CalcRecord::*A;
    double EC5_CalcRecord::*Gap;
    double EC5_CalcRecord::*PartA;
    double EC5_CalcRecord::*PartB;
};

inline constexpr ResidualFields kResidualFields[] = {
    {&EC5_CalcRecord::FireB1, &EC5_CalcRecord::FireH1, &EC5_CalcRecord::FireA1, &EC5_CalcRecord::FireGap1,
     &EC5_CalcRecord::FirePartB1a, &EC5_CalcRecord::FirePartB1b},
    {&EC5_CalcRecord::FireB2, &EC5_CalcRecord::FireH2, &EC5_CalcRecord::FireA2, &EC5_CalcRecord::FireGap2,
     &EC5_CalcRecord::FirePartB2a, &EC5_CalcRecord::FirePartB2b},
};

// The record's second moments and extreme-fibre distances of one residual section.
struct PropertyFields {
    double EC5_CalcRecord::*Iy;
    double EC5_CalcRecord::*Iz;
    double EC5_CalcRecord::*EyA;  // from the top face (1)
    double EC5_CalcRecord::*EyB;  // from the bottom face (3)
    double EC5_CalcRecord::*EzA;  // from face 2
    double EC5_CalcRecord::*EzB;  // from face 0
};

inline constexpr PropertyFields kPropertyFields[] = {
    {&EC5_CalcRecord::FireIy1, &EC5_CalcRecord::FireIz1, &EC5_CalcRecord::FireEy1a, &EC5_CalcRecord::FireEy1b,
     &EC5_CalcRecord::FireEz1a, &EC5_CalcRecord::FireEz1b},
    {&EC5_CalcRecord::FireIy2, &EC5_CalcRecord::FireIz2, &EC5_CalcRecord::FireEy2a, &EC5_CalcRecord::FireEy2b,
     &EC5_CalcRecord::FireEz2a, &EC5_CalcRecord::FireEz2b},
};

const ResidualFields& ResidualOf(int section) { return kResidualFields[section == kFireSectionEnd ? 1 : 0]; }
const PropertyFields& PropertiesOf(int section) { return kPropertyFields[section == kFireSectionEnd ? 1 : 0]; }

// The corner indexes a1 to a8.
enum Corner { a1, a2, a3, a4, a5, a6, a7, a8 };
enum Face { kFace0, kFace1, kFace2, kFace3 };

// 1 when the two inner faces of the gap of a two-part section char.
int GapCharring(const EC5_FireFaces& faces, bool twoPart, SHORT moistureFull)
{
    return twoPart && (faces[kFace1] != 0 || faces[kFace3] != 0) && moistureFull == 0 ? 1 : 0;
}

int CornerCount(const EC5_FireCorners& corners)
{
    int count = 0;
    for (int flag : corners) count += flag;
    return count;
}

}  // namespace

EC5_FireFaces FireCharringFaces(const EC5_CalcRecord& record)
{
    return {record.FireSideProt0 == 0, record.FireSideProt1 == 0, record.FireSideProt2 == 0,
            record.FireSideProt3 == 0};
}

EC5_FireCorners FireCornerFlags(const EC5_FireFaces& faces, bool roundCorners, bool twoPart, bool moistureFull)
{
    EC5_FireCorners corners{};
    if (!roundCorners) return corners;
    const int top = faces[kFace1], bottom = faces[kFace3];
    const int gap = twoPart && !moistureFull ? 1 : 0;
    corners[a1] = top & faces[kFace2];
    corners[a3] = top & faces[kFace0];
    corners[a5] = bottom & faces[kFace2];
    corners[a7] = bottom & faces[kFace0];
    corners[a2] = corners[a4] = gap & top;
    corners[a6] = corners[a8] = gap & bottom;
    return corners;
}

void FireResidualSection(EC5_CalcRecord& record, int section, const EC5_FireHostSection& host,
                         const EC5_FireFaces& faces, const EC5_FireCorners& corners, bool twoPart)
{
    const ResidualFields& out = ResidualOf(section);
    const double d = record.FireDef;
    const double h = host.h - (faces[kFace1] + faces[kFace3]) * d;
    double width = host.b - (faces[kFace0] + faces[kFace2]) * d;  // of the charred solid, gap left out
    if (twoPart) {
        const int g = GapCharring(faces, twoPart, record.MoisFull);
        record.*out.PartA = host.b - faces[kFace0] * d - g * d;
        record.*out.PartB = host.b - faces[kFace2] * d - g * d;
        record.*out.Gap = host.c + 2.0 * g * d;
        width = record.*out.PartA + record.*out.PartB;
        record.*out.B = width + record.*out.Gap;
    } else {
        record.*out.B = width;
    }
    record.*out.H = h;
    record.*out.A = width * h - CornerCount(corners) * CornerPieceArea(record.FireCornerR);
}

// Not above the zero tolerance, where the rule tests below zero: a width or area of exactly 0
// would be divided by.
bool FireSectionVanished(const EC5_CalcRecord& record, bool twoPart)
{
    const auto gone = [&](double EC5_CalcRecord::*field) { return record.*field <= kZeroTolerance; };
    for (const ResidualFields& f : kResidualFields) {
        if (gone(f.B) || gone(f.H) || gone(f.A)) return true;
        if (twoPart && (gone(f.PartA) || gone(f.PartB))) return true;
    }
    return false;
}

// Kept as the rule has it: half the point's width (and depth) when the end section is smaller,
// not the smaller of the two.
bool FireCornerTooLarge(const EC5_CalcRecord& record, const EC5_FireCorners& corners)
{
    const double wb = record.FireB2 < record.FireB1 ? record.FireB1 / 2.0 : record.FireB1;
    const double wh = record.FireH2 < record.FireH1 ? record.FireH1 / 2.0 : record.FireH1;
    const double r = record.FireCornerR;
    return (wb / 2.0 < r || wh / 2.0 < r) && CornerCount(corners) > 0;
}

double FirePerimeter(const EC5_CalcRecord& record, const EC5_FireFaces& faces, const EC5_FireCorners& corners,
                     bool twoPart)
{
    const double width = twoPart ? record.FirePartB1a + record.FirePartB1b : record.FireB1;
    const double h = record.FireH1;
    const double innerFaces = 2.0 * GapCharring(faces, twoPart, record.MoisFull) * h;
    const double cornerChange = (std::numbers::pi / 2.0 - 2.0) * record.FireCornerR;
    return (faces[kFace1] + faces[kFace3]) * width + (faces[kFace0] + faces[kFace2]) * h + innerFaces +
           CornerCount(corners) * cornerChange;
}

void FireSectionToBlock(const EC5_CalcRecord& r, EC5_SectionBlock& s)
{
    s.b = r.FireB1, s.h = r.FireH1, s.A = r.FireA1, s.c = r.FireGap1;
    s.Avy = r.FireAv1a, s.Avz = r.FireAv1b;
    s.Iy = r.FireIy1, s.Iz = r.FireIz1;
    s.vz1 = r.FireEz1a, s.vz2 = r.FireEz1b, s.vy1 = r.FireEy1a, s.vy2 = r.FireEy1b;
    s.bEnd = r.FireB2, s.hEnd = r.FireH2, s.AEnd = r.FireA2;
    s.IyEnd = r.FireIy2, s.IzEnd = r.FireIz2;
    s.vz1End = r.FireEz2a, s.vz2End = r.FireEz2b, s.vy1End = r.FireEy2a, s.vy2End = r.FireEy2b;
}

// Corners a1 to a4 lie on the top face, a5 to a8 on the bottom; across the width a3 and a7 at
// face 0, a1 and a5 at face 2, a4 and a8 at the inner face of the first part, a2 and a6 at the
// inner face of the second part. Each piece's centroid lies e inside its corner.
void EC5_CalcEngine::FireSectionProperties(int section, const std::array<int, 8>& a)
{
    const ResidualFields& in = ResidualOf(section);
    const PropertyFields& out = PropertiesOf(section);
    const bool twoPart = GetSectionKind() == kTwoPartSectionKind;
    const double b = record_.*in.B, h = record_.*in.H, A = record_.*in.A;
    const double p1 = record_.*in.PartA, p2 = record_.*in.PartB, g = record_.*in.Gap;
    const double r = record_.FireCornerR, e = CornerPieceOffset(r);

    const double Bw = twoPart ? p1 + p2 : b;
    const int top = a[a1] + a[a2] + a[a3] + a[a4], bottom = a[a5] + a[a6] + a[a7] + a[a8];
    const SectionMoments depth =
        LessCornerPieces(Bw * h * h / 2.0, Bw * h * h * h / 3.0, A, r, {{bottom, e}, {top, h - e}});
    // First and second moments of the solid about face 0: the second part's centroid lies at
    // p1 + g + p2/2.
    const double x2 = p2 / 2.0 + p1 + g;
    const double S = twoPart ? x2 * p2 * h + h * p1 * p1 / 2.0 : h * b * b / 2.0;
    const double J =
        twoPart ? x2 * x2 * h * p2 + h * p2 * p2 * p2 / 12.0 + h * p1 * p1 * p1 / 3.0 : h * b * b * b / 3.0;
    const SectionMoments width = LessCornerPieces(
        S, J, A, r,
        {{a[a3] + a[a7], e}, {a[a1] + a[a5], b - e}, {a[a4] + a[a8], p1 - e}, {a[a2] + a[a6], p1 + g + e}});

    record_.*out.Iy = depth.I;
    record_.*out.Iz = width.I;
    record_.*out.EyA = h - depth.centroid;
    record_.*out.EyB = depth.centroid;
    record_.*out.EzA = b - width.centroid;
    record_.*out.EzB = width.centroid;
}

void EC5_CalcEngine::FillFireSectionBlock()
{
    record_.IsFire = 1;
    FireSectionToBlock(record_, section_);
}

}  // namespace timberfw

// The residual section of a timber member in fire: its dimensions, second moments and extreme
// fibres with rounded corners, its heated perimeter, and the section block made from it.
#include "common/timberfw/ec5_fire_section.h"

#include <cstddef>

#include "common/timbercommon/fire_residual_section.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_section_kinds.h"

namespace timberfw {
namespace {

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

using timbercommon::FireCornerAt;
using timbercommon::FireCornerOn;

// Where each of the corners a1 to a8 lies in the shared geometry, which measures the width from
// face 0 and the depth from the bottom (face 3): a1 to a4 on the top face, a5 to a8 on the
// bottom; a3 and a7 at face 0, a1 and a5 at face 2, a4 and a8 at the inner face of the first
// part, a2 and a6 at the inner face of the second part.
struct CornerPlace {
    FireCornerOn on;
    FireCornerAt at;
};

inline constexpr CornerPlace kCornerPlaces[] = {
    {timbercommon::kCornerOnDepthEnd, timbercommon::kCornerAtWidthEnd},
    {timbercommon::kCornerOnDepthEnd, timbercommon::kCornerAtPiece2Inner},
    {timbercommon::kCornerOnDepthEnd, timbercommon::kCornerAtWidthStart},
    {timbercommon::kCornerOnDepthEnd, timbercommon::kCornerAtPiece1Inner},
    {timbercommon::kCornerOnDepthStart, timbercommon::kCornerAtWidthEnd},
    {timbercommon::kCornerOnDepthStart, timbercommon::kCornerAtPiece2Inner},
    {timbercommon::kCornerOnDepthStart, timbercommon::kCornerAtWidthStart},
    {timbercommon::kCornerOnDepthStart, timbercommon::kCornerAtPiece1Inner},
};

timbercommon::FireRoundedCorners SharedCorners(const EC5_FireCorners& corners)
{
    timbercommon::FireRoundedCorners shared;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CornerPlace& place = kCornerPlaces[i];
        shared.Flags[place.on][place.at] = corners[i];
    }
    return shared;
}

timbercommon::FireCharringFaces SharedFaces(const EC5_FireFaces& faces, bool twoPart, SHORT moistureFull)
{
    return timbercommon::FireCharringFacesOf(faces[kFace0], faces[kFace2], faces[kFace3], faces[kFace1], twoPart,
                                             moistureFull != 0);
}

// One residual section of the record.
timbercommon::FireResidualSection SectionOf(const EC5_CalcRecord& record, const ResidualFields& f)
{
    return {record.*f.B, record.*f.H, record.*f.A, record.*f.Gap, record.*f.PartA, record.*f.PartB};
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
    const timbercommon::FireRoundedCorners shared =
        timbercommon::FireCornerFlagsOf(SharedFaces(faces, twoPart, moistureFull ? 1 : 0), roundCorners, twoPart);
    EC5_FireCorners corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CornerPlace& place = kCornerPlaces[i];
        corners[i] = shared.Flags[place.on][place.at];
    }
    return corners;
}

void FireResidualSection(EC5_CalcRecord& record, int section, const EC5_FireHostSection& host,
                         const EC5_FireFaces& faces, const EC5_FireCorners& corners, bool twoPart)
{
    const ResidualFields& out = ResidualOf(section);
    const timbercommon::FireCharringFaces shared = SharedFaces(faces, twoPart, record.MoisFull);
    const timbercommon::FireResidualSection s = timbercommon::FireResidualSectionOf(
        host.b, host.h, host.c, record.FireDef, record.FireCornerR, shared, CornerCount(corners), twoPart);
    if (twoPart) {
        record.*out.PartA = s.Piece1;
        record.*out.PartB = s.Piece2;
        record.*out.Gap = s.Gap;
    }
    record.*out.B = s.Width;
    record.*out.H = s.Depth;
    record.*out.A = s.Area;
}

bool FireSectionVanished(const EC5_CalcRecord& record, bool twoPart)
{
    for (const ResidualFields& f : kResidualFields)
        if (timbercommon::FireResidualVanished(SectionOf(record, f), twoPart)) return true;
    return false;
}

bool FireCornerTooLarge(const EC5_CalcRecord& record, const EC5_FireCorners& corners)
{
    return timbercommon::FireCornerRadiusTooLarge(record.FireB1, record.FireB2, record.FireH1, record.FireH2,
                                                  record.FireCornerR, CornerCount(corners));
}

double FirePerimeter(const EC5_CalcRecord& record, const EC5_FireFaces& faces, const EC5_FireCorners& corners,
                     bool twoPart)
{
    return timbercommon::FireResidualPerimeter(SectionOf(record, kResidualFields[0]), record.FireCornerR,
                                               SharedFaces(faces, twoPart, record.MoisFull), CornerCount(corners),
                                               twoPart);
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

// The shared geometry measures the depth from the bottom face (3) and the width from face 0.
void EC5_CalcEngine::FireSectionProperties(int section, const std::array<int, 8>& corners)
{
    const ResidualFields& in = ResidualOf(section);
    const PropertyFields& out = PropertiesOf(section);
    const bool twoPart = GetSectionKind() == kTwoPartSectionKind;
    const timbercommon::FireResidualSection s = SectionOf(record_, in);
    const timbercommon::FireResidualMoments m =
        timbercommon::FireResidualMomentsOf(s, record_.FireCornerR, SharedCorners(corners), twoPart);
    record_.*out.Iy = m.Iy;
    record_.*out.Iz = m.Iz;
    record_.*out.EyA = s.Depth - m.DepthCentroid;
    record_.*out.EyB = m.DepthCentroid;
    record_.*out.EzA = s.Width - m.WidthCentroid;
    record_.*out.EzB = m.WidthCentroid;
}

void EC5_CalcEngine::FillFireSectionBlock()
{
    record_.IsFire = 1;
    FireSectionToBlock(record_, section_);
}

}  // namespace timberfw

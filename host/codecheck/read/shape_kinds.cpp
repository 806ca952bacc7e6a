#include "host/codecheck/read/shape_kinds.h"

#include <span>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

constexpr Side kOne = Side::Fibre1;
constexpr Side kTwo = Side::Fibre2;
constexpr Side kEitherSide = Side::Either;

// Steel shapes of the COM path as the steel modules read them (the groups and families of
// docs/keys-steeljp.md, keys-steelno.md, keys-steelru.md). The sides:
// - an I's flange b × tf lies at ez1 (the z+ side), b2 × tf2 at ez2: steelsect's upper flange
//   (fibre id 18, host 16), steelru's flange 1 at d18, steeljp's first moment of the ez1 half;
// - a tee's flange at ez1 for 26 to 29 and a pair laid as a tee's legs along y at ez1 for 6, 8,
//   9, 83, 84 (steeljp measures the stem from ez2); at ez2 for 32 and 33 (steeljp measures the
//   stem from ez1); either for 48 and the pairs only steelru reads. steelno and steeluk read a
//   tee's flange on its nearer fibre and their indexes say the same side where the fibres do not
//   tell: the door holds it to its index's side (a tee turned over is written under the other
//   index: 26 hangs from its flange, 32 stands on it). Where a code's module reads a side of its
//   own, its record says so (code_reads.h): steelru's indexes tell a rolled tee from a welded one,
//   not its side, so there its fibres are a set; so are a pair laid as a tee's legs in steelru,
//   steelno and steeluk (which stands 83 and 84 on their legs); steeljp's welded tee 48 stands
//   on its flange at ez2;
// - a channel's web back at ey2 (the y+ side) for 37, 38, 49, 52, 57: steeljp takes the first
//   moment of its flanges' parts from their tips at ey1 (b8 = ey1 is the part beyond the centroid),
//   steelno puts the tips at y− and steeluk the web's back on side 17 (host 19); either for 58,
//   whose web steeljp puts at ey1;
// - an angle's heel at ey2 and ez2 for 1 and 3: steeljp takes its legs' parts from their tips at
//   ey1 and ez1, steelno its tips at y−, z+ and its heel at y+, z−; shapes 2 and 4 lie in other
//   axes than their legs (steelno's shape 2 has its heel on the y axis): their fibres and second
//   moments are not held, their area and polar moment are.
constexpr ShapeRun kSteelShapes[] = {
    {1, 1, {Family::Angle, kTwo}},
    {2, 2, {Family::Angle, kEitherSide, false}},
    {3, 3, {Family::Angle, kTwo}},
    {4, 4, {Family::Angle, kEitherSide, false}},
    {5, 5, {Family::AnglePair, kEitherSide}},
    {6, 6, {Family::AnglePairAsTee, kOne}},
    {7, 7, {Family::AnglePair, kEitherSide}},
    {8, 9, {Family::AnglePairAsTee, kOne}},
    {10, 15, {Family::RolledI, kOne}},
    {16, 19, {Family::Box, kEitherSide}},
    {20, 25, {Family::RolledI, kOne}},
    {26, 29, {Family::Tee, kOne}},
    {30, 30, {Family::RolledI, kOne}},
    {31, 31, {Family::Box, kEitherSide}},
    {32, 33, {Family::Tee, kTwo}},
    {34, 34, {Family::Tube, kEitherSide}},
    {35, 35, {Family::Box, kEitherSide}},
    {36, 36, {Family::Tube, kEitherSide}},
    {37, 38, {Family::Channel, kTwo}},
    {39, 40, {Family::ChannelPair, kEitherSide}},
    {42, 43, {Family::Box, kEitherSide}},
    {45, 45, {Family::Tube, kEitherSide}},
    {46, 47, {Family::WeldedI, kOne}},
    {48, 48, {Family::Tee, kEitherSide}},
    {49, 49, {Family::Channel, kTwo}},
    {51, 51, {Family::Cruciform, kEitherSide}},
    {52, 52, {Family::Channel, kTwo}},
    {53, 53, {Family::Box, kEitherSide}},
    {54, 54, {Family::Tube, kEitherSide}},
    {57, 57, {Family::Channel, kTwo}},
    {58, 58, {Family::Channel, kEitherSide}},
    {59, 59, {Family::Box, kEitherSide}},
    {60, 60, {Family::Tube, kEitherSide}},
    {61, 61, {Family::OverhangingBox, kEitherSide}},
    {62, 62, {Family::Tube, kEitherSide}},
    {64, 64, {Family::ChannelPair, kEitherSide}},
    {69, 71, {Family::AnglePairAsTee, kEitherSide}},
    {72, 72, {Family::AnglePair, kEitherSide}},
    {76, 76, {Family::Box, kEitherSide}},
    {77, 77, {Family::ChannelPair, kEitherSide}},
    {78, 78, {Family::Box, kEitherSide}},
    {82, 82, {Family::AnglePairAsTee, kEitherSide}},
    {83, 84, {Family::AnglePairAsTee, kOne}},
    {85, 85, {Family::AnglePair, kEitherSide}},
    {86, 87, {Family::AnglePairAsTee, kEitherSide}},
};

// Timber shapes as the timber modules read them (docs/keys-woodeu.md, keys-woodpol.md): every
// other index is a general section of the host's values.
constexpr ShapeRun kTimberShapes[] = {
    {31, 31, {Family::TimberRectangle}}, {35, 35, {Family::TimberRectangle}}, {42, 43, {Family::TimberRectangle}},
    {44, 44, {Family::TimberTwoPieces}}, {50, 50, {Family::TimberRectangle}}, {53, 53, {Family::TimberRectangle}},
    {54, 54, {Family::TimberRound}},     {56, 56, {Family::TimberRound}},     {60, 60, {Family::TimberRound}},
};

// steelnl's shape codes (docs/keys-steelnl.md); the sides of its open sections are its library's
// own, so held as sets, and its angles by their area and polar moment alone.
constexpr ShapeRun kSteelnlShapes[] = {
    {1, 4, {Family::Angle, kEitherSide, false}},
    {10, 15, {Family::RolledI, kOne}},
    {20, 25, {Family::RolledI, kOne}},
    {26, 29, {Family::Tee, kEitherSide}},
    {30, 30, {Family::RolledI, kOne}},
    {31, 31, {Family::Box, kEitherSide}},
    {32, 33, {Family::Tee, kEitherSide}},
    {35, 35, {Family::Box, kEitherSide}},
    {36, 36, {Family::Tube, kEitherSide}},
    {37, 38, {Family::Channel, kEitherSide}},
    {42, 42, {Family::Channel, kEitherSide}},
    {45, 45, {Family::Channel, kEitherSide}},
    {47, 47, {Family::Box, kEitherSide}},
    {92, 92, {Family::Box, kEitherSide}},
    {93, 93, {Family::Tube, kEitherSide}},
    {94, 94, {Family::RolledI, kOne}},
    {96, 96, {Family::Tee, kEitherSide}},
    {97, 97, {Family::Channel, kEitherSide}},
    {101, 101, {Family::Tube, kEitherSide}},
    {103, 103, {Family::Tube, kEitherSide}},
    {1201, 1201, {Family::Box, kEitherSide}},
};

ShapeKind KindIn(std::span<const ShapeRun> runs, LONG code)
{
    for (const ShapeRun& run : runs)
        if (code >= run.first && code <= run.last) return run.kind;
    return {};
}

constexpr const char* kFamilyWords[] = {
    "section",
    "rolled I",
    "welded I",
    "tee",
    "channel",
    "angle",
    "pair of angles laid as a tee",
    "pair of angles",
    "pair of channels",
    "box or rectangular hollow section",
    "tube",
    "cruciform (an H and two tees)",
    "box with overhanging flanges",
    "timber rectangle of one piece",
    "timber section of two pieces",
    "round timber section",
};
static_assert(std::size(kFamilyWords) == static_cast<std::size_t>(Family::Count));

}  // namespace

ShapeKind HostShapeKind(LONG shapeIndex, host::MaterialKind material)
{
    return KindIn(material == host::MaterialKind::Timber ? std::span<const ShapeRun>(kTimberShapes)
                                                          : std::span<const ShapeRun>(kSteelShapes),
                  shapeIndex);
}

ShapeKind AsCodeReads(ShapeKind kind, LONG shapeIndex, unsigned codeBit)
{
    kind.reads = PlatesRead(codeBit, shapeIndex);
    const bool teeOrPair = kind.family == Family::Tee || kind.family == Family::AnglePairAsTee;
    if (const std::optional<Side> side = SideRead(codeBit, shapeIndex); side && teeOrPair)
        kind.side = *side;
    else if (codeBit == kOtherCode && teeOrPair)
        kind.side = Side::Either;
    return kind;
}

ShapeKind SteelnlShapeKind(LONG shapeCode)
{
    ShapeKind kind = KindIn(kSteelnlShapes, shapeCode);
    kind.reads = PlatesRead(kSteelnl, shapeCode);
    return kind;
}

const char* FamilyWord(Family family) { return kFamilyWords[static_cast<std::size_t>(family)]; }

std::span<const ShapeRun> SteelShapeRuns() { return kSteelShapes; }

std::span<const ShapeRun> TimberShapeRuns() { return kTimberShapes; }

std::span<const ShapeRun> SteelnlShapeRuns() { return kSteelnlShapes; }

}  // namespace codecheck

// The kinds of section by their codes: the host's shape indexes of the COM path and steelnl's own
// shape codes, each run to a family (what its plates describe) and to the sides its asymmetric
// parts lie on as the modules read them. One table: the relations and the described section read
// the family from here, never from lists of their own.
#pragma once

#include <cstdint>
#include <span>

#include "host/codecheck/read/code_reads.h"
#include "host/objects/material_values.h"
#include "platform/com/types.h"

namespace codecheck {

enum class Family : std::uint8_t {
    General,          // no plates the door describes: held by the exact relations alone
    RolledI,          // an I or H of two flanges centred on its web, fillets at its roots
    WeldedI,          // an I of plates, its flanges b × tf and b2 × tf2, welds at its roots
    Tee,              // a flange b × tf centred on a stem tw deep h
    Channel,          // a web h × tw, two flanges b × tf at its ends on one side
    Angle,            // two legs h × tw and b × tf from a heel
    AnglePairAsTee,   // two angles back to back, their legs along y a flange, those along z a stem
    AnglePair,        // two angles otherwise laid (side by side, a star, with a gap)
    ChannelPair,      // two channels back to back or toe to toe
    Box,              // a box or rectangular hollow section: flanges b × tf, tf2, webs tw, t12
    Tube,             // a round or elliptical tube of wall tw (tf)
    Cruciform,        // an H and two tees cut from another, plates 32 to 39
    OverhangingBox,   // a welded box whose flanges overhang its webs, b6 apart
    TimberRectangle,  // a timber rectangle of one piece b × h
    TimberTwoPieces,  // two timber pieces b × h side by side, tw apart
    TimberRound,      // a round timber section of diameter h = b
    Count,
};

// A set of families, by bit.
using FamilySet = std::uint32_t;
constexpr FamilySet Bit(Family family) { return FamilySet{1} << static_cast<unsigned>(family); }
template <typename... Families>
constexpr FamilySet FamiliesOf(Families... families)
{
    return (Bit(families) | ...);
}
inline constexpr FamilySet kAllFamilies = (FamilySet{1} << static_cast<unsigned>(Family::Count)) - 1;
inline constexpr FamilySet kIFamilies = FamiliesOf(Family::RolledI, Family::WeldedI);
inline constexpr FamilySet kOpenFamilies =
    FamiliesOf(Family::RolledI, Family::WeldedI, Family::Tee, Family::Channel, Family::Angle);
inline constexpr FamilySet kBoxFamilies = FamiliesOf(Family::Box, Family::OverhangingBox);

struct ShapeKind {
    Family family = Family::General;
    Side side = Side::Either;
    // An angle's legs lie along y and z (its second moments and fibres are of those axes); false
    // where the modules read it in other axes, which only its area and polar moment share.
    bool legsOnAxes = true;
    // The plates its code's module reads beyond h, b, tw and tf (code_reads.h).
    PlateReads reads = kEveryPlate;
};

// The kind of a section of the COM path by the host's shape index, as the modules of the material
// read it (a timber module takes 31 to 53 as solid rectangles where steel takes boxes). A material
// not known takes steel's kinds for a steel shape and timber's for a timber one only where both
// agree; otherwise General.
ShapeKind HostShapeKind(LONG shapeIndex, host::MaterialKind material);

// The kind of the index as the code's module reads it (code_reads.h): the plates it reads and the
// side of a tee's flange or a pair's legs where its record gives one (steelru takes a tee's flange
// on its nearer fibre whichever index it has, steeljp a welded tee's at ez2); a module the door has
// no table of (CodeBits kOtherCode) reads them on either: the door holds those fibres as a set.
// Elsewhere a tee's flange lies on its index's side: a swap of its fibres under one index is
// refused, a tee turned over takes the other.
ShapeKind AsCodeReads(ShapeKind kind, LONG shapeIndex, unsigned codeBit);

// The kind of a steelnl profile by its shape code, with the plates steelnl reads.
ShapeKind SteelnlShapeKind(LONG shapeCode);

// "rolled I", "tee", "box or rectangular hollow section": the family's name in a refusal.
const char* FamilyWord(Family family);

// A run of codes of one kind, as the table holds them (of the steel shapes of the COM path, the
// timber shapes, steelnl's codes).
struct ShapeRun {
    LONG first;
    LONG last;
    ShapeKind kind;
};

std::span<const ShapeRun> SteelShapeRuns();
std::span<const ShapeRun> TimberShapeRuns();
std::span<const ShapeRun> SteelnlShapeRuns();

}  // namespace codecheck

// The plates of a section by the side they lie on. The first flange (b, tf) lies on the z+ side,
// at the fibre 18 that a positive My compresses, the second (b2, tf2) on the z- side at the fibre
// 19; a tee has one flange, on whichever side its file lays it. The checks read each plate by the
// side the moment compresses, so that one member written either way up gives one ratio; under an
// axial force alone, which compresses no side more, as the section is laid out from its z- side.
#pragma once

#include <optional>

#include "common/steelsect/section_data.h"
#include "common/steelsect/section_moduli.h"
#include "platform/com/types.h"

namespace steelsect {

// The welded I of flanges of one size, and the one whose flanges each have a size of their own.
inline constexpr SHORT kWeldedIShape = 47;
inline constexpr SHORT kUnequalFlangesShape = 48;

struct FlangePlate {
    double b = 0.0;
    double t = 0.0;
};

// The flange on the z- side: b2 x tf2 of the welded I of unequal flanges; of any other section
// with two flanges the first's, as both are of one size.
FlangePlate SecondFlange(const SectionData& s, SHORT shape);

// A moment below this share of the section's plastic moment about its axis is the noise of an
// analysis: it lays out no plate by a side.
inline constexpr double kLayoutMomentShare = 1e-4;

// The section's plastic moments Wpl,y·fy and Wpl,z·fy (N·m); 0 where not known.
struct PlasticMoments {
    double y = 0.0;
    double z = 0.0;
};

// The plastic moments of a section of these moduli in a steel of design strength fy. No section's
// plastic modulus lies below its elastic one: one that does (a formula over a plate the file left
// out) gives way to the elastic one.
PlasticMoments PlasticMomentsOf(const SectionModuli& plastic, const SectionModuli& elastic, double fy);

// Whether a moment about either axis is there, so that it compresses one side of the section more
// than the other: above the force cases' zero and at least kLayoutMomentShare of the section's
// plastic moment about that axis (where one is known). The checks then read each plate by that
// side; under an axial force alone, which compresses no side more, as the section is laid out.
bool MomentCompressesASide(double My, double Mz, const PlasticMoments& plastic);

// Whether the extreme fibre on the z+ side is the nearer one; none where the fibres do not tell
// (either not above 0, or both alike).
std::optional<bool> NearerFibreOnTop(const SectionData& s);

// Whether a tee's flange, or the legs of a pair of angles laid as one, lie on the z+ side. A
// tee's centroid lies nearer its flange (its flange is wider than its stem), so the nearer extreme
// fibre tells the side; where the fibres do not tell, the shape's own layout does: tees 32 and 33
// stand on their flange, the others hang from it.
bool TeeFlangeOnTop(const SectionData& s, SHORT shape);

// Where a plate `depth` wide begins past the plate beside it (nearPlate thick, at the edge the
// extent is measured from): midway between its neighbours' inner faces, so that it lies alike
// from either edge. A web between the flanges' welds or roots begins past them.
double PlateStart(double extent, double nearPlate, double farPlate, double depth);

// Where a plate begins as the section is laid out from the side its extent is measured from,
// whatever its depth: a welded I's web past the second flange (of flanges of one size the
// first's) and a weld as thick as the web; a plate of a box with internal flanges (families 11,
// 14 and 15) past the plate beside it (`beside` thick) and the root; any other web past the first
// flange and the root. Where no moment tells which side is compressed (an axial force alone) the
// checks lay the plate so, from the z- side.
double PlateStartFromSide(const SectionData& s, SHORT shape, double beside);

}  // namespace steelsect

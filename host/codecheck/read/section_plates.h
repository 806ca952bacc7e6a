// A section's plates as its family lies them out, y along its width (+ the ey2 side), z along its
// depth (+ the ez1 side), and the plate model each family's plates build (plate_model.h) for one
// reading of what the file leaves out (a root radius, a taper, corners, a gap).
#pragma once

#include <optional>

#include "host/codecheck/read/plate_model.h"
#include "host/codecheck/read/shape_kinds.h"

namespace codecheck {

// The plates as the family reads them, a second plate the first's where not given.
struct SectionPlates {
    double h = 0.0, b = 0.0, b2 = 0.0, tw = 0.0, tf = 0.0, tf2 = 0.0, t12 = 0.0, r = 0.0, b6 = 0.0;
    bool plateAtTip = false;  // a tee's plate b2 × tf2 at its stem's tip
};

// One reading of what the file leaves out: a root radius (or weld leg), a flange's taper, a
// hollow section's outer and inner corner radii, the distance between an overhanging box's webs,
// the gap between a pair's pieces.
struct Variant {
    double root = 0.0;
    bool weld = false;
    double slope = 0.0;
    double outer = 0.0;
    double inner = 0.0;
    double webs = 0.0;
    double toe = 0.0;  // a tapered flange's toe radius
    double gap = 0.0;
    // tf of a tapered flange is its outstand's mean thickness, as American tables give it (else
    // where European ones do: an IPN's b/4 from the edge, a UPN's b/2 from the web's back).
    bool meanThickness = false;
};

// Each family's plates in the model; false where they do not fit together (flanges deeper than the
// section, a web wider than it).
bool BuildI(const SectionPlates& p, const Variant& v, PlateModel& model);
bool BuildTee(const SectionPlates& p, Side side, const Variant& v, PlateModel& model);
bool BuildChannel(const SectionPlates& p, Side side, const Variant& v, PlateModel& model);
bool BuildAngle(const SectionPlates& p, const Variant& v, PlateModel& model);
bool BuildAnglePairAsTee(const SectionPlates& p, Side side, const Variant& v, PlateModel& model);
bool BuildChannelPair(const SectionPlates& p, const Variant& v, PlateModel& model);
bool BuildBox(const SectionPlates& p, const Variant& v, PlateModel& model);
bool BuildOverhangingBox(const SectionPlates& p, const Variant& v, PlateModel& model);

// A round tube of diameter h, or an elliptical one h × b, of wall tw: none where the wall is more
// than half of it.
std::optional<PlateProperties> TubeProperties(const SectionPlates& p);

}  // namespace codecheck

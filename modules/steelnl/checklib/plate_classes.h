// The class of each plate family of a cross-section under the stresses at one calculation point:
// webs, internal plates, outstand flanges, the legs of angles and tees, tubes and flat bars.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/moment_threshold.h"
#include "modules/steelnl/checklib/nlib_member.h"
#include "modules/steelnl/checklib/nlib_section.h"
#include "modules/steelnl/checklib/point_stresses.h"

namespace nenlib {

// Everything the plate rules read at the point.
struct PlateLoading {
    const NLIB_Section* section;
    NLIB_PointForces forces;
    NLIB_PointStresses stresses;
    float fy;
    float epsilon;
    int16_t axis;  // the dominant bending axis, 1 (y) or 2 (z)
    // the moment about y and about z from which bending counts on the section (ActiveMomentOn)
    float activeMoment[2] = {kActiveMoment, kActiveMoment};
};

// The values of the plate that decided the class; each rule overwrites what it computes.
struct PlateValues {
    float alpha = 0.0f;
    float psi = 0.0f;
    float kSigma = 0.0f;
};

bool IsRolled(const NLIB_Section& section);
// Bending about y (z) counts from the loading's activeMoment about that axis.
bool BendingPresentY(const PlateLoading& loading);
bool BendingPresentZ(const PlateLoading& loading);

// Web of an I or H shape, of a channel bent about y, or of a box (the side parallel to the axis).
int16_t WebClass(const PlateLoading& loading, PlateValues& values);

// Internal element in compression: a box flange, or the web of a channel bent about z.
int16_t InternalPlateClass(const PlateLoading& loading);

// Outstand flanges of I, H and channel shapes.
int16_t OutstandClass(const PlateLoading& loading, PlateValues& values);

// Angles (types 6, 7) and tees (types 9, 10): the worse of the two legs, 3 or 4.
int16_t LegsClass(const PlateLoading& loading, PlateValues& values);

// Circular hollow section; -1 when the wall thickness is not above 1e-6.
int16_t TubeClass(const PlateLoading& loading);

// Flat bar standing on its thickness about the dominant axis.
int16_t FlatBarClass(const PlateLoading& loading, PlateValues& values);

}  // namespace nenlib

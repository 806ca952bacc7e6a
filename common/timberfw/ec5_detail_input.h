// The input of the detailed checks of one timber member: openings across the width, a notch at a
// support and a loaded area under compression perpendicular to the grain. Lengths in m, forces in
// N, angles in degrees. Value-initialised, every number is 0 and every check is off.
#pragma once

#include "common/timbercommon/dtr_openings.h"

namespace timberfw {

// Notch case: 0 right-angled, 1 inclined (the cut face runs at a slope).
enum EC5_NotchCase : int { kNotchRightAngled = 0, kNotchInclined = 1 };

struct EC5_NotchInput {
    int Case = kNotchRightAngled;
    double X = 0.0;            // support reaction's line of action to the corner of the notch
    double SlopeLength = 0.0;  // horizontal length of the inclined cut face (inclined case only)
    double He = 0.0;           // depth of the member at the notch
    bool Enabled = false;

    bool operator==(const EC5_NotchInput&) const = default;
};

struct EC5_TransCompInput {
    double Angle = 0.0;  // carried to the report only
    double A = 0.0;      // end of the member to the loaded area
    double L = 0.0;      // length of the loaded area along the member
    double L1 = 0.0;     // distance to the neighbouring loaded area
    double F = 0.0;      // design load on the area; its sign is ignored
    bool Enabled = false;
    // Read only by the modules whose kc,90 takes the spread of the load into account.
    int Arrangement = 0;  // 0 the bearing formula, 1 an effective contact length
    int TwoSided = 0;     // with an effective length: 1 loaded areas on both faces
    double As = 0.0;      // end of the member to the loaded area of the opposite face
    double Ls = 0.0;      // length of the loaded area of the opposite face

    bool operator==(const EC5_TransCompInput&) const = default;
};

struct EC5_DetailInput {
    timbercommon::DTR_Openings Openings;
    EC5_NotchInput Notch;
    EC5_TransCompInput TransComp;

    // The openings flag is a 32-bit field of which only the low byte counts.
    bool OpeningsOn() const { return (Openings.Enabled & 0xFF) != 0; }

    bool operator==(const EC5_DetailInput&) const = default;
};

}  // namespace timberfw

// The input of the detailed checks of one member (compression perpendicular to the grain,
// openings, a notch at a support, the apex zone), kept beside the results record in memory only;
// it never travels in a stream. Lengths in m, forces in N, moments in N*m, angles in degrees.
// Copies are deep: the lists of the openings are copied element by element.
#pragma once

#include "common/timbercommon/dtr_openings.h"

namespace woodpol {

// The apex zone of a double tapered, curved or pitched cambered beam.
struct DTR_Curves {
    short Type = 0;            // 1 double tapered, 2 curved, 3 pitched cambered; 0 until chosen
    double Mapd = 0.0;         // design moment at the apex
    double Alfa = 0.0;         // apex angle
    double Rin = 0.0;          // inner radius
    double Hap = 0.0;          // depth at the apex
    double T = 0.0;            // lamination thickness
    double VolumeRatio = 0.0;  // V / V0 of the stressed apex zone
    int Enabled = 0;

    bool operator==(const DTR_Curves&) const = default;
};

// The notch at a support.
struct DTR_Cuts {
    int CutType = 0;  // 0 notch on the supported side, 1 on the side opposite the support
    int Case = 0;     // low 16 bits: 0 square notch, otherwise a sloped transition of length Lb
    double La = 0.0;  // support reaction to the corner of the notch
    double Lb = 0.0;  // horizontal length of the sloped transition
    double He = 0.0;  // depth left over the support
    int Enabled = 0;

    bool operator==(const DTR_Cuts&) const = default;
};

// A sloped transition by the low 16 bits of the notch's case, as the check, its validation and
// its page all read it.
inline bool IsSlopedNotch(const DTR_Cuts& cuts) { return (cuts.Case & 0xFFFF) != 0; }

// Compression perpendicular to the grain under a loaded area.
struct DTR_TransComp {
    double Angle = 0.0;     // angle of the load, only reported
    double Dista = 0.0;     // member end to the loaded area
    double LengthL = 0.0;   // length of the loaded area
    double LengthL1 = 0.0;  // to the next loaded area
    double Load = 0.0;      // design load on the area
    int Enabled = 0;

    bool operator==(const DTR_TransComp&) const = default;
};

struct DTR_Data {
    timbercommon::DTR_Openings Openings;
    DTR_Curves Curves;
    DTR_Cuts Cuts;
    DTR_TransComp TransComp;

    bool operator==(const DTR_Data&) const = default;
};

}  // namespace woodpol

// The section values of one timber check, at the calculation point and at the end section, and
// the stresses of the force case. Base units: m, m2, m4, Pa.
#pragma once

#include "common/timberfw/ec5_point_forces.h"
#include "platform/com/types.h"

namespace timberfw {

class EC5_HostData;
struct EC5_CalcRecord;

// Host section property ids.
enum EC5_SectionProperty : LONG {
    kPropDepth = 1,
    kPropWidth = 4,
    kPropGap = 9,
    kPropVy1 = 16,  // extreme fibres for bending about y
    kPropVy2 = 17,
    kPropVz1 = 18,  // extreme fibres for bending about z
    kPropVz2 = 19,
    kPropTorsion = 20,
    kPropIy = 21,
    kPropIz = 22,
    kPropArea = 23,
};

// Host directions of the section: at the calculation point, and the end section.
inline constexpr LONG kDirectionPoint = 1;
inline constexpr LONG kDirectionEnd = 3;

// Force cases: the sign pattern of My, Mz and N.
enum EC5_ForceCase : SHORT {
    kCaseTension = 0,
    kCaseBendingY = 1,
    kCaseBendingZ = 2,
    kCaseBiaxial = 3,
    kCaseCompression = 4,
    kCaseAxialBendingY = 5,
    kCaseAxialBendingZ = 6,
    kCaseAxialBiaxial = 7,
    kCaseNone = 8,
};

// The share of the gross area a tension stress acts on: the definition's net / gross factor, or
// the gross section when the factor is at or below the zero tolerance (the host's default 0).
inline double NetSectionShare(double factor) { return factor > 1e-12 ? factor : 1.0; }

class EC5_SectionBlock {
public:
    void Bind(EC5_HostData* host, EC5_CalcRecord* record)
    {
        host_ = host;
        record_ = record;
    }

    // Sets the eight stresses to 0, classifies the forces and copies the stresses into the
    // record; answers the force case.
    SHORT PrepareCases(const EC5_PointForces& forces);
    // The force case of My, Mz and N, with the stresses of that case; the shear forces are the
    // host's.
    SHORT ClassifyForceCase(const EC5_PointForces& forces);

    double b = 0.0, h = 0.0, A = 0.0;
    double Avy = 0.0, Avz = 0.0;  // shear areas
    double Iy = 0.0, Iz = 0.0;
    double vz1 = 0.0, vz2 = 0.0;  // extreme fibres, bending about z
    double vy1 = 0.0, vy2 = 0.0;  // extreme fibres, bending about y
    double c = 0.0;               // gap of the two-part section
    double bEnd = 0.0, hEnd = 0.0, AEnd = 0.0, IyEnd = 0.0, IzEnd = 0.0;
    double vz1End = 0.0, vz2End = 0.0, vy1End = 0.0, vy2End = 0.0;
    // The host's end section, also in fire design where the values above are the residual ones:
    // kh and whether buckling about an axis is checked read it.
    double hostBEnd = 0.0, hostHEnd = 0.0, hostIyEnd = 0.0, hostIzEnd = 0.0;
    double E005d = 0.0, Gd = 0.0;  // moduli of buckling and lateral buckling
    double TauYd = 0.0, TauZd = 0.0;
    double SigT0d = 0.0;  // N/A of the pure-tension case
    double SigC0d = 0.0;  // N/A of every other case with an axial force, signed
    double SigMyd1 = 0.0, SigMzd1 = 0.0, SigMyd2 = 0.0, SigMzd2 = 0.0;
    double NetFactor = 1.0;  // net / gross area of a tension stress; not above 0 counts as 1

private:
    EC5_HostData* host_ = nullptr;
    EC5_CalcRecord* record_ = nullptr;
};

}  // namespace timberfw

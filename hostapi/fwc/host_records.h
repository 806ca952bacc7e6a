// The host's records of one member that framework C hands a code module inside CALC_Param:
// the profile, the forces at the calculation point and along the member, and the material.
// Plain values in the host's units (m, m², m³, m⁴, kN, kN·m, kPa, kN/m³): a copy is complete
// and independent, and nothing needs releasing.
#pragma once

#include <string>

#include "platform/com/types.h"

// The profile of the member's cross-section. Fibre distances are those of the extreme fibres
// for bending about the axis; plastic moduli are 0 when the host has none.
struct PROF_ProfData {
    std::string SectionName;
    SHORT ShapeCode = 0;  // the host's shape catalogue; 0 or below: no profile
    double Depth = 0.0;
    double WebDepth = 0.0;
    double Width = 0.0;
    double Width2 = 0.0;
    double WebThickness = 0.0;
    double FlangeThickness = 0.0;
    double FlangeThickness2 = 0.0;
    double Radius = 0.0;
    double Radius2 = 0.0;
    double FibreY1 = 0.0;
    double FibreY2 = 0.0;
    double FibreZ1 = 0.0;
    double FibreZ2 = 0.0;
    double It = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double Area = 0.0;
    double WplY = 0.0;
    double WplZ = 0.0;
    double UnitWeight = 0.0;

    bool operator==(const PROF_ProfData&) const = default;
};

// Forces at the calculation point (PointFx positive = compression) and the bending moments
// along the member.
struct EFF_EffData {
    double PointFx = 0.0;
    double PointFy = 0.0;
    double PointFz = 0.0;
    double PointMx = 0.0;
    double PointMy = 0.0;
    double PointMz = 0.0;
    double MyStart = 0.0;
    double MyQuarter1 = 0.0;
    double MySpan = 0.0;
    double MyQuarter3 = 0.0;
    double MyEnd = 0.0;
    double MzStart = 0.0;
    double MzSpan = 0.0;
    double MzEnd = 0.0;
    // The total vertical loads of the storey for buckling about y and z of a sway frame (kN).
    double Fvtoty = 0.0;
    double Fvtotz = 0.0;

    bool operator==(const EFF_EffData&) const = default;
};

// The member's material; MaterialKind 1 is steel.
struct MAT_MatData {
    std::string Name;
    SHORT MaterialKind = 0;
    double E = 0.0;
    double G = 0.0;
    double Fy = 0.0;
    double Nu = 0.0;

    bool operator==(const MAT_MatData&) const = default;
};

// The host's serviceability values of a member (limits and deflections), carried for the
// host and not read by the module.
struct SERV_Data {
    double DeflectionLimitY = 0.0;
    double DeflectionLimitZ = 0.0;
    double DeflectionY = 0.0;
    double DeflectionZ = 0.0;

    bool operator==(const SERV_Data&) const = default;
};

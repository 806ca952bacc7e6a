// The member's geometry: segments, calculation points and the model flags.
#pragma once

#include <cstdint>

namespace nenlib {

enum : int { kGeometryFlagCount = 11 };

// Entries of NLIB_Geometry::Flags.
enum GeometryFlag : int {
    kFlagMomentShapeY = 1,  // 2 selects the moment-shape rule of the buckling check for y
    kFlagMomentShapeZ = 2,
    kFlagFullWarpingA = 5,  // 1: the torsion check takes the full warping moment
    kFlagFullWarpingB = 6,
    kFlagScaleEndForces = 9,
    kFlagForceMode = 10,
};

// Force mode in which end moments are held apart, in NLIB_MemberData::EndMoment.
enum : int16_t { kForceModeSeparateEndMoments = 64 };

// Point codes: 128 plus the kind bits; reported points gain kPointReported.
enum : int32_t {
    kPointPlain = 128,
    kPointMemberStart = 129,
    kPointMemberEnd = 130,
    kPointMidSpan = 136,
    kPointReported = 16384,
};

struct NLIB_Segment {
    float X0;
    float X1;
    int16_t Lead[4];
    int16_t SectionNo;      // 1-based
    int16_t Spare;
    int16_t EndSectionNo;
    int16_t MaterialNo;     // 1-based
    int16_t EndMaterialNo;
    int16_t FirstPoint;     // 0-based, -1 until the ranges are set
    int16_t LastPoint;
};

struct NLIB_Point {
    float X;
    int32_t Code;
    int16_t SegmentNo;  // 1-based, -1 until assigned
    int16_t Class;
    int16_t MinClass;
    float Fy;
    float FyReduced;
    float ShearYield;
    // Plate values of the element that decided the class: compressed fraction, stress ratio,
    // buckling factor (0 when not computed), and sqrt(235 / fy).
    float Alpha;
    float Psi;
    float KSigma;
    float Epsilon;
};

struct NLIB_Geometry {
    int16_t Lead[3];
    int16_t Lead4;
    int16_t ModelKind;
    int16_t Spare;
    int16_t SegmentCount;
    int16_t PointCount;
    NLIB_Segment* Segments;
    NLIB_Point* Points;
    int16_t Flags[kGeometryFlagCount];
};

}  // namespace nenlib

// The member's forces, lengths and check parameters, and the force activity found from them.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace nenlib {

// Forces at one point, library signs (compression negative), N and N·mm.
struct NLIB_PointForces {
    float Fx;
    float Fy;
    float Fz;
    float My;
    float Mz;
    float Mx;
    float WarpingMoment;  // N·mm²
};

// The flag record of one point in NLIB_ForceActivity::PointLoaded.
struct NLIB_PointFlag {
    int16_t Loaded;
    int16_t Spare;
};

enum : int { kActivityFlagCount = 12 };

struct NLIB_ForceActivity {
    int16_t Compression;
    int16_t Compression2;
    int16_t Tension;
    int16_t ShearY;
    int16_t ShearZ;
    int16_t BendingY;
    int16_t BendingZ;
    int16_t EndBendingY;
    int16_t EndBendingZ;
    int16_t Torsion;
    int16_t BendingOrShearY;
    int16_t BendingOrShearZ;
    NLIB_PointFlag* PointLoaded;  // one record per point
};

// The twelve flags in their record order.
inline std::array<int16_t, kActivityFlagCount> ActivityFlags(const NLIB_ForceActivity& a)
{
    return {a.Compression, a.Compression2, a.Tension,     a.ShearY,  a.ShearZ,          a.BendingY,
            a.BendingZ,    a.EndBendingY,  a.EndBendingZ, a.Torsion, a.BendingOrShearY, a.BendingOrShearZ};
}

enum : int { kMemberWorkCount = 156 };

// Entries of NLIB_MemberData::Work that more than one routine reads.
enum MemberWork : int {
    kWorkBracingInterval1 = 0,  // bracing interval length, side 1
    kWorkBracingMomentFirst1 = 1,  // moment about y at the side's first and last bracing point
    kWorkBracingMomentLast1 = 2,
    kWorkBracingInterval2 = 10,
    kWorkBracingMomentFirst2 = 11,
    kWorkBracingMomentLast2 = 12,
    kWorkLtbReference1 = 120,
    kWorkLtbReference2 = 121,
    kWorkLtbLength1 = 122,
    kWorkLtbLength2 = 123,
    kWorkLtbBracingType = 124,  // two shorts share this entry, one per side
    kWorkLoadLevel = 125,
    kWorkLtbFactorMin = 126,
};

struct NLIB_EndBearing {
    float A;  // bearing length
    float B;  // added length
    float F;  // concentrated force
};

struct NLIB_MemberData {
    float Length;   // mm, for y
    float Length2;  // mm, for z and lateral buckling
    NLIB_PointForces* Forces;
    float EndMoment[2][2];  // per end (A, B): about y, about z
    int16_t CheckFlagA;
    int16_t CheckFlagB;
    float BucklingLengthY;
    float BucklingLengthZ;
    float AxialY;
    float AxialZ;
    int16_t StandardId;
    int16_t StandardOption;
    float LtbLengthAtPoint;
    float EquivalentLoad1;  // uniform load, N/mm
    float EquivalentLoad2;  // central point load, N
    float LoadLevelFactor;
    int16_t LoadLevelOption;
    float LtbC1;
    float LtbC2;
    float LtbFactor;
    float CriticalForceT;
    float CriticalForceTF;
    int16_t EndFlag[2];  // 2 asks for the web check under a concentrated force at that end
    NLIB_EndBearing EndBearing[2];
    float XPointBending;
    float XPoint;
    int16_t LtbType[2];
    int16_t LtbIntervals[2];
    float Work[kMemberWorkCount];
    int16_t BendingMemberFlag;
    int16_t BucklingUnchecked[2];  // 1: no flexural buckling about y (z); its length is kUncheckedBucklingLength
};

// The buckling length of an axis whose flexural buckling is not checked.
inline constexpr float kUncheckedBucklingLength = 0.01f;

// The bracing type of a lateral-buckling side (0 or 1), kept in the shared Work entry.
inline int16_t LtbBracingType(const NLIB_MemberData& member, int side)
{
    int16_t types[2];
    std::memcpy(types, &member.Work[kWorkLtbBracingType], sizeof types);
    return types[side & 1];
}

inline void SetLtbBracingType(NLIB_MemberData& member, int side, int16_t type)
{
    int16_t types[2];
    std::memcpy(types, &member.Work[kWorkLtbBracingType], sizeof types);
    types[side & 1] = type;
    std::memcpy(&member.Work[kWorkLtbBracingType], types, sizeof types);
}

}  // namespace nenlib

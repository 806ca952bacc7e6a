// The member-level results of the checks, in N, N·mm and mm.
#pragma once

#include <cstdint>

namespace nenlib {

// Web at a support, per end.
struct NLIB_WebAtSupport {
    float Resistance[2];
    float Reduction[2];
    float RelativeSlenderness[2];
    float CriticalForce[2];
    float EffectiveLength[2];
};

struct NLIB_LtbGoverning {
    int16_t Interval[2];
    int16_t FirstPassInterval;
    int16_t LtbSide;  // 1 selects the second pair of lateral-buckling lengths for the results
    float Moment;
};

// Resistances at the calculation point; -1 where not filled.
struct NLIB_ResistanceSummary {
    float PlasticAxial;
    float Axial;
    float Moment[2];
    float Shear[2];
    float Further[3][2];
};

struct NLIB_MemberResults {
    float MaxCompression;  // <= 0
    float BucklingFactor[2];
    int16_t BucklingCurve[2];
    int16_t LtbCurve;
    float EulerLoad[2];
    float Amplification[2];
    float Imperfection[2];
    float EquivalentMoment[2];
    float MomentShare[2];
    int16_t LtbStandard;
    float LtbCriticalMoment;
    float LtbC;
    float LtbKred;
    float TorsionParameter;
    float TorsionalFactor[2];
    NLIB_WebAtSupport WebAtSupport;
    float AfterWebAtSupport[5];
    float RelativeSlendernessYZ[2];
    float LtbSlenderness;
    float AfterLtbSlenderness[2];
    float TorsionalSlenderness[2];
    float ChordSlenderness;
    float SlendernessYZ[2];
    NLIB_LtbGoverning LtbGoverning;
    NLIB_ResistanceSummary Resistances;
    float LtbMomentRatio;
    float LtbEffectiveLength;
    float LtbMomentFactor[2];
};

}  // namespace nenlib

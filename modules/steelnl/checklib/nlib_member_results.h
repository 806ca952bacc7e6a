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
    float LtbC;     // the bracket factor C of the critical moment
    float LtbKred;  // the web slenderness factor
    float TorsionParameter;
    float TorsionalFactor[2];
    NLIB_WebAtSupport WebAtSupport;
    // Torsion resistances at the last point checked for torsion.
    float StVenantShare;
    float TorsionSpare;
    float TorsionResistanceSv;
    float TorsionResistanceW;
    float TorsionResistanceF;
    float RelativeSlendernessYZ[2];
    float LtbSlenderness;
    float LtbTorsionParameter;  // k = sqrt(E Iz / (G It)) H / 2
    float LtbSpare;
    float TorsionalSlenderness[2];
    float ChordSlenderness;
    float SlendernessYZ[2];
    NLIB_LtbGoverning LtbGoverning;
    NLIB_ResistanceSummary Resistances;
    float LtbMomentRatio;
    float LtbEffectiveLength;
    float LtbMomentFactor[2];  // x of the table cases, or the weights of the load combination
    int16_t LtbLoadCase;       // 9 to 12: how the moment factors were found
    int16_t ChordCurve;
    float ChordReduction;
    float ChordForce;
};

}  // namespace nenlib

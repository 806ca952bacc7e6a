// Lateral-torsional buckling: the allowable bending stress fbY about y (AIJ-ASD 05, 5.1).
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

struct MomentGradient {
    double C;
    double pLamB;
};

// C and the plastic-limit slenderness from the end moments of the segment (M1, M2).
MomentGradient MomentGradientFactor(double M1, double M2, SHORT loadType);

struct LtbStress {
    double fb;
    double nu;
};

// fb and nu from the lateral-buckling slenderness lamB, pLamB and eLamB = 1/sqrt(0.6).
LtbStress LtbAllowableStress(double F, double lamB, double pLamB);

// Elastic-limit slenderness 1/sqrt(0.6).
double ElasticLimitSlenderness();

struct WarpingTorsion {
    double Iw;
    double It;
};

// Warping and torsion constants used for Me, by section family.
WarpingTorsion LtbSectionProperties(SHORT family, const SectionValues& sec);

// Whether every section value the family's rule for Iw and It reads is above 1e-12: a depth,
// plate or second moment of 0 would change Me, not stop the check.
bool LtbSectionValuesPositive(SHORT family, const SectionValues& sec);

// C, pLamB, eLamB, Me, lamB, nuB, Iw, It and fbY; flag 0x2 for the families without lateral
// buckling.
void LtbAllowable(CheckState& state);

}  // namespace steeljp

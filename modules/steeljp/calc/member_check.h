// Member check: axial and bending stresses against the allowable stresses for flexural
// buckling fc, lateral-torsional buckling fbY and tension ft (AIJ-ASD 05, 6.1 and 6.2).
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// The member ratio; also sigC, sigT, the side stresses and every ufb* field, memberCase and
// memberCase2. Runs after the section check, on the bending stresses it left in the record
// (already of the net section).
double MemberCheck(CheckState& state);

// The allowable-stress terms of one point, ratios that may not divide by 0.
struct MemberTerms {
    CheckState& state;

    double Over(double demand, double allowable) const
    {
        return state.check.Ratio(demand, allowable, NotCheckable::AllowableStress);
    }
    const CODE_Result& res() const { return state.res; }
    double ky() const;  // shape 55: (s35 / 2) / ez1
    double kz() const;  // shape 55: (s33 / 2) / ey1
};

// State 3, with lateral buckling: the largest corner sum of bending stress over its allowable.
double BiaxialBendingRatio(const MemberTerms& t);
// State 7: compression with biaxial bending (compressive side 1, tensile side 2) and tension
// with biaxial bending (tensile side 1, compressive side 2).
double RatioNcMyMz1(const MemberTerms& t);
double RatioNcMyMz2(const MemberTerms& t);
double RatioNtMyMz1(const MemberTerms& t);
double RatioNtMyMz2(const MemberTerms& t);

}  // namespace steeljp

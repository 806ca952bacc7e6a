// The input structs of the strength, stability, eccentric-compression and lateral-buckling steps,
// filled from the point's input and what the earlier steps left in the record.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/eccentric_input.h"
#include "modules/steelru/calc/input_point.h"
#include "modules/steelru/calc/ltb_input.h"
#include "modules/steelru/calc/stability_input.h"
#include "modules/steelru/calc/strength_input.h"
#include "modules/steelru/formulas/table_section.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru {

// What the group and family of the point give: its classification and the table section, and
// the fibre a tee's flange lies on (formulas::TeeFlangeFibre; none for other sections).
struct PointClass {
    int group = 5;
    int family = -1;
    int flangeFibre = formulas::kNoFlangeFibre;
};

// The point's classification by its shape code and fibre distances.
PointClass ClassifyPoint(const PointInput& in);

// The section as the coefficient tables read it (Af and Aw of the group, the signed moments).
formulas::TableSection TableSectionOf(const PointInput& in, const PointClass& cls, int stressState);

// The factors c about both axes and the exponent n, with the working areas of the last lookup.
StrengthPlastic PlasticFactorsOf(const PointInput& in, const formulas::TableSection& table);

LtbInput LtbInputOf(const PointInput& in, const PointClass& cls, const CODE_Result& r, double ryOverE,
                    const StrengthPlastic& plastic);
EccentricInput EccentricInputOf(const PointInput& in, const PointClass& cls, double ryOverE,
                                const formulas::TableSection& table);
StrengthInput StrengthInputOf(const PointInput& in, const PointClass& cls, const CODE_Result& r,
                              const StrengthPlastic& plastic);
StabilityInput StabilityInputOf(const PointInput& in);

}  // namespace steelru

// The load cases of a member for the tests of woodpol's load-case reads and deflection search.
#pragma once

#include <memory>

#include "host/objects/load_cases.h"
#include "host/objects/member_model.h"

namespace pnhosttest {

inline constexpr LONG kCaseG = host::kFirstCaseHandle;
inline constexpr LONG kCaseS = host::kFirstCaseHandle + 1;

// Case G (number 1, nature 0 permanent, class 1) deflects 0, 10 mm, 0 along y, 20 mm in y and 30
// mm in z as a whole, displaces 4 mm in X and 5 mm in Y; case S (number 7, host nature 6, class 3)
// deflects 0, 4 mm, 0 along y. With combinations the set holds CO1 = 1.35 G + 1.5 S (whole y 40
// mm, displacement X 4 mm) and CO2 = 2.0 G (displacement X -6 mm); without, the simple case G.
inline std::shared_ptr<host::MemberModel> CasesModel(bool combinations)
{
    auto model = std::make_shared<host::MemberModel>();
    model->points.resize(1);
    host::LoadCaseValues g;
    g.number = 1;
    g.name = "G";
    g.durationClass = 1;
    g.deflections.alongY = {0.0, 0.010, 0.0};
    g.deflections.wholeY = 0.020;
    g.deflections.wholeZ = 0.030;
    g.deflections.displacementX = 0.004;
    g.deflections.displacementY = 0.005;
    host::LoadCaseValues s;
    s.number = 7;
    s.name = "S";
    s.nature = 6;
    s.durationClass = 3;
    s.deflections.alongY = {0.0, 0.004, 0.0};
    host::LoadCaseSetValues set;
    set.cases = {g, s};
    if (combinations) {
        host::CombinationValues co1;
        co1.name = "CO1";
        co1.components = {{0, 1.35}, {1, 1.5}};
        co1.deflections.wholeY = 0.040;
        co1.deflections.displacementX = 0.004;
        host::CombinationValues co2;
        co2.name = "CO2";
        co2.components = {{0, 2.0}};
        co2.deflections.displacementX = -0.006;
        set.combinations = {co1, co2};
    } else {
        set.cases.resize(1);
    }
    model->loadCases = set;
    return model;
}

}  // namespace pnhosttest

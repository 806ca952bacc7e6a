// The load cases of a member as the reference host holds them: one case set, either a simple load
// case or a set of load combinations of the cases, with the deflections of each.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/com/types.h"

namespace host {

// Deflections (m) of a case or combination. Along the member: values at equally spaced points
// from the start to the end (one value: the same everywhere; none: 0).
struct DeflectionValues {
    std::vector<double> alongY;
    std::vector<double> alongZ;
    double wholeY = 0.0;  // of the case as a whole
    double wholeZ = 0.0;
    double displacementX = 0.0;
    double displacementY = 0.0;
};

struct LoadCaseValues {
    LONG number = 0;  // as texts print it
    std::string name;
    LONG nature = 0;         // host nature: 0 permanent, 1 to 6 variable
    LONG durationClass = 1;  // 1 permanent to 5 instantaneous
    DeflectionValues deflections;
};

struct CombinationComponent {
    std::size_t caseIndex = 0;  // into LoadCaseSetValues::cases
    double factor = 1.0;
};

struct CombinationValues {
    std::string name;
    LONG kind = 0;  // 5: its variable actions count once in the final deflections
    std::vector<CombinationComponent> components;
    DeflectionValues deflections;
};

// The combination factors of a host nature.
struct CombinationFactorValues {
    double psi0 = 0.0;
    double psi2 = 0.0;
};

struct LoadCaseSetValues {
    LONG id = 1;  // the set's identifier
    std::vector<LoadCaseValues> cases;
    // By host nature 0 to 6; a nature not given has none.
    std::map<LONG, CombinationFactorValues> combinationFactors;
    // None: the set is the simple load case cases[0].
    std::vector<CombinationValues> combinations;

    bool IsSimple() const { return combinations.empty(); }
};

// The value of along at point (1..count) of count equally spaced points, interpolated linearly;
// 0 for an empty list.
double ValueAtPoint(const std::vector<double>& along, LONG point, LONG count);

}  // namespace host

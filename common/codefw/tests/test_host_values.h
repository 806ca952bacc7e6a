// A made-up host value table of the tests, not a module's: forces 0 and 2, the upper flange's
// end moments 1 and 3, segment lengths 4 and 5 and factors 6 and 7 (1.0 on a failed call),
// section properties 21..23 and material items 3 (a real) and 4 (an integer).
#pragma once

#include "common/codefw/int_value_table.h"

namespace codefwtest {

namespace testvalues {
using namespace codefw::value_queries;
inline constexpr codefw::ValueQuery kValues[] = {
    Plain(&F::GetAxialForce), One(&F::GetSegmentStartMoment, 3), Plain(&F::GetMomentY),
    One(&F::GetSegmentEndMoment, 3), Length(1, 1.0), Length(2, 1.0), Factor(2, 1.0), Factor(3, 1.0),
};
inline constexpr LONG kPropertyCodes[] = {21, 22, 23};
inline constexpr codefw::MaterialQuery kMaterial[] = {{false, 4}, {true, 3}};
}  // namespace testvalues

inline constexpr codefw::HostValueTables kTestHostValues{
    .values = testvalues::kValues,
    .sectionProperties = {.firstId = 21, .codes = testvalues::kPropertyCodes},
    .materialItems = {.firstItem = 3, .queries = testvalues::kMaterial},
};

}  // namespace codefwtest

// A results presentation of the IPE 300 member of member_records.h over a results record set by
// hand, with helpers that store check lines and messages as the check library leaves them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/libs/fwc/tests/user_units_fixture.h"
#include "modules/steelnl/nen_all_results.h"
#include "modules/steelnl/tests/member_records.h"

namespace steelnl_testing {

struct StoredCheckLine {
    SHORT point = 0;
    SHORT terms = 0;
    SHORT clause1 = 26771, clause2 = 22202, clause3 = 22402;
    double value = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    double ratio = 0.0;
};

inline void Store(NEN_Data& d, const StoredCheckLine& line)
{
    const auto i = static_cast<std::size_t>(d.LineCount++);
    d.LinePoint[i] = line.point;
    d.LineStatus[i] = line.terms;
    d.LineClause1[i] = line.clause1;
    d.LineClause2[i] = line.clause2;
    d.LineClause3[i] = line.clause3;
    d.LineValue[i] = line.value;
    d.LineC1[i] = line.c1;
    d.LineC2[i] = line.c2;
    d.LineC3[i] = line.c3;
    d.LineRatio[i] = line.ratio;
}

inline void StoreMessage(NEN_Data& d, double number, SHORT point = 0)
{
    const auto i = static_cast<std::size_t>(d.LineCount++);
    d.LinePoint[i] = point;
    d.LineStatus[i] = -2;
    d.LineValue[i] = number;
}

using fwc::testing::UserUnits;

class NenResultsTest : public testing::Test {
protected:
    NenResultsTest() { results.SectionClass = 3; }

    // Made when asked, so that it takes the units set before.
    A_NEN_AllResults Presentation() const
    {
        return A_NEN_AllResults(member.Definition, member.Param, member.State, results);
    }
    std::string Text(SHORT line, SHORT column = 1) const { return Presentation().GetLineComponent(line, column).Str(); }

    MemberRecords member;  // N = 100 kN compression, lateral buckling type 1
    NEN_ResultsData results;
};

}  // namespace steelnl_testing

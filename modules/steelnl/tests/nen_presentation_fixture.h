// A detailed-results object over the IPE 300 member's records and a results record set by hand,
// with helpers that store verification lines.
#pragma once

#include <gtest/gtest.h>

#include "host/libs/fwc/tests/user_units_fixture.h"
#include "modules/steelnl/nen_detailed_results.h"
#include "modules/steelnl/tests/member_records.h"

namespace steelnl_testing {

struct StoredLine {
    SHORT point = 0;
    SHORT clause1 = 26770;
    SHORT clause2 = 20001;
    SHORT clause3 = 20801;
    double value = 0.0;  // formula form, or the message number
    SHORT status = 0;    // terms, or -2 for a message
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double ratio = 0.0;
};

inline void Store(NEN_ResultsData& d, const StoredLine& line)
{
    const std::size_t i = static_cast<std::size_t>(d.LineCount++);
    d.LinePoint[i] = line.point;
    d.LineClause1[i] = line.clause1;
    d.LineClause2[i] = line.clause2;
    d.LineClause3[i] = line.clause3;
    d.LineValue[i] = line.value;
    d.LineStatus[i] = line.status;
    d.LineC1[i] = line.c1;
    d.LineC2[i] = line.c2;
    d.LineC3[i] = line.c3;
    d.LineRatio[i] = line.ratio;
}

inline void StoreMessage(NEN_ResultsData& d, double number, SHORT point = 0)
{
    Store(d, {point, 0, 0, 0, number, -2});
}

// A shown check line of one term and the given ratio.
inline void StoreCheck(NEN_ResultsData& d, double ratio, SHORT point = 0)
{
    Store(d, {point, 26770, 20001, 20801, 0.0, 1, ratio, 0.0, 0.0, ratio});
}

using fwc::testing::UserUnits;

// The IPE 300 member (N = 100 kN compression, Ly = Lz = 5 m), checked for buckling about both
// axes, with lateral buckling asked; the results record starts reset.
class PresentationFixture : public testing::Test {
protected:
    NEN_DetailedResults Make() const
    {
        return NEN_DetailedResults(records.Definition, records.Param, records.State, data);
    }

    MemberRecords records;
    NEN_ResultsData data;
};

}  // namespace steelnl_testing

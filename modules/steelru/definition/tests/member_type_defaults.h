// What a new definition of each member type holds where it differs from the record's defaults:
// 3 a column, 4 a beam, any other a member; the name is the language string nameText.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "modules/steelru/definition/memb_def_record.h"

namespace steelru_test {

struct MemberTypeDefaults {
    LONG memberType;
    UINT nameText;
    SHORT buckType;  // about y and z
    SHORT laterBuck;
    SHORT loadY;
    std::array<LONG, 4> limitSwitches;
};

inline constexpr MemberTypeDefaults kMemberTypeDefaults[] = {
    {3, 21028, 13, 1, 1, {0, 0, 1, 1}}, {4, 21027, 0, 0, 1, {1, 1, 0, 0}}, {1, 21026, 13, 0, 0, {0, 0, 0, 0}},
    {2, 21026, 13, 0, 0, {0, 0, 0, 0}}, {0, 21026, 13, 0, 0, {0, 0, 0, 0}}, {-1, 21026, 13, 0, 0, {0, 0, 0, 0}},
    {-7, 21026, 13, 0, 0, {0, 0, 0, 0}},
};

// The record a new definition of the case's member type holds, named name.
inline steelru::MembDefRecord ExpectedRecord(const MemberTypeDefaults& c, std::string name)
{
    steelru::MembDefRecord expected;
    expected.Name = std::move(name);
    expected.BuckTypeY = expected.BuckTypeZ = c.buckType;
    expected.LaterBuck = c.laterBuck;
    expected.LoadY = c.loadY;
    expected.LoadLevel = 0;
    expected.LimitSwitches = c.limitSwitches;
    return expected;
}

}  // namespace steelru_test

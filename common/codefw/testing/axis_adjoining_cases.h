// Which buckling types the definition object's two axes take from the adjoining members, as one
// table of cases over the variant record: the axis uses the adjoining members and the buckling
// axis does not apply, or the other way round.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "common/codefw/testing/variant_module/variant_record.h"
#include "hostapi/iqdsn_memb_def.h"

namespace codefwtest {

struct AxisAdjoiningCase {
    SHORT type;
    LONG uses;  // 1: from the adjoining members
};

inline void ExpectAxesTakeAdjoining(IQDsnMembDef& def, variantmodule::VariantRecord& record,
                                    std::span<const AxisAdjoiningCase> cases)
{
    for (const AxisAdjoiningCase& c : cases) {
        record.suppCondY = record.suppCondZ = c.type;
        for (LONG axis : {1, 2}) {
            LONG uses = -1;
            LONG applies = -1;
            EXPECT_EQ(def.GetUsesAdjoining(axis, &uses), S_OK);
            EXPECT_EQ(def.GetAxisApplies(axis, &applies), S_OK);
            EXPECT_EQ(uses, c.uses) << c.type << " axis " << axis;
            EXPECT_EQ(applies, 1 - c.uses) << c.type << " axis " << axis;
        }
    }
}

}  // namespace codefwtest

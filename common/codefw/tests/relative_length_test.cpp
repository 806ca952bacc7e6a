// A relative length -f of a definition against the member length it is resolved with.
#include <gtest/gtest.h>

#include "common/codefw/definition_record.h"

namespace {

TEST(RelativeLength, BecomesFTimesTheMemberLengthOnlyWithALength)
{
    struct Case {
        double length;
        double memberLength;
        double resolved;
    };
    const Case cases[] = {
        {-0.7, 10.0, 7.0},   // 0.7 x 10 m
        {-1.0, 6.5, 6.5},
        {4.5, 10.0, 4.5},    // already a length
        {-0.0, 10.0, -0.0},  // not below 0
        {-0.7, 0.0, -0.7},   // no member length: stays relative
        {-0.7, 1e-12, -0.7},
        {-0.7, -3.0, -0.7},
    };
    for (const Case& c : cases) {
        double length = c.length;
        codefw::ResolveRelativeLength(length, c.memberLength);
        EXPECT_DOUBLE_EQ(length, c.resolved) << c.length << " of " << c.memberLength;
    }
}

}  // namespace

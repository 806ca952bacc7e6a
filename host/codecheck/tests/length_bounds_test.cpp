#include "host/codecheck/read/length_bounds.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace length_bounds_test {

// A 6 m member with relative buckling lengths (-1: once the member length) and one segment about
// each axis over the whole member, factor 1.
host::MemberModel Member()
{
    host::MemberModel model;
    model.definition.memberLength = 6.0;
    model.subjects[1] = {host::SegmentValues{}};
    model.subjects[2] = {host::SegmentValues{}};
    model.subjects[1][0].factor = 1.0;
    model.subjects[2][0].factor = 1.0;
    return model;
}

std::string First(const host::MemberModel& model)
{
    const std::vector<std::string> refusals = codecheck::LengthRefusals(model);
    return refusals.empty() ? std::string() : refusals.front();
}

// Lengths as written are no refusal; 0 is "no length", a segment factor at or below 0 "none".
TEST(LengthBounds, RealLengthsAndNoLengthAreRead)
{
    host::MemberModel model = Member();
    EXPECT_EQ(First(model), "");
    model.definition.bucklingLengthY = 0.1;  // braced every 0.1 m
    model.subjects[1][0].factor = 0.0;
    model.subjects[2][0].factor = -1.0;
    EXPECT_EQ(First(model), "");
    model.definition.memberLength = 0.0;
    EXPECT_EQ(First(model), "");
}

// 6 m slipped by a thousand, in each place a length is given, is named by the field slipped.
TEST(LengthBounds, ALengthSlippedByAThousandIsRefusedNamingItsField)
{
    host::MemberModel shortMember = Member();
    shortMember.definition.memberLength = 0.006;
    EXPECT_EQ(First(shortMember), "definition.memberLength = 0.006 m is shorter than any member (0.1 m at least): a "
                                  "member so short has no buckling and no lateral buckling; --trust-units checks it "
                                  "as written");
    host::MemberModel relative = Member();
    relative.definition.bucklingLengthZ = -0.001;
    EXPECT_EQ(First(relative), "definition.bucklingLengthZ = -0.001 (0.001 times definition.memberLength = 6 m: "
                               "0.006 m) is shorter than any member buckles over (0.1 m at least); --trust-units "
                               "checks it as written");
    host::MemberModel absolute = Member();
    absolute.definition.bucklingLengthY = 0.006;
    EXPECT_EQ(First(absolute), "definition.bucklingLengthY = 0.006 m is shorter than any member buckles over (0.1 m "
                               "at least); --trust-units checks it as written");
    // 0.001 times half of 6 m: 0.003 m.
    host::MemberModel segment = Member();
    segment.subjects[2] = {host::SegmentValues{0.5, 1.0, 0.001}};
    EXPECT_EQ(First(segment), "subjects.bucklingZ[0].factor = 0.001 gives a length of 0.003 m over 0.5 of "
                              "definition.bucklingLengthZ = -1 (1 times definition.memberLength = 6 m: 6 m), shorter "
                              "than any member buckles over (0.1 m at least); --trust-units checks it as written");
}

// A steelnl member's module refuses short lengths itself.
TEST(LengthBounds, ASteelnlMemberIsLeftToItsModule)
{
    host::MemberModel model = Member();
    model.definition.memberLength = 0.006;
    model.calcMember = std::make_shared<const host::CalcMemberValues>();
    EXPECT_TRUE(codecheck::LengthRefusals(model).empty());
}

}  // namespace length_bounds_test

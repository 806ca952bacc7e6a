// The segment lengths steeluk's checks read (value ids 53 to 56): the host's segment of the point
// times the system length about y and z, or times the member length for the flanges. A system
// length the record still holds relative (-f) is f times the member length.
#include <gtest/gtest.h>

#include "common/codefw/int_com_err.h"
#include "common/codefw/int_data.h"
#include "common/codefw/module_record.h"
#include "common/codefw/tests/int_test_host.h"
#include "host/objects/call_log.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/tables/host_tables.h"

namespace steeluk_test {
namespace {

TEST(UkSegmentLengths, ARelativeSystemLengthIsFTimesTheMemberLength)
{
    const host::CallLogging logging;
    auto model = inttest::OnePointAt(0.5);
    model->subjects[1] = {inttest::Segment(0.25, 0.75)};
    model->subjects[2] = {inttest::Segment(0.0, 0.5)};
    model->subjects[3] = {inttest::Segment(0.5, 1.0)};
    model->subjects[4] = {inttest::Segment(0.5, 0.75)};
    const host::MemberHostObjects host = inttest::HostOver(model);
    codefw::INT_Data data{steeluk::kHostValues, &steeluk::CreateDefinitionRecord};
    data.SetPointData(host.forces.Get());
    steeluk::MembDefRecord& record = codefw::RecordAs<steeluk::MembDefRecord>(*data.Definition());
    record.SystemLengthY = -0.5;
    record.SystemLengthZ = 5.0;
    data.SetMemberLength(6.0);
    EXPECT_DOUBLE_EQ(data.GetValue(53), 1.5);  // (0.75 - 0.25) x 0.5 x 6 m
    EXPECT_DOUBLE_EQ(data.GetValue(54), 2.5);  // (0.5 - 0) x 5 m
    EXPECT_DOUBLE_EQ(data.GetValue(55), 3.0);  // (1 - 0.5) x 6 m
    EXPECT_DOUBLE_EQ(data.GetValue(56), 1.5);  // (0.75 - 0.5) x 6 m
    EXPECT_EQ(data.GetError(), 0);

    // No member length: -0.5 of nothing is no length, and the point is not checkable.
    data.SetMemberLength(0.0);
    data.GetValue(53);
    EXPECT_NE(data.GetError(), 0);
    EXPECT_EQ(data.GetErrorKind(), codefw::kErrRelativeLength);
}

}  // namespace
}  // namespace steeluk_test

#include "common/modulecore/host_call_error.h"

#include <gtest/gtest.h>

namespace {

struct Flag : modulecore::HostCallError {};

// The first failure since the last Clear is the one kept: it names what a check could not read.
TEST(HostCallErrorTest, KeepsTheFirstFailureUntilCleared)
{
    Flag flag;
    EXPECT_EQ(flag.GetError(), 0);
    flag.SetError(3, 15);
    flag.SetError(7, 4);
    EXPECT_EQ(flag.GetError(), 1);
    EXPECT_EQ(flag.GetErrorKind(), 3);
    EXPECT_EQ(flag.GetErrorId(), 15);
    flag.Clear();
    EXPECT_EQ(flag.GetError(), 0);
    flag.SetError(7, 4);
    EXPECT_EQ(flag.GetErrorKind(), 7);
    EXPECT_EQ(flag.GetErrorId(), 4);
}

}  // namespace

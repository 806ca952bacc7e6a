// The table of the largest value per key.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/keyed_maximum.h"

namespace {

using namespace nenlib;

TEST(RecordKeyedMaximum, KeepsTheLargerValueAndAppendsNewKeysWhileThereIsRoom)
{
    const NLIB_Context context{kVariantNen};
    NLIB_KeyedMaximum table{};
    RecordKeyedMaximum(&context, &table, 1, 5);
    RecordKeyedMaximum(&context, &table, 2, 3);
    RecordKeyedMaximum(&context, &table, 1, 4);
    EXPECT_EQ(table.Count, 2);
    EXPECT_EQ(table.Entry[0][1], 5);
    RecordKeyedMaximum(&context, &table, 1, 7);
    EXPECT_EQ(table.Entry[0][1], 7);
    for (int16_t key = 3; key <= 10; ++key) RecordKeyedMaximum(&context, &table, key, key);
    EXPECT_EQ(table.Count, 10);
    RecordKeyedMaximum(&context, &table, 11, 1);  // full: dropped
    RecordKeyedMaximum(&context, &table, 2, 9);   // full: nothing happens, not even to a listed key
    EXPECT_EQ(table.Count, 10);
    EXPECT_EQ(table.Entry[1][1], 3);
}

}  // namespace

// The creep factor kdef of a profile's table: the classes outside the table read as the nearest
// row or column. Over the test variant's table: woodeu's but 0.25 in service class 1, medium term.
#include <gtest/gtest.h>

#include "common/timberfw/ec5_kdef_table.h"
#include "common/timberfw/testing/variant_module/variant_profile.h"

namespace {

double KdefOf(LONG serviceClass, LONG durationClass)
{
    return timberfw::KdefOf(timberfw_variant::VariantEngineProfile().kdef, serviceClass, durationClass);
}

// Decision 5: a service class outside 1 to 3 reads the nearest row; a load-duration class outside
// 1 to 5 the nearest column.
TEST(EC5KdefTable, ClassesOutsideTheTable)
{
    const struct {
        LONG serviceClass, durationClass;
        double kdef;
    } cases[] = {
        {0, 1, 0.6}, {-7, 3, 0.25}, {4, 1, 2.0}, {100, 4, 0.3}, {2, 0, 0.8}, {3, -1, 2.0}, {3, 6, 0.0}, {0, 9, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KdefOf(c.serviceClass, c.durationClass), c.kdef) << c.serviceClass << " " << c.durationClass;
}

}  // namespace

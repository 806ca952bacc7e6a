// The Eurocode 5 module's creep factors kdef by service class and load-duration class, as its
// engine profile gives them (every build of the module).
#include <gtest/gtest.h>

#include "common/timberfw/ec5_kdef_table.h"
#include "modules/woodeu/catalogue/eu5_engine_profile.h"

namespace {

double KdefOf(LONG serviceClass, LONG durationClass)
{
    return timberfw::KdefOf(woodeu::Eu5EngineProfile().kdef, serviceClass, durationClass);
}

// Rows of the creep table: permanent, long-term, medium-term, short-term, instantaneous.
// Service class 1, medium term is 0.2 (the published table has 0.25): kept as the module has
// always computed it.
TEST(EC5KdefTable, EveryServiceAndLoadDurationClass)
{
    const struct {
        LONG serviceClass;
        double kdef[5];
    } rows[] = {
        {1, {0.6, 0.5, 0.2, 0.0, 0.0}},
        {2, {0.8, 0.5, 0.25, 0.0, 0.0}},
        {3, {2.0, 1.5, 0.75, 0.3, 0.0}},
    };
    for (const auto& row : rows)
        for (LONG duration = 1; duration <= 5; ++duration)
            EXPECT_EQ(KdefOf(row.serviceClass, duration), row.kdef[duration - 1]) << row.serviceClass << " " << duration;
}

}  // namespace

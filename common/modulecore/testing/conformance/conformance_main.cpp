// module_conformance [gtest options] MODULE...
// Loads every module named into this one process, registers them all in one registry file of
// the run and holds each to the host contract: discovery, classes, interfaces, reference
// counts, unloading and loading again, unregistration.
#include <cstdio>

#include <gtest/gtest.h>

#include "common/modulecore/testing/conformance/modules_under_test.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: module_conformance [gtest options] MODULE...\n");
        return 2;
    }
    conformance::SetModulesUnderTest({argv + 1, argv + argc});
    return RUN_ALL_TESTS();
}

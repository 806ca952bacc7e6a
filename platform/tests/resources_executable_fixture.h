// Gives the executable's handle a small set of resources for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include "platform/resources/resources.h"

namespace platform::resources::testing {

class ExecutableResources : public ::testing::Test {
protected:
    static constexpr const char* kScript = "RESOURCE-SCRIPT 1\n"
                                           "STRINGTABLE\n"
                                           "  1 \"Steel members\"\n"
                                           "  2 \"Ma\xC3\x9F" "e\"\n"          // "Maße": M a C3 9F e
                                           "  3 \"\xF0\x9D\x84\x9Ex\"\n"       // U+1D11E then x
                                           "  4 \"\"\n"
                                           "  255 \"page end\"\n"              // the last id of the first page of 256
                                           "  256 \"page start\"\n"            // the first of the second
                                           "  65535 \"last\"\n"
                                           "END\n"
                                           "DIALOG 1015 0 0 200 100\n"
                                           "  CAPTION \"Member definition\"\n"
                                           "  CONTROL BUTTON 1 \"OK\" 10 80 40 14\n"
                                           "END\n"
                                           "BITMAP 201 \"I section\" 32 24\n"
                                           "ICON 1 \"module\" 16 16\n";

    void SetUp() override
    {
        self_ = GetModuleHandle(nullptr);
        ASSERT_NE(self_, nullptr);
        ASSERT_TRUE(RegisterModuleResources(self_, kScript));
    }
    void TearDown() override { UnregisterModuleResources(self_); }

    HMODULE self_ = nullptr;
};

}  // namespace platform::resources::testing

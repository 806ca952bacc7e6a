// Sets the host's display units for one test and puts back the internal units afterwards.
#pragma once

#include <gtest/gtest.h>

#include "hostapi/fwc/unit_to_user.h"

namespace fwc::testing {

class UserUnits {
public:
    UserUnits(const char* length, const char* force, const char* stress)
    {
        EXPECT_EQ(DSN_SetUserUnits(length, force, stress), 1);
    }
    ~UserUnits() { DSN_SetUserUnits("m", "kN", "kPa"); }
    UserUnits(const UserUnits&) = delete;
    UserUnits& operator=(const UserUnits&) = delete;
};

}  // namespace fwc::testing

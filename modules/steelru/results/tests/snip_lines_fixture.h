// steelru's results of one point over the reference host, with a numbered language library. A
// test fills the record by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/numbered_lines_test.h"
#include "modules/steelru/results/res_results.h"

namespace steelru_test {

// One case: a record filled by hand, the axial force at the point and the text it must give.
struct LineCase {
    const char* name;
    void (*fill)(steelru::CODE_Result&);
    const char* expected;
    double N = 0.0;  // positive in compression
};

class SnipLinesTest : public codefwtest::NumberedLinesTest<steelru::RES_Results> {
protected:
    SnipLinesTest() : NumberedLinesTest({"steelru_lines", "C245", "stlr", "steelru"}) {}

    void SetUp() override
    {
        NumberedLinesTest::SetUp();
        if (HasFatalFailure()) return;
        LoadLanguage();
    }

    // Strings 21000..21799 as "S<n>", with overrides.
    void LoadLanguage(const std::map<int, std::string>& overrides = {})
    {
        LoadNumberedStrings(overrides, 21000, 21800);
    }

    // Each case on a fresh record, with its axial force.
    void Check(LineOp op, const std::vector<LineCase>& cases)
    {
        for (const LineCase& c : cases) {
            Rec().Reset();
            Forces().axial = c.N;
            c.fill(Rec());
            EXPECT_EQ(Line(op), c.expected) << c.name;
        }
    }
};

}  // namespace steelru_test

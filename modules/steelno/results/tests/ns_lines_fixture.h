// steelno's results of one point over the reference host, with a numbered language library. A
// test fills the record and the definition by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/numbered_lines_test.h"
#include "modules/steelno/results/res_results.h"

namespace steelno_test {

// One case: the record and definition filled by hand, the axial force at the point and the text
// it must give.
struct LineCase {
    const char* name;
    void (*fill)(steelno::CODE_Result&, steelno::MembDefRecord&);
    const char* expected;
    double N = 0.0;  // positive in compression
};

inline void NoFill(steelno::CODE_Result&, steelno::MembDefRecord&) {}

inline constexpr double kLinesCompression = 300000.0;  // 300 kN

// A compressed beam-column in class 1 bent about y: Ncd 1200 kN, Nkd,z 1200 kN, Mpl,d,y 160 kNm.
inline void LinesColumn(steelno::CODE_Result& r, steelno::MembDefRecord&)
{
    r.SectionClass = 1;
    r.ForceCase = 5;
    r.NcD = 1.2e6;
    r.NtD = 1.5e6;
    r.NkdZ = 1.2e6;
    r.MplDY = 160000.0;
    r.LambdaY = 85.5;
}

// LinesLateral buckling asked for, the upper flange compressed, LT length 3.5 m, C1 1.132.
inline void LinesLateral(steelno::CODE_Result& r, steelno::MembDefRecord& d)
{
    d.params.LaterBuck = 1;
    r.CompressedFlange = 1;
    r.LengthLT = 3.5;
    r.C1 = 1.132;
}

inline void LinesNotCheckable(steelno::CODE_Result& r, steelno::MembDefRecord& d)
{
    LinesColumn(r, d);
    r.Status = steelno::kStatusNotCheckable;
    r.SetNotCheckableReason(21724);
}

class NsLinesTest : public codefwtest::NumberedLinesTest<steelno::RES_Results> {
protected:
    NsLinesTest() : NumberedLinesTest({"steelno_lines", "S355", "stno", "stno"}) {}

    void SetUp() override
    {
        NumberedLinesTest::SetUp();
        if (HasFatalFailure()) return;
        LoadLanguage();
    }

    // Strings 1..999 as "S<n>", the not-checkable line and its reasons, with overrides.
    void LoadLanguage(std::map<int, std::string> overrides = {})
    {
        overrides.try_emplace(21700, "Not checkable: %s");
        overrides.try_emplace(21724, "S21724");
        LoadNumberedStrings(overrides, 1, 1000);
    }

    // A fresh record and definition with the case's axial force and filling.
    void Prepare(const LineCase& c)
    {
        Rec() = steelno::CODE_Result{};
        Def() = steelno::MembDefRecord{};
        Forces() = {};
        Forces().axial = c.N;
        c.fill(Rec(), Def());
    }

    void Check(LineOp op, const std::vector<LineCase>& cases)
    {
        for (const LineCase& c : cases) {
            Prepare(c);
            EXPECT_EQ(Line(op), c.expected) << c.name;
        }
    }
};

}  // namespace steelno_test

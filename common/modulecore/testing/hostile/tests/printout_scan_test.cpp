#include "common/modulecore/testing/hostile/printout_scan.h"

#include <gtest/gtest.h>

namespace {

// Lines that printouts gave for checks never made, as they were reported, and lines of sound
// checks around them.
TEST(PrintoutScan, AQuotientWithAZeroDivisorIsFound)
{
    for (const char* line : {"Tau z,d/f v,d = 0.075/0 = 0 < 1", "8.78906/0 =  > 1", "(42.75/0)^2 + 41.61/0 = 0 < 1",
                             "N/A = -20/0", "a/(0*24) = 0 < 1", "1.2 / 0.000 = 0", "L/0"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(hostile::ShowsZeroDivisor(line));
    }
    for (const char* line : {"Sig_c,0,d,fi/(kc*f c,0,d,fi) = 6.57433/(0.503097*24) = 0.544489 < 1",
                             "Sig_c,0,d = 0/15.36 = 0 < 1", "q = 5 kN/m", "f = 24 N/mm2", "w = L/300", "1/0.5 = 2"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(hostile::ShowsZeroDivisor(line));
    }
}

TEST(PrintoutScan, AValueThatIsNotFiniteIsFoundAsAWordOfItsOwn)
{
    for (const char* line : {"5.95/inf = 0 < 1", "ratio -INF", "nan", "k = NaN", "Infinity", "(inf)"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(hostile::ShowsNotFinite(line));
    }
    for (const char* line : {"Information", "Influence length", "nano", "Fire resistance: infinite mass", "Financing"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(hostile::ShowsNotFinite(line));
    }
}

TEST(PrintoutScan, EveryTextOfThePrintoutIsRead)
{
    const auto printout = nlohmann::ordered_json::parse(R"({
      "member": "B1", "points": [{"lines": ["a = 1/2 = 0.5 < 1"],
                                  "items": [{"columns": ["x", "inf", "", "", ""]}],
                                  "report": [{"key": "StresSigN", "text": "N/A = -20/0"}]}],
      "messages": [{"text": "nothing wrong", "kind": null}]})");
    const std::vector<std::string> found = hostile::ShownNonsense(printout);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("printout.points[0].items[0].columns[1]"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("printout.points[0].report[0].text"), std::string::npos) << found[1];
}

}  // namespace

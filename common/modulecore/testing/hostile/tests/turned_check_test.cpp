// A steel member turned over beside itself: a point of another ratio or verdict is named, with
// both; a member the door refuses turned over, and a point its code lays otherwise under an axial
// force alone, are not.
#include <gtest/gtest.h>

#include "common/modulecore/testing/hostile/turned_check.h"

namespace {

using hostile::Json;

// steelru's girder of flanges 300 x 20 and 300 x 12 under 46 (the welded I of flanges alike): its
// ratio as written and turned over.
const Json kGirder = Json::parse(R"({
  "code": "SNiP II-23-81",
  "section": {"shapeIndex": 46, "properties": {"b": 0.3, "tf": 0.02, "b2": 0.3, "tf2": 0.012}},
  "points": [{"position": 0.5, "forces": {"My": -400000.0}}]
})");

hostile::CheckRun Printed(int exitCode, const char* points)
{
    return {exitCode, std::string(R"({"points": )") + points + "}", ""};
}

TEST(TurnedCheck, APointOfAnotherRatioIsNamedWithBoth)
{
    const hostile::CheckRun written = Printed(0, R"([{"status": 1, "verdict": "passed", "ratio": 0.9429}])");
    const hostile::CheckRun turned = Printed(1, R"([{"status": 1, "verdict": "failed", "ratio": 1.0639}])");
    EXPECT_EQ(hostile::TurnedOverFaults(kGirder, written, turned),
              std::vector<std::string>{"turned over, point 1: ratio 1.0639 (failed), as written 0.9429 (passed)"});
    // The same ratio, and the member refused turned over, hold.
    EXPECT_TRUE(hostile::TurnedOverFaults(kGirder, written, written).empty());
    EXPECT_TRUE(hostile::TurnedOverFaults(kGirder, written, Printed(2, "[]")).empty());
}

// steelno lays an I of unequal flanges (47) under an axial force alone from its z- side: a point
// of N alone may differ turned over, a point of N and My may not.
TEST(TurnedCheck, APointAnAxialForceAloneLoadsIsLeftWhereTheCodeLaysItSo)
{
    Json girder = kGirder;
    girder["code"] = "NS 3472:2001";
    girder["section"]["shapeIndex"] = 47;
    girder["points"] = Json::parse(R"([{"forces": {"N": 3.0e6}}, {"forces": {"N": 3.0e6, "My": 1.0e5}}])");
    const hostile::CheckRun written = Printed(0, R"([{"status": 1, "verdict": "passed", "ratio": 0.778043},
                                                 {"status": 1, "verdict": "passed", "ratio": 0.8}])");
    const hostile::CheckRun turned = Printed(0, R"([{"status": 1, "verdict": "passed", "ratio": 0.770011},
                                                {"status": 1, "verdict": "passed", "ratio": 0.81}])");
    EXPECT_EQ(hostile::TurnedOverFaults(girder, written, turned),
              std::vector<std::string>{"turned over, point 2: ratio 0.81 (passed), as written 0.8 (passed)"});
    girder["code"] = "SNiP II-23-81";
    EXPECT_EQ(hostile::TurnedOverFaults(girder, written, turned).size(), 2u);
}

}  // namespace

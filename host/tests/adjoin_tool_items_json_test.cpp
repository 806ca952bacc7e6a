/*
 * Checks how the JSON reader fills a member's bucklingData, a map from axis (1 for y, 2 for z) to
 * items by code. An item may be named or given by its code, and both forms end up under the same
 * number. The tests cover defaults, the example file and the exact message for each kind of bad
 * entry, all starting from the valid ToolMember document.
 */
#include "host/objects/member_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/tests/member_json_test_support.h"

namespace {

using host::MemberModel;
using hosttest::BadFile;
using nlohmann::json;

json ToolMember()
{
    // One item is given by name without kindA, the other by code with all its fields. The inertia
    // of 0.0 is deliberate input: zero is accepted, and the error case below uses -1.0.
    return json::parse(R"({
        "definition": {"name": "T", "memberLength": 4.0},
        "section": {"shapeIndex": 10},
        "material": {"name": "S"},
        "points": [{"position": 0.0, "forces": {"N": 1.0}}],
        "bucklingData": {
            "y": {"startBeam1": {"farEnd": 1, "length": 6.0, "inertia": 3.0e-4},
                  "6": {"kindA": 2, "farEnd": 3, "length": 4.0, "inertia": 0.0}},
            "z": {}
        }
    })");
}

TEST(AdjoinToolItemsJsonTest, ItemsByNameOrCodeWithTheirDefaults)
{
    const MemberModel m = host::ParseMemberJson(ToolMember().dump(), "t.json");
    ASSERT_EQ(m.bucklingData.size(), 2u);
    // An empty axis object still makes an entry, with no items, so the map holds two axes.
    EXPECT_TRUE(m.bucklingData.at(2).empty());
    const host::AdjoinToolItems& y = m.bucklingData.at(1);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_EQ(y.at(1).kindA, 1);  // left out: the tool's default
    EXPECT_EQ(y.at(1).farEnd, 1);
    EXPECT_EQ(y.at(1).length, 6.0);
    EXPECT_EQ(y.at(1).inertia, 3.0e-4);
    EXPECT_EQ(y.at(6).kindA, 2);  // "6" is endColumn
    EXPECT_EQ(y.at(6).farEnd, 3);

    json none = ToolMember();
    // Leaving out the whole section is no error and gives an empty map.
    none.erase("bucklingData");
    EXPECT_TRUE(host::ParseMemberJson(none.dump(), "t.json").bucklingData.empty());
}

TEST(AdjoinToolItemsJsonTest, ToolExampleLoads)
{
    const MemberModel m = host::LoadMemberFile(hosttest::kExamples / "tool_column_type6.json");
    ASSERT_EQ(m.bucklingData.count(1), 1u);
    EXPECT_EQ(m.bucklingData.at(1).size(), 3u);
    EXPECT_EQ(m.bucklingData.at(1).at(3).farEnd, 2);  // the column keeps the default
}

TEST(AdjoinToolItemsJsonTest, InvalidItemsNameTheField)
{
    // Each case makes one change and expects the whole message. In "item twice", "1" and
    // "startBeam1" are the same code; json keeps its keys sorted, "1" is read first, and so the
    // error falls on "startBeam1".
    const BadFile cases[] = {
        {"unknown axis", [](json& d) { d["bucklingData"]["x"] = json::object(); },
         "bad.json: bucklingData.x: unknown field"},
        {"unknown item", [](json& d) { d["bucklingData"]["y"]["midBeam"] = json::object(); },
         "bad.json: bucklingData.y.midBeam: unknown name or code"},
        {"item 7", [](json& d) { d["bucklingData"]["y"]["7"] = json::object(); },
         "bad.json: bucklingData.y.7: an item outside 1 to 6"},
        {"item twice", [](json& d) { d["bucklingData"]["y"]["1"] = d["bucklingData"]["y"]["startBeam1"]; },
         "bad.json: bucklingData.y.startBeam1: a second value for one code"},  // keys in sorted order
        {"no length", [](json& d) { d["bucklingData"]["y"]["startBeam1"].erase("length"); },
         "bad.json: bucklingData.y.startBeam1: missing field \"length\""},
        {"negative inertia", [](json& d) { d["bucklingData"]["y"]["startBeam1"]["inertia"] = -1.0; },
         "bad.json: bucklingData.y.startBeam1.inertia: a value below 0"},
        {"far end 4", [](json& d) { d["bucklingData"]["y"]["startBeam1"]["farEnd"] = 4; },
         "bad.json: bucklingData.y.startBeam1.farEnd: expected 1 to 3"},
        {"kind 0", [](json& d) { d["bucklingData"]["y"]["6"]["kindA"] = 0; },
         "bad.json: bucklingData.y.6.kindA: expected 1 to 2"},
        {"unknown item field", [](json& d) { d["bucklingData"]["y"]["6"]["E"] = 1.0; },
         "bad.json: bucklingData.y.6.E: unknown field"},
    };
    hosttest::ExpectErrors(ToolMember(), cases);
}

}  // namespace

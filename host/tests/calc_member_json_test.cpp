// Member files of a code checked through a factory export (steelnl): the records they give, the
// records' defaults where a file is silent, and errors that name the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host/objects/calc_definition_text.h"
#include "host/objects/calc_member.h"
#include "host/objects/member_json.h"
#include "host/tests/member_json_test_support.h"

namespace {

using host::CalcMemberValues;
using host::MemberModel;
using hosttest::BadFile;
using nlohmann::json;

// Goes up from the shared examples directory to its steelnl neighbour, so the two directories must
// stay side by side.
const std::filesystem::path kSteelnlExamples = hosttest::kExamples / "../steelnl";

// Every field the format requires, and nothing else.
json MinimalSteelnlMember()
{
    // Tests change a field or two of this member and expect just that change to matter, so it has
    // to stay valid as it stands. The empty "point" object is deliberate: the key is required, but
    // the forces inside it may be left out.
    return json::parse(R"({
        "code": "steelnl",
        "definition": {"name": "B", "lengthY": 5.0, "lengthZ": 5.0, "bucklingTypeY": 1, "bucklingTypeZ": 1,
                       "bucklingCoefY": 1.0, "bucklingCoefZ": 1.0, "latBuckType": 1,
                       "ltbCoefA": 1.0, "ltbCoefB": 1.0, "checkCoefficient": 1.0},
        "profile": {"shapeCode": 20, "depth": 0.3, "width": 0.15, "fibreY1": 0.15, "fibreY2": 0.15,
                    "fibreZ1": 0.075, "fibreZ2": 0.075, "It": 2.0e-7, "Iy": 8.0e-5, "Iz": 6.0e-6, "area": 5.0e-3},
        "forces": {"point": {}},
        "material": {"kind": 1, "E": 2.1e8, "G": 8.1e7, "fy": 2.35e5, "nu": 0.3}
    })");
}

// The reference points into the model passed in, so keep the model in a named variable for as long
// as the records are used; a temporary would be gone at the end of the statement.
const CalcMemberValues& CalcMemberOf(const MemberModel& model)
{
    EXPECT_TRUE(model.calcMember);
    return *model.calcMember;
}

TEST(CalcMemberJsonTest, TheExampleGivesEveryRecordInHostUnits)
{
    const MemberModel model = host::LoadMemberFile(kSteelnlExamples / "ipe300_beam_column_s235.json");
    EXPECT_EQ(model.code, "steelnl");
    EXPECT_EQ(model.definition.name, "B1 beam-column IPE 300");
    // The file has no such field for this code, and memberLength is even refused as unknown; the
    // value is worked out from lengthY.
    EXPECT_EQ(model.definition.memberLength, 6.0);
    const CalcMemberValues& m = CalcMemberOf(model);
    EXPECT_EQ(m.definition.LengthZ, 6.0);
    EXPECT_EQ(m.definition.LatBuckType, 1);
    EXPECT_EQ(m.definition.AxialForceY, 150.0);
    EXPECT_EQ(m.definition.ReferenceLength, 6.0);
    EXPECT_EQ(m.profile.SectionName, "IPE 300");
    EXPECT_EQ(m.profile.ShapeCode, 20);
    // The doubles are compared exactly. That works because a decimal in the file and the same
    // literal here give the same double; a conversion that rounds along the way would break it.
    EXPECT_EQ(m.profile.WebDepth, 0.2786);
    EXPECT_EQ(m.profile.FibreZ2, 0.075);
    EXPECT_EQ(m.profile.Iy, 8.356e-5);
    EXPECT_EQ(m.profile.Area, 5.381e-3);
    EXPECT_EQ(m.profile.WplZ, 1.252e-4);
    EXPECT_EQ(m.forces.PointFx, 150.0);
    EXPECT_EQ(m.forces.PointMy, 45.0);
    // 33.75 is three quarters of the span moment 45, the ratio a parabola has at its quarter
    // point, so swapped quarter and span fields would show.
    EXPECT_EQ(m.forces.MyQuarter1, 33.75);
    EXPECT_EQ(m.forces.MySpan, 45.0);
    EXPECT_EQ(m.forces.MzSpan, 3.0);
    EXPECT_EQ(m.forces.Fvtoty, 1200.0);
    EXPECT_EQ(m.forces.Fvtotz, 1200.0);
    EXPECT_EQ(m.material.Name, "S235");
    EXPECT_EQ(m.material.MaterialKind, 1);
    EXPECT_EQ(m.material.E, 2.1e8);
    EXPECT_EQ(m.material.Fy, 2.35e5);
    EXPECT_EQ(m.material.Nu, 0.3);
    EXPECT_EQ(m.state.pointPosition, 0.5);
    EXPECT_EQ(m.state.limitValue, 200.0);
    EXPECT_FALSE(m.state.stopOnLimit);
    EXPECT_EQ(m.state.verifKind, 2);
}

TEST(CalcMemberJsonTest, TheFormatDescriptionsExampleIsASteelnlMember)
{
    const std::string block = hosttest::FormatJsonBlock("### A steelnl member");
    // Stops the test if nothing was found under the heading, for instance after it was renamed;
    // otherwise the parser would report an error about empty text instead.
    ASSERT_FALSE(block.empty());
    const MemberModel model = host::ParseMemberJson(block, "member-format.md");
    EXPECT_EQ(CalcMemberOf(model).state.stopOnLimit, true);
    EXPECT_EQ(CalcMemberOf(model).profile.ShapeCode, 20);
}

TEST(CalcMemberJsonTest, AMemberOfTheComPathHasNoCalcRecords)
{
    // An unset calcMember is how a loaded model shows that its code does not use these records, so
    // callers must test it before reading them.
    EXPECT_FALSE(host::LoadMemberFile(hosttest::kExamples / "beam_column_h300.json").calcMember);
}

TEST(CalcMemberJsonTest, LeftOutValuesKeepTheRecordsDefaults)
{
    // The member goes through dump() so that it is parsed from text, as a file would be. The
    // second argument is the name that error messages begin with.
    const MemberModel model = host::ParseMemberJson(MinimalSteelnlMember().dump(), "m.json");
    const CalcMemberValues& m = CalcMemberOf(model);
    EXPECT_EQ(m.definition.LoadLevelType, 0);
    EXPECT_EQ(m.definition.BracingCoef1, 0.0);
    EXPECT_EQ(m.definition.Options, 0);
    EXPECT_EQ(m.definition.ReferenceLength, 0.0);
    EXPECT_EQ(m.profile.SectionName, "");
    EXPECT_EQ(m.profile.WplY, 0.0);  // the host has no plastic modulus
    EXPECT_EQ(m.profile.UnitWeight, 0.0);
    // Compares the whole record with a value-initialised one, so a force field that gets a default
    // other than zero fails here without being listed.
    EXPECT_EQ(m.forces, EFF_EffData{});
    EXPECT_EQ(m.material.Name, "");
    EXPECT_EQ(m.state.pointPosition, 0.0);
    EXPECT_EQ(m.state.limitValue, 0.0);
    EXPECT_FALSE(m.state.stopOnLimit);
    EXPECT_EQ(m.state.verifKind, 0);
}

// The echo names every definition field under its file key, the file's values and the defaults
// of those it leaves out, so it reads back as the same definition.
TEST(CalcMemberJsonTest, TheDefinitionTextEchoesEveryFieldUnderItsFileKey)
{
    json file = MinimalSteelnlMember();
    // Both values differ from what the minimal member gives (5.0 and no option2), so the text has
    // to take them from this file.
    file["definition"]["lengthY"] = 4.25;
    file["definition"]["option2"] = 3;
    const MemberModel model = host::ParseMemberJson(file.dump(), "m.json");
    const std::string text = host::CalcDefinitionText(CalcMemberOf(model).definition);
    // rfind with start position 0 can only match at the very beginning, which makes this a
    // starts-with check that does not search the rest of the text.
    EXPECT_EQ(text.rfind("lengthY 4.25, lengthZ 5, bucklingTypeY 1, ", 0), 0u) << text;
    // The file sets option2 but neither codeNumber nor referenceLength, so this piece shows a
    // given value and two defaults side by side.
    EXPECT_NE(text.find(", option2 3, codeNumber 0, referenceLength 0"), std::string::npos) << text;

    // Starts again from the minimal member, without the two changes, so 4.25 and 3 can only come
    // back through the echoed text.
    json echoed = MinimalSteelnlMember();
    // Cuts the text into "key value" items at each comma and space. For "lengthY 4.25, lengthZ 5"
    // the first item is "lengthY 4.25", and the next search starts two characters after its end.
    for (std::size_t at = 0; at < text.size();) {
        // The last item has no separator after it: find gives npos, min turns that into the text's
        // length, and the step of 2 below then ends the loop.
        const std::size_t end = std::min(text.find(", ", at), text.size());
        const std::string item = text.substr(at, end - at);
        const std::string key = item.substr(0, item.find(' '));
        // What follows the key and its space is parsed as JSON, so 4.25 goes back in as a number;
        // put in as a string it would be refused.
        echoed["definition"][key] = json::parse(item.substr(key.size() + 1));
        at = end + 2;
    }
    // An echoed key that the format does not know would fail here as an unknown field, so the
    // parse itself checks the key names.
    const MemberModel backModel = host::ParseMemberJson(echoed.dump(), "m.json");
    const CalcMemberValues& back = CalcMemberOf(backModel);
    // Comparing the two texts covers each echoed field at once; the two checks after it look at
    // the record itself, in case the text were wrong in the same way twice.
    EXPECT_EQ(host::CalcDefinitionText(back.definition), text);
    EXPECT_EQ(back.definition.LengthY, 4.25);
    EXPECT_EQ(back.definition.Option2, 3);
}

// L = LengthY; a negative LengthY -f is f times ReferenceLength.
TEST(CalcMemberJsonTest, MemberLengthFollowsTheNegativeLengthRule)
{
    // The two file values that decide the length, and the length they must give.
    struct Case {
        double lengthY;
        double referenceLength;
        double length;
    };
    const Case cases[] = {
        {6.0, 0.0, 6.0},     // a length as given
        {-1.0, 4.5, 4.5},    // once the reference length
        {-2.7, 5.0, 13.5},   // 2.7 x 5.0, the factor as given
        {-0.5, 4.0, 2.0},    // 0.5 x 4.0
    };
    for (const Case& c : cases) {
        // A fresh member for each case, so no length or reference length is left over from the
        // case before.
        json doc = MinimalSteelnlMember();
        doc["definition"]["lengthY"] = c.lengthY;
        doc["definition"]["referenceLength"] = c.referenceLength;
        const MemberModel model = host::ParseMemberJson(doc.dump(), "m.json");
        // Allows for rounding, since 2.7 x 5.0 is a product of inexact doubles. The two inputs are
        // printed because the loop gives no other hint of which case failed.
        EXPECT_DOUBLE_EQ(model.definition.memberLength, c.length) << c.lengthY << " " << c.referenceLength;
    }
}

TEST(CalcMemberJsonTest, InvalidFilesNameTheField)
{
    // Each case has a label, one edit of the valid member and the full message. A missing field is
    // reported at the object that should hold it, a wrong value or unknown name at the field's own
    // path. Limits are tried just outside: 32768 and -32769 for a short, 32 for a range ending at
    // 31, 4 for options made of the bits 1 and 2. Doubled braces such as {{"span", "45"}} build an
    // object with one key, not a list.
    const BadFile cases[] = {
        {"no profile", [](json& d) { d.erase("profile"); }, "bad.json: document: missing field \"profile\""},
        {"a point list", [](json& d) { d["points"] = json::array(); }, "bad.json: points: unknown field"},
        {"no member name", [](json& d) { d["definition"].erase("name"); },
         "bad.json: definition: missing field \"name\""},
        {"no length about y", [](json& d) { d["definition"].erase("lengthY"); },
         "bad.json: definition: missing field \"lengthY\""},
        {"the COM format's length", [](json& d) { d["definition"]["memberLength"] = 5.0; },
         "bad.json: definition.memberLength: unknown field"},
        {"length a text", [](json& d) { d["definition"]["lengthY"] = "5"; },
         "bad.json: definition.lengthY: expected a number, found a string"},
        {"buckling type not whole", [](json& d) { d["definition"]["bucklingTypeZ"] = 1.5; },
         "bad.json: definition.bucklingTypeZ: expected a whole number, found a number"},
        {"lateral-buckling type beyond a short", [](json& d) { d["definition"]["latBuckType"] = 32768; },
         "bad.json: definition.latBuckType: expected -32768 to 32767"},
        {"options with a bit of no meaning", [](json& d) { d["definition"]["options"] = 4; },
         "bad.json: definition.options: the value 4 is outside its codes (it takes 0 to 3: 1 plastic design "
         "allowed, 2 full warping restraint, 3 both)"},
        {"options -1, every bit", [](json& d) { d["definition"]["options"] = -1; },
         "bad.json: definition.options: the value -1 is outside its codes (it takes 0 to 3: 1 plastic design "
         "allowed, 2 full warping restraint, 3 both)"},
        {"negative reference length", [](json& d) { d["definition"]["referenceLength"] = -6.0; },
         "bad.json: definition.referenceLength: expected 0 or more"},
        {"no shape code", [](json& d) { d["profile"].erase("shapeCode"); },
         "bad.json: profile: missing field \"shapeCode\""},
        {"shape code above a short", [](json& d) { d["profile"]["shapeCode"] = 40000; },
         "bad.json: profile.shapeCode: expected -32768 to 32767"},
        {"shape code below a short", [](json& d) { d["profile"]["shapeCode"] = -32769; },
         "bad.json: profile.shapeCode: expected -32768 to 32767"},
        {"negative area", [](json& d) { d["profile"]["area"] = -5.0e-3; },
         "bad.json: profile.area: expected 0 or more"},
        {"negative second moment", [](json& d) { d["profile"]["Iz"] = -1.0e-6; },
         "bad.json: profile.Iz: expected 0 or more"},
        {"no area", [](json& d) { d["profile"].erase("area"); }, "bad.json: profile: missing field \"area\""},
        {"section name a number", [](json& d) { d["profile"]["sectionName"] = 300; },
         "bad.json: profile.sectionName: expected a string, found a number"},
        {"unknown profile value", [](json& d) { d["profile"]["Wy"] = 5.0e-4; }, "bad.json: profile.Wy: unknown field"},
        {"no forces at the point", [](json& d) { d["forces"].erase("point"); },
         "bad.json: forces: missing field \"point\""},
        {"the COM format's force name", [](json& d) { d["forces"]["point"]["N"] = 150.0; },
         "bad.json: forces.point.N: unknown field"},
        {"moment a text", [](json& d) { d["forces"]["momentsY"] = {{"span", "45"}}; },
         "bad.json: forces.momentsY.span: expected a number, found a string"},
        {"no quarter moments about z", [](json& d) { d["forces"]["momentsZ"] = {{"quarter1", 1.0}}; },
         "bad.json: forces.momentsZ.quarter1: unknown field"},
        {"no yield strength", [](json& d) { d["material"].erase("fy"); },
         "bad.json: material: missing field \"fy\""},
        {"modulus 0", [](json& d) { d["material"]["E"] = 0.0; }, "bad.json: material.E: expected above 0"},
        {"Poisson's ratio 0.6", [](json& d) { d["material"]["nu"] = 0.6; },
         "bad.json: material.nu: expected 0 to 0.5"},
        {"material kind not whole", [](json& d) { d["material"]["kind"] = "steel"; },
         "bad.json: material.kind: expected a whole number, found a string"},
        {"point beyond the end", [](json& d) { d["state"] = {{"pointPosition", 1.5}}; },
         "bad.json: state.pointPosition: expected 0 to 1"},
        {"negative limit", [](json& d) { d["state"] = {{"limitValue", -200.0}}; },
         "bad.json: state.limitValue: expected 0 or more"},
        {"stop on limit a number", [](json& d) { d["state"] = {{"stopOnLimit", 1}}; },
         "bad.json: state.stopOnLimit: expected true or false, found a number"},
        {"verification kind 32", [](json& d) { d["state"] = {{"verifKind", 32}}; },
         "bad.json: state.verifKind: expected 0 to 31"},
        {"unknown state value", [](json& d) { d["state"] = {{"flags", 4}}; }, "bad.json: state.flags: unknown field"},
    };
    // The member has no state block, so the cases about state create it with their edit; the
    // others change or remove what is already there, or add a field.
    hosttest::ExpectErrors(MinimalSteelnlMember(), cases);
}

}  // namespace

/*
 * Checks how ParseMemberJson and LoadMemberFile turn a member file into a MemberModel, and the
 * exact error text they give for input they refuse. Tests of accepted input mostly take the
 * document of MinimalMember, change one part and dump it back to text, so the parser reads text as
 * it would from a file. Refused input goes through tables of spoiled documents, or through
 * hand-written text where a json value could not hold the fault, such as a key given twice. Tests
 * of the loader itself use the example files or write a file into the temporary folder and remove
 * it. The tests share no changing state, so they may run in any order.
 */
#include "host/objects/member_json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/objects/json_error_path.h"
#include "host/tests/member_json_test_support.h"

namespace host {
// A readable parameter in failure messages.
void PrintTo(const DefinitionParameter& p, std::ostream* out)
{
    *out << p.key << " = " << p.value << (p.whole ? " whole " + std::to_string(*p.whole) : std::string(" not whole"));
}
}  // namespace host

namespace {

using host::MemberFileError;
using host::MemberModel;
using hosttest::BadFile;
using hosttest::ErrorOf;
using hosttest::kExamples;
using nlohmann::json;

// Returns a new document on each call, so a test may spoil its copy without touching another's. It
// leaves out "case", "code", "memberNumber" and the member type on purpose: the tests of defaults
// rely on their absence. It keeps two points and one bucklingY segment because other tests edit
// points[1] and bucklingY[0] by index.
json MinimalMember()
{
    // Changing a value here changes the expectations of other tests: property A must stay for the
    // test of one code given twice, and "longs": [1] is compared with the module data of the
    // calculation parameters.
    return json::parse(R"({
        "definition": {"name": "M", "memberLength": 5.0},
        "section": {"shapeIndex": 10, "properties": {"A": 0.01}},
        "material": {"name": "S"},
        "subjects": {"bucklingY": [{"from": 0.0, "to": 1.0}]},
        "configuration": {"longs": [1]},
        "points": [{"position": 0.0, "forces": {"N": 1.0}},
                   {"position": 1.0, "forces": {"My": 2.0}}]
    })");
}

// Loads a real file from disk and compares it with figures copied from it. Exact comparison of
// doubles holds because the file and the test write the same decimals, and nothing is calculated
// between them. A name that maps to the wrong code shows up here as a missing key in at().
TEST(MemberJsonTest, BeamColumnExampleHoldsWhatItsFileSays)
{
    const MemberModel m = host::LoadMemberFile(kExamples / "beam_column_h300.json");
    EXPECT_EQ(m.definition.name, "C1 beam-column H-300x150x6.5x9");
    EXPECT_EQ(m.definition.memberLength, 4.0);
    // An ASSERT, since the next line indexes the vector without a bounds check; a shorter list
    // must end the test here.
    ASSERT_EQ(m.definition.parameters.size(), 3u);
    // The third value is the whole number kept beside the double. It is present only because the
    // file writes 7 and not 7.0.
    EXPECT_EQ(m.definition.parameters[1], (host::DefinitionParameter{"UppFlange", 7.0, 7}));
    EXPECT_EQ(m.memberNumber, 12);
    EXPECT_EQ(m.section.shapeIndex, 10);
    // The outer key is the mode and the inner key the property's code. What a file gives under
    // "properties" lands in mode 1; "variableProperties" fills modes 2 to 7.
    EXPECT_EQ(m.section.properties.at(1).at(21), 7.21e-5);  // Iy is host code 21
    EXPECT_EQ(m.section.properties.at(1).at(18), 0.075);    // ey1 is host code 18
    EXPECT_EQ(m.material.reals.at(4), 2.35e8);              // fy is host code 4
    // The optional must hold a value before the lines below go through it with an arrow.
    ASSERT_TRUE(m.calcParams.has_value());
    EXPECT_EQ(m.calcParams->reals.at(2), 1.0);
    EXPECT_EQ(m.calcParams->integers.at(1), 1);
    EXPECT_EQ(m.calcParams->moduleData.longs, (std::vector<LONG>{0, 0}));
    ASSERT_EQ(m.subjects.at(2).size(), 2u);
    EXPECT_EQ(m.subjects.at(3)[1].endMoment, 4.0e4);
    EXPECT_EQ(m.subjects.at(3)[1].quarterMoment, 2.5e4);
    ASSERT_EQ(m.points.size(), 3u);
    EXPECT_EQ(m.points[2].forces.momentY, 4.0e4);
    EXPECT_EQ(m.points[2].forces.axial, 2.0e5);
}

TEST(MemberJsonTest, EveryExampleLoads)
{
    // The loop goes on after a failure, and the streamed name tells which example did not load.
    for (const char* name : {"beam_column_h300.json", "beam_moment_gradient_h400.json", "tension_angle_l75.json"})
        EXPECT_NO_THROW(host::LoadMemberFile(kExamples / name)) << name;
    const MemberModel angle = host::LoadMemberFile(kExamples / "tension_angle_l75.json");
    // A value with a fraction has no whole number beside it, so the last member is nullopt.
    EXPECT_EQ(angle.definition.parameters.front(), (host::DefinitionParameter{"Anetto", 0.85, std::nullopt}));
}

TEST(MemberJsonTest, TheExampleOfTheFormatDescriptionLoads)
{
    // Without a heading the helper searches from the top of the format description, so this takes
    // its first json block. Reading the document itself keeps the published example and the parser
    // in step: a change to one alone fails here.
    const std::string block = hosttest::FormatJsonBlock();
    // The helper returns an empty text when it finds no block, so a moved document or a renamed
    // code fence is reported as that and not as a parse error.
    ASSERT_FALSE(block.empty());
    const MemberModel m = host::ParseMemberJson(block, "member-format.md");
    EXPECT_EQ(m.section.properties.at(3).at(1), 0.5);
    EXPECT_EQ(m.pointInfo.at(8), 2);
    EXPECT_EQ(m.code, "AIJ-ASD 05");
}

TEST(MemberJsonTest, LeftOutValuesTakeTheirDefaults)
{
    // The parser takes text, so the document is dumped first. The second argument is only the name
    // that error messages start with.
    const MemberModel m = host::ParseMemberJson(MinimalMember().dump(), "m.json");
    EXPECT_EQ(m.code, "");  // no code named: codecheck chooses it
    EXPECT_EQ(m.definition.memberType, 2);
    EXPECT_EQ(m.definition.bucklingLengthY, -1.0);
    EXPECT_EQ(m.memberNumber, 1);
    // This default is taken from the member number, which is itself 1 when left out.
    EXPECT_EQ(m.itemNumber, 1);
    EXPECT_EQ(m.section.kind, 0);
    EXPECT_EQ(m.calcParams->kind, 1);  // no case: a simple load case
    EXPECT_EQ(m.subjects.at(1)[0].factor, -1.0);  // none given: the definition's factor counts, never "no buckling"
    // The second point gives only My; a force left out counts as 0 and is not an error.
    EXPECT_EQ(m.points[1].forces.axial, 0.0);
}

TEST(MemberJsonTest, ItemNumberFollowsTheMemberNumber)
{
    // 44 differs from the default 1, so the test can tell a copied member number from a default
    // that was merely left in place.
    json doc = MinimalMember();
    doc["memberNumber"] = 44;
    const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");
    EXPECT_EQ(m.itemNumber, 44);
}

TEST(MemberJsonTest, MemberTypesOneToSevenLoad)
{
    // Takes both ends of the accepted range and the default 2. The values just outside it, 0 and
    // 8, are among the refused files further down.
    for (LONG type : {1, 2, 7}) {
        json doc = MinimalMember();
        doc["definition"]["memberType"] = type;
        EXPECT_EQ(host::ParseMemberJson(doc.dump(), "m.json").definition.memberType, type);
    }
}

// The host binds its calculation parameters whatever the file gives: admissible ratio 1 and
// kind 1 unless given, the slenderness check off (no value: 0).
TEST(MemberJsonTest, CalculationParametersAlwaysBoundWithTheirDefaults)
{
    // Each row says what the document gives and the full maps that must come out. The host's
    // defaults are merged with the file's values and do not replace them: a case with only
    // limitSlenderness 200 yields {1: 200, 2: 1.0}, while a given admissibleRatio of 0.8 takes the
    // place of the 1.0 at code 2.
    const struct {
        const char* what;
        json caseField;  // null: no case
        bool configuration;
        LONG kind;
        // Stays empty unless the file gives an integer: an absent slenderness check is not stored
        // as 0.
        std::map<LONG, LONG> integers;
        std::map<LONG, double> reals;
    } cases[] = {
        {"neither case nor configuration", nullptr, false, 1, {}, {{2, 1.0}}},
        {"configuration alone", nullptr, true, 1, {}, {{2, 1.0}}},
        {"case without reals", {{"kind", 2}}, false, 2, {}, {{2, 1.0}}},
        {"case without the ratio", {{"reals", {{"limitSlenderness", 200.0}}}}, false, 1, {}, {{1, 200.0}, {2, 1.0}}},
        {"case with the ratio", {{"integers", {{"slendernessCheck", 1}}}, {"reals", {{"admissibleRatio", 0.8}}}},
         false, 1, {{1, 1}}, {{2, 0.8}}},
        {"both switches at their codes, and an integer the case gives no meaning kept as given",
         {{"integers", {{"slendernessCheck", 0}, {"fireDesign", 1}, {"2", 7}}}}, false, 1, {{1, 0}, {2, 7}, {3, 1}},
         {{2, 1.0}}},
        {"a ratio by its number is kept, 2 the largest", {{"reals", {{"2", 2.0}}}}, false, 1, {}, {{2, 2.0}}},
        {"the adjoining members' factors", {{"reals", {{"adjoiningFactorY", 1.8}, {"adjoiningFactorZ", 0.85}}}}, false,
         1, {}, {{2, 1.0}, {3, 1.8}, {4, 0.85}}},
    };
    for (const auto& c : cases) {
        json doc = MinimalMember();
        // The minimal document has a configuration, so rows without one must remove it.
        if (!c.configuration) doc.erase("configuration");
        if (!c.caseField.is_null()) doc["case"] = c.caseField;
        const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");
        // Ends the whole test at the first row without parameters, because the lines below go
        // through the optional.
        ASSERT_TRUE(m.calcParams.has_value()) << c.what;
        EXPECT_EQ(m.calcParams->kind, c.kind) << c.what;
        // Whole maps are compared, so an entry too many fails as well as a missing or wrong one.
        EXPECT_EQ(m.calcParams->integers, c.integers) << c.what;
        EXPECT_EQ(m.calcParams->reals, c.reals) << c.what;
        // Either the single 1 of the minimal document or an empty list; a missing configuration
        // must still leave usable module data.
        EXPECT_EQ(m.calcParams->moduleData.longs, c.configuration ? std::vector<LONG>{1} : std::vector<LONG>{}) << c.what;
    }
}

// The configuration's lists by type and its settings by name, in file order, each kept as a
// whole number too when written as one; a setting is a number.
TEST(MemberJsonTest, ConfigurationKeepsItsListsAndSettingsByName)
{
    json doc = MinimalMember();
    // The dump sorts keys by their bytes, capitals before small letters, so the parser meets
    // GammaN, PlasticAllowed, doubles, longs. The settings are therefore expected in that order,
    // which happens to match the order written here.
    doc["configuration"] = json::parse(R"({"longs": [2], "doubles": [150.0], "GammaN": 1.1, "PlasticAllowed": 1})");
    const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");  // dump orders the keys
    ASSERT_TRUE(m.calcParams.has_value());
    EXPECT_EQ(m.calcParams->moduleData.longs, std::vector<LONG>{2});
    EXPECT_EQ(m.calcParams->moduleData.doubles, std::vector<double>{150.0});
    // Two and not four: the lists "longs" and "doubles" go to the module data and must not also
    // appear as settings.
    ASSERT_EQ(m.configurationSettings.size(), 2u);
    EXPECT_EQ(m.configurationSettings[0].key, "GammaN");
    EXPECT_EQ(m.configurationSettings[0].value, 1.1);
    EXPECT_FALSE(m.configurationSettings[0].whole);
    EXPECT_EQ(m.configurationSettings[1].key, "PlasticAllowed");
    // Compares the optional with a number, which is true only when it holds a value and that value
    // is 1. The setting is written 1 and not 1.0, so it does.
    EXPECT_EQ(m.configurationSettings[1].whole, 1);

    // Replaces the whole configuration, so the text in place of a number is the only fault.
    // EXPECT_THROW also accepts a type derived from the one it names.
    doc["configuration"] = json::parse(R"({"GammaN": "1.1"})");
    EXPECT_THROW(host::ParseMemberJson(doc.dump(), "m.json"), std::runtime_error);
}

// A parameter written as a whole number travels as a long too; 7.0, 2.5 and 1e308 do not.
TEST(MemberJsonTest, ParametersKeepWhetherTheyAreWholeNumbers)
{
    json doc = MinimalMember();
    // Parsed from text because the difference between 7 and 7.0 lies in how the number is written.
    // It survives the later dump, which writes the double as 7.0. Low and High are the two ends of
    // the 32-bit range and must still be accepted as whole numbers.
    doc["definition"]["parameters"] = json::parse(
        R"({"LaterBuck": 7, "SuppCondY": -1, "LoadY": 7.0, "UppFlange": 2.5, "Anetto": 1e308,
            "Low": -2147483648, "High": 2147483647})");
    const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");  // dump orders the keys
    using P = host::DefinitionParameter;
    // Listed in the sorted order of the keys, not in the order above. The lowest value is written
    // as -2147483647 - 1 because 2147483648 does not fit an int, so negating it directly would
    // give a wider type.
    EXPECT_EQ(m.definition.parameters,
              (std::vector<P>{{"Anetto", 1e308, std::nullopt}, {"High", 2147483647.0, 2147483647},
                              {"LaterBuck", 7.0, 7}, {"LoadY", 7.0, std::nullopt},
                              {"Low", -2147483648.0, -2147483647 - 1}, {"SuppCondY", -1.0, -1},
                              {"UppFlange", 2.5, std::nullopt}}));
}

// Values by type travel as given, longs and doubles each in order; a number travels as a long
// and a double when it is written whole, else as a double only.
TEST(MemberJsonTest, ParametersByTypeKeepTheirLongsAndDoublesInOrder)
{
    json doc = MinimalMember();
    // Mixes both ways of writing a parameter: an object with lists by type, either of which may be
    // left out, and a bare number. An empty object is accepted and sends nothing.
    doc["definition"]["parameters"] = json::parse(
        R"({"DeflInstY": {"longs": [1], "doubles": [300.0]},
            "IntBracesY": {"longs": [2, 1], "doubles": [2.0, 4.0]},
            "Nothing": {}, "OnlyDoubles": {"doubles": [7.0]}, "Whole": 7, "Half": 2.5})");
    const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");
    using host::StreamValues;
    // Keyed by name, so the check does not depend on the order of the parameters. The whole 7 is
    // expected both as a long and as a double, while 2.5 is expected as a double only.
    const std::map<std::string, StreamValues> sent = {
        {"DeflInstY", {{1}, {300.0}}},     {"IntBracesY", {{2, 1}, {2.0, 4.0}}}, {"Nothing", {}},
        {"OnlyDoubles", {{}, {7.0}}},       {"Whole", {{7}, {7.0}}},               {"Half", {{}, {2.5}}},
    };
    // The loop below walks the parsed parameters, so one that got lost would go unnoticed without
    // this count.
    ASSERT_EQ(m.definition.parameters.size(), sent.size());
    for (const host::DefinitionParameter& parameter : m.definition.parameters)
        EXPECT_EQ(host::ValuesToSend(parameter), sent.at(parameter.key)) << parameter.key;
    // DeflInstY sorts before the other keys, hence index 0.
    EXPECT_EQ(m.definition.parameters[0], (host::DefinitionParameter{"DeflInstY", StreamValues{{1}, {300.0}}}));
}

TEST(MemberJsonTest, TheValuesByTypeOfTheFormatDescriptionLoad)
{
    // Looks for the first json block after this heading. Renaming the heading in the format
    // description makes the block empty and fails the next line.
    const std::string block = hosttest::FormatJsonBlock("### Values by type");
    ASSERT_FALSE(block.empty());
    json doc = MinimalMember();
    // The block is a fragment that starts at the "parameters" key, so it needs braces around it to
    // be a document, and only its value is put into the minimal member.
    doc["definition"]["parameters"] = json::parse("{" + block + "}")["parameters"];
    const MemberModel m = host::ParseMemberJson(doc.dump(), "member-format.md");
    ASSERT_EQ(m.definition.parameters.size(), 2u);
    // The second parameter in key order. Its two longs and two doubles must keep the order in
    // which the description lists them.
    EXPECT_EQ(host::ValuesToSend(m.definition.parameters[1]), (host::StreamValues{{2, 1}, {2.0, 4.0}}));
}

TEST(MemberJsonTest, InvalidValuesByTypeNameTheField)
{
    // Builds a function that replaces the parameters with a single one, K. The value is captured
    // by copy because the function runs later, in ExpectErrors, when the argument of this call is
    // gone.
    auto parameter = [](json value) { return [value](json& d) { d["definition"]["parameters"] = {{"K", value}}; }; };
    // The expected paths go down to the list element, counted from 0: the text "a" after 1.0 is
    // doubles[1]. 4294967296 is two to the power 32, so it is whole but beyond a 32-bit long.
    const BadFile cases[] = {
        {"long not whole", parameter({{"longs", {1.5}}}),
         "bad.json: definition.parameters.K.longs[0]: expected a whole number, found a number"},
        {"long beyond 32 bits", parameter({{"longs", {4294967296LL}}}),
         "bad.json: definition.parameters.K.longs[0]: outside the 32-bit range"},
        {"double a text", parameter({{"doubles", {1.0, "a"}}}),
         "bad.json: definition.parameters.K.doubles[1]: expected a number, found a string"},
        {"longs not a list", parameter({{"longs", 1}}),
         "bad.json: definition.parameters.K.longs: expected an array, found a number"},
        {"unknown type", parameter({{"ints", {1}}}), "bad.json: definition.parameters.K.ints: unknown field"},
        {"a bare list", parameter({1, 2}), "bad.json: definition.parameters.K: expected a number, found an array"},
    };
    // Spoils a fresh copy of the good document for each row and compares the entire message, so a
    // change to any wording must be made in these tables too.
    hosttest::ExpectErrors(MinimalMember(), cases);
}

TEST(MemberJsonTest, CodesMayBeWrittenAsNumbers)
{
    json doc = MinimalMember();
    // A key made of digits is read as the code itself, and it may stand beside a name in the same
    // object: "36" stays 36 and "Iz" becomes 22.
    doc["section"]["properties"] = {{"36", 0.5}, {"Iz", 2.0}};
    doc["section"]["variableProperties"] = {{"3", {{"1", 0.7}}}};
    // Written with json::array because braces alone leave the library to choose between an array
    // and an object. The assignment also drops the minimal document's bucklingY, so subject 5 is
    // the only one left.
    doc["subjects"] = {{"5", json::array({{{"from", 0.0}, {"to", 0.4}}})}};
    const MemberModel m = host::ParseMemberJson(doc.dump(), "m.json");
    EXPECT_EQ(m.section.properties.at(1).at(36), 0.5);
    EXPECT_EQ(m.section.properties.at(1).at(22), 2.0);
    // The outer "3" is the mode and the inner "1" the code; both arrive as numbers.
    EXPECT_EQ(m.section.properties.at(3).at(1), 0.7);
    EXPECT_EQ(m.subjects.at(5)[0].to, 0.4);
}

TEST(MemberJsonTest, InvalidFilesNameTheFileAndTheField)
{
    // Each row breaks one thing, so one message is expected. Where the outcome looks odd, the
    // dump's key order explains it: in "property twice" the added "23" sorts before "A", the name
    // of the same code, so A is met second and is the one reported. Faults of the document as a
    // whole use the word "document" as their path.
    const BadFile cases[] = {
        {"not an object", [](json& d) { d = json::array(); }, "bad.json: document: expected an object, found an array"},
        {"no definition", [](json& d) { d.erase("definition"); }, "bad.json: document: missing field \"definition\""},
        {"unknown top field", [](json& d) { d["colour"] = 1; }, "bad.json: colour: unknown field"},
        {"code a number", [](json& d) { d["code"] = 5; }, "bad.json: code: expected a string, found a number"},
        {"name a number", [](json& d) { d["definition"]["name"] = 3; },
         "bad.json: definition.name: expected a string, found a number"},
        {"length a text", [](json& d) { d["definition"]["memberLength"] = "4"; },
         "bad.json: definition.memberLength: expected a number, found a string"},
        {"negative length", [](json& d) { d["definition"]["memberLength"] = -1.0; },
         "bad.json: definition.memberLength: a length below 0"},
        {"parameter a text", [](json& d) { d["definition"]["parameters"] = {{"Anetto", "a"}}; },
         "bad.json: definition.parameters.Anetto: expected a number, found a string"},
        {"shape not whole", [](json& d) { d["section"]["shapeIndex"] = 1.5; },
         "bad.json: section.shapeIndex: expected a whole number, found a number"},
        {"shape beyond 32 bits", [](json& d) { d["section"]["shapeIndex"] = 3000000000LL; },
         "bad.json: section.shapeIndex: outside the 32-bit range"},
        {"unknown property", [](json& d) { d["section"]["properties"]["Q"] = 1.0; },
         "bad.json: section.properties.Q: unknown name or code"},
        {"property twice", [](json& d) { d["section"]["properties"]["23"] = 1.0; },
         "bad.json: section.properties.A: a second value for one code"},
        {"mode 1 as variable", [](json& d) { d["section"]["variableProperties"] = {{"1", json::object()}}; },
         "bad.json: section.variableProperties.1: a mode outside 2 to 7"},
        {"material without name", [](json& d) { d["material"].erase("name"); },
         "bad.json: material: missing field \"name\""},
        {"unknown subject", [](json& d) { d["subjects"]["sideways"] = json::array(); },
         "bad.json: subjects.sideways: unknown name or code"},
        {"subject 7", [](json& d) { d["subjects"]["7"] = json::array(); },
         "bad.json: subjects.7: a subject outside 1 to 6"},
        {"segment backwards", [](json& d) { d["subjects"]["bucklingY"][0] = {{"from", 0.6}, {"to", 0.4}}; },
         "bad.json: subjects.bucklingY[0].to: a segment must lie within 0 to 1 and end after it starts"},
        {"moment a text", [](json& d) { d["subjects"]["bucklingY"][0]["moments"] = {{"end", "x"}}; },
         "bad.json: subjects.bucklingY[0].moments.end: expected a number, found a string"},
        {"configuration long not whole", [](json& d) { d["configuration"]["longs"] = {1.5}; },
         "bad.json: configuration.longs[0]: expected a whole number, found a number"},
        {"no points", [](json& d) { d["points"] = json::array(); },
         "bad.json: points: a member needs at least one point"},
        {"point without position", [](json& d) { d["points"][0].erase("position"); },
         "bad.json: points[0]: missing field \"position\""},
        {"position beyond the end", [](json& d) { d["points"][0]["position"] = 1.5; },
         "bad.json: points[0].position: a relative position above 1"},
        {"moment a text", [](json& d) { d["points"][1]["forces"]["My"] = "big"; },
         "bad.json: points[1].forces.My: expected a number, found a string"},
        {"unknown force", [](json& d) { d["points"][0]["forces"]["Mq"] = 1.0; },
         "bad.json: points[0].forces.Mq: unknown field"},
        {"values of the axes", [](json& d) { d["points"][0]["axes"]["y"]["real1"] = 1.0; },
         "bad.json: points[0].axes: no longer read: the host derives the moments of the axes from the point's forces "
         "and the segments' \"moments\""},
        {"values by code", [](json& d) { d["subjects"]["6"] = json::array({{{"from", 0.0}, {"to", 1.0}, {"coded", {{"4", 1.0}}}}}); },
         "bad.json: subjects.6[0].coded: no longer read: the host derives the moments in a segment's middle third "
         "from its \"moments\""},
        {"case kind a text", [](json& d) { d["case"] = {{"kind", "simple"}}; },
         "bad.json: case.kind: expected a whole number, found a string"},
        {"case kind neither simple nor a combination", [](json& d) { d["case"] = {{"kind", -1}}; },
         "bad.json: case.kind: expected 1 to 2"},
        {"slenderness check 99", [](json& d) { d["case"] = {{"integers", {{"slendernessCheck", 99}}}}; },
         "bad.json: case.integers.slendernessCheck: the value 99 is outside its codes (it takes 0 to 1)"},
        {"fire design 2 by its number", [](json& d) { d["case"] = {{"integers", {{"3", 2}}}}; },
         "bad.json: case.integers.3: the value 2 is outside its codes (it takes 0 to 1)"},
        {"fire design -1", [](json& d) { d["case"] = {{"integers", {{"fireDesign", -1}}}}; },
         "bad.json: case.integers.fireDesign: the value -1 is outside its codes (it takes 0 to 1)"},
        {"parameter beyond 32 bits", [](json& d) { d["definition"]["parameters"] = {{"LaterBuck", 2147483648LL}}; },
         "bad.json: definition.parameters.LaterBuck: outside the 32-bit range"},
        {"parameter below 32 bits", [](json& d) { d["definition"]["parameters"] = {{"SuppCondY", -2147483649LL}}; },
         "bad.json: definition.parameters.SuppCondY: outside the 32-bit range"},
        {"member type 0", [](json& d) { d["definition"]["memberType"] = 0; },
         "bad.json: definition.memberType: expected 1 to 7"},
        {"member type 8", [](json& d) { d["definition"]["memberType"] = 8; },
         "bad.json: definition.memberType: expected 1 to 7"},
        {"member type 999", [](json& d) { d["definition"]["memberType"] = 999; },
         "bad.json: definition.memberType: expected 1 to 7"},
        {"member type not whole", [](json& d) { d["definition"]["memberType"] = 2.5; },
         "bad.json: definition.memberType: expected a whole number, found a number"},
    };
    // A new check in the parser that also hits the minimal document would change the message of
    // many rows at once; the tests of accepted input then fail as well and show the cause.
    hosttest::ExpectErrors(MinimalMember(), cases);
}

// A text of the file that holds a control character is refused by its field: a member name with a
// line break would write lines of its own ("verdict: passed") into the printout, and one with an
// escape would hide the lines after it on a terminal. Letters beyond ASCII, U+00A0 (C2 A0, just
// past the controls written C2 80 to C2 9F) among them, stay as written.
TEST(MemberJsonTest, ATextWithAControlCharacterIsRefusedByItsField)
{
    // Takes a std::string, not a char pointer, so that a text with a NUL inside keeps its full
    // length. The dump escapes characters such as the line break, so the JSON stays valid and the
    // refusal comes from the check of the decoded text.
    const auto named = [](std::string text) {
        return [text](json& d) { d["definition"]["name"] = text; };
    };
    const std::string refused = ": a text holds none";
    // Two spellings here matter. The NUL row gives the length 3, since a plain literal would end
    // at the NUL. The "\xc2\x9b" "8m" literal is split because 8 is a hex digit and would be taken
    // into the escape. In UTF-8 the bytes C2 9B stand for U+009B: the low bits 2 of C2, times 64,
    // plus 1B hex.
    const BadFile cases[] = {
        {"a line break", named("B1\nverdict: passed"),
         "bad.json: definition.name: a text with the control character U+000A" + refused},
        {"an escape", named("B1\x1b[8m"), "bad.json: definition.name: a text with the control character U+001B" + refused},
        {"a tab", named("B\t1"), "bad.json: definition.name: a text with the control character U+0009" + refused},
        {"a nul", named(std::string("B1\0", 3)),
         "bad.json: definition.name: a text with the control character U+0000" + refused},
        {"a delete", named("B1\x7f"), "bad.json: definition.name: a text with the control character U+007F" + refused},
        {"the first of the C1 controls", named("B1\xc2\x80"),
         "bad.json: definition.name: a text with the control character U+0080" + refused},
        {"a C1 control sequence introducer", named("\xc2\x9b" "8m"),
         "bad.json: definition.name: a text with the control character U+009B" + refused},
        {"in the material's name", [](json& d) { d["material"]["name"] = "S\r355"; },
         "bad.json: material.name: a text with the control character U+000D" + refused},
        {"in the code", [](json& d) { d["code"] = "EC5\n"; },
         "bad.json: code: a text with the control character U+000A" + refused},
    };
    hosttest::ExpectErrors(MinimalMember(), cases);

    // The other side of the rule: letters and signs of several bytes, plain ASCII and even an
    // empty name are accepted.
    for (const char* text : {"B1 Träger \xc2\xa0λ 2/3 — ½", "C24 100x200", ""}) {
        json member = MinimalMember();
        member["definition"]["name"] = text;
        // Asked first so that a refusal is shown with its message, compared with an empty one.
        EXPECT_EQ(ErrorOf(member.dump()), "") << text;
        EXPECT_EQ(host::ParseMemberJson(member.dump(), "good.json").definition.name, text);
    }
}

TEST(MemberJsonTest, TextThatIsNotJsonNamesWhereItBroke)
{
    // 1e999 is too large for a double, so the parser itself stops at it. The path must still name
    // the second point and the key being read, although no document exists yet.
    const std::string overflow = R"({"points": [{"forces": {"N": 1.0}}, {"forces": {"My": 1e999}}]})";
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The rest of the message is the JSON library's own wording and is left unchecked.
    EXPECT_EQ(ErrorOf(overflow).rfind("bad.json: points[1].forces.My: not valid JSON (", 0), 0u) << ErrorOf(overflow);
    // The text ends after a comma inside "definition". The name is complete and no new key has
    // begun, so the path stops at the open object.
    const std::string cut = R"({"definition": {"name": "M", )";
    EXPECT_EQ(ErrorOf(cut).rfind("bad.json: definition: not valid JSON (", 0), 0u) << ErrorOf(cut);
    // With nothing read there is no path, and the message follows the file name directly.
    EXPECT_EQ(ErrorOf("").rfind("bad.json: not valid JSON (", 0), 0u) << ErrorOf("");
}

TEST(MemberJsonTest, FilesThatCannotBeReadOrParsedNameTheFile)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::filesystem::path missing = dir / "no_such_member_file.json";
    // Caught by hand and not with EXPECT_THROW, because the message is checked too: a loaded file
    // is named by its full path.
    try {
        host::LoadMemberFile(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const MemberFileError& error) {
        EXPECT_EQ(std::string(error.what()), missing.string() + ": cannot be read");
    }
    // A directory exists but cannot be read as a file; it must give the same error type as a
    // missing one.
    EXPECT_THROW(host::LoadMemberFile(dir), MemberFileError);

    // Named after the process: another run of these tests may use the folder at the same time.
    const std::filesystem::path broken = dir / ("member_json_test_broken_" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(broken) << R"({"definition": 5})";
    try {
        host::LoadMemberFile(broken);
        ADD_FAILURE() << "a broken file loaded";
    } catch (const MemberFileError& error) {
        // The file is readable and valid JSON, so this shows that errors in the content also carry
        // the full path when they come through LoadMemberFile.
        EXPECT_EQ(std::string(error.what()), broken.string() + ": definition: expected an object, found a number");
    }
    std::filesystem::remove(broken);
}

}  // namespace

namespace {

using hosttest::ErrorOf;

// A key given twice is refused with its object's path, wherever it is: the document would take
// the last silently.
TEST(MemberJsonTest, AKeyGivenTwiceIsRefusedByName)
{
    // The texts are written out by hand because a json object holds a key once, so a dumped
    // document could not repeat it. The rows cover the top level, a nested object and an object
    // inside an array; in the third, another key stands between the two "My", so comparing
    // neighbours would not be enough.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"definition": {"name": "M", "memberLength": 5.0}, "definition": {"name": "N", "memberLength": 5.0},
            "section": {"shapeIndex": 10}, "material": {"name": "S"}, "points": [{"position": 0.0, "forces": {}}]})",
         "bad.json: document: the key \"definition\" is given twice"},
        {R"({"definition": {"name": "M", "memberLength": 5.0, "parameters": {"LaterBuck": 1, "LaterBuck": 2}},
            "section": {"shapeIndex": 10}, "material": {"name": "S"}, "points": [{"position": 0.0, "forces": {}}]})",
         "bad.json: definition.parameters: the key \"LaterBuck\" is given twice"},
        {R"({"definition": {"name": "M", "memberLength": 5.0}, "section": {"shapeIndex": 10}, "material": {"name": "S"},
            "points": [{"position": 0.0, "forces": {}}, {"position": 1.0, "forces": {"My": 1.0, "N": 2.0, "My": 3.0}}]})",
         "bad.json: points[1].forces: the key \"My\" is given twice"},
        {R"({"definition": {"name": "M", "memberLength": 5.0}, "section": {"shapeIndex": 10}, "material": {"name": "S"},
            "points": [{"position": 0.0, "forces": {}}], "points": [{"position": 0.5, "forces": {}}]})",
         "bad.json: document: the key \"points\" is given twice"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message);
}

// Needed since std::string can repeat one character but not a piece of text. Zero times gives an
// empty string.
std::string Repeated(std::string_view text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The error of a file nested 60 deep under long keys, or with a key of 300,000 characters, stays
// one short line: the path and the key keep their start and end.
TEST(MemberJsonTest, LongErrorPathsAndKeysAreShortenedInTheMiddle)
{
    // One object for the document and 60 inside it make 61 levels, below the limit of 64, so the
    // stray x is what fails. The full path would be "definition" and 60 times ".level", 10 + 360 =
    // 370 characters, long enough to be shortened.
    const std::string deep = R"({"definition": )" + Repeated(R"({"level": )", 60) + "x";
    const std::string deepError = ErrorOf(deep);
    EXPECT_EQ(deepError.rfind("bad.json: definition.level.level", 0), 0u) << deepError.substr(0, 200);
    EXPECT_NE(deepError.find("..."), std::string::npos) << deepError.substr(0, 200);
    // The end of the path must survive, since it tells where the fault is; the dots alone would
    // not prove that.
    EXPECT_NE(deepError.find(".level.level: not valid JSON ("), std::string::npos) << deepError.substr(0, 400);
    EXPECT_LT(deepError.size(), 1000u);

    // The k and y mark the two ends of the key, so the checks below can see that both were kept
    // and only the run of e was cut.
    const std::string longKey = "k" + std::string(300000, 'e') + "y";
    // The definition also lacks its length and the document its other fields, yet the unknown key
    // is what must be reported. The failure output is cut with substr because a broken shortening
    // would print the whole key.
    const std::string keyError = ErrorOf(R"({"definition": {"name": "M", ")" + longKey + R"(": 1}})");
    EXPECT_EQ(keyError.rfind("bad.json: definition.keeee", 0), 0u) << keyError.substr(0, 200);
    EXPECT_NE(keyError.find("eee...eee"), std::string::npos) << keyError.substr(0, 200);
    EXPECT_TRUE(keyError.ends_with("eey: unknown field")) << keyError.substr(0, 200);
    EXPECT_LT(keyError.size(), 1000u);
}

// Objects and arrays within each other beyond 64 levels are refused as they are parsed, with the
// line and column of the bracket that opens level 65 (the parser's document is copied by
// recursion, one call a level: 100,000 levels overflowed the stack). A bracket inside a string
// opens nothing.
TEST(MemberJsonTest, NestingBeyondSixtyFourLevelsIsRefusedWithItsLineAndColumn)
{
    // The common end of the messages, so that the rows differ only in line and column.
    const std::string tooDeep =
        ": an object or array more than 64 levels within others (a member file needs fewer than ten)";
    // The texts close every bracket they open, so depth is the only fault in the refused rows. The
    // first row is the boundary: 64 levels get past the parser and fail only at the unknown field
    // x, which shows that the limit did not act too early.
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        // {"x": then 63 arrays: 64 levels, read on to the field.
        {"64 levels", R"({"x": )" + std::string(63, '[') + std::string(63, ']') + "}", "bad.json: x: unknown field"},
        // 64 arrays from column 7: level 65 opens at column 7 + 63 = 70.
        {"65 levels", R"({"x": )" + std::string(64, '[') + std::string(64, ']') + "}",
         "bad.json: nested too deep at line 1, column 70" + tooDeep},
        // Line 2 is '  "definition": {"parameters": ', 31 characters: level 3 opens at column 32,
        // level 65 at 32 + 62 = 94.
        {"100,000 arrays in an object", "{\n  \"definition\": {\"parameters\": " + std::string(100000, '[') +
                                            std::string(100000, ']') + "}}",
         "bad.json: nested too deep at line 2, column 94" + tooDeep},
        // Each '{"a": ' is 6 characters: level 65 opens at column 1 + 64 * 6 = 385.
        {"100,000 objects", Repeated(R"({"a": )", 100000) + "1" + std::string(100000, '}'),
         "bad.json: nested too deep at line 1, column 385" + tooDeep},
        // {"s": "\"[[...": the string holds an escaped quote and 70 brackets, columns 7 to 80;
        // ', "x": ' puts level 2 at column 88, level 65 at 88 + 63 = 151.
        {"brackets in a string", R"({"s": "\")" + std::string(70, '[') + R"(", "x": )" + std::string(64, '[') +
                                     std::string(64, ']') + "}",
         "bad.json: nested too deep at line 1, column 151" + tooDeep},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.what;
}

// A file larger than 16 MiB is refused before it is read: the document of a long array of small
// values takes twenty times its text. A file of exactly 16 MiB is read (here: NUL bytes, not JSON).
TEST(MemberJsonTest, AFileLargerThanSixteenMebibytesIsRefusedUnread)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("member_json_test_large_" + std::to_string(::getpid()) + ".json");
    // The two sizes are neighbours around the limit, 16 * 1024 * 1024 = 16777216. The larger must
    // fail on its size and the smaller on its content, which shows that it was read.
    const struct {
        std::uintmax_t size;
        std::string message;
    } cases[] = {
        {16777217, file.string() + ": 16777217 bytes, larger than a member file may be (16 MiB, 16777216 bytes)"},
        {16777216, file.string() + ": not valid JSON ("},
    };
    for (const auto& c : cases) {
        { std::ofstream{file}; }
        // Needs a file that exists, hence the stream opened and closed just before, which also
        // empties the file of the previous row. Growing an empty file fills it with zero bytes, so
        // no large text has to be built here.
        std::filesystem::resize_file(file, c.size);
        try {
            host::LoadMemberFile(file);
            ADD_FAILURE() << c.size << " bytes loaded";
        } catch (const MemberFileError& error) {
            // A prefix check serves both rows: the size message is given in full, the parse
            // message only up to the library's own words.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    std::filesystem::remove(file);
}

TEST(MemberJsonTest, ShortenedInTheMiddleKeepsStartAndEndWithinTheLimit)
{
    // Exactly at the limit the text comes back unchanged, without dots.
    EXPECT_EQ(host::ShortenedInMiddle("abcdefghij", 10), "abcdefghij");
    // The limit counts the three dots: 10 - 3 leaves 7, split into 4 at the start and 3 at the
    // end, so the odd one goes to the start.
    EXPECT_EQ(host::ShortenedInMiddle("abcdefghijk", 10), "abcd...ijk");
    // Here 9 - 3 leaves 6, split evenly into 3 and 3. The limit counts bytes, not letters, so in
    // the case below "aé" and "éb" are 3 each and the result again fills all 9.
    EXPECT_EQ(host::ShortenedInMiddle("abcdefghijkl", 9), "abc...jkl");
    // "é" is two bytes; neither cut falls inside it.
    EXPECT_EQ(host::ShortenedInMiddle("aéééééééééb", 9), "aé...éb");
}

}  // namespace

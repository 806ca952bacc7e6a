// The timber fields of a member file: load cases, timber material datums and tapered sections.
#include "host/objects/load_cases_json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "host/objects/member_json.h"
#include "host/tests/member_json_test_support.h"
#include "platform/testing/test_paths.h"

namespace {

using host::MemberModel;
using hosttest::BadFile;
using nlohmann::json;

const std::filesystem::path kTimberExamples = test_paths::FromBin(WOODEU_EXAMPLES_DIR);

// The smallest valid member the tests need, returned by value so that each can alter its own copy.
// It leaves gaps on purpose: case 1 has no nature or duration class, case 2 no name or
// deflections, and the second component no factor. The combination lists case 2 first, so a
// component's place in the list can't be mistaken for its case.
json MemberWithLoadCases()
{
    return json::parse(R"({
        "definition": {"name": "T", "memberLength": 6.0},
        "section": {"shapeIndex": 43},
        "material": {"name": "C24"},
        "points": [{"position": 0.0, "forces": {"Vz": 1.0}}],
        "loadCases": {
            "cases": [{"number": 1, "name": "G", "deflections": {"y": [0.0, 0.01]}},
                      {"number": 2, "nature": 2, "durationClass": 3}],
            "combinations": [{"name": "CO1", "components": [{"case": 2, "factor": 1.5}, {"case": 1}]}]
        }
    })");
}

TEST(MemberFileTimberTest, TheExampleHoldsItsTimberMemberWhole)
{
    const MemberModel m = host::LoadMemberFile(kTimberExamples / "glulam_tapered_roof_beam.json");
    // Stresses are stored in pascals, so 24.0e6 stands for 24 N/mm². Codes are looked up with
    // at(), which throws and fails the test if the datum is absent.
    EXPECT_EQ(m.material.reals.at(15), 24.0e6);    // fmk is datum 15
    EXPECT_EQ(m.material.reals.at(19), 2.7e6);     // fvk 19
    EXPECT_EQ(m.material.reals.at(11), 9.4e9);     // E005 11
    EXPECT_EQ(m.material.reals.at(9), 3727.8);     // rhok 9, a unit weight: 380 kg/m³ * 9.81
    EXPECT_EQ(m.material.integers.at(1), 1);       // materialKind 1: glued laminated
    EXPECT_EQ(m.material.integers.at(3), 1);       // woodType 3
    EXPECT_EQ(m.calcParams->integers.at(3), 0);    // fireDesign is case integer 3
    EXPECT_EQ(m.section.kind, 1);
    // The first key is the section mode and the second the property code, so one property has a
    // separate value in modes 3 and 4. That is how the taper is held: 0.9 at one section and 0.5
    // at the other.
    EXPECT_EQ(m.section.properties.at(3).at(1), 0.9);  // mid-span depth
    EXPECT_EQ(m.section.properties.at(4).at(1), 0.5);  // end depth
    EXPECT_EQ(m.pointInfo.at(8), 3);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(m.loadCases.has_value());
    const host::LoadCaseSetValues& set = *m.loadCases;
    ASSERT_EQ(set.cases.size(), 2u);
    EXPECT_EQ(set.cases[1].nature, 2);
    EXPECT_EQ(set.cases[1].durationClass, 3);
    EXPECT_EQ(set.cases[0].deflections.alongY.size(), 5u);
    ASSERT_EQ(set.combinations.size(), 2u);
    // caseIndex is a zero-based index into the cases, not the number written in the file; 1 means
    // the second case.
    EXPECT_EQ(set.combinations[0].components[1].caseIndex, 1u);
    EXPECT_EQ(set.combinations[0].components[1].factor, 1.5);
    // The sum is 0.01728 + 0.0153 = 0.03258. The products and the sum are rounded in double
    // arithmetic, so the comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(set.combinations[0].deflections.wholeY, 1.35 * 0.0128 + 1.5 * 0.0102);
}

TEST(MemberFileTimberTest, LeftOutLoadCaseValuesTakeTheirDefaults)
{
    json doc = MemberWithLoadCases();
    const MemberModel m = host::ParseMemberJson(doc.dump(), "t.json");
    const host::LoadCaseSetValues& set = *m.loadCases;
    EXPECT_EQ(set.id, 1);
    EXPECT_EQ(set.cases[0].nature, 0);
    EXPECT_EQ(set.cases[0].durationClass, 1);
    EXPECT_EQ(set.cases[1].name, "");
    EXPECT_EQ(set.combinations[0].components[1].factor, 1.0);
    EXPECT_EQ(set.combinations[0].components[0].caseIndex, 1u);  // case number 2 is the second
    EXPECT_TRUE(set.cases[1].deflections.alongY.empty());
    // Without the field the optional stays empty instead of holding a set with no cases, so code
    // that uses it must test for it first.
    doc.erase("loadCases");
    EXPECT_FALSE(host::ParseMemberJson(doc.dump(), "t.json").loadCases.has_value());
}

TEST(MemberFileTimberTest, TheTimberFieldsOfTheFormatDescriptionLoad)
{
    const std::string block = hosttest::FormatJsonBlock("### A timber member");
    // An empty block would parse as an empty object and leave the base member as it was, so the
    // lines below would no longer test the documented text.
    ASSERT_FALSE(block.empty());
    json doc = MemberWithLoadCases();
    // The block is a run of fields without outer braces, so they are added here. update replaces
    // whole top-level fields and does not merge inside them: a "loadCases" in the block displaces
    // the one of the base member. The factor 1.5 checked below shows this, since the base leaves
    // that factor out and would give 1.0.
    doc.update(json::parse("{" + block + "}"));
    const MemberModel m = host::ParseMemberJson(doc.dump(), "member-format.md");
    EXPECT_EQ(m.section.properties.at(4).at(1), 0.5);
    EXPECT_EQ(m.material.reals.at(2), 11.6e9);
    EXPECT_EQ(m.loadCases->combinations[0].components[1].factor, 1.5);
}

// A case's number defaults to its place; a host may give any nature or class, which the module
// maps or limits itself.
TEST(MemberFileTimberTest, OneCaseWithoutCombinationsIsASimpleSet)
{
    json doc = MemberWithLoadCases();
    // Replaces the whole field, so the combinations of the base member go too. A single case
    // without combinations is what makes the set simple.
    doc["loadCases"] = json::parse(R"({"cases": [{"nature": 9, "durationClass": 7}]})");
    const MemberModel m = host::ParseMemberJson(doc.dump(), "t.json");
    EXPECT_TRUE(m.loadCases->IsSimple());
    // The file gives no number here; the first place counts as 1, not 0.
    EXPECT_EQ(m.loadCases->cases[0].number, 1);
    EXPECT_EQ(m.loadCases->cases[0].nature, 9);
    EXPECT_EQ(m.loadCases->cases[0].durationClass, 7);
}

// A combination's kind and the factors of each nature as written; left out, kind 0 and no factors.
TEST(MemberFileTimberTest, CombinationKindAndFactorsByNature)
{
    json doc = MemberWithLoadCases();
    EXPECT_EQ(host::ParseMemberJson(doc.dump(), "t.json").loadCases->combinations[0].kind, 0);
    EXPECT_TRUE(host::ParseMemberJson(doc.dump(), "t.json").loadCases->combinationFactors.empty());
    doc["loadCases"]["combinations"][0]["kind"] = 5;
    doc["loadCases"]["combinationFactors"] =
        json::parse(R"([{"nature": 1, "psi0": 0.7, "psi2": 0.3}, {"nature": 2, "psi2": 0.2}])");
    // Copies the set out. The parsed model is a temporary that ends with this statement, so a
    // reference into it would dangle.
    const host::LoadCaseSetValues set = *host::ParseMemberJson(doc.dump(), "t.json").loadCases;
    EXPECT_EQ(set.combinations[0].kind, 5);
    ASSERT_EQ(set.combinationFactors.size(), 2u);
    // The factors are keyed by nature, not by their place in the list: at(1) is the entry with
    // nature 1. A factor left out of an entry is 0, as psi0 is for nature 2.
    EXPECT_EQ(set.combinationFactors.at(1).psi0, 0.7);
    EXPECT_EQ(set.combinationFactors.at(1).psi2, 0.3);
    EXPECT_EQ(set.combinationFactors.at(2).psi0, 0.0);
    EXPECT_EQ(set.combinationFactors.at(2).psi2, 0.2);
}

TEST(MemberFileTimberTest, InvalidLoadCasesNameTheFileAndTheField)
{
    // Each row holds a label, an edit that breaks the valid member in one way, and the full error
    // text. The text gives the path with dots for fields and zero-based indexes, so cases[1] is
    // the second case. A missing field is reported at the object that lacks it, a wrong value at
    // the field itself. For a value given twice, the second one is named: E and E0mean stand for
    // one code, and the error falls on E0mean.
    const BadFile cases[] = {
        {"load cases not an object", [](json& d) { d["loadCases"] = 1; },
         "bad.json: loadCases: expected an object, found a number"},
        {"no cases", [](json& d) { d["loadCases"].erase("cases"); },
         "bad.json: loadCases: missing field \"cases\""},
        {"empty cases", [](json& d) { d["loadCases"]["cases"] = json::array(); },
         "bad.json: loadCases.cases: expected at least one case"},
        {"unknown field of a case", [](json& d) { d["loadCases"]["cases"][0]["colour"] = 1; },
         "bad.json: loadCases.cases[0].colour: unknown field"},
        {"number twice", [](json& d) { d["loadCases"]["cases"][1]["number"] = 1; },
         "bad.json: loadCases.cases[1]: a second case with number 1"},
        // A renumbered case is named with its number, not by the combination that lost it.
        {"case number 0", [](json& d) { d["loadCases"]["cases"][0]["number"] = 0; },
         "bad.json: loadCases.cases[0].number: 0 is no load case number: expected a whole number from 1"},
        {"case number -2", [](json& d) { d["loadCases"]["cases"][1]["number"] = -2; },
         "bad.json: loadCases.cases[1].number: -2 is no load case number: expected a whole number from 1"},
        {"nature not whole", [](json& d) { d["loadCases"]["cases"][0]["nature"] = 1.5; },
         "bad.json: loadCases.cases[0].nature: expected a whole number, found a number"},
        {"two cases without combinations", [](json& d) { d["loadCases"].erase("combinations"); },
         "bad.json: loadCases.cases: a set without combinations is one simple load case"},
        {"empty combinations", [](json& d) { d["loadCases"]["combinations"] = json::array(); },
         "bad.json: loadCases.combinations: expected at least one combination"},
        {"component of no case", [](json& d) { d["loadCases"]["combinations"][0]["components"][0]["case"] = 5; },
         "bad.json: loadCases.combinations[0].components[0].case: no case with number 5"},
        {"component without case", [](json& d) { d["loadCases"]["combinations"][0]["components"][1].erase("case"); },
         "bad.json: loadCases.combinations[0].components[1]: missing field \"case\""},
        {"empty deflections", [](json& d) { d["loadCases"]["cases"][0]["deflections"]["y"] = json::array(); },
         "bad.json: loadCases.cases[0].deflections.y: expected at least one value"},
        {"deflection a text", [](json& d) { d["loadCases"]["cases"][0]["deflections"]["y"][1] = "x"; },
         "bad.json: loadCases.cases[0].deflections.y[1]: expected a number, found a string"},
        {"unknown deflection", [](json& d) { d["loadCases"]["combinations"][0]["deflections"] = {{"wholeX", 1.0}}; },
         "bad.json: loadCases.combinations[0].deflections.wholeX: unknown field"},
        {"kind not whole", [](json& d) { d["loadCases"]["combinations"][0]["kind"] = 5.5; },
         "bad.json: loadCases.combinations[0].kind: expected a whole number, found a number"},
        {"factors not a list", [](json& d) { d["loadCases"]["combinationFactors"] = 1; },
         "bad.json: loadCases.combinationFactors: expected an array, found a number"},
        {"factors without nature", [](json& d) { d["loadCases"]["combinationFactors"] = json::parse(R"([{"psi0": 0.7}])"); },
         "bad.json: loadCases.combinationFactors[0]: missing field \"nature\""},
        {"nature beyond the host's", [](json& d) { d["loadCases"]["combinationFactors"] = json::parse(R"([{"nature": 7}])"); },
         "bad.json: loadCases.combinationFactors[0].nature: 7 is no host nature: expected a whole number from 0 to 6"},
        {"nature twice", [](json& d) {
             // The entries differ in psi0, yet they are not merged: one nature may have one entry
             // only, and the second, at index 1, is refused. The range is strict here as well,
             // with 7 refused above, while the nature of a case may be any whole number, such as
             // the 9 accepted in an earlier test.
             d["loadCases"]["combinationFactors"] = json::parse(R"([{"nature": 1}, {"nature": 1, "psi0": 0.5}])");
         },
         "bad.json: loadCases.combinationFactors[1].nature: a second entry of nature 1"},
        {"unknown factor", [](json& d) { d["loadCases"]["combinationFactors"] = json::parse(R"([{"nature": 1, "psi1": 0.5}])"); },
         "bad.json: loadCases.combinationFactors[0].psi1: unknown field"},
        {"unknown timber datum", [](json& d) { d["material"]["reals"] = {{"fmd", 1.0}}; },
         "bad.json: material.reals.fmd: unknown name or code"},
        {"datum by two names", [](json& d) { d["material"]["reals"] = {{"E", 1.0}, {"E0mean", 2.0}}; },
         "bad.json: material.reals.E0mean: a second value for one code"},
        {"unknown material integer", [](json& d) { d["material"]["integers"] = {{"kind", 1}}; },
         "bad.json: material.integers.kind: unknown name or code"},
    };
    // The edits rely on the base member being valid by itself, which the tests above show by
    // parsing it; otherwise a message could come from the base and not from the edit.
    hosttest::ExpectErrors(MemberWithLoadCases(), cases);
}

}  // namespace

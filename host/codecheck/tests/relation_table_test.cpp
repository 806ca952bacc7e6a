// The door's table of relations (relation_table.h): each row said whole, and a swap named only
// where swapping back two values of one quantity mends every row.
#include "host/codecheck/read/relation_table.h"

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace relation_table_test {

using section_door_members::Json;
using section_door_members::kSteel;
using section_door_members::kTimber;
using section_door_members::Member;
using section_door_members::MemberFile;
using section_door_members::Said;
using section_door_members::SaidOf;
using section_door_members::Values;
using section_door_members::With;

// A row of the section holds families and its kind checks a view; a row of the member holds the
// member (kTheMember) of the files it names and its kind checks the member; the section's rows
// come first.
TEST(RelationTable, EachRowSaysItsRelationFamiliesReasonAndNearestSection)
{
    std::set<std::string> names;
    bool ofTheMember = false;
    for (const codecheck::RelationRow& row : codecheck::RelationRows()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << "a second row of this name";
        EXPECT_NE(row.materials, 0u);
        EXPECT_FALSE(row.reason.empty());
        EXPECT_FALSE(row.nearest.empty());
        EXPECT_GE(row.margin, 0.0);
        const bool memberRow = row.families == codecheck::kTheMember;
        EXPECT_FALSE(ofTheMember && !memberRow) << "a row of the section after the member's";
        ofTheMember |= memberRow;
        EXPECT_EQ(codecheck::OfTheMember(row), memberRow);
        if (memberRow)
            EXPECT_NE(row.codes & (codecheck::kComCodes | codecheck::kSteelnl), 0u);
        else
            EXPECT_NE(row.families & codecheck::kAllFamilies, 0u);
    }
    EXPECT_TRUE(ofTheMember);
}

// A kind of row checks a view of the section or the member by its Breaks: a kind without one, or
// with one of each, is none, and a table of kinds holding it does not compile.
struct Unjudged {};
struct JudgedTwice {};
bool Breaks(const JudgedTwice&, const codecheck::RelationInput&, const codecheck::RelationRow&,
            std::vector<codecheck::Breach>*);
bool Breaks(const JudgedTwice&, const codecheck::MemberInput&, const codecheck::RelationRow&,
            std::vector<codecheck::Breach>*);

TEST(RelationTable, EveryKindOfRowHasOneBreaks)
{
    using namespace codecheck::relation_rows;
    static_assert(kEveryRowKind<RelationKind>);
    static_assert(RowKind<ProductBound> && RowKind<MaterialOrder>);
    static_assert(!RowKind<Unjudged> && !RowKind<JudgedTwice>);
    static_assert(!kEveryRowKind<std::variant<ProductBound, Unjudged>>);
    static_assert(!kEveryRowKind<std::variant<MaterialOrder, JudgedTwice>>);
}

// Codes: h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23.

// An IPE 300 (A 53.81 cm², Iy 8356, Iz 603.8, It 20.12 cm⁴).
const Values kIpe300 = {{1, 0.3},     {4, 0.15},      {9, 0.0071},   {10, 0.0107},  {14, 0.015},
                        {16, 0.15},   {17, 0.15},     {18, 0.075},   {19, 0.075},   {20, 2.012e-7},
                        {21, 8.356e-5}, {22, 6.038e-6}, {23, 0.005381}};

std::string FirstRelationRefusal(const Values& values)
{
    const std::vector<std::string> refusals =
        codecheck::SectionRefusals(Member(values, kSteel, 20), codecheck::SectionMaterial::Steel);
    return refusals.empty() ? std::string() : refusals.front();
}

// Iy ↔ Iz of the IPE is named, and Iy ↔ It (both in m⁴); not a value written in another unit, which
// no swap mends: Iy in cm⁴ (8356) is refused naming the unit.
TEST(RelationTable, ASwapIsNamedWhereSwappingBackMendsEveryRow)
{
    const std::string axes = FirstRelationRefusal(With(With(kIpe300, 21, 6.038e-6), 22, 8.356e-5));
    EXPECT_NE(axes.find("; section.properties.Iy and section.properties.Iz swapped? --trust-units"), std::string::npos)
        << axes;
    const std::string torsion = FirstRelationRefusal(With(With(kIpe300, 21, 2.012e-7), 20, 8.356e-5));
    EXPECT_NE(torsion.find("; section.properties.Iy and section.properties.It swapped? --trust-units"),
              std::string::npos)
        << torsion;
    const std::string unit = FirstRelationRefusal(With(kIpe300, 21, 8356.0));
    EXPECT_NE(unit.find("written in cm⁴? 8356 cm⁴ is 8.356e-05 m⁴"), std::string::npos) << unit;
    EXPECT_EQ(unit.find("swapped?"), std::string::npos) << unit;
}

// A swap is of two quantities a user may write one for another (section_quantities.h): a box's
// hw and b8, two sizes across it, are named; the IPE's h and tw, a size and a thickness, are not,
// though swapping them back mends every row.
// Codes: hw 2, b8 6. A welded box 400 x 200 x 12 (shape 16): hw = 0.4 − 2·0.012 = 0.376 m, b8 = 0.2
// − 2·0.012 = 0.176 m, A = 2·0.2·0.012 + 2·0.376·0.012 = 0.013824 m², its fibres 0.2 and 0.1 m.
TEST(RelationTable, ASwapIsNamedOfTwoValuesOfOneQuantity)
{
    const Values box = {{1, 0.4},  {2, 0.376}, {4, 0.2},  {6, 0.176}, {9, 0.012},     {10, 0.012},
                        {16, 0.2}, {17, 0.2},  {18, 0.1}, {19, 0.1},  {23, 0.013824}};
    const auto refusals = [](const Values& values, LONG shape) {
        return codecheck::SectionRefusals(Member(values, kSteel, shape), codecheck::SectionMaterial::Steel);
    };
    EXPECT_TRUE(refusals(box, 16).empty());
    const std::vector<std::string> sizes = refusals(With(With(box, 2, 0.176), 6, 0.376), 16);
    ASSERT_FALSE(sizes.empty());
    EXPECT_NE(sizes.front().find("; section.properties.hw and section.properties.b8 swapped? --trust-units"),
              std::string::npos)
        << sizes.front();
    const std::vector<std::string> across = refusals(With(With(kIpe300, 1, 0.0071), 9, 0.3), 20);
    ASSERT_FALSE(across.empty());
    for (const std::string& refusal : across) EXPECT_EQ(refusal.find("swapped?"), std::string::npos) << refusal;
}

// A swap explains every row it mends: one refusal of the view, not one per row broken.
TEST(RelationTable, ASwapIsOneRefusalOfItsView)
{
    const std::vector<std::string> refusals = codecheck::SectionRefusals(
        Member(With(With(kIpe300, 21, 6.038e-6), 22, 8.356e-5), kSteel, 20), codecheck::SectionMaterial::Steel);
    EXPECT_EQ(refusals.size(), 1u);
}

// The rows of the member are read once, after every view of the section: a variable section whose
// two views have the IPE's Iy and Iz swapped, 6 m long with its buckling length about y written
// -0.001 (0.006 m), gives each view's swap, then the length once.
TEST(RelationTable, TheMembersRowsAreReadOnceAfterEveryViewOfItsSection)
{
    Json member = MemberFile(kIpe300, kSteel, 20);
    Json swapped = member["section"]["properties"];
    std::swap(swapped["Iy"], swapped["Iz"]);
    member["section"]["variableProperties"] = {{"3", swapped}, {"4", swapped}};
    member["definition"]["bucklingLengthY"] = -0.001;
    const std::vector<codecheck::Finding> findings = codecheck::RelationFindings(
        section_door_members::Read(member), codecheck::SectionMaterial::Steel, codecheck::CodeBitOf("NS 3472:2001"));
    ASSERT_EQ(findings.size(), 3u);
    for (std::size_t i : {0u, 1u}) {
        const std::string view = "section.variableProperties." + std::to_string(3 + i) + ".";
        EXPECT_EQ(findings[i].text.rfind(view + "Iz = 8.356e-05 m⁴ cannot belong with", 0), 0u) << findings[i].text;
        EXPECT_NE(findings[i].text.find(view + "Iy and " + view + "Iz swapped?"), std::string::npos) << findings[i].text;
    }
    EXPECT_EQ(findings[2].text, "definition.bucklingLengthY = -0.001 (0.001 times definition.memberLength = 6 m: "
                                "0.006 m) is shorter than any member buckles over (0.1 m at least); --trust-units "
                                "checks it as written");
}

// The real member each row of the member names as the nearest its bound passes it; a step beyond
// is refused. A light member's forces are warned of, the batten named too: it is why they are not
// refused.
TEST(RelationTable, TheRealMembersNearestTheMembersRowsPass)
{
    // IPE 600 (A 156 cm², 600 × 220) and a glulam beam 160 wide, 1 m deep at its apex.
    const Values ipe600 = {{23, 0.0156}, {1, 0.6}, {4, 0.22}};
    const Values glulam = {{23, 0.16}, {1, 1.0}, {4, 0.16}};
    const auto steel = [&](double length) {
        Json member = MemberFile(ipe600, kSteel);
        member["definition"]["memberLength"] = length;
        return member;
    };
    const auto reals = [](const Values& section, const Values& values) {
        Json member = MemberFile(section, {});
        for (const auto& [code, value] : values) member["material"]["reals"][std::to_string(code)] = value;
        return member;
    };
    // A curve of 5° (0.0873 rad) on r_in = hap = 1 m: V = b·β·hap·(r_in + hap/2) = 0.16 x 0.0873 x 1 x 1.5
    // = 0.02094 m³, V/V0 2.094, above the bound b·hap²/10 = 0.016 m³.
    const auto apex = [&](double ratio) {
        Json member = MemberFile(glulam, kTimber);
        member["detailedChecks"] = {{"apex", {{"type", 2}, {"Mapd", 6.0e3}, {"rin", 1.0}, {"hap", 1.0},
                                              {"t", 0.04}, {"volumeRatio", ratio}}}};
        return member;
    };
    // A 38 x 63 batten of 1.2 m under 0.5 kN/m: V = 500 x 1.2 / 2 = 300 N, M = 500 x 1.2² / 8 = 90 N·m.
    Json batten = MemberFile({{23, 0.002394}, {1, 0.063}, {4, 0.038}}, kTimber);
    batten["definition"]["memberLength"] = 1.2;
    batten["points"] = {{{"position", 0.0}, {"forces", {{"Vz", 300.0}}}}, {{"position", 0.5}, {"forces", {{"My", 90.0}}}}};
    // A 60 m chord held every 0.3 m about z: -0.005 or CoefZ 0.005 of its length; a restraint 0.15 m
    // from the end of a 6 m beam, its segment held at both ends (0.5 x 0.15 = 0.075 m).
    Json chord = steel(60.0);
    chord["definition"]["bucklingLengthZ"] = -0.005;
    Json chordFactor = steel(60.0);
    chordFactor["definition"]["parameters"] = {{"CoefZ", 0.005}};
    Json endSegment = steel(6.0);
    endSegment["subjects"] = {{"upperFlange", {{{"from", 0.0}, {"to", 0.975}, {"factor", 1.0}},
                                               {{"from", 0.975}, {"to", 1.0}, {"factor", 0.5}}}}};
    // steelnl: the chord's 0.005 x 60 m about z, braced laterally every 1.2 m (0.02 x 60 m).
    Json steelnl = section_door_members::SteelnlMemberFile();
    steelnl["definition"]["lengthY"] = steelnl["definition"]["lengthZ"] = 60.0;
    steelnl["definition"]["bucklingCoefZ"] = 0.005;
    steelnl["definition"]["ltbCoefA"] = 0.02;

    const struct {
        const char* what;
        const char* code;
        Json member;
        std::string refused;  // the first refusal's start; empty: none
        std::string warned;   // the first warning's start; empty: none
    } cases[] = {
        {"a bracket of IPE 600, 0.3 m long", "NS 3472:2001", steel(0.3), "", ""},
        {"the bracket 0.29 m long", "NS 3472:2001", steel(0.29),
         "definition.memberLength = 0.29 m is shorter than half of section.properties.h = 0.6 m: a piece shorter than "
         "half its section's depth or width is a part of a joint, not a member; ",
         ""},
        {"S 960 Q: fu 980, fy 960 N/mm²", "", reals(ipe600, {{4, 9.6e8}, {7, 9.8e8}}), "", ""},
        {"fu 950 beside fy 960 N/mm²", "", reals(ipe600, {{4, 9.6e8}, {7, 9.5e8}}),
         "material.reals.7 = 9.5e+08 N/m² is below material.reals.4 = 9.6e+08 N/m²: no steel has an ultimate "
         "strength below its yield strength",
         ""},
        {"GL 24h: E0,05 9.6, E0,mean 11.5 kN/mm²", "EC5", reals(glulam, {{15, 2.4e7}, {2, 1.15e10}, {11, 9.6e9}}), "", ""},
        {"a curve of 5° on r_in = hap", "PN-B-03150", apex(2.094), "", ""},
        {"a 60 m chord held every 0.3 m, -0.005", "NS 3472:2001", chord, "", ""},
        {"the same as CoefZ 0.005", "NS 3472:2001", chordFactor, "", ""},
        {"a restraint 0.15 m from the end", "BS 5950:2000", endSegment, "", ""},
        {"steelnl's chord", "steelnl", steelnl, "", ""},
        {"a batten", "EC5", batten, "",
         "every force of the member is below 1000 N and every moment below 1000 N·m (the largest 300 N and 90 N·m)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Said said = SaidOf(c.member, c.code);
        EXPECT_EQ(said.refusals.rfind(c.refused, 0), 0u) << said.refusals;
        EXPECT_EQ(c.refused.empty(), said.refusals.empty()) << said.refusals;
        EXPECT_EQ(said.warnings.rfind(c.warned, 0), 0u) << said.warnings;
        EXPECT_EQ(c.warned.empty(), said.warnings.empty()) << said.warnings;
    }
}

}  // namespace relation_table_test

// Example members of examples/steelnl with one value made hostile, as a careless user or a host
// would hand it over: a value beyond the float range, a lateral-buckling reference length of 0,
// a material that is not steel, a section the host refuses. None may pass, and each names its
// reason in a message with a host text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/objects/calc_records.h"
#include "host/objects/member_json.h"
#include "hostapi/fwc/results_presentation.h"
#include "modules/steelnl/nen_calc.h"
#include "platform/testing/test_paths.h"

namespace {

constexpr SHORT kMessageLine = 3;

class HostileMember {
public:
    explicit HostileMember(const char* file)
        : model_(host::LoadMemberFile(test_paths::FromBin(STEELNL_EXAMPLES_DIR) + file)),
          records_(std::make_unique<host::CalcRecords>(*model_.calcMember))
    {
    }

    host::CalcRecords& Records() { return *records_; }
    MEMB_CodeCalcData& Member() { return records_->definition.CodeCalc; }

    SHORT Calculate(NEN_Calc& calc)
    {
        calc.SetEnvironment(&records_->definition, &records_->param, &records_->state);
        return calc.CalculMember();
    }

private:
    host::MemberModel model_;
    std::unique_ptr<host::CalcRecords> records_;
};

std::vector<double> StoredMessages(const NEN_Data& d)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < d.StoredLineCount(); ++i)
        if (d.LineStatus[i] == -2) out.push_back(d.LineValue[i]);
    return out;
}

// The texts of the message lines of the results table, as the host prints them.
std::vector<std::string> MessageTexts(CALC_ResultsPresentationInterface& table)
{
    std::vector<std::string> texts;
    for (SHORT line = 78; line <= table.GetMaxLineNo(); ++line) {
        if (table.IsLineActive(line) && table.GetLineType(line) == kMessageLine)
            texts.push_back(table.GetLineComponent(line, 1).Str());
    }
    return texts;
}

std::vector<std::string> MessageTexts(NEN_Calc& calc)
{
    const std::unique_ptr<CALC_ResultsPresentationInterface> table(calc.CreateDetailedResults());
    return table ? MessageTexts(*table) : std::vector<std::string>{};
}

struct HostileCase {
    const char* name;
    const char* file;
    std::function<void(HostileMember&)> change;
    double message;  // the message that names the reason
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileMembers : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileMembers, AreNotCheckableAndNameTheirReason)
{
    HostileMember member(GetParam().file);
    GetParam().change(member);
    NEN_Calc calc;
    EXPECT_EQ(member.Calculate(calc), -2);
    EXPECT_EQ(member.Records().state.ResultCode, -2);
    const std::vector<double> messages = StoredMessages(calc.Results);
    EXPECT_NE(std::find(messages.begin(), messages.end(), GetParam().message), messages.end())
        << "message " << GetParam().message << " missing";
    const std::unique_ptr<CALC_ResultsPresentationInterface> table(calc.CreateDetailedResults());
    ASSERT_TRUE(table);
    const std::vector<std::string> texts = MessageTexts(*table);
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.rfind("[T", 0), 0u) << text << ": a message without a host text";
    }
    // no ratio of a member that was not checked reads as a verdict
    EXPECT_EQ(table->GetLineComponent(76, 2).Str(), "not checkable");
    EXPECT_EQ(table->Ratio().Str(), "not checkable");
}

constexpr const char* kColumn = "hea200_column_s235.json";       // fails at 1.396247
constexpr const char* kLtbBeam = "ipe300_end_moment_ltb_s235.json";  // passes at 0.940070

// Messages: 22 a buckling length below 9.9 mm, 39 the lateral-buckling reference length, 49 not steel, 91 to 95 a force, moment,
// definition value, section value or material value beyond the float range, 96 the host's
// profile test, 97 a check that could not be evaluated, 98 a code of the definition outside its map,
// 99 a calculation point beyond lengthZ, the span of the lateral-buckling intervals.
INSTANTIATE_TEST_SUITE_P(Examples, HostileMembers, testing::Values(
    // 1e36 kN is 1e39 N: beyond the float range, once read as "no force" and passed
    HostileCase{"axial_force_1e36", kColumn, [](HostileMember& m) { m.Records().param.Forces.PointFx = 1e36; }, 91},
    HostileCase{"buckling_axial_force_1e308", kColumn, [](HostileMember& m) { m.Member().AxialForceZ = 1e308; }, 91},
    HostileCase{"point_moment_1e308", kColumn, [](HostileMember& m) { m.Records().param.Forces.PointMy = 1e308; }, 92},
    HostileCase{"length_1e308", kColumn, [](HostileMember& m) { m.Member().LengthY = 1e308; }, 93},
    HostileCase{"buckling_coefficient_1e308", kColumn, [](HostileMember& m) { m.Member().BucklingCoefZ = 1e308; }, 93},
    // a coefficient of 0 once dropped buckling about z: the column passed at 0.7459
    HostileCase{"buckling_coefficient_0", kColumn, [](HostileMember& m) { m.Member().BucklingCoefZ = 0.0; }, 22},
    HostileCase{"buckling_coefficient_1e-13", kColumn, [](HostileMember& m) { m.Member().BucklingCoefZ = 1e-13; }, 22},
    // once reported as "below 1 mm": the overflowing float had been read as 0
    HostileCase{"depth_1e308", kColumn, [](HostileMember& m) { m.Records().param.Profile.Depth = 1e308; }, 94},
    HostileCase{"iz_1e308", kColumn, [](HostileMember& m) { m.Records().param.Profile.Iz = 1e308; }, 94},
    HostileCase{"fy_1e308", kColumn, [](HostileMember& m) { m.Records().param.Material.Fy = 1e308; }, 95},
    // within the float range but beyond any material: once taken, capped by the grade table
    HostileCase{"fy_1e39", kColumn, [](HostileMember& m) { m.Records().param.Material.Fy = 1e39; }, 95},
    HostileCase{"e_1e39", kColumn, [](HostileMember& m) { m.Records().param.Material.E = 1e39; }, 95},
    HostileCase{"g_1e20", kColumn, [](HostileMember& m) { m.Records().param.Material.G = 1e20; }, 95},
    HostileCase{"material_not_steel", kColumn, [](HostileMember& m) { m.Records().param.Material.MaterialKind = 2; },
                49},
    // refused by the host's profile test, once without any message
    HostileCase{"area_0", kColumn, [](HostileMember& m) { m.Records().param.Profile.Area = 0.0; }, 96},
    HostileCase{"all_properties_0", kColumn,
                [](HostileMember& m) {
                    PROF_ProfData& p = m.Records().param.Profile;
                    p = PROF_ProfData{.SectionName = p.SectionName, .ShapeCode = p.ShapeCode};
                },
                96},
    HostileCase{"shape_code_0", kColumn, [](HostileMember& m) { m.Records().param.Profile.ShapeCode = 0; }, 96},
    HostileCase{"shape_code_minus_1", kColumn, [](HostileMember& m) { m.Records().param.Profile.ShapeCode = -1; }, 96},
    HostileCase{"excluded_shape_102", kColumn, [](HostileMember& m) { m.Records().param.Profile.ShapeCode = 102; }, 26},
    // a reference length of 0 once dropped lateral buckling: the beam passed at 0.34
    HostileCase{"ltb_coef_b_0", kLtbBeam, [](HostileMember& m) { m.Member().LtbCoefB = 0.0; }, 39},
    HostileCase{"ltb_coef_b_1e-13", kLtbBeam, [](HostileMember& m) { m.Member().LtbCoefB = 1e-13; }, 39},
    HostileCase{"ltb_coef_a_0", kLtbBeam, [](HostileMember& m) { m.Member().LtbCoefA = 0.0; }, 39},
    HostileCase{"ltb_coef_b_1e308", kLtbBeam, [](HostileMember& m) { m.Member().LtbCoefB = 1e308; }, 93},
    HostileCase{"moment_diagram_1e308", kLtbBeam,
                [](HostileMember& m) { m.Records().param.Forces.MyQuarter1 = 1e308; }, 92},
    // no torsion constant: no critical moment, a lateral-buckling ratio of 999
    HostileCase{"it_0", kLtbBeam, [](HostileMember& m) { m.Records().param.Profile.It = 0.0; }, 97},
    // options -1 set every bit: plastic design and the geometry option passed the beam at 0.879
    HostileCase{"options_minus_1", kLtbBeam, [](HostileMember& m) { m.Member().Options = -1; }, 98},
    HostileCase{"options_4", kLtbBeam, [](HostileMember& m) { m.Member().Options = 4; }, 98},
    HostileCase{"options_0x8003", kLtbBeam, [](HostileMember& m) { m.Member().Options = -32765; }, 98},
    // the point at mid-span, 3 m from the start, lies in no lateral-buckling interval of lengthZ = 2 m
    HostileCase{"length_z_short_of_the_point", kLtbBeam, [](HostileMember& m) { m.Member().LengthZ = 2.0; }, 99},
    // lengthY -6 is 36 m (6 × the reference length): the point 18 m out once passed on bending alone
    HostileCase{"length_y_minus_6", kLtbBeam, [](HostileMember& m) { m.Member().LengthY = -6.0; }, 99}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) if (c == '-') c = '_';
        return name;
    });

// Type 12 stays the way to switch lateral buckling off: then a reference length of 0 is no
// fault, and the beam is checked by its bending alone; at the calculation point, mid-span,
// My = 45 kN·m: 4.5e7 / 1.309107e8 = 0.343746 (Mu,y of the README).
TEST(HostileMembersControl, LateralBucklingSwitchedOffNeedsNoReferenceLength)
{
    HostileMember member(kLtbBeam);
    member.Member().LatBuckType = 12;
    member.Member().LtbCoefB = member.Member().LtbCoefA = 0.0;
    NEN_Calc calc;
    EXPECT_EQ(member.Calculate(calc), 1);
    EXPECT_NEAR(calc.MaxPointRatio(), 0.343746, 0.343746 * 2e-6);
}

// Both known bits of the options are still taken: the beam is checked with each of 0 to 3.
TEST(HostileMembersControl, EveryCodeOfTheOptionsIsChecked)
{
    for (SHORT options = 0; options <= 3; ++options) {
        SCOPED_TRACE(options);
        HostileMember member(kLtbBeam);
        member.Member().Options = options;
        NEN_Calc calc;
        const SHORT result = member.Calculate(calc);
        EXPECT_TRUE(result == 0 || result == 1) << result;
        EXPECT_GT(calc.MaxPointRatio(), 0.0);
    }
}

// A member refused for its shape after one that passed: the host reads "not checkable" in
// ResultCode and the presentation, never the previous pass.
TEST(HostileMembersControl, RefusedShapeLeavesNothingOfThePreviousVerdict)
{
    NEN_Calc calc;
    HostileMember passing("ipe300_tension_s235.json");
    ASSERT_EQ(passing.Calculate(calc), 1);
    HostileMember refused("ipe300_tension_s235.json");
    refused.Records().param.Profile.ShapeCode = 102;
    EXPECT_EQ(refused.Calculate(calc), -2);
    EXPECT_EQ(refused.Records().state.ResultCode, -2);
    EXPECT_EQ(calc.MaxPointRatio(), 0.0);
    EXPECT_EQ(StoredMessages(calc.Results), std::vector<double>{26});
    EXPECT_EQ(MessageTexts(calc), std::vector<std::string>{"The section type is not supported by the checks"});
}

// Without a torsion constant the beam has no critical moment, and its lateral-buckling line
// stands at the cap: every text says "not checkable" where a ratio or quotient would stand.
TEST(HostileMembersControl, AnUnevaluableCheckIsShownAsNotCheckable)
{
    HostileMember member(kLtbBeam);
    member.Records().param.Profile.It = 0.0;
    NEN_Calc calc;
    ASSERT_EQ(member.Calculate(calc), -2);
    const std::unique_ptr<CALC_ResultsPresentationInterface> table(calc.CreateDetailedResults());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetLineComponent(76, 2).Str(), "not checkable");
    for (SHORT term : {73, 74, 75}) EXPECT_EQ(table->IsLineActive(term), 0) << term;
    const std::string line = table->GetLineComponent(78, 1).Str();
    EXPECT_EQ(line.substr(line.size() - 13), "not checkable") << line;
    EXPECT_EQ(table->Ratio().Str(), "not checkable");
    CString text;
    CString other;
    ASSERT_EQ(table->RecognizedPQ("VerifLine1C1", text, other), 1);
    EXPECT_EQ(text.Str(), "not checkable M;s;d / (ωkip M;u;d)");
    // the bending check at the point was made: 4.5e7 / 1.309107e8 = 0.343746
    ASSERT_EQ(table->RecognizedPQ("VerifLine1C2", text, other), 1);
    EXPECT_EQ(text.Str(), "0.34 M;s;d / M;u;d");
}

// A point within lengthZ is checked for lateral buckling as before. lengthZ = 4 m, the point at
// 3 m: one interval of 4000 mm (Lref 4000) with the span moments 90 and 0 kN·m at its ends, so
// ψ = 0, C1 = 1.75, l = 4000; k = 1323.095 (README); π k / l = 1.039150,
// Mcr = 1.437516·10¹¹ · 1.75 · π / 4000 · √(1 + 1.079833) = 2.849418·10⁸ N·mm;
// λLT = √(1.309107·10⁸ / 2.849418·10⁸) = 0.677812; curve a: k' = 1.559770, ωLT = 0.857913;
// 9·10⁷ / (1.309107·10⁸ · 0.857913) = 0.801354, kept times 1.0001: 0.801434.
TEST(HostileMembersControl, PointWithinLengthZIsCheckedForLateralBuckling)
{
    const struct {
        double lengthZ, ratio;  // 6 m: the example as it stands (0.940070, README)
    } cases[] = {{6.0, 0.940070}, {4.0, 0.801434}};
    for (const auto& c : cases) {
        HostileMember member(kLtbBeam);
        member.Member().LengthZ = c.lengthZ;
        NEN_Calc calc;
        EXPECT_EQ(member.Calculate(calc), 1) << c.lengthZ;
        EXPECT_NEAR(calc.MaxPointRatio(), c.ratio, c.ratio * 2e-6) << c.lengthZ;
        const std::vector<double> messages = StoredMessages(calc.Results);
        EXPECT_EQ(std::find(messages.begin(), messages.end(), 99.0), messages.end()) << c.lengthZ;
    }
}

// A factor length -1 stands for 1 × the reference length of 6 m: the column is checked as the
// example (1.396247, README) and every text shows the 6 m the check used, never the "-1" typed.
TEST(HostileMembersControl, FactorLengthsAreShownAsTheLengthsTheCheckUsed)
{
    HostileMember member(kColumn);
    member.Member().LengthY = member.Member().LengthZ = -1.0;
    NEN_Calc calc;
    EXPECT_EQ(member.Calculate(calc), 0);
    EXPECT_NEAR(calc.MaxPointRatio(), 1.396247, 1.396247 * 2e-6);
    const std::unique_ptr<CALC_ResultsPresentationInterface> table(calc.CreateDetailedResults());
    ASSERT_TRUE(table);
    // system lengths y and z, buckling lengths y and z (coefficients 1)
    for (SHORT line : {2, 3, 46, 58}) EXPECT_EQ(table->GetLineComponent(line, 2).Str(), "6.000") << line;
    const std::pair<const char*, const char*> keys[] = {
        {"BuckLsysy", "Ly=6.000 m"}, {"BuckLefy", "Lbuc;y=6.000 m"},
        {"BuckLsysz", "Lz=6.000 m"}, {"BuckLefz", "Lbuc;z=6.000 m"},
    };
    for (const auto& [key, expected] : keys) {
        CString text;
        CString other;
        EXPECT_EQ(table->RecognizedPQ(key, text, other), 1) << key;
        EXPECT_EQ(text.Str(), expected) << key;
    }
}

}  // namespace

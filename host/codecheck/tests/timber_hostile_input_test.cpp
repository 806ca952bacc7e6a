// codecheck check on timber members with missing, invalid or made-up values, as a careless user
// writes them: no point passes on them, no printout shows a check that was not made as satisfied,
// and a code outside its map is refused where it enters, naming the field.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::json;

std::string MemberFixture(const std::string& name) { return test_paths::FromBin(TIMBER_FIXTURES) + name; }

Json ReadJson(const std::string& path) { return Json::parse(std::ifstream(path)); }

class TimberHostileInput : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        CliRun reg = Codecheck("register '" + Module() + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    // The member written to the test's folder and checked.
    CliRun Check(const Json& member, const std::string& options = "")
    {
        const std::string path = (dir_ / "member.json").string();
        std::ofstream(path) << member.dump(2);
        return Codecheck("check " + options + " '" + path + "'");
    }
};

// Nothing a printout shows may be a number that is not one, or a satisfied quotient over 0.
void ExpectNoMadeUpLine(const std::string& out)
{
    for (const char* word : {"inf", "nan", "/0 ", "/0)", "= 0 < "})
        EXPECT_EQ(out.find(word), std::string::npos) << word << '\n' << out;
}

// Every point of the member is not checked, with the stopped run's message, and the member is
// not checked for that reason: never passed, and not named failed.
void ExpectNotChecked(const CliRun& run, const std::string& message)
{
    EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
    EXPECT_EQ(run.out.find(": passed, ratio"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(": not checked\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("message (stopped): " + message), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("governing: none, no point was checked\nnot checked: "), std::string::npos) << run.out;
    // Why: the points' "not checkable" lines, else the stopped run's message.
    const std::size_t because = run.out.find("), because: ");
    ASSERT_NE(because, std::string::npos) << run.out;
    const std::string reasons = run.out.substr(because, run.out.find('\n', because) - because);
    EXPECT_TRUE(reasons.find("not checkable (") != std::string::npos || reasons.find(message) != std::string::npos)
        << reasons;
    EXPECT_NE(run.out.find("verdict: not checked\n"), std::string::npos) << run.out;
    ExpectNoMadeUpLine(run.out);
}

// A value the door refuses (exit 2, naming its field); with --trust-units it reaches the module,
// whose own defence makes every point not checkable.
void ExpectRefusedThenNotChecked(const CliRun& refused, const CliRun& trusted, const std::string& field,
                                 const std::string& message)
{
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(": " + field + " = "), std::string::npos) << refused.err;
    ExpectNotChecked(trusted, message);
}

const std::string kDesignData = "Design data not valid";
const std::string kMemberData = "Member definition not valid";

// The column fails at 1.32 with its values as written (N = 450 kN, My = 37.5 kN·m):
//   sigma_c = 450e3 / 0.0504 = 8.92857 MPa, sigma_m = 37.5e3 / 3.024e-3 = 12.4008 MPa;
//   8.92857 / (0.981273 * 15.36) + 12.4008 / 17.0122 = 0.592380 + 0.728934 = 1.3213.
TEST_F(TimberHostileInput, TheUnchangedColumnFails)
{
    CliRun run = Codecheck("check '" + MemberFixture("hostile_glulam_column.json") + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("point 1 at 0.5: failed, ratio 1.3213\n"), std::string::npos) << run.out;
}

// A section without properties divided nothing by 0 to a pass: not checkable.
TEST_F(TimberHostileInput, MissingSectionPropertiesAreNotCheckable)
{
    CliRun run = Codecheck("check '" + MemberFixture("hostile_column_no_properties.json") + "'");
    ExpectNotChecked(run, kDesignData);
    EXPECT_NE(run.out.find("not checkable (design data not valid)"), std::string::npos) << run.out;
}

// A made-up value's kind: a host code outside its map, 0, below 0, within the zero tolerance, or
// beyond a physical magnitude.
std::string MadeUpKind(const Json& value)
{
    if (value.is_number_integer()) return "a code";
    const double v = value.get<double>();
    if (v <= 0.0) return v == 0.0 ? "0" : "below 0";
    return v < 1e-12 ? "within the zero tolerance" : "beyond any magnitude";
}

// One value at a time: section properties at 0, below 0, below the zero tolerance or beyond a
// physical magnitude (the depth too, which kh of the bending strength is worked from); strengths
// and factors made up; host codes outside their ranges; moments whose stress is beyond any number.
// The report of the stopped run shows no stress over a modulus or area of 0 or infinity either.
TEST_F(TimberHostileInput, MadeUpValuesAreNotCheckable)
{
    const struct {
        const char* pointer;
        Json value;
        const std::string& message;
    } cases[] = {
        {"/section/properties/A", 0.0, kDesignData},
        {"/section/properties/A", -0.0504, kDesignData},
        {"/section/properties/A", 1e-13, kDesignData},
        {"/section/properties/A", 1e308, kDesignData},
        {"/section/properties/Iy", 0.0, kDesignData},
        {"/section/properties/Iy", 1e308, kDesignData},
        {"/section/properties/ez1", 0.0, kDesignData},
        {"/section/properties/ez2", 1e308, kDesignData},
        {"/section/properties/h", 0.0, kDesignData},
        {"/section/properties/h", -0.36, kDesignData},
        {"/section/properties/h", 1e-13, kDesignData},
        {"/section/properties/h", 1e308, kDesignData},
        {"/points/0/forces/My", 1e308, kDesignData},
        {"/points/0/forces/Mz", 1e308, kDesignData},
        {"/material/reals/fmk", 1e308, kDesignData},
        // At or below 0 they are refused where the file is read (made_up_values_cli_test.cpp); at
        // the zero tolerance they reach the module.
        {"/material/reals/fc0k", 1e-13, kDesignData},
        {"/material/reals/E005", 1e-13, kDesignData},
        {"/pointInfo/8", 6, kMemberData},
        {"/pointInfo/8", 99, kMemberData},
        {"/section/shapeIndex", 0, kMemberData},
        {"/section/shapeIndex", 104, kMemberData},
        {"/section/shapeIndex", -43, kMemberData},
        {"/material/integers/materialKind", 7, kMemberData},
        {"/material/integers/woodType", -1, kMemberData},
    };
    const Json base = ReadJson(MemberFixture("hostile_glulam_column.json"));
    // Under the sanitizers, each field once and each kind of value once at least.
    const auto fieldOf = [](const auto& c) { return c.pointer; };
    const auto valueOf = [](const auto& c) { return MadeUpKind(c.value); };
    for (const auto& c : codecheck_test::Swept(cases, fieldOf, valueOf)) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        Json member = base;
        member[Json::json_pointer(c.pointer)] = c.value;
        // --trust-units: a far-off strength reaches the module, whose defence this is.
        ExpectNotChecked(Check(member, "--report --trust-units"), c.message);
    }
}

// One section value that no cross-section can have beside the rest (a unit slipped, a fibre
// distance lost) is refused where it enters, naming it; --trust-units hands it to the module. The
// 140 x 360 column: its area beyond any timber section's (5 m² at most), its second moments beyond
// any timber's by more than 2 times (2 m⁴ at most of a glulam beam 3 m deep: 4 m⁴), It ≤ Iy + Iz =
// 0.00054432 + 0.00008232 = 0.00062664 m⁴, a fibre distance below half a batten's (0.004 m).
TEST_F(TimberHostileInput, SectionValuesThatCannotBelongTogetherAreRefused)
{
    const struct {
        const char* pointer;
        Json value;
        const char* said;
    } cases[] = {
        {"/section/properties/A", 504.0,
         "section.properties.A = 504 m² is above the area of any timber section (5 m² at most); written in cm² or "
         "mm²? 504 cm² is 0.0504 m², 504 mm² is 0.000504 m²"},
        {"/section/properties/Iy", 5.4432e8,
         "section.properties.Iy = 5.4432e+08 m⁴ is more than 2 times above the second moment of any timber section "
         "(1e-08 to 2 m⁴): written in mm⁴? 5.4432e+08 mm⁴ is 0.00054432 m⁴"},
        {"/section/properties/Iz", 8232.0,
         "section.properties.Iz = 8232 m⁴ is more than 2 times above the second moment of any timber section (1e-08 "
         "to 2 m⁴): written in cm⁴? 8232 cm⁴ is 8.232e-05 m⁴"},
        {"/section/properties/It", 0.001,
         "section.properties.It = 0.001 m⁴ cannot belong with section.properties.Iy = 0.00054432 m⁴ and "
         "section.properties.Iz = 8.232e-05 m⁴: no cross-section has a torsion constant above Iy + Iz = 0.00062664 m⁴; "
         "the file takes m⁴; --trust-units"},
        {"/section/properties/ez1", 1e-13,
         "section.properties.ez1 = 1e-13 m is more than 2 times below the fibre distance of any timber section (0.008 "
         "to 1.5 m)"},
        // One fibre distance ÷ 10: the rectangle of the extreme fibres 0.14 * 0.198 = 0.02772 m².
        {"/section/properties/ez1", 0.018,
         "section.properties.A = 0.0504 m² cannot belong with section.properties.ey1 = 0.07 m, section.properties.ey2 "
         "= 0.07 m, section.properties.ez1 = 0.018 m and section.properties.ez2 = 0.18 m: no cross-section has an "
         "area above (ey1 + ey2)·(ez1 + ez2) = 0.02772 m²"},
    };
    const Json base = ReadJson(MemberFixture("hostile_glulam_column.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        Json member = base;
        member[Json::json_pointer(c.pointer)] = c.value;
        const CliRun refused = Check(member);
        EXPECT_EQ(refused.exitCode, 2) << refused.out;
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find(c.said), std::string::npos) << refused.err;
        EXPECT_NE(Check(member, "--trust-units").exitCode, 2);
    }
}

// A missing bending strength under a moment: the stopped run shows its lines as not checkable.
TEST_F(TimberHostileInput, AMissingStrengthShowsNoQuotient)
{
    Json member = ReadJson(MemberFixture("hostile_glulam_column.json"));
    member["material"]["reals"].erase("fmk");
    CliRun run = Check(member);
    ExpectNotChecked(run, kDesignData);
    EXPECT_NE(run.out.find("  Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d: not checkable (design data not valid)\n"),
              std::string::npos)
        << run.out;
}

// Buckling lengths of -1 (the member's length) on a member of length 0 gave no buckling and a
// pass at 0.6361; the example with its lengths gives 0.8809 with kc,y 0.98.
TEST_F(TimberHostileInput, RelativeBucklingLengthsOnAMemberOfLengthZero)
{
    CliRun run = Codecheck("check '" + MemberFixture("hostile_relative_lengths_zero_member.json") + "'");
    ExpectNotChecked(run, kMemberData);
}

// A factor of every design strength, a volume factor or a fire resistance that no member has is
// refused where the file is read, naming the key and the span it takes, --trust-units or not; the
// module's own defence against them is its engine's (ec5_strength_checks_test.cpp).
TEST_F(TimberHostileInput, KeysBeyondAnyMemberAreRefusedWhereTheFileIsRead)
{
    const struct {
        const char* key;
        double value;
        const char* said;
    } cases[] = {
        {"SystemCoeff", 1e308, "a system strength factor k_ls (k_sys) of 1e+308: it takes 1 to 2"},
        {"SystemCoeff", 0.0, "a system strength factor k_ls (k_sys) of 0: it takes 1 to 2"},
        {"gammaM0", -1.25, "a partial factor γM of -1.25: it takes 1 to 2"},
        {"CurveKvol", -1.0, "a volume factor k_vol of -1: it takes 0 (a single tapered beam) or 0.2 to 2.52"},
        {"Fire_resist", -0.5, "a fire resistance of -0.5 h: it takes 0 (no fire design) or 0.1 to 8 h"},
    };
    const Json base = ReadJson(MemberFixture("hostile_glulam_column.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        Json member = base;
        member["definition"]["parameters"][c.key] = c.value;
        const CliRun run = Check(member, "--trust-units");
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find("definition.parameters." + std::string(c.key) + ": " + c.said), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Codes outside a key's map are refused where they enter, naming the field.
TEST_F(TimberHostileInput, CodesOutsideTheirMapsAreRefused)
{
    const struct {
        const char* key;
        Json value;
    } cases[] = {
        {"TimbClass", 0},   {"TimbClass", 4},    {"MoisFull", 2},  {"IsPipe", -1}, {"IsDrectSolid", 2},
        {"LEffectY", 3},    {"DoVerify", 2},     {"DoVerify", -1}, {"Fire_speed", 2},
        {"DeflInstY", Json{{"longs", {2}}, {"doubles", {300.0}}}},
    };
    const Json base = ReadJson(MemberFixture("hostile_glulam_column.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        Json member = base;
        member["definition"]["parameters"][c.key] = c.value;
        CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find(std::string("definition.parameters.") + c.key + ": the module refused the value"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The curved beam's apex checks with a radius, depth or angle that is not positive: refused where
// the file gives it, and not checkable where the user trusts it (the example passes at 0.8832 on its
// tension across the grain).
TEST_F(TimberHostileInput, CurvedBeamGeometryThatIsNotPositive)
{
    const Json base = ReadJson(test_paths::FromBin(WOODEU_EXAMPLES) + "glulam_curved_beam.json");
    for (const char* key : {"CurveHap", "CurveRayon", "CurveAngle", "CurveLamThick"}) {
        SCOPED_TRACE(key);
        Json member = base;
        member["definition"]["parameters"][key] = -1.0;
        ExpectRefusedThenNotChecked(Check(member), Check(member, "--trust-units"),
                                    std::string("definition.parameters.") + key, kMemberData);
    }
}

// The curved glulam beam (passes at 0.8832 as written) declared solid timber or of the third
// material family: its curved-beam checks exist for glued laminated timber only, and its
// straight-member checks alone (0.2658 at point 3) never pass it. The points under a moment (2 to
// 4) are not checked, and say why; the supports, in shear only, ask no curved-beam check.
TEST_F(TimberHostileInput, ACurvedBeamOfAnotherMaterialThanGlulam)
{
    const Json base = ReadJson(test_paths::FromBin(WOODEU_EXAMPLES) + "glulam_curved_beam.json");
    const std::string reason = "not checkable (tapered, curved or pitched beam checks need glued laminated timber)";
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        Json member = base;
        member["material"]["integers"]["materialKind"] = kind;
        const CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
        for (const char* point : {"point 2 at 0.25", "point 3 at 0.5", "point 4 at 0.75"})
            EXPECT_NE(run.out.find(std::string(point) + ": not checked\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("  Sig_m,d/(kr*f m,y,d): " + reason + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("message (stopped): Tapered, curved or pitched beam checks need glued laminated "
                               "timber; not checked: 9\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("not checked: 3 points (2, 3, 4), because: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("verdict: not checked\n"), std::string::npos) << run.out;
        ExpectNoMadeUpLine(run.out);
    }
    // Not asked for the curved zone (DoVerify 0), the solid member is checked as a straight one.
    Json straight = base;
    straight["material"]["integers"]["materialKind"] = 0;
    straight["definition"]["parameters"]["DoVerify"] = 0;
    const CliRun run = Check(straight);
    EXPECT_EQ(run.out.find("not checked"), std::string::npos) << run.out;
}

// Fire values that cannot be: a fire duration of 0 in fire design (one below 0 is refused where the
// file is read), a charring rate the user gives of 0: not checkable. A rate or a protection time
// below 0 is refused where the file gives it, and not checkable where the user trusts it (the
// example passes at 0.5445).
TEST_F(TimberHostileInput, FireValuesThatCannotBe)
{
    const Json base = ReadJson(test_paths::FromBin(WOODEU_EXAMPLES) + "glulam_column_in_fire.json");
    const struct {
        const char* key;
        double value;
        bool userRate;
        bool refused;
    } cases[] = {
        {"Fire_resist", 0.0, false, false}, {"Fire_speedval", 0.0, true, false},
        {"Fire_speedval", -0.7, true, true}, {"Fire_surfprot", -10.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        Json member = base;
        member["definition"]["parameters"][c.key] = c.value;
        if (c.userRate) member["definition"]["parameters"]["Fire_speed"] = 1;
        if (c.refused)
            ExpectRefusedThenNotChecked(Check(member), Check(member, "--trust-units"),
                                        std::string("definition.parameters.") + c.key, kMemberData);
        else
            ExpectNotChecked(Check(member), kMemberData);
    }
}

// A section dimension beyond any physical one leaves no residual section to work with: the report
// shows no residual modulus or stress that is not a number ("Wy,r = -nan", "150/inf").
TEST_F(TimberHostileInput, AFireSectionBeyondAnyNumber)
{
    const Json base = ReadJson(test_paths::FromBin(WOODEU_EXAMPLES) + "glulam_column_in_fire.json");
    for (const char* dimension : {"h", "b"}) {
        SCOPED_TRACE(dimension);
        Json member = base;
        member["section"]["properties"][dimension] = 1e308;
        // --trust-units: a plate size beyond the section's extents reaches the module, whose
        // defence this is.
        ExpectNotChecked(Check(member, "--report --trust-units"), kDesignData);
    }
}

// A steel member checked to the timber code: its modulus is no timber's, refused where the file
// gives it; trusted, no timber strengths, so no check, and none of the quotients over 0 that read
// as satisfied.
TEST_F(TimberHostileInput, ASteelMemberCheckedAsTimber)
{
    Json member = ReadJson(MemberFixture("hostile_glulam_column.json"));
    member["material"] = {{"name", "S235"}, {"reals", {{"E", 210.0e9}, {"fy", 235.0e6}}}};
    ExpectRefusedThenNotChecked(Check(member), Check(member, "--trust-units"), "material.reals.E", "");
}

// In tension the report line divides N by the area the engine divides it by: a net section factor
// of 0 (the host's default) is the gross section, 0.0504 m2 = 50400 mm2, never "N/A = -20/0":
// -20e3 / 0.0504 = -0.396825 MPa.
TEST_F(TimberHostileInput, TheReportsAxialStressInTensionOnTheGrossSection)
{
    Json member = ReadJson(MemberFixture("hostile_glulam_column.json"));
    member["points"] = Json::parse(R"([{"position": 0.5, "forces": {"N": -20.0e3}}])");
    CliRun run = Check(member, "--report --language 1");
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("value StresSigN: Sig_t,0,d = N/A = -20/50400 = -0.396825 MPa\n"), std::string::npos)
        << run.out;
}

// The glulam roof beam passes 0.4590 on its instantaneous deflection against L/300 (see
// timber_check_cli_test.cpp). A member length of 0 leaves the asked check not checkable; never
// "ratio 0.0000 ... passed". A limit of the instantaneous check that cannot be formed is refused
// where the file gives it, as a divisor of deflectionLimits below 1 and a deflection beyond 1e12 m
// are (timber_member_door_cli_test.cpp).
TEST_F(TimberHostileInput, DeflectionChecksThatCannotBeEvaluated)
{
    const Json base = ReadJson(MemberFixture("glulam_roof_beam_deflection_limit.json"));
    for (const double n : {0.0, -300.0, 1e-13}) {
        SCOPED_TRACE(n);
        Json member = base;
        member["definition"]["parameters"]["DeflInstY"] = Json{{"longs", {1}}, {"doubles", {n}}};
        const CliRun run = Check(member, "--report");
        EXPECT_EQ(run.exitCode, 2) << run.err << run.out;
        EXPECT_NE(run.err.find("definition.parameters.DeflInstY"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("the divisor n of "), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    {
        Json member = base;
        member["definition"]["memberLength"] = 0.0;
        CliRun run = Check(member, "--report");
        EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
        EXPECT_NE(run.out.find("  deflections over load-case set 1: not checkable (a limit L/n or a deflection that "
                               "cannot be evaluated)\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("limits L/n passed"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("deflections not checkable (a limit L/n or a deflection that cannot be evaluated)\n"
                               "verdict: not checked\n"),
                  std::string::npos)
            << run.out;
        ExpectNoMadeUpLine(run.out);
    }
}

// A load case whose nature is outside the host's codes added nothing to the deflections: they
// never pass on it now (the snow case gives the governing 0.4590).
TEST_F(TimberHostileInput, LoadCaseNatureOutsideItsCodes)
{
    const Json base = ReadJson(MemberFixture("glulam_roof_beam_deflection_limit.json"));
    for (int value : {9, -1}) {
        SCOPED_TRACE(value);
        Json member = base;
        member["loadCases"]["cases"][1]["nature"] = value;
        CliRun run = Check(member);
        EXPECT_NE(run.exitCode, 0) << run.err << run.out;
        EXPECT_EQ(run.out.find("limits L/n passed"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("verdict: passed"), std::string::npos) << run.out;
    }
}

const std::string kDeflectionsNotCheckable =
    "  deflections over load-case set 1: not checkable (a limit L/n or a deflection that cannot be evaluated)\n";

// An instantaneous deflection the load cases do not give is not checked, whatever its size: one
// simple case of 50 mm at mid-span under the instantaneous check L/300 = 10 m / 300 = 33.3 mm: a
// simple case gives no instantaneous deflection (the old 0 passed it at ratio 0).
TEST_F(TimberHostileInput, AnInstantaneousDeflectionOfASimpleCase)
{
    Json member = ReadJson(MemberFixture("glulam_roof_beam_deflection_limit.json"));
    member["loadCases"].erase("combinations");
    member["loadCases"]["cases"] = Json::array({member["loadCases"]["cases"][1]});
    member["loadCases"]["cases"][0]["deflections"]["y"] = {0.0, 0.03, 0.05, 0.03, 0.0};
    CliRun run = Check(member, "--report");
    EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
    EXPECT_NE(run.out.find(kDeflectionsNotCheckable), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("limits L/n passed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("verdict: not checked\n"), std::string::npos) << run.out;
    ExpectNoMadeUpLine(run.out);
}

// The glulam roof beam's deflections beside its strength: asked of a member without load cases
// they are not checkable, not a silent pass, and the point is not checked; not asked with load cases they are "not asked" and
// the member passes on its strength (0.6292 at point 3); and a strength run that stopped (an area
// of 0 under the shear of point 1) leaves the deflections their own (slot 22 reads only what its
// own run found): they pass at 0.4590 while the point is not checked.
TEST_F(TimberHostileInput, DeflectionsBesideTheStrengthRun)
{
    const struct {
        const char* name;
        void (*change)(Json&);
        int exitCode;
        const char* lines;
    } cases[] = {
        {"no load cases", [](Json& m) { m.erase("loadCases"); }, 1,
         "point 3 at 0.5: not checked, ratio 0.6292\n  deflections: not checkable (no load cases)\n"},
        {"not asked",
         [](Json& m) { m["definition"]["parameters"]["DeflInstY"] = Json{{"longs", {0}}, {"doubles", {300.0}}}; }, 0,
         "point 3 at 0.5: passed, ratio 0.6292\n  deflections over load-case set 1: not asked\n"},
        {"area 0", [](Json& m) { m["section"]["properties"]["A"] = 0.0; }, 1,
         "point 1 at 0: not checked\n  deflections over load-case set 1: ratio 0.4590; ratio limit "
         "passed; limits L/n passed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json member = ReadJson(MemberFixture("glulam_roof_beam_deflection_limit.json"));
        c.change(member);
        CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err << run.out;
        EXPECT_NE(run.out.find(c.lines), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.exitCode == 0 ? "verdict: passed\n" : "verdict: not checked\n"), std::string::npos)
            << run.out;
    }
}

}  // namespace

// Values no member can have, refused where the member file is read in every module alike (exit 2,
// naming the field and the range it takes, --trust-units or not): an admissible ratio at or below
// 0 or above 2 (2.1e9 passed any failing member, the line showing the limit), and a strength or
// modulus at or below 0 (fmk -1 was only warned of). The ratio may be anything above 0 up to 2.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace made_up_values {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

std::string Example(const std::string& member) { return test_paths::FromBin(EXAMPLES_DIR) + "../" + member + ".json"; }

// An example member of each module, checked to its code, with a strength or modulus it reads.
struct ModuleMember {
    const char* code;  // empty: the file's own
    std::string member;
    const char* strength;
};

const std::vector<ModuleMember>& ComMembers()
{
    static const std::vector<ModuleMember> members = {
        {"", Example("steeljp/beam_column_h300"), "fy"},
        {"", Example("steelru/rolled_beam_bending_shear"), "E"},
        {"", Example("steelno/ipe200_beam_bending_shear"), "fy"},
        {"", Example("steeluk/ub457_beam_bending_shear"), "E"},
        {"", Example("woodeu/glulam_beam_column_gl24h"), "fmk"},
        {"EC5 - Finnish NAD", Example("woodeu/glulam_beam_column_gl24h"), "E0mean"},
        {"", Example("woodfr/solid_beam_final_deflection_c24"), "fc0k"},
        {"", Example("woodpol/c24_stud_38x63"), "fmk"},
    };
    return members;
}

class MadeUpValues : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll", "woodeu.dll", "woodfi.dll",
                         "woodfr.dll", "woodpol.dll"});
    }

    // The member changed, checked to its code with options.
    CliRun Check(const ModuleMember& m, const std::function<void(json&)>& change, const std::string& options = "")
    {
        const std::string file = ChangedMember<json>(m.member, [&](json& member) {
            change(member);
            if (*m.code != '\0') member["code"] = m.code;
        });
        return Codecheck("check " + options + " '" + file + "'");
    }

    // The member with value at pointer.
    CliRun Check(const ModuleMember& m, const std::string& pointer, const json& value, const std::string& options = "")
    {
        return Check(m, [&](json& member) { member[json::json_pointer(pointer)] = value; }, options);
    }

    void ExpectRefused(const CliRun& run, const std::string& said)
    {
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
};

TEST_F(MadeUpValues, AnAdmissibleRatioOutsideAbove0To2IsRefusedInEveryModule)
{
    const struct {
        json value;
        const char* said;
    } ratios[] = {
        {2.1e9, "case.reals.admissibleRatio: an admissible ratio of 2100000000: it takes above 0 to 2"},
        {2.0001, "case.reals.admissibleRatio: an admissible ratio of 2.0001: it takes above 0 to 2"},
        {0.0, "case.reals.admissibleRatio: an admissible ratio of 0: it takes above 0 to 2"},
        {-0.8, "case.reals.admissibleRatio: an admissible ratio of -0.8: it takes above 0 to 2"},
    };
    // The door refuses it before any module reads it: under the sanitizers, of the first module.
    for (const ModuleMember& m : codecheck_test::Swept(ComMembers())) {
        for (const auto& r : ratios) {
            SCOPED_TRACE(m.member + " " + m.code + ": " + r.value.dump());
            ExpectRefused(Check(m, "/case/reals/admissibleRatio", r.value), r.said);
            ExpectRefused(Check(m, "/case/reals/admissibleRatio", r.value, "--trust-units"), r.said);
        }
        // The case real by its number is the same field.
        SCOPED_TRACE(m.member + " " + m.code);
        const auto byNumber = [](json& member) {
            json& reals = member["case"]["reals"];
            if (reals.is_object()) reals.erase("admissibleRatio");
            reals["2"] = 3.0;
        };
        ExpectRefused(Check(m, byNumber), "case.reals.2: an admissible ratio of 3: it takes above 0 to 2");
    }
}

// The ends of the range are a case's: 2 and 1e-6 are checked, to a verdict.
TEST_F(MadeUpValues, AnAdmissibleRatioUpTo2IsChecked)
{
    for (const ModuleMember& m : ComMembers()) {
        for (const double ratio : {2.0, 1e-6}) {
            SCOPED_TRACE(m.member + " " + m.code + ": " + std::to_string(ratio));
            const CliRun run = Check(m, "/case/reals/admissibleRatio", ratio);
            EXPECT_NE(run.exitCode, 2) << run.err;
            EXPECT_NE(run.out.find("\nverdict: "), std::string::npos) << run.out;
        }
    }
}

// A made-up value of a member's field, checked with the options (none, or --trust-units).
struct MadeUp {
    ModuleMember member;
    double value;
    const char* options;
};

TEST_F(MadeUpValues, AStrengthOrModulusAtOrBelow0IsRefusedInEveryModule)
{
    std::vector<MadeUp> values;
    for (const ModuleMember& m : ComMembers())
        for (const double value : {-1.0, 0.0})
            for (const char* options : {"", "--trust-units"}) values.push_back({m, value, options});
    // Under the sanitizers, one module of each strength or modulus, and each value and options
    // once at least.
    const auto strengthOf = [](const MadeUp& v) { return v.member.strength; };
    const auto valueOf = [](const MadeUp& v) { return std::to_string(v.value); };
    const auto optionsOf = [](const MadeUp& v) { return v.options; };
    for (const MadeUp& v : codecheck_test::Swept(values, strengthOf, valueOf, optionsOf)) {
        const ModuleMember& m = v.member;
        SCOPED_TRACE(m.member + " " + m.code + ": " + m.strength + " " + std::to_string(v.value) + " " + v.options);
        const std::string field = std::string("material.reals.") + m.strength;
        const std::string said = field + ": a strength or modulus of " + (v.value < 0.0 ? "-1" : "0") +
                                 " N/m²: it takes a value above 0";
        ExpectRefused(Check(m, "/material/reals/" + std::string(m.strength), v.value, v.options), said);
    }
    // By its code: fu (7), as steelno's examples give it.
    ExpectRefused(Check(ComMembers()[2], "/material/reals/7", -4.1e8),
                  "material.reals.7: a strength or modulus of -410000000 N/m²: it takes a value above 0");
}

// A factor that multiplies or divides every design strength, slipped by a thousand, passed any
// failing member (woodeu's solid beam made to fail at 2.13 passed at 0.0021 with gammaM0 0.0013):
// each module refuses its own, naming the key and its span, --trust-units or not.
TEST_F(MadeUpValues, AFactorOfEveryDesignStrengthSlippedIsRefusedInEachModuleThatReadsIt)
{
    const struct {
        const char* code;
        std::string member;
        const char* key;
        double value;
        const char* said;
    } cases[] = {
        {"", Example("woodeu/solid_beam_detailed_checks_c24"), "gammaM0", 0.0013, "a partial factor γM of 0.0013: it takes 1 to 2"},
        {"", Example("woodeu/solid_beam_detailed_checks_c24"), "SystemCoeff", 1000.0,
         "a system strength factor k_ls (k_sys) of 1000: it takes 1 to 2"},
        {"EC5 - Finnish NAD", Example("woodeu/solid_beam_detailed_checks_c24"), "gammaM0", 0.0013,
         "a partial factor γM of 0.0013: it takes 1 to 2"},
        {"", Example("woodfr/solid_beam_final_deflection_c24"), "SystemCoeff", 1000.0,
         "a system strength factor k_ls (k_sys) of 1000: it takes 1 to 2"},
        {"", Example("woodpol/c24_stud_38x63"), "gammaM0", 1300.0, "a partial factor γM of 1300: it takes 1 to 2"},
        {"", Example("steelru/rolled_beam_bending_shear"), "gammaM1", 1000.0,
         "a working-condition factor γc of 1000: it takes 0.5 to 1.5"},
        {"", Example("steelno/ipe200_beam_bending_shear"), "gammaM2", 0.00125,
         "a partial factor γM2 of 0.00125: it takes 1 to 2"},
    };
    // The door's rows, whatever the module: under the sanitizers, each factor and each options once
    // at least.
    std::vector<std::pair<std::size_t, const char*>> runs;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        for (const char* options : {"", "--trust-units"}) runs.emplace_back(i, options);
    const auto factorOf = [&cases](const auto& run) { return cases[run.first].said; };
    const auto optionsOf = [](const auto& run) { return run.second; };
    for (const auto& [i, options] : codecheck_test::Swept(runs, factorOf, optionsOf)) {
        const auto& c = cases[i];
        const ModuleMember m{c.code, c.member, ""};
        const std::string said = std::string("definition.parameters.") + c.key + ": " + c.said;
        SCOPED_TRACE(said + " " + options);
        ExpectRefused(Check(m, std::string("/definition/parameters/") + c.key, c.value, options), said);
    }
}

// A member slipped to 6 mm, or a buckling length slipped so, takes buckling and lateral buckling
// out of the check (steelru's rolled beam made to fail passed): refused naming the field, checked
// as written and warned of with --trust-units.
TEST_F(MadeUpValues, ALengthShorterThanAnyMemberIsRefusedUnlessTrusted)
{
    const ModuleMember m{"", Example("steelru/simple_beam_i296"), ""};
    const CliRun refused = Check(m, "/definition/memberLength", 0.006);
    ExpectRefused(refused, "definition.memberLength = 0.006 m is below the length of any member (0.1 m at least)");
    ExpectRefused(Check(m, "/definition/bucklingLengthZ", -0.001), "definition.bucklingLengthZ = -0.001 (0.001 times");
    const CliRun trusted = Check(m, "/definition/memberLength", 0.006, "--trust-units");
    EXPECT_NE(trusted.exitCode, 2) << trusted.err;
    EXPECT_NE(trusted.err.find("codecheck: warning: "), std::string::npos) << trusted.err;
    EXPECT_NE(trusted.err.find("definition.memberLength = 0.006 m is below the length of any member"), std::string::npos)
        << trusted.err;
}

// No member carries a force or moment of 1e12 N or N·m: one beyond, at any point (the last of
// three too) or along a segment, is refused in every module naming the field and its range, and
// --trust-units checks it as written (the module's own defence then); a large bridge's 1e9 N·m is
// checked without a word of it. steelnl's file, in kN and kN·m, is held to the same 1e12 N.
TEST_F(MadeUpValues, AForceOrMomentBeyond1e12IsRefusedInEveryModule)
{
    constexpr const char* kTrust = "; --trust-units checks it as written";
    for (const ModuleMember& m : codecheck_test::Swept(ComMembers())) {
        SCOPED_TRACE(m.member + " " + m.code);
        const std::string moment = "points[0].forces.My = 2e+12 N·m is beyond what any member carries (-1e+12 to "
                                   "1e+12 N·m)" + std::string(kTrust);
        ExpectRefused(Check(m, "/points/0/forces/My", 2e12), moment);
        ExpectRefused(Check(m, "/points/0/forces/N", -1.5e12),
                      "points[0].forces.N = -1.5e+12 N is beyond what any member carries (-1e+12 to 1e+12 N)");
        const CliRun trusted = Check(m, "/points/0/forces/My", 2e12, "--trust-units");
        EXPECT_NE(trusted.exitCode, 2) << trusted.err;
        EXPECT_NE(trusted.err.find("codecheck: warning: "), std::string::npos) << trusted.err;
        EXPECT_NE(trusted.err.find(moment), std::string::npos) << trusted.err;
        const CliRun bridge = Check(m, "/points/0/forces/My", 1e9);
        EXPECT_NE(bridge.exitCode, 2) << bridge.err;
        EXPECT_EQ(bridge.err.find("forces"), std::string::npos) << bridge.err;
    }
    ExpectRefused(Check(ComMembers()[0], "/points/2/forces/Vz", 3e12),
                  "points[2].forces.Vz = 3e+12 N is beyond what any member carries (-1e+12 to 1e+12 N)");
    ExpectRefused(Check(ComMembers()[0], "/subjects/upperFlange/0/moments/mid", 5e12),
                  "subjects.upperFlange[0].moments.mid = 5e+12 N·m is beyond what any member carries (-1e+12 to "
                  "1e+12 N·m)");

    const std::string nl = Example("steelnl/ipe300_beam_column_s235");
    const std::string beyond = ChangedMember<json>(nl, [](json& m) { m["forces"]["momentsY"]["span"] = 2e9; });
    ExpectRefused(Codecheck("check '" + beyond + "'"),
                  "forces.momentsY.span = 2e+09 kN·m is beyond what any member carries (-1e+09 to 1e+09 kN·m)");
    const std::string bridge = ChangedMember<json>(nl, [](json& m) { m["forces"]["momentsY"]["span"] = 1e6; });
    const CliRun run = Codecheck("check '" + bridge + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err.find("forces"), std::string::npos) << run.err;
}

// steelnl reads its material in kPa, each value above 0.
TEST_F(MadeUpValues, SteelnlRefusesAStrengthOrModulusAtOrBelow0)
{
    for (const char* field : {"E", "G", "fy"}) {
        for (const double value : {-1.0, 0.0}) {
            SCOPED_TRACE(std::string(field) + " " + std::to_string(value));
            const std::string file = ChangedMember<json>(Example("steelnl/ipe300_beam_column_s235"),
                                                         [&](json& m) { m["material"][field] = value; });
            ExpectRefused(Codecheck("check --trust-units '" + file + "'"),
                          std::string("material.") + field + ": expected above 0");
        }
    }
}

}  // namespace made_up_values

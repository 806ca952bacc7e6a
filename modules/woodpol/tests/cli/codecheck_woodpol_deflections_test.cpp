// codecheck with woodpol's deflection checks as a member file asks them: what the load cases give
// each check (none, a value, or none that can be formed), the limits of the deflection-limits
// dialog from definition.deflectionLimits, and the checks a member type switches on without load
// cases to run them over. The floor beam of examples/woodpol/README.md, L = 4 m: G 4.5 mm
// (permanent, class 1: kdef 0.6), Q 6.8 mm (variable, class 3: kdef 0.25) at mid-span; CO1 =
// 1.0 G + 1.0 Q governs, final y 1.6 x 4.5 + 1.25 x 6.8 = 15.7 mm, instantaneous y 6.8 mm.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "modules/woodpol/tests/cli/pn_cli_examples.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

using woodpol_cli::PnExample;

const char* const kFloorBeam = "c24_floor_beam_deflections";
// Q, case 2, is first met in CO1.
const char* const kClassOutside = "Not checkable: load case 2 of the combination CO1 1.0G + 1.0Q has a load-duration "
                                  "class outside 1 to 5 (durationClass), so its kdef is not known";

void GAlone(PnJson& m)
{
    m["loadCases"]["combinations"] = PnJson::array({{{"name", "CO3 1.0G"}, {"components", {{{"case", 1}}}}}});
}

// The floor beam as a column (type 2, which switches no deflection check on) without load cases
// and without its instantaneous check.
void ColumnWithoutCases(PnJson& m)
{
    m.erase("loadCases");
    m["definition"]["memberType"] = 2;
    m["definition"]["parameters"].erase("DeflInstY");
}

// G as a simple case, 7.2 mm at mid-span as a whole (no combination, so no creep): the final y
// 7.2 / 20 = 0.36; a simple case has no instantaneous deflection.
void GSimple(PnJson& m)
{
    m["loadCases"].erase("combinations");
    m["loadCases"]["cases"] = PnJson::array({m["loadCases"]["cases"][0]});
    m["loadCases"]["cases"][0]["deflections"]["wholeY"] = 0.0072;
}

void Expect(const CliRun& run, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << '\n' << run.out;
}

// Each row changes the floor beam:
// - G alone: no variable load case, so the instantaneous deflection is 0 and says so; the final
//   one 1.6 x 4.5 = 7.2 mm against L/200 = 20 mm, 0.36, passes; the final z is none.
// - G alone, the final y against L/2500 = 1.6 mm: 7.2 / 1.6 = 4.5, failed, never "not checked".
// - Q of load-duration class 0 or -3: no kdef, so the final checks have no value and are not
//   checkable, and say why; the instantaneous one stands (0.85).
// - Q of class 0, the instantaneous y against L/1000 = 4 mm: 6.8 / 4 = 1.7 fails beside them.
// - an admissible ratio of 0.8 bounds the strength checks alone (the governing 10.8 / 14.7692 =
//   0.73125 passes below it): the deflections are held to 1.0, so the instantaneous 0.85 passes,
//   and beside the final checks of Q of class 6 leaves them not checkable, never failed.
// - Q of nature 7, outside the host's codes: neither sum has its value.
// - G as a simple case: the instantaneous y has no value, so the member is not checked beside the
//   final y's 0.36, and failed beside the final y against L/1000 = 4 mm: 7.2 / 4 = 1.8.
// The report's verdict (MemPassOrFail) says the same as the member's.
TEST_F(RegisteredModuleCli, WoodpolWhatTheLoadCasesGiveEachCheck)
{
    const struct {
        const char* name;
        void (*change)(PnJson&);
        int exitCode;
        std::vector<std::string> lines;
    } rows[] = {
        {"G alone", GAlone, 0,
         {"  deflections over load-case set 1: ratio 0.3600; ratio limit passed; limits L/n passed\n",
          "    u fin,y = 7.2 mm  <  u fin,max,y = L/200 = 20 mm: Deflection check satisfied; governing load case "
          "1(1+0.6)*1\n",
          "    u inst,y = 0 mm  <  u inst,max,y = L/500 = 8 mm: Deflection check satisfied; governing load case none: "
          "no variable load case, so no instantaneous deflection\n",
          "    u fin,z = 0 mm  <  u fin,max,z = L/200 = 20 mm: Deflection check satisfied; governing load case none: no "
          "load case adds to it\n",
          "    value MemPassOrFail: Satisfied\n", "verdict: passed\n"}},
        {"G alone, final L/2500",
         [](PnJson& m) {
             GAlone(m);
             m["definition"]["deflectionLimits"] = {{"finalY", 2500.0}};
         },
         1,
         {"  deflections over load-case set 1: ratio 4.5000; ratio limit failed; limits L/n failed\n",
          "    u fin,y = 7.2 mm  >  u fin,max,y = L/2500 = 1.6 mm: Deflection check not satisfied; governing load case "
          "1(1+0.6)*1\n",
          "    value MemPassOrFail: Not satisfied\n", "verdict: failed\n"}},
        {"Q of class 0", [](PnJson& m) { m["loadCases"]["cases"][1]["durationClass"] = 0; }, 1,
         {"  deflections over load-case set 1: not checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          std::string("    u fin,y: ") + kClassOutside + "\n",
          "    u inst,y = 6.8 mm  <  u inst,max,y = L/500 = 8 mm: Deflection check satisfied; governing load case 1*2\n",
          "verdict: not checked\n"}},
        {"Q of class -3", [](PnJson& m) { m["loadCases"]["cases"][1]["durationClass"] = -3; }, 1,
         {std::string("    u fin,y: ") + kClassOutside + "\n", "verdict: not checked\n"}},
        {"Q of class 0, instantaneous L/1000",
         [](PnJson& m) {
             m["loadCases"]["cases"][1]["durationClass"] = 0;
             m["definition"]["parameters"]["DeflInstY"]["doubles"] = {1000.0};
         },
         1,
         {"  deflections over load-case set 1: ratio 1.7000; ratio limit failed; limits L/n failed; besides, not "
          "checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          "    u inst,y = 6.8 mm  >  u inst,max,y = L/1000 = 4 mm: Deflection check not satisfied; governing load case "
          "1*2\n",
          "verdict: failed\n"}},
        {"admissible ratio 0.8", [](PnJson& m) { m["case"]["reals"]["admissibleRatio"] = 0.8; }, 0,
         {"  deflections over load-case set 1: ratio 0.8500; ratio limit passed; limits L/n passed\n",
          "  Sig_m,y,d/f m,y,d = 10.8/14.7692 = 0.73125 < 0.8   [4.1.5(1)]\n", "verdict: passed\n"}},
        {"admissible ratio 0.8, Q of class 6",
         [](PnJson& m) {
             m["case"]["reals"]["admissibleRatio"] = 0.8;
             m["loadCases"]["cases"][1]["durationClass"] = 6;
         },
         1,
         {"  deflections over load-case set 1: not checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          "    u inst,y = 6.8 mm  <  u inst,max,y = L/500 = 8 mm: Deflection check satisfied; governing load case 1*2\n",
          std::string("    u fin,y: ") + kClassOutside + "\n", "verdict: not checked\n"}},
        {"Q of nature 7", [](PnJson& m) { m["loadCases"]["cases"][1]["nature"] = 7; }, 1,
         {"    u fin,y: Not checkable: load case 2 of the combination CO1 1.0G + 1.0Q has a nature outside the "
          "host's codes, neither permanent nor variable (nature), so what it adds is not known\n",
          "verdict: not checked\n"}},
        {"G simple", GSimple, 1,
         {"  deflections over load-case set 1: not checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          "    u fin,y = 7.2 mm  <  u fin,max,y = L/200 = 20 mm: Deflection check satisfied;",
          "    u inst,y: Not checkable: a simple load case gives no instantaneous deflection\n",
          "    value DeflInstYCaseNo: \n",
          "    value MemPassOrFail: Not checkable: a simple load case gives no instantaneous deflection\n",
          "verdict: not checked\n"}},
        {"G simple, final L/1000",
         [](PnJson& m) {
             GSimple(m);
             m["definition"]["deflectionLimits"] = {{"finalY", 1000.0}};
         },
         1,
         {"  deflections over load-case set 1: ratio 1.8000; ratio limit failed; limits L/n failed; besides, not "
          "checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          "    u inst,y: Not checkable: a simple load case gives no instantaneous deflection\n",
          "    value MemPassOrFail: Not satisfied\n", "verdict: failed\n"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = ChangedMember<PnJson>(PnExample(kFloorBeam), row.change);
        const CliRun run = Codecheck("check --report '" + file + "'");
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        Expect(run, row.lines);
        EXPECT_EQ(run.out.find("is not known; governing load case"), std::string::npos)
            << "a check without a value names no governing case";
        EXPECT_EQ(run.out.find("deflection; governing load case"), std::string::npos)
            << "a check without a value names no governing case";
    }
}

// The deflection-limits dialog's checks from the member file (beside the instantaneous ones of
// the keys): the final y against L/300 = 13.3333 mm, 15.7 / 13.3333 = 1.1775, fails, with the
// final z and the resultant off and the displacement x on (no combination moves the beam: 0 mm
// against L/150); the resultant alone against L/250 = 16 mm, 15.7 / 16 = 0.98125; a precamber of
// -5 mm in y (mode 2), |15.7 - 5| = 10.7 mm and |6.8 - 5| = 1.8 mm, leaving the resultant's 15.7 /
// 20 = 0.785 as the largest ratio. The printout echoes each limit as the definition holds it.
TEST_F(RegisteredModuleCli, WoodpolDeflectionLimitsFromTheMemberFile)
{
    const struct {
        const char* name;
        PnJson limits;
        int exitCode;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    } rows[] = {
        {"final y L/300, z and resultant off",
         {{"finalY", 300.0}, {"finalZ", false}, {"finalYZ", false}, {"displacementX", 150.0}},
         1,
         {"deflection limits: final y L/300, final z off, final yz off, displacement x L/150\n",
          "  deflections over load-case set 1: ratio 1.1775; ratio limit failed; limits L/n failed\n",
          "    u fin,y = 15.7 mm  >  u fin,max,y = L/300 = 13.3333 mm: Deflection check not satisfied;",
          "    u x = 0 mm  <  u x,max = L/150 = 26.6667 mm: Deflection check satisfied; governing load case CO1 1.0G + "
          "1.0Q\n"},
         {"u fin,z", "u fin,yz"}},
        {"resultant L/250", {{"finalYZ", 250.0}}, 0,
         {"deflection limits: final yz L/250\n",
          "  deflections over load-case set 1: ratio 0.9812; ratio limit passed; limits L/n passed\n",
          "    u fin,yz = 15.7 mm  <  u fin,max,yz = L/250 = 16 mm: Deflection check satisfied;"},
         {}},
        {"precamber", {{"precamber", {{"mode", 2}, {"y", -0.005}}}}, 0,
         {"deflection limits: precamber mode 2: y -0.005 m, z 0 m\n",
          "  deflections over load-case set 1: ratio 0.7850; ratio limit passed; limits L/n passed\n",
          "    u fin,y = ut fin,y - u 0,y = 15.7 - 5 = 10.7 mm  <  u fin,max,y = L/200 = 20 mm:",
          "    u inst,y = ut inst,y - u 0,y = 6.8 - 5 = 1.8 mm  <  u inst,max,y = L/500 = 8 mm:"},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = ChangedMember<PnJson>(
            PnExample(kFloorBeam), [&row](PnJson& m) { m["definition"]["deflectionLimits"] = row.limits; });
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        Expect(run, row.lines);
        for (const std::string& text : row.absent) EXPECT_EQ(run.out.find(text), std::string::npos) << text;
    }
}

// What the dialog cannot set, or woodpol would not read or takes for made up, is refused naming
// the field (exit 2).
TEST_F(RegisteredModuleCli, WoodpolDeflectionLimitsItCannotTakeAreRefused)
{
    const struct {
        PnJson limits;
        const char* error;
    } rows[] = {
        {{{"finalZ", false}},
         "definition.deflectionLimits.finalYZ: the resultant is checked with the final deflections in y and in z both "
         "on (finalY, finalZ); switch it off (false), or leave both on"},
        {{{"finalY", true}},
         "definition.deflectionLimits.finalY: true gives no limit: a divisor n switches the check on, false switches "
         "it off"},
        {{{"precamber", {{"mode", 3}, {"y", -0.005}}}},
         "definition.deflectionLimits.precamber: PN-B-03150 computes the precamber of mode 3 itself and reads no "
         "values for it; give them with mode 2, or leave them out"},
        {{{"instantY", 300.0}}, "definition.deflectionLimits.instantY: unknown field"},
        // A precamber beyond any length of a member (-2e12 m was checked at a ratio of 2.5e14),
        // refused naming its range.
        {{{"precamber", {{"mode", 2}, {"y", -2e12}}}},
         "definition.deflectionLimits.precamber.y: a precamber of -2000000000000 m: it takes -1e+12 to 1e+12 m"},
        {{{"precamber", {{"mode", 2}, {"z", -2e300}}}},
         "definition.deflectionLimits.precamber.z: a precamber of -2e+300 m: it takes -1e+12 to 1e+12 m"},
    };
    for (const auto& row : rows) {
        const std::string file = ChangedMember<PnJson>(
            PnExample(kFloorBeam), [&row](PnJson& m) { m["definition"]["deflectionLimits"] = row.limits; });
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, 2) << row.error;
        EXPECT_NE(run.err.find(row.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << row.error;
    }
}

// A member without load cases runs no deflection check. The checks its type switches on (a beam,
// type 3: the final deflections in y, in z and their resultant) keep the verdict of its strength
// (0.73125, passed), and stderr names them; a check the file asks for (the instantaneous y of its
// key, or a limit of definition.deflectionLimits) leaves every point not checked. A column of
// type 2 switches none on, and is not warned of.
TEST_F(RegisteredModuleCli, WoodpolChecksWithoutLoadCases)
{
    const std::string warning =
        ": loadCases: the file gives none, so the deflection checks its member type switches on (finalY, finalZ, "
        "finalYZ) are not run\n";
    const auto typeOnly = [](PnJson& m) {
        m.erase("loadCases");
        m["definition"]["parameters"].erase("DeflInstY");
    };
    const std::string beam = ChangedMember<PnJson>(PnExample(kFloorBeam), typeOnly);
    const CliRun run = Codecheck("check '" + beam + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "codecheck: warning: " + beam + warning);
    EXPECT_EQ(run.out.find("\n  deflections"), std::string::npos) << run.out;
    Expect(run, {"point 2 at 0.5: passed, ratio 0.7312\n", "verdict: passed\n"});

    const struct {
        const char* name;
        void (*change)(PnJson&);
        const char* warned;  // the member type's checks stderr names; null: none
    } asked[] = {
        {"the instantaneous y of its key", [](PnJson& m) { m.erase("loadCases"); }, warning.c_str()},
        {"a final y of its limits",
         [](PnJson& m) {
             m.erase("loadCases");
             m["definition"]["parameters"].erase("DeflInstY");
             m["definition"]["deflectionLimits"] = {{"finalY", 300.0}};
         },
         ": loadCases: the file gives none, so the deflection checks its member type switches on (finalZ, finalYZ) "
         "are not run\n"},
        {"a displacement of a column",
         [](PnJson& m) {
             ColumnWithoutCases(m);
             m["definition"]["deflectionLimits"] = {{"displacementX", 150.0}};
         },
         nullptr},
    };
    for (const auto& row : asked) {
        SCOPED_TRACE(row.name);
        const std::string file = ChangedMember<PnJson>(PnExample(kFloorBeam), row.change);
        const CliRun checked = Codecheck("check '" + file + "'");
        EXPECT_EQ(checked.exitCode, 1) << checked.err;
        EXPECT_EQ(checked.err, row.warned ? "codecheck: warning: " + file + row.warned : std::string());
        Expect(checked, {"  deflections: not checkable (no load cases)\n",
                         "deflections not checkable (no load cases)\n", "verdict: not checked\n"});
        EXPECT_EQ(checked.out.find("verdict: passed"), std::string::npos) << checked.out;
    }

    const std::string other = ChangedMember<PnJson>(PnExample(kFloorBeam), ColumnWithoutCases);
    const CliRun quiet = Codecheck("check '" + other + "'");
    EXPECT_EQ(quiet.exitCode, 0) << quiet.out;
    EXPECT_EQ(quiet.err, "");
}

}  // namespace

// codecheck check on timber members whose checks could not all be made, or that fail beside one
// that could not: in each timber module, the printout, the report keys and result items (--report,
// --items, in JSON), the report file read back by unrtf and the JSON verdict tell the verdict in
// words that agree with it. A check that was not made says "Not checkable" and why, and shows no
// number it did not find; a point's words speak of the point, the detailed report's of the
// detailed checks. Likewise a point of each framework-A module whose check stopped. A member of
// each module failed by its limit slenderness names that limit in every form, and the report file
// ends with the printout's summary: what governs, what was not checked, the verdict.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/unrtf_text.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {
namespace verdict_words {

using codecheck_test::CliRun;
using Json = nlohmann::ordered_json;

const std::string kVerdictExamples = test_paths::FromBin(EXAMPLES_DIR);

constexpr const char* kNoCases = "Not checkable: no load cases were given to search for the deflections";
constexpr const char* kNotCheckable = "Not checkable: *";  // any reason
constexpr const char* kPointPasses = "The point's checks pass";
constexpr const char* kPointFails = "The point's checks do not pass";

// Whole paragraphs of a report that tell a verdict: where a case lists them, none may stand.
constexpr const char* kMemberWords[] = {"The member passes", "The member does not pass"};

// ---- the changes of the examples ----

void NoLoadCases(Json& m) { m.erase("loadCases"); }
void NoLoadCasesFinalY(Json& m)
{
    NoLoadCases(m);
    m["definition"]["deflectionLimits"] = {{"finalY", 125.0}};
}
void DurationClassNine(Json& m) { m["loadCases"]["cases"][0]["durationClass"] = 9; }
// One simple load case: it gives no instantaneous deflection.
void OneSimpleCase(Json& m)
{
    Json& cases = m["loadCases"];
    cases["cases"] = Json::array({cases["cases"][0]});
    cases.erase("combinations");
}
// The host's load-duration class of the point is none: member data not valid, the strength run
// stops; the final deflection against L/400 = 4 m / 400 = 10 mm fails.
void StoppedStrengthFinalY400(Json& m)
{
    m["pointInfo"]["8"] = 7;
    m["definition"]["deflectionLimits"]["finalY"] = 400.0;
}
// woodpol's strength run stops on a section area of 0; its final deflection in y of 15.7 mm (its
// README) against L/500 = 8 mm fails.
void StoppedStrengthPolFinalY500(Json& m)
{
    m["section"]["properties"]["A"] = 0.0;
    m["definition"]["deflectionLimits"] = {{"finalY", 500.0}};
}
// The middle point alone: no point at the member's ends for the notch, none at or before the
// opening.
void MiddlePointOnly(Json& m) { m["points"] = Json::array({m["points"][1]}); }
void MiddlePointOnlyFinnish(Json& m)
{
    MiddlePointOnly(m);
    m["code"] = "EC5 - Finnish NAD";
}
// woodfr's kc,90 rules have no case for loaded areas on both faces with a = 0.1 below h = 0.2:
// the run stops before any check.
void RefusedRun(Json& m)
{
    m["detailedChecks"]["compression"]["twoSided"] = 1;
    m["detailedChecks"]["compression"]["ls"] = 0.1;
}
// woodpol's apex beam with a notch and an opening that its only point, mid-span, gives no shear.
void PolNotchAndOpeningWithoutPoints(Json& m)
{
    m["detailedChecks"]["notch"] = {{"cutType", 0}, {"x", 0.1}, {"he", 0.7}};
    m["detailedChecks"]["openings"] = {{"positionMode", 1}, {"positions", {1.0}}, {"sizes", {0.1}}};
}
void AsWritten(Json&) {}
// The case admits 1.5, above the final deflection's ratio to L/150 (its README's deflection, 30.78
// mm in woodeu and woodfi without the precamber, 29.52 mm in woodfr, against 26.6667 mm: 1.15425,
// 1.107): beyond L/n, it fails all the same. woodpol's 15.7 mm against L/300 = 13.3333 mm: 1.1775.
void AdmitsMoreThanLn(Json& m)
{
    m["case"]["reals"]["admissibleRatio"] = 1.5;
    Json& limits = m["definition"]["deflectionLimits"];
    limits["finalY"] = m["code"] == "PN-B-03150" ? 300.0 : 150.0;
    limits.erase("precamber");
}
// W, case 3, of a nature outside the host's codes.
void NatureOutsideTheCodes(Json& m) { m["loadCases"]["cases"][2]["nature"] = 9; }
// The case admits 0.9, below the final deflection's ratio to L/n, which is within it: woodeu's
// 30.78 mm against L/125 = 32 mm, 0.961875; woodfi's 30.78 - 5 = 25.78 mm against L/150 =
// 26.6667 mm, 0.96675; woodfr's 29.52 mm against 32 mm, 0.9225 (their READMEs).
void AdmitsLessThanLn(Json& m) { m["case"]["reals"]["admissibleRatio"] = 0.9; }
// The 4 m beam's load cases made G (permanent, class 1) 20 mm, Q (variable, class 4) 32 mm and W
// of a nature outside the host's codes, in G+Q and G+W; only the final y is asked, at L/125 = 32
// mm. G+Q, read whole, gives 1.0(1+0.6)*20 + 1.0*32 = 64 mm (short-term: kdef 0 in service class
// 1 of woodeu, woodfi and woodpol; woodfr's kdef 0.6 of any class weighs Q by psi2 = 0): 64 / 32 =
// 2.0, which fails whatever W would add. G+W could not be read.
void CombinationReadWholeFails(Json& m)
{
    m["loadCases"] = Json::parse(R"({"id": 1,
      "cases": [
        {"number": 1, "name": "G", "nature": 0, "durationClass": 1, "deflections": {"y": [0.0, 0.02, 0.0]}},
        {"number": 2, "name": "Q", "nature": 1, "durationClass": 4, "deflections": {"y": [0.0, 0.032, 0.0]}},
        {"number": 3, "name": "W", "nature": 9, "durationClass": 4, "deflections": {"y": [0.0, 0.004, 0.0]}}],
      "combinationFactors": [{"nature": 1, "psi0": 0.7, "psi2": 0.0}],
      "combinations": [
        {"name": "G+Q", "components": [{"case": 1, "factor": 1.0}, {"case": 2, "factor": 1.0}]},
        {"name": "G+W", "components": [{"case": 1, "factor": 1.0}, {"case": 3, "factor": 1.0}]}]})");
    m["definition"]["parameters"]["DeflInstY"] = {{"longs", {0}}, {"doubles", {300.0}}};
    Json& limits = m["definition"]["deflectionLimits"];
    limits = {{"finalY", 125.0}};
    if (m["code"] != "PN-B-03150") return;
    // woodpol's beam switches its final z and resultant on; its point at mid-span alone.
    limits.update({{"finalZ", false}, {"finalYZ", false}});
    m["points"] = Json::array({m["points"][1]});
}
// G 10 mm and Q 8 mm: G+Q gives 1.6*10 + 8 = 24 mm, 0.75, which G+W could still fail.
void CombinationReadWholePasses(Json& m)
{
    CombinationReadWholeFails(m);
    m["loadCases"]["cases"][0]["deflections"]["y"][1] = 0.01;
    m["loadCases"]["cases"][1]["deflections"]["y"][1] = 0.008;
}
constexpr const char* kGWUnread = "load case 3 of the combination G+W has a nature outside the host's codes, neither "
                                  "permanent nor variable (nature), so what it adds is not known";
void NoCombinationFactors(Json& m) { m["loadCases"].erase("combinationFactors"); }

// A report field: its key (a condition with its value) and its answer; an answer ending in '*' is
// a beginning. A condition the template does not ask ("CutsRat=IsNotCheckable") has no answer: a
// check not made is neither of the two it asks.
struct Field {
    const char* key;
    const char* text;
};

struct VerdictCase {
    const char* name;
    const char* module;
    const char* example;  // below examples/
    void (*change)(Json&);
    int exitCode;
    const char* verdict;
    const char* printed;       // a line of the text printout
    int ratioItem;             // the governing ratio's item, whose verdict column says as MemPassOrFail
    const char* pointVerdict;  // MemPassOrFail of the first point
    std::vector<Field> point;  // more fields of the first point's report
    std::vector<Field> detailed;
    std::vector<const char*> never;  // paragraphs that must not stand in the report file
};

constexpr const char* kEuDeflections = "woodeu/solid_beam_final_deflection_c24.json";
constexpr const char* kFiDeflections = "woodfi/solid_beam_precamber_c24.json";
constexpr const char* kFrDeflections = "woodfr/solid_beam_final_deflection_c24.json";
constexpr const char* kPolDeflections = "woodpol/c24_floor_beam_deflections.json";
constexpr const char* kEuDetailed = "woodeu/solid_beam_detailed_checks_c24.json";
constexpr const char* kFrDetailed = "woodfr/solid_beam_detailed_checks_c24.json";
constexpr const char* kPolDetailed = "woodpol/glulam_apex_detailed_checks.json";

// What a detailed check that was not made shows: its line and the verdict of the checks say why,
// as the printout does, with what of the file the host misses (the opening at 1 m of 12 m); no
// number it did not find (the shear force, kv, the stress).
constexpr const char* kPolNoShearAtTheOpening =
    "Not checkable: a value the check divides by is not above 0, a section value is beyond any member's, or the host "
    "could not give one; from the file: no point at or before the opening at x = 0.0833333 L: it takes the shear "
    "force the points give around it";
const std::vector<Field> kNotchNotMade = {
    {"CUT_VerLine", "Not checkable: a value the check divides by is not above 0, a section value is beyond any "
                    "member's, or the host could not give one; from the file: no point at either member end "
                    "(positions 0 and 1): the notch takes the shear force at both member ends, where the points give "
                    "it"},
    {"CUT_VzVal", ""},
    {"CUT_KvVal", ""},
    {"CUT_TauVal", ""},
    {"OP_VerLine", kPolNoShearAtTheOpening},
    {"CutsRat=IsOK", "0"},
    {"CutsRat=IsNotOK", "0"},
    {"MemberState=IsNotCheckable", "1"},
    {"MemberState=IsNotOK", "0"},
    {"MemberState=IsOK", "0"},
    {"MemberNotCheckable", kPolNoShearAtTheOpening},
};

// The reason of a check not made is the printout's, with what of the file the host misses: the
// notch's shear at the member ends, the opening's at 0.25 L (x = 1 m of 4 m) before the one point
// at mid-span; the verdict of the checks gives the first such reason, the opening's.
constexpr const char* kEuNoShearAtTheOpening =
    "Not checkable: host data could not be read; from the file: no point at or before the opening at x = 0.25 L: it "
    "takes the shear force the points give around it";
const std::vector<Field> kEuNotchNotMade = {
    {"CUT_VerLine", "Not checkable: host data could not be read; from the file: no point at either member end "
                    "(positions 0 and 1): the notch takes the shear force at both member ends, where the points give "
                    "it"},
    {"CUT_VzVal", ""},
    {"CUT_KvVal", ""},
    {"CUT_TauVal", ""},
    {"OP_VerLine", kEuNoShearAtTheOpening},
    {"OP_KholVal", ""},
    {"OP_VzVal", ""},
    {"MemberState=IsNotCheckable", "1"},
    {"MemberState=IsNotOK", "0"},
    {"MemberNotCheckable", kEuNoShearAtTheOpening},
};

const std::vector<const char*> kFrameworkBWords = {kPointPasses, kPointFails, kMemberWords[0], kMemberWords[1]};
const std::vector<const char*> kPolWords = {"Satisfied", "Not satisfied"};
const std::vector<const char*> kDetailedWords = {"The detailed checks pass", "The detailed checks do not pass",
                                                 kMemberWords[0], kMemberWords[1]};

const VerdictCase kCases[] = {
    // No load cases for the deflection checks the file asks for.
    {"woodeu, no load cases", "woodeu.dll", kEuDeflections, NoLoadCases, 1, "not checked",
     "  deflections: not checkable (no load cases)", 105, kNoCases,
     {{"DefYPass", kNoCases}, {"DefInstYPass", kNoCases}, {"DeflYCaseNo", ""}}, {}, kFrameworkBWords},
    {"woodfi, no load cases", "woodfi.dll", kFiDeflections, NoLoadCases, 1, "not checked",
     "  deflections: not checkable (no load cases)", 105, kNoCases,
     {{"DefYPass", kNoCases}, {"DefInstYPass", kNoCases}}, {}, kFrameworkBWords},
    {"woodfr, no load cases", "woodfr.dll", kFrDeflections, NoLoadCases, 1, "not checked",
     "  deflections: not checkable (no load cases)", 110, kNoCases,
     {{"DefYPass", kNoCases}, {"DefInstYPass", kNoCases}}, {}, kFrameworkBWords},
    // The checks of its member type are not run: switched off, they show as none.
    {"woodpol, no load cases", "woodpol.dll", kPolDeflections, NoLoadCasesFinalY, 1, "not checked",
     "  deflections: not checkable (no load cases)", 94, kNoCases,
     {{"DefYPass", kNoCases}, {"DefInstYPass", kNoCases}, {"DefZPass", ""}, {"DefYZPass", ""}}, {}, kPolWords},
    // A load-duration class outside the host's codes: the final deflections have no kdef.
    {"woodeu, a duration class outside the codes", "woodeu.dll", kEuDeflections, DurationClassNine, 1, "not checked",
     "    u inst,y = 11.7 mm  <  u inst,max,y = L/300 = 13.3333 mm: passed; governing load case 1.5*2 + 0.9*3", 105,
     kNotCheckable, {{"DefYPass", kNotCheckable}, {"DefInstYPass", "passed"}}, {}, kFrameworkBWords},
    {"woodfi, a duration class outside the codes", "woodfi.dll", kFiDeflections, DurationClassNine, 1, "not checked",
     "point 1 at 0.5: not checked, ratio 0.8937", 105, kNotCheckable, {{"DefYPass", kNotCheckable}}, {},
     kFrameworkBWords},
    {"woodfr, a duration class outside the codes", "woodfr.dll", kFrDeflections, DurationClassNine, 1, "not checked",
     "point 1 at 0.5: not checked, ratio 0.8937", 110, kNotCheckable, {{"DefYPass", kNotCheckable}}, {},
     kFrameworkBWords},
    {"woodpol, a duration class outside the codes", "woodpol.dll", kPolDeflections, DurationClassNine, 1,
     "not checked", "point 1 at 0: not checked, ratio 0.3375", 94, kNotCheckable,
     {{"DefYPass", kNotCheckable}, {"DefInstYPass", "Deflection check satisfied"}}, {}, kPolWords},
    // An instantaneous check over one simple load case, which gives it no value.
    {"woodeu, an instantaneous deflection of a simple case", "woodeu.dll", kEuDeflections, OneSimpleCase, 1,
     "not checked", "point 1 at 0.5: not checked, ratio 0.8937", 105, kNotCheckable,
     {{"DefInstYPass", kNotCheckable}, {"DeflInstYCaseNo", ""}}, {}, kFrameworkBWords},
    {"woodfr, an instantaneous deflection of a simple case", "woodfr.dll", kFrDeflections, OneSimpleCase, 1,
     "not checked", "point 1 at 0.5: not checked, ratio 0.8937", 110, kNotCheckable,
     {{"DefInstYPass", kNotCheckable}}, {}, kFrameworkBWords},
    {"woodpol, an instantaneous deflection of a simple case", "woodpol.dll", kPolDeflections, OneSimpleCase, 1,
     "not checked", "point 1 at 0: not checked, ratio 0.3375", 94,
     "Not checkable: a simple load case gives no instantaneous deflection",
     {{"DefInstYPass", "Not checkable: a simple load case gives no instantaneous deflection"}}, {}, kPolWords},
    // The strength run stopped, the deflections were searched and fail: the point fails, and its
    // lines say what their numbers say (30.78 mm of the example's README > 10 mm; woodfr's psi
    // factors give 29.52 mm; woodfi's precamber of 5 mm leaves 25.78 mm).
    {"woodeu, failed deflections beside a stopped strength run", "woodeu.dll", kEuDeflections,
     StoppedStrengthFinalY400, 1, "failed", "point 1 at 0.5: failed", 105, kPointFails,
     {{"DeflLineY", "u fin,y = 30.78 mm  >  u fin,max,y = L/400 = 10 mm"}, {"DefYPass", "failed"},
      {"DefInstYPass", "passed"}},
     {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfi, failed deflections beside a stopped strength run", "woodfi.dll", kFiDeflections,
     StoppedStrengthFinalY400, 1, "failed", "point 1 at 0.5: failed", 105, kPointFails,
     {{"DefYPass", "failed"}}, {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfr, failed deflections beside a stopped strength run", "woodfr.dll", kFrDeflections,
     StoppedStrengthFinalY400, 1, "failed", "point 1 at 0.5: failed", 110, kPointFails,
     {{"DeflLineY", "u fin,y = 29.52 mm  >  u fin,max,y = L/400 = 10 mm"}, {"DefYPass", "failed"}}, {},
     {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodpol, failed deflections beside a stopped strength run", "woodpol.dll", kPolDeflections,
     StoppedStrengthPolFinalY500, 1, "failed", "point 1 at 0: failed", 94, "Not satisfied",
     {{"DefYPass", "Deflection check not satisfied"}}, {}, {"Satisfied"}},
    // Detailed checks that were not made: no shear force at the notch or the opening, a run
    // that stopped at a refusal.
    {"woodeu, detailed checks without their shear forces", "woodeu.dll", kEuDetailed, MiddlePointOnly, 1,
     "not checked", "  Notch at a support: not checkable (host data could not be read; from the file: no point at "
                    "either member end (positions 0 and 1): the notch takes the shear force at both member ends, "
                    "where the points give it)",
     105, kPointPasses, {}, kEuNotchNotMade, kDetailedWords},
    {"woodfi, detailed checks without their shear forces", "woodfi.dll", kEuDetailed, MiddlePointOnlyFinnish, 1,
     "not checked", "detailed checks on the results of point 1 at 0.5: not checked", 105, kPointPasses, {},
     kEuNotchNotMade, kDetailedWords},
    {"woodfr, detailed checks of a refused run", "woodfr.dll", kFrDetailed, RefusedRun, 1, "not checked",
     "  Notch at a support: not checkable (not made: the run stopped at a refusal)", 110, kPointPasses, {},
     {{"TC_VerLine", "Not checkable: not made: the run stopped at a refusal"},
      {"TC_Kc90Val", ""},
      {"OP_VerLine", "Not checkable: not made: the run stopped at a refusal"},
      {"OP_VzVal", ""},
      {"CUT_VerLine", "Not checkable: not made: the run stopped at a refusal"},
      {"CUT_VzVal", ""},
      {"MemberState=IsNotCheckable", "1"},
      {"MemberNotCheckable", "Not checkable: not made: the run stopped at a refusal"}},
     kDetailedWords},
    {"woodpol, detailed checks without their shear forces", "woodpol.dll", kPolDetailed,
     PolNotchAndOpeningWithoutPoints, 1, "not checked",
     "detailed checks on the results of point 1 at 0.5: not checked", 94, "Satisfied", {}, kNotchNotMade,
     {"Not satisfied"}},
    // A detailed check that fails (the notch, 1.2976 in the example's README): each point's
    // words speak of its own checks, which pass; the detailed report's of the detailed checks.
    {"woodeu, a failing detailed check", "woodeu.dll", kEuDetailed, AsWritten, 1, "failed",
     "  Notch at a support: failed, ratio 1.2976", 105, kPointPasses, {},
     {{"MemberState=IsNotOK", "1"}, {"NotOK", "The detailed checks do not pass"}, {"MemberState=IsNotCheckable", "0"}},
     {kMemberWords[0], kMemberWords[1], "The detailed checks pass"}},
    // One deflection rule: a deflection beyond L/n fails the point whatever a larger admissible
    // ratio, in its line, its item, MemPassOrFail and the verdict alike.
    {"woodeu, a deflection beyond L/n within a larger admissible ratio", "woodeu.dll", kEuDeflections,
     AdmitsMoreThanLn, 1, "failed",
     "    u fin,y = 30.78 mm  >  u fin,max,y = L/150 = 26.6667 mm: failed; governing load case "
     "1.35(1+0.6)*1 + 1.5(1+0.2)*2 + 0.9*3",
     105, kPointFails, {{"DefYPass", "failed"}, {"DefInstYPass", "passed"}},
     {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfi, a deflection beyond L/n within a larger admissible ratio", "woodfi.dll", kFiDeflections,
     AdmitsMoreThanLn, 1, "failed",
     "    u fin,y = 30.78 mm  >  u fin,max,y = L/150 = 26.6667 mm: failed; governing load case "
     "1.35(1+0.6)*1 + 1.5(1+0.2)*2 + 0.9*3",
     105, kPointFails, {{"DefYPass", "failed"}}, {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfr, a deflection beyond L/n within a larger admissible ratio", "woodfr.dll", kFrDeflections,
     AdmitsMoreThanLn, 1, "failed",
     "    u fin,y = 29.52 mm  >  u fin,max,y = L/150 = 26.6667 mm: failed; governing load case "
     "1.35(1+0.6)*1 + 1.5(1+0.3*0.6)*2 + 0.9(0.6+0*0.6)*3",
     110, kPointFails, {{"DefYPass", "failed"}}, {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodpol, a deflection beyond L/n within a larger admissible ratio", "woodpol.dll", kPolDeflections,
     AdmitsMoreThanLn, 1, "failed", "    u fin,y = 15.7 mm  >  u fin,max,y = L/300 = 13.3333 mm: Deflection check "
     "not satisfied; governing load case 1(1+0.6)*1 + 1(1+0.25)*2",
     94, "Not satisfied", {{"DefYPass", "Deflection check not satisfied"}}, {}, {"Satisfied"}},
    // A cause that lies in one load case names it, by its number and its combination, once.
    {"woodeu, a nature outside the codes names its case", "woodeu.dll", kEuDeflections, NatureOutsideTheCodes, 1,
     "not checked",
     "    u fin,y: not checkable (load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has a nature outside the "
     "host's codes, neither permanent nor variable (nature), so what it adds is not known)",
     105, kNotCheckable, {{"DefYPass", "Not checkable: load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has*"}},
     {}, kFrameworkBWords},
    {"woodfi, a nature outside the codes names its case", "woodfi.dll", kFiDeflections, NatureOutsideTheCodes, 1,
     "not checked", "point 1 at 0.5: not checked, ratio 0.8937", 105,
     "Not checkable: load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has a nature outside*",
     {{"DefInstYPass", "Not checkable: load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has*"}}, {},
     kFrameworkBWords},
    {"woodfr, a nature outside the codes names its case", "woodfr.dll", kFrDeflections, NatureOutsideTheCodes, 1,
     "not checked",
     "    u fin,y: not checkable (load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has a nature outside the "
     "host's codes, neither permanent nor variable (nature), so what it adds is not known)",
     110, kNotCheckable, {{"DefYPass", "Not checkable: load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has*"}},
     {}, kFrameworkBWords},
    // woodfr without psi factors: the final deflection names them and the case, the instantaneous
    // one (11.7 mm of its README), which takes none, is checked.
    {"woodfr, no combination factors", "woodfr.dll", kFrDeflections, NoCombinationFactors, 1, "not checked",
     "    u inst,y = 11.7 mm  <  u inst,max,y = L/300 = 13.3333 mm: passed; governing load case 1.5*2 + 0.9*3", 110,
     "Not checkable: load case 2 of the combination CO1 1.35G + 1.5Q + 0.9W is variable and has no combination "
     "factors psi0 and psi2 for its nature (combinationFactors), so its final deflection is not known",
     {{"DefInstYPass", "passed"},
      {"DeflLineY", "u fin,y: not checkable (load case 2 of the combination CO1 1.35G + 1.5Q + 0.9W is variable*"}},
     {}, kFrameworkBWords},
    // Within L/n, beyond a smaller admissible ratio: the line says the ratio and the admissible
    // ratio that fail it, in the printout and the report alike.
    {"woodeu, a deflection within L/n beyond a smaller admissible ratio", "woodeu.dll", kEuDeflections,
     AdmitsLessThanLn, 1, "failed",
     "    u fin,y = 30.78 mm  <  u fin,max,y = L/125 = 32 mm, ratio 0.961875 > admissible ratio 0.9: failed; governing "
     "load case 1.35(1+0.6)*1 + 1.5(1+0.2)*2 + 0.9*3",
     105, kPointFails,
     {{"DeflLineY", "u fin,y = 30.78 mm  <  u fin,max,y = L/125 = 32 mm, ratio 0.961875 > admissible ratio 0.9"},
      {"DefYPass", "failed"}},
     {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfi, a deflection within L/n beyond a smaller admissible ratio", "woodfi.dll", kFiDeflections,
     AdmitsLessThanLn, 1, "failed",
     "    u fin,y = ut fin,y - u0,y = 30.78 - 5 = 25.78 mm  <  u fin,max,y = L/150 = 26.6667 mm, ratio 0.96675 > "
     "admissible ratio 0.9: failed; governing load case 1.35(1+0.6)*1 + 1.5(1+0.2)*2 + 0.9*3",
     105, kPointFails, {{"DefYPass", "failed"}}, {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfr, a deflection within L/n beyond a smaller admissible ratio", "woodfr.dll", kFrDeflections,
     AdmitsLessThanLn, 1, "failed",
     "    u fin,y = 29.52 mm  <  u fin,max,y = L/125 = 32 mm, ratio 0.9225 > admissible ratio 0.9: failed; governing "
     "load case 1.35(1+0.6)*1 + 1.5(1+0.3*0.6)*2 + 0.9(0.6+0*0.6)*3",
     110, kPointFails, {{"DefYPass", "failed"}}, {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    // A combination read whole that fails the check fails it at its ratio, beside one that could not
    // be read, whose case the verdict names; where it passes, the check stays not checkable.
    {"woodeu, a combination read whole fails beside one not read", "woodeu.dll", kEuDeflections,
     CombinationReadWholeFails, 1, "failed",
     "    u fin,y = 64 mm  >  u fin,max,y = L/125 = 32 mm: failed; besides, not checkable: load case 3 of the "
     "combination G+W has a nature outside the host's codes, neither permanent nor variable (nature), so what it "
     "adds is not known; governing load case 1(1+0.6)*1 + 1*2",
     105, kPointFails,
     {{"DeflLineY", "u fin,y = 64 mm  >  u fin,max,y = L/125 = 32 mm"},
      {"DefYPass", "failed; besides, not checkable: load case 3 of the combination G+W has*"},
      {"DeflYCaseNo", "1(1+0.6)*1 + 1*2"}},
     {}, {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfi, a combination read whole fails beside one not read", "woodfi.dll", kFiDeflections,
     CombinationReadWholeFails, 1, "failed",
     "    u fin,y = 64 mm  >  u fin,max,y = L/125 = 32 mm: failed; besides, not checkable: load case 3 of the "
     "combination G+W has a nature outside the host's codes, neither permanent nor variable (nature), so what it "
     "adds is not known; governing load case 1(1+0.6)*1 + 1*2",
     105, kPointFails, {{"DefYPass", "failed; besides, not checkable: load case 3 of the combination G+W has*"}}, {},
     {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodfr, a combination read whole fails beside one not read", "woodfr.dll", kFrDeflections,
     CombinationReadWholeFails, 1, "failed",
     "    u fin,y = 64 mm  >  u fin,max,y = L/125 = 32 mm: failed; besides, not checkable: load case 3 of the "
     "combination G+W has a nature outside the host's codes, neither permanent nor variable (nature), so what it "
     "adds is not known; governing load case 1(1+0.6)*1 + 1(1+0*0.6)*2",
     110, kPointFails, {{"DefYPass", "failed; besides, not checkable: load case 3 of the combination G+W has*"}}, {},
     {kPointPasses, kMemberWords[0], kMemberWords[1]}},
    {"woodpol, a combination read whole fails beside one not read", "woodpol.dll", kPolDeflections,
     CombinationReadWholeFails, 1, "failed",
     "    u fin,y = 64 mm  >  u fin,max,y = L/125 = 32 mm: Deflection check not satisfied; besides, not checkable: "
     "load case 3 of the combination G+W has a nature outside the host's codes, neither permanent nor variable "
     "(nature), so what it adds is not known; governing load case 1(1+0.6)*1 + 1*2",
     94, "Not satisfied",
     {{"DefYPass", "Deflection check not satisfied; besides, not checkable: load case 3 of the combination G+W has*"}},
     {}, {"Satisfied"}},
    {"woodeu, a combination read whole passes beside one not read", "woodeu.dll", kEuDeflections,
     CombinationReadWholePasses, 1, "not checked",
     "    u fin,y: not checkable (load case 3 of the combination G+W has a nature outside the host's codes, neither "
     "permanent nor variable (nature), so what it adds is not known)",
     105, kNotCheckable,
     {{"DefYPass", "Not checkable: load case 3 of the combination G+W has a nature outside the host's codes, neither "
                   "permanent nor variable (nature), so what it adds is not known"},
      {"DeflYCaseNo", ""}},
     {}, kFrameworkBWords},
    {"woodpol, a combination read whole passes beside one not read", "woodpol.dll", kPolDeflections,
     CombinationReadWholePasses, 1, "not checked",
     "    u fin,y: Not checkable: load case 3 of the combination G+W has a nature outside the host's codes, neither "
     "permanent nor variable (nature), so what it adds is not known",
     94, kNotCheckable,
     {{"DefYPass", "Not checkable: load case 3 of the combination G+W has a nature outside the host's codes, neither "
                   "permanent nor variable (nature), so what it adds is not known"}},
     {}, kPolWords},
    // The detailed report's reasons are the printout's, with what of the file the host misses.
    {"woodfr, detailed checks without their shear forces", "woodfr.dll", kFrDetailed, MiddlePointOnly, 1,
     "not checked", "detailed checks on the results of point 1 at 1: not checked", 110, kPointPasses, {},
     {{"CUT_VerLine", "Not checkable: host data could not be read; from the file: no point at the member's start "
                      "(position 0): the notch takes the shear force at both member ends, where the points give it"},
      {"CUT_VzVal", ""},
      {"MemberState=IsNotCheckable", "1"},
      {"MemberNotCheckable", "Not checkable: host data could not be read; from the file: no point at or before the "
                             "opening at x = 0.25 L: it takes the shear force the points give around it"}},
     kDetailedWords},
};

// An expected answer without the '*' that marks a beginning.
std::string Beginning(const std::string& expected)
{
    return !expected.empty() && expected.back() == '*' ? expected.substr(0, expected.size() - 1) : expected;
}

bool Matches(const std::string& text, const std::string& expected)
{
    return Beginning(expected) == expected ? text == expected : text.starts_with(Beginning(expected));
}

// The answer of a report's field by its key: a condition's match as "0" or "1", else its text.
std::string Answer(const Json& report, const std::string& key)
{
    for (const Json& field : report) {
        if (field.value("key", "") != key) continue;
        if (field.value("kind", "") == "condition") return std::to_string(field.value("result", 0));
        return field.value("text", "");
    }
    return "(not asked)";
}

std::string ItemVerdict(const Json& point, int item)
{
    for (const Json& row : point.at("items"))
        if (row.at("item") == item) return row.at("columns").at(4).get<std::string>();
    return "(no item)";
}

void ExpectFields(const Json& report, const std::vector<Field>& fields)
{
    for (const Field& f : fields) {
        const std::string answer = Answer(report, f.key);
        EXPECT_TRUE(Matches(answer, f.text)) << f.key << ": " << answer;
    }
}

// The summary a printout ends with, as the report file words it: "governing: ...", "not checked:
// ...", "verdict: ..." each with its first letter capital.
std::vector<std::string> PrintedSummary(const std::string& printout)
{
    std::vector<std::string> summary;
    std::istringstream lines(printout);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("governing: ")) summary.clear();
        if (!line.starts_with("governing: ") && !line.starts_with("not checked: ") && !line.starts_with("verdict: "))
            continue;
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        summary.push_back(line);
    }
    return summary;
}

// The report file's lines after its last heading "Summary": the end of the report.
std::vector<std::string> ReportSummary(const std::vector<std::string>& lines)
{
    const auto heading = std::find(lines.rbegin(), lines.rend(), "Summary");
    if (heading == lines.rend()) return {"(no summary)"};
    return {heading.base(), lines.end()};
}

// A member file changed one way, from the examples.
struct MemberChange {
    const char* name;
    const char* example;  // below examples/
    void (*change)(Json&);
};

class ReportVerdictWords : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll"});
    }

    // The members changed, each in a file of its own, as the arguments of one run.
    template <std::size_t N>
    std::string Files(const MemberChange (&members)[N])
    {
        std::string files;
        for (std::size_t i = 0; i < N; ++i)
            files += " '" + ChangedMember<Json>(kVerdictExamples + members[i].example, members[i].change,
                                                "member" + std::to_string(i) + ".json") + "'";
        return files;
    }
};

TEST_F(ReportVerdictWords, EveryRouteTellsTheVerdictInEveryForm)
{
    const bool unrtf = codecheck_test::HasUnrtf();
    if (!unrtf) std::cerr << "unrtf is not installed (apt-get install unrtf): the report files are not read back\n";
    for (const VerdictCase& c :
         codecheck_test::Swept(kCases, [](const VerdictCase& v) { return codecheck_test::AfterModule(v.name); })) {
        SCOPED_TRACE(c.name);
        const std::string file = ChangedMember<Json>(kVerdictExamples + c.example, c.change);
        const CliRun text = Codecheck("check --report --items '" + file + "'");
        EXPECT_EQ(text.exitCode, c.exitCode) << text.err;
        EXPECT_NE(text.out.find(std::string("\n") + c.printed + "\n"), std::string::npos) << text.out;
        EXPECT_NE(text.out.find(std::string("\nverdict: ") + c.verdict + "\n"), std::string::npos) << text.out;
        EXPECT_NE(text.out.find("    value MemPassOrFail: " + Beginning(c.pointVerdict)), std::string::npos) << text.out;

        const std::string rtf = (dir_ / "member.rtf").string();
        const CliRun json = Codecheck("check --format json --report --items --report-file '" + rtf + "' '" + file + "'");
        ASSERT_EQ(json.exitCode, c.exitCode) << json.err;
        const Json out = Json::parse(json.out);
        EXPECT_EQ(out.at("verdict"), c.verdict);
        const Json& point = out.at("points").at(0);
        EXPECT_TRUE(Matches(Answer(point.at("report"), "MemPassOrFail"), c.pointVerdict))
            << Answer(point.at("report"), "MemPassOrFail");
        EXPECT_EQ(ItemVerdict(point, c.ratioItem), Answer(point.at("report"), "MemPassOrFail"));
        ExpectFields(point.at("report"), c.point);
        if (!c.detailed.empty()) ExpectFields(out.at("detailedChecks").at("report"), c.detailed);

        if (!unrtf) continue;
        const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
        ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
        EXPECT_EQ(lines->back(), std::string("Verdict: ") + c.verdict);
        // The report ends as the printout does: what governs, what was not checked, the verdict.
        EXPECT_EQ(ReportSummary(*lines), PrintedSummary(text.out));
        const std::string said = Answer(point.at("report"), "MemPassOrFail");
        EXPECT_NE(std::find(lines->begin(), lines->end(), said), lines->end()) << said;
        // The texts of the detailed report stand in the file as its fields answered them.
        for (const Field& f : c.detailed) {
            const std::string answer = Answer(out.at("detailedChecks").at("report"), f.key);
            if (std::string(f.key).find('=') != std::string::npos || answer.empty()) continue;
            EXPECT_NE(std::find(lines->begin(), lines->end(), answer), lines->end()) << answer;
        }
        for (const char* word : c.never) EXPECT_EQ(std::find(lines->begin(), lines->end(), word), lines->end()) << word;
    }
}

// The same line with every run of spaces one space, as the report file reads back.
std::string OneSpaced(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The beam whose combination G+Q fails its final deflection at 64 / 32 = 2.0 (worked above) beside
// G+W, which could not be read, in each timber module: it fails at 2.0 in the printout, the
// summary, the JSON and the report file read back, naming its deflections as what failed, and
// lists G+W among what was not checked, with why; the report file shows the line, its ratio
// beyond L/n and the part not checked. Where G+Q passes, the member is not checked.
TEST_F(ReportVerdictWords, ACombinationReadWholeFailsTheMemberBesideOneNotRead)
{
    const bool unrtf = codecheck_test::HasUnrtf();
    const std::string unread = std::string("u fin,y: ") + kGWUnread;
    const struct {
        const char* module;
        const char* example;
        const char* code;
    } modules[] = {
        {"woodeu", kEuDeflections, "EC5"},
        {"woodfi", kFiDeflections, "EC5 - Finnish NAD"},
        {"woodfr", kFrDeflections, "EC5_FR_12_05_2003"},
        {"woodpol", kPolDeflections, "PN-B-03150"},
    };
    // Under the sanitizers, each module's checks once: woodfi's are woodeu's.
    const auto checksOf = [](const auto& c) { return codecheck_test::ChecksOf(c.module); };
    for (const auto& m : codecheck_test::Swept(modules, checksOf)) {
        SCOPED_TRACE(m.module);
        const std::string file = ChangedMember<Json>(kVerdictExamples + m.example, CombinationReadWholeFails);
        const CliRun text = Codecheck("check '" + file + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        EXPECT_NE(text.out.find("\ngoverning: point 1 at 0.5 (x = 2 m), ratio 2.0000, failed; check deflections over "
                                "load-case set 1\n"),
                  std::string::npos)
            << text.out;
        EXPECT_NE(text.out.find("\nnot checked: the deflections of 1 point (1), because: a deflection check not "
                                "checkable (" + unread + ")\n"),
                  std::string::npos)
            << text.out;
        const CliRun summary = Codecheck("check --summary '" + file + "'");
        EXPECT_NE(summary.out.find(std::string("| ") + m.code +
                                   " | point 1 at 0.5 | deflections over load-case set 1 | 2.0000 | failed\n"),
                  std::string::npos)
            << summary.out;

        const std::string rtf = (dir_ / "member.rtf").string();
        const CliRun json = Codecheck("check --format json --report --report-file '" + rtf + "' '" + file + "'");
        ASSERT_EQ(json.exitCode, 1) << json.err;
        const Json out = Json::parse(json.out);
        EXPECT_EQ(out.at("verdict"), "failed");
        EXPECT_NEAR(out.at("ratio").get<double>(), 2.0, 1e-12);
        EXPECT_EQ(out.at("governingCheck").at("text"), "deflections over load-case set 1");
        const Json& deflections = out.at("points").at(0).at("deflections");
        EXPECT_NEAR(deflections.at("ratio").get<double>(), 2.0, 1e-12);
        EXPECT_EQ(deflections.at("notCheckable"), unread);
        Json expected = Json::parse(R"({"points": [], "deflectionsOfPoints": [1]})");
        expected["reasons"] = {"a deflection check not checkable (" + unread + ")"};
        EXPECT_EQ(out.at("notChecked"), expected);
        if (unrtf) {
            const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
            ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
            EXPECT_EQ(lines->back(), "Verdict: failed");
            const Json& report = out.at("points").at(0).at("report");
            for (const char* key : {"DeflLineY", "DefYPass"}) {
                const std::string said = OneSpaced(Answer(report, key));
                EXPECT_NE(std::find(lines->begin(), lines->end(), said), lines->end()) << said;
            }
        }

        const std::string passing = ChangedMember<Json>(kVerdictExamples + m.example, CombinationReadWholePasses);
        const CliRun notChecked = Codecheck("check --summary '" + passing + "'");
        EXPECT_EQ(notChecked.exitCode, 1) << notChecked.err;
        EXPECT_NE(notChecked.out.find("| not checked\n"), std::string::npos) << notChecked.out;
    }
}

// ---- framework A: a point whose check stopped shows no value the check did not work out ----

// A host shape index the checks of no framework-A steel module have a rule for: 63 (code 62), whose
// values the door holds by the exact relations alone (an index of a family, 61 the box with
// overhanging flanges, holds an I's values to that family's plates).
void ShapeWithoutRule(Json& m) { m["section"]["shapeIndex"] = 63; }
void NoArea(Json& m) { m["section"]["properties"]["A"] = 0.0; }

struct StoppedCase {
    const char* name;
    const char* module;
    const char* example;  // below examples/
    void (*change)(Json&);
    std::vector<int> items;  // the items of the first point: the host's data and the verdict
    int ratioItem;
    int verdictColumn;  // 0-based, of the ratio item
    // The report lines "symbol = value" of the first point: the host's forces, nothing of the
    // reset record; forceKeys the keys of such lines at any point.
    std::vector<Field> valueLines;
    std::vector<std::string> forceKeys;
    std::vector<Field> point;  // more fields of the first point's report
};

constexpr const char* kNoRule = "Not checkable: *";

const StoppedCase kStoppedCases[] = {
    {"steeljp, a shape without a rule", "steeljp.dll", "steeljp/beam_column_h300.json", ShapeWithoutRule,
     {0, 42, 43, 47, 97, 98}, 98, 2,
     {{"ForN", "N,c = 200 kN"}, {"ForQz", "Q,z = 10 kN"}},
     {"ForN", "MomMy", "MomMz", "ForQy", "ForQz"},
     {{"MatRy", ""}, {"MatE", ""}, {"MatG", ""}, {"SecModY", ""}, {"LaterBuck=ON", "0"}, {"Buckling=ON", "0"},
      {"MemPassOrFail", kNoRule}}},
    {"steelru, a shape without a rule", "steelru.dll", "steelru/rolled_column_both_axes.json", ShapeWithoutRule,
     {0, 24, 25, 126, 127}, 127, 2,
     {{"ForN", "N = 300 kN"}},
     {"ForN", "MomMy", "MomMz", "ForQy", "ForQz"},
     {{"MatRy", ""}, {"MatE", ""}, {"MatGc1", ""}, {"BuckLefy", ""}, {"LatBuckFib", ""},
      {"MemPassOrFail", kNoRule}}},
    {"steelno, a shape without a rule", "steelno.dll", "steelno/ipe200_beam_bending_shear.json", ShapeWithoutRule,
     {0, 1, 2, 55, 62, 101, 102}, 102, 4,
     {{"ForVfz", "Vf,z = 108 kN"}},
     {"ForNf", "MomMfy", "MomMfz", "ForVfy", "ForVfz"},
     {{"MatFy", ""}, {"MatFu", ""}, {"MatE", ""}, {"MatG", ""}, {"ForVdz", ""}, {"MomMdz", ""},
      {"SModulusY", ""}}},
    {"steeluk, a shape without a rule", "steeluk.dll", "steeluk/uc254_column_both_axes.json", ShapeWithoutRule,
     {0, 1, 2, 71, 72, 133, 134}, 134, 4,
     {{"ForN", "Fc = 1800 kN"}},
     {"ForN", "MomMy", "MomMz", "ForFvy", "ForFvz"},
     {{"MatFy", ""}, {"MatE", ""}, {"SectClass", ""}}},
    // The host's timber values and the definition's service class stay.
    {"woodpol, a section without an area", "woodpol.dll", "woodpol/glulam_column_both_axes.json", NoArea,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 33, 35, 93, 94}, 94, 4,
     {{"ForN", "N = 220 kN"}},
     {"ForN", "ForMy", "ForMz", "ForQy", "ForQz"},
     {{"CoefKm", ""}, {"StresSigN", ""}, {"StresBSigN", ""}, {"ServClass", "Service class  1"},
      {"MemPassOrFail", kNoRule}}},
};

// The report's value lines that show a value ("symbol = value"), by key.
std::vector<std::pair<std::string, std::string>> ValueLines(const Json& report)
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Json& field : report) {
        const std::string text = field.value("text", "");
        if (field.value("kind", "") == "value" && text.find(" = ") != std::string::npos)
            lines.emplace_back(field.value("key", ""), text);
    }
    return lines;
}

TEST_F(ReportVerdictWords, AFrameworkAPointThatStoppedShowsNoValueItsCheckDidNotWorkOut)
{
    RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    const bool unrtf = codecheck_test::HasUnrtf();
    for (const StoppedCase& c : kStoppedCases) {
        SCOPED_TRACE(c.name);
        const std::string file = ChangedMember<Json>(kVerdictExamples + c.example, c.change);
        const CliRun text = Codecheck("check --report --items '" + file + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        EXPECT_NE(text.out.find("\nverdict: not checked\n"), std::string::npos) << text.out;
        const CliRun summary = Codecheck("check --summary '" + file + "'");
        EXPECT_NE(summary.out.find("| not checked\n"), std::string::npos) << summary.out;

        const std::string rtf = (dir_ / "member.rtf").string();
        const CliRun json = Codecheck("check --format json --report --items --report-file '" + rtf + "' '" + file + "'");
        ASSERT_EQ(json.exitCode, 1) << json.err;
        const Json out = Json::parse(json.out);
        EXPECT_EQ(out.at("verdict"), "not checked");
        const Json& point = out.at("points").at(0);
        ASSERT_EQ(point.at("status"), -2);
        std::vector<int> items;
        for (const Json& row : point.at("items")) {
            items.push_back(row.at("item").get<int>());
            if (row.at("item") != c.ratioItem) continue;
            EXPECT_EQ(row.at("columns").at(1), "");
            EXPECT_TRUE(Matches(row.at("columns").at(c.verdictColumn).get<std::string>(), kNoRule)) << row.dump();
        }
        EXPECT_EQ(items, c.items);
        std::vector<std::pair<std::string, std::string>> expected;
        for (const Field& f : c.valueLines) expected.emplace_back(f.key, f.text);
        EXPECT_EQ(ValueLines(point.at("report")), expected);
        ExpectFields(point.at("report"), c.point);

        // Every point: no line shows a value but the host's forces; the report file has no other.
        std::vector<std::string> shown;
        for (const Json& p : out.at("points")) {
            for (const auto& [key, line] : ValueLines(p.at("report"))) {
                EXPECT_NE(std::find(c.forceKeys.begin(), c.forceKeys.end(), key), c.forceKeys.end()) << key << ": " << line;
                shown.push_back(line);
            }
        }
        if (!unrtf) continue;
        const auto read = codecheck_test::UnrtfLines(rtf, dir_);
        ASSERT_TRUE(read) << "unrtf could not read " << rtf;
        EXPECT_EQ(read->back(), "Verdict: not checked");
        for (const std::string& line : *read) {
            // codecheck's own headings give the member's length and the point's place.
            if (line.find(" = ") == std::string::npos || line.starts_with("Point ") || line.starts_with("Member length "))
                continue;
            EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
        }
    }
}

// ---- a point's ratio and what was not checked, as the printout and the JSON say them ----

// Iz left out, which the host answers as 0: written 0 of an I, the door refuses it.
void NoIz(Json& m) { m["section"]["properties"].erase("Iz"); }
// Lateral buckling of the lower edge asked by a length factor of 0: the mid-span point, in bending,
// is not checked; the end points, in shear, pass at 0.4387.
void NoLowerEdgeCoefficient(Json& m)
{
    Json& p = m["definition"]["parameters"];
    p["LaterBuck"] = 0;
    p["LowFlange"] = 5;
    p["LowFlangeCoef"] = 0.0;
    m["points"][1]["forces"]["My"] = -30.0e3;
}
void NoLowerEdgeCoefficientFinnish(Json& m)
{
    NoLowerEdgeCoefficient(m);
    m["code"] = "EC5 - Finnish NAD";
}

// A member of each module with a point whose printout shows no ratio beside points that show one.
const MemberChange kRatioMembers[] = {
    {"woodeu, lateral buckling without its length factor", "woodeu/solid_beam_c24.json", NoLowerEdgeCoefficient},
    {"woodfi, lateral buckling without its length factor", "woodeu/solid_beam_c24.json",
     NoLowerEdgeCoefficientFinnish},
    {"woodfr, failed deflections beside a stopped strength run", kFrDeflections, StoppedStrengthFinalY400},
    // Its strength passes, its deflections are not checkable: not checked, with the strength ratio.
    {"woodfr, a duration class outside the codes", kFrDeflections, DurationClassNine},
    {"woodpol, failed deflections beside a stopped strength run", kPolDeflections, StoppedStrengthPolFinalY500},
    {"steeljp, no Iz", "steeljp/beam_column_h300.json", NoIz},
    {"steelru, no area", "steelru/rolled_column_both_axes.json", NoArea},
    {"steelno, no area", "steelno/heb200_column_both_axes.json", NoArea},
    {"steeluk, no area", "steeluk/uc254_column_both_axes.json", NoArea},
    {"steelnl, flanges below 1 mm", "steelnl/ipe300_no_flange_invalid.json", AsWritten},
};

// The ratio of each point heading of a printout ("point 2 at 0.5: passed, ratio 0.4387"), in
// order; none where the heading shows none.
std::vector<std::optional<double>> HeadingRatios(const std::string& printout)
{
    std::vector<std::optional<double>> ratios;
    std::istringstream lines(printout);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("point ")) continue;
        const std::size_t at = line.find(", ratio ");
        std::optional<double> ratio;
        if (at != std::string::npos) ratio = std::stod(line.substr(at + 8));
        ratios.push_back(ratio);
    }
    return ratios;
}

// Each point's JSON ratio is its heading's: null where the heading shows none (the number of a
// check that stopped, or of strength checks not made beside failed deflections, is no result),
// the heading's to its four decimals where it shows one; in every module.
TEST_F(ReportVerdictWords, APointsJsonRatioIsTheOneItsHeadingShows)
{
    RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    const std::string files = Files(kRatioMembers);
    const CliRun text = Codecheck("check" + files);
    ASSERT_EQ(text.exitCode, 1) << text.err;
    const CliRun json = Codecheck("check --format json" + files);
    ASSERT_EQ(json.exitCode, 1) << json.err;
    const Json members = Json::parse(json.out).at("members");
    ASSERT_EQ(members.size(), std::size(kRatioMembers));

    const std::vector<std::optional<double>> headings = HeadingRatios(text.out);
    std::size_t heading = 0;
    for (std::size_t m = 0; m < members.size(); ++m) {
        SCOPED_TRACE(kRatioMembers[m].name);
        bool noneShown = false;
        for (const Json& point : members.at(m).at("points")) {
            ASSERT_LT(heading, headings.size()) << text.out;
            const std::optional<double>& shown = headings[heading++];
            noneShown = noneShown || !shown;
            if (!shown) {
                EXPECT_TRUE(point.at("ratio").is_null()) << point.at("ratio");
                continue;
            }
            ASSERT_TRUE(point.at("ratio").is_number()) << point.at("ratio");
            EXPECT_NEAR(point.at("ratio").get<double>(), *shown, 5e-5);
        }
        // The duration class's point shows its strength ratio beside deflections not checkable.
        EXPECT_EQ(noneShown, std::string(kRatioMembers[m].name).find("duration class") == std::string::npos);
    }
    EXPECT_EQ(heading, headings.size());
}

// Forces raised so that the strength checks fail (woodpol's mid-span), beside asked deflections
// the member has no load cases for.
void NoLoadCasesFailing(Json& m)
{
    NoLoadCases(m);
    for (Json& point : m["points"]) point["forces"]["My"] = 16.2e3;
}
void NoLoadCasesFailingPol(Json& m)
{
    NoLoadCasesFinalY(m);
    for (Json& point : m["points"]) point["forces"]["My"] = 3.0 * point["forces"].value("My", 0.0);
}
// The host's load-duration class of every point is none: member data not valid, no point checked.
void EveryPointStopped(Json& m) { m["pointInfo"]["8"] = 7; }
void EveryPointStoppedFinnish(Json& m)
{
    EveryPointStopped(m);
    m["code"] = "EC5 - Finnish NAD";
}

// The member's changes, the words of its verdict, its summary's "not checked:" line from after
// the colon, and its JSON "notChecked": the lists, then the reasons.
struct NotCheckedCase {
    const char* name;
    const char* example;
    void (*change)(Json&);
    const char* verdict;
    const char* printed;
    const char* lists;
    std::vector<std::string> reasons;
};

constexpr const char* kNoCasesReason = "deflections not checkable (no load cases)";
constexpr const char* kNotRun = "the detailed checks did not run: no point of the member was checked, whose design "
                                "strengths the detailed checks take";
constexpr const char* kStoppedRun = "Tau z,d/f v,d: not checkable (member data not valid)";
constexpr const char* kPolNoArea = "Not checkable: a section value is no number or beyond 1e12, or the width, depth, "
                                   "area or a second moment is not above 0";

// What the beams failing on their strength beside deflections without load cases, and the
// three-point beam whose detailed checks never ran, say in each Eurocode 5 module.
constexpr const char* kDeflectionsPrinted =
    " the deflections of 1 point (1), because: deflections not checkable (no load cases)";
constexpr const char* kDeflectionsLists = R"({"points": [], "deflectionsOfPoints": [1]})";
constexpr const char* kNotRunPrinted =
    " 3 points (1, 2, 3) and the detailed checks (compression; openings; notch), because: Tau z,d/f v,d: not "
    "checkable (member data not valid); the detailed checks did not run: no point of the member was checked, "
    "whose design strengths the detailed checks take";
constexpr const char* kNotRunLists = R"({"points": [1, 2, 3], "detailedChecks": ["compression", "openings", "notch"]})";

// A point that fails on its strength beside asked deflections no load case gives, and detailed
// checks that never ran because no point was checked: each named in what was not checked, with
// why.
const NotCheckedCase kNotCheckedCases[] = {
    {"woodeu, failed strength beside deflections without load cases", kEuDeflections, NoLoadCasesFailing, "failed",
     kDeflectionsPrinted, kDeflectionsLists, {kNoCasesReason}},
    {"woodfi, failed strength beside deflections without load cases", kFiDeflections, NoLoadCasesFailing, "failed",
     kDeflectionsPrinted, kDeflectionsLists, {kNoCasesReason}},
    {"woodfr, failed strength beside deflections without load cases", kFrDeflections, NoLoadCasesFailing, "failed",
     kDeflectionsPrinted, kDeflectionsLists, {kNoCasesReason}},
    // Its end points pass in shear beside the deflections: not checked; mid-span fails.
    {"woodpol, failed strength beside deflections without load cases", kPolDeflections, NoLoadCasesFailingPol,
     "failed", " 2 points (1, 3) and the deflections of 1 point (2), because: deflections not checkable (no load cases)",
     R"({"points": [1, 3], "deflectionsOfPoints": [2]})", {kNoCasesReason}},
    {"woodeu, detailed checks that never ran", kEuDetailed, EveryPointStopped, "not checked", kNotRunPrinted,
     kNotRunLists, {kStoppedRun, kNotRun}},
    {"woodfi, detailed checks that never ran", kEuDetailed, EveryPointStoppedFinnish, "not checked", kNotRunPrinted,
     kNotRunLists, {kStoppedRun, kNotRun}},
    {"woodfr, detailed checks that never ran", kFrDetailed, EveryPointStopped, "not checked",
     " 2 points (1, 2) and the detailed checks (compression; openings; notch), because: Tau z,d/f v,d: not "
     "checkable (member data not valid); the detailed checks did not run: no point of the member was checked, "
     "whose design strengths the detailed checks take",
     R"({"points": [1, 2], "detailedChecks": ["compression", "openings", "notch"]})", {kStoppedRun, kNotRun}},
    {"woodpol, detailed checks that never ran", kPolDetailed, NoArea, "not checked",
     " 1 point (1) and the detailed checks (compression; apex), because: Not checkable: a section value is no number "
     "or beyond 1e12, or the width, depth, area or a second moment is not above 0; the detailed checks did not run: "
     "no point of the member was checked, whose design strengths the detailed checks take",
     R"({"points": [1], "detailedChecks": ["compression", "apex"]})", {kPolNoArea, kNotRun}},
};

TEST_F(ReportVerdictWords, EveryAskedCheckNotMadeIsNamedWithWhy)
{
    MemberChange members[std::size(kNotCheckedCases)];
    for (std::size_t i = 0; i < std::size(kNotCheckedCases); ++i)
        members[i] = {kNotCheckedCases[i].name, kNotCheckedCases[i].example, kNotCheckedCases[i].change};
    const std::string files = Files(members);
    const CliRun text = Codecheck("check" + files);
    ASSERT_EQ(text.exitCode, 1) << text.err;
    const CliRun json = Codecheck("check --format json" + files);
    ASSERT_EQ(json.exitCode, 1) << json.err;
    const Json out = Json::parse(json.out);

    std::vector<std::string> printed;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("not checked:")) printed.push_back(line.substr(std::string("not checked:").size()));
    ASSERT_EQ(printed.size(), std::size(kNotCheckedCases)) << text.out;
    for (std::size_t i = 0; i < std::size(kNotCheckedCases); ++i) {
        const NotCheckedCase& c = kNotCheckedCases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed[i], c.printed);
        const Json& member = out.at("members").at(i);
        EXPECT_EQ(member.at("verdict"), c.verdict);
        Json expected = Json::parse(c.lists);
        expected["reasons"] = c.reasons;
        EXPECT_EQ(member.at("notChecked"), expected);
    }
    // A failing beam names the strength check that fails it: σ = 16.2 kN·m / (0.1 · 0.2² / 6 m³)
    // = 24.3 MPa against kmod fm,k / γM = 0.9 · 24 / 1.3 = 16.615 MPa.
    EXPECT_NEAR(out.at("members").at(0).at("ratio").get<double>(), 24.3 / (0.9 * 24.0 / 1.3), 1e-6);
}

// ---- a precamber alone is no deflection ----

// The C24 beam 100 x 200 of 4 m of woodfi's precamber example, its final deflection in y against
// L/300 = 13.3333 mm with a precamber of -16 mm, and one load case of 16 mm at mid-span, alone in
// its combination. Read (permanent, class 1, kdef 0.6): 1.6 x 16 = 25.6 mm, 25.6 - 16 = 9.6 mm,
// 9.6 / 13.3333 = 0.72. Of a load-duration class without kdef (7), or of a nature outside the
// host's codes (9), no combination gives the check a value: not checkable, never the 16 mm of the
// precamber alone (16 / 13.3333 = 1.2). The strength passes in every module: 9.9 kN·m over
// 0.1 x 0.2² / 6 m³ is 14.85 MPa against 0.9 x 24 / 1.3 = 16.615 MPa, 0.89375.
void PrecamberBeam(Json& m, const char* code, int nature, int durationClass)
{
    m["code"] = code;
    m["definition"]["parameters"].erase("DeflInstY");
    if (m["code"] == "PN-B-03150") m["definition"]["parameters"].erase("SystemCoeff");
    m["definition"]["deflectionLimits"] = {{"finalY", 300.0}, {"precamber", {{"mode", 2}, {"y", -0.016}, {"z", 0.0}}}};
    m["loadCases"] = {{"id", 1},
                      {"cases", {{{"number", 1}, {"name", "G"}, {"nature", nature}, {"durationClass", durationClass},
                                  {"deflections", {{"y", {0.0, 0.016, 0.0}}}}}}},
                      {"combinations", {{{"name", "CO1 1.0G"}, {"components", {{{"case", 1}, {"factor", 1.0}}}}}}}};
}

TEST_F(ReportVerdictWords, APrecamberAloneIsNoDeflection)
{
    const char* const codes[] = {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003", "PN-B-03150"};
    const struct {
        const char* name;
        int nature;
        int durationClass;
    } loads[] = {{"read", 0, 1}, {"class 7", 0, 7}, {"nature 9", 9, 1}};
    std::string files;
    for (const char* code : codes) {
        for (const auto& load : loads) {
            const auto change = [&](Json& m) { PrecamberBeam(m, code, load.nature, load.durationClass); };
            const std::string name = std::string("precamber") + std::to_string(files.size()) + ".json";
            files += " '" + ChangedMember<Json>(kVerdictExamples + kFiDeflections, change, name) + "'";
        }
    }
    const CliRun run = Codecheck("check --format json --items --report" + files);
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const Json members = Json::parse(run.out).at("members");
    ASSERT_EQ(members.size(), std::size(codes) * std::size(loads));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Json& member = members.at(i);
        const bool read = i % std::size(loads) == 0;
        SCOPED_TRACE(std::string(codes[i / std::size(loads)]) + ", " + loads[i % std::size(loads)].name);
        EXPECT_NEAR(member.at("ratio").get<double>(), 9.9e3 / (0.1 * 0.2 * 0.2 / 6.0) / (0.9 * 24e6 / 1.3), 1e-6);
        const Json& deflections = member.at("points").at(0).at("deflections");
        const Json& line = deflections.at("lines").at(0);
        const std::string text = line.at("line");
        if (read) {
            EXPECT_EQ(member.at("verdict"), "passed");
            EXPECT_NEAR(deflections.at("ratio").get<double>(), 9.6 / (4000.0 / 300.0), 1e-9);
            EXPECT_NE(text.find(" = 25.6 - 16 = 9.6 mm  <  u fin,max,y = L/300 = 13.3333 mm"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(member.at("verdict"), "not checked");
        EXPECT_EQ(deflections.at("state"), "not checkable");
        EXPECT_FALSE(deflections.contains("ratio"));
        EXPECT_TRUE(text.starts_with("u fin,y")) << text;
        EXPECT_TRUE(line.at("verdict").get<std::string>().starts_with("Not checkable: ")) << line.at("verdict");
        EXPECT_EQ(line.at("governingCase"), "");
        EXPECT_EQ(member.at("notChecked").at("points"), Json::array({1}));
        // No form shows a deflection no combination gave.
        EXPECT_EQ(member.dump().find("0 - 16 = 16"), std::string::npos);
        EXPECT_EQ(member.dump().find("16 - 0 = 16"), std::string::npos);
    }
}

// ---- a member failed by its limit slenderness names the limit, and the report file ends as the printout ----

void CaseLimit(Json& m, double limit)
{
    m["case"]["integers"]["slendernessCheck"] = 1;
    m["case"]["reals"]["limitSlenderness"] = limit;
}
void Limit40(Json& m) { CaseLimit(m, 40.0); }
void Limit40Failing(Json& m)
{
    CaseLimit(m, 40.0);
    m["points"][0]["forces"]["N"] = 2.4e6;
}
void Limit45(Json& m) { CaseLimit(m, 45.0); }
void Limit45Finnish(Json& m)
{
    CaseLimit(m, 45.0);
    m["code"] = "EC5 - Finnish NAD";
}
void Limit45French(Json& m)
{
    CaseLimit(m, 45.0);
    m["code"] = "EC5_FR_12_05_2003";
}
void Limit50(Json& m) { CaseLimit(m, 50.0); }
void Limit55(Json& m) { CaseLimit(m, 55.0); }
void Limit80(Json& m) { CaseLimit(m, 80.0); }
// steelru's user limit of compressed members (kind 9).
void SnipLimit100(Json& m) { m["configuration"] = {{"CompressionLimitKind", 9}, {"CompressionLimitValue", 100}}; }
// The rolled I 200 x 100 beam as a 4 m tie of 100 kN, buckled about neither axis (no buckling
// type), held to steelru's user limit of tension members (kind 7) of 60.
void SnipTie60(Json& m)
{
    m["definition"]["memberLength"] = 4.0;
    m["points"] = Json::parse(R"([{"position": 0.5, "forces": {"N": -100000.0}}])");
    m["case"]["integers"]["slendernessCheck"] = 1;
    m["configuration"] = {{"TensionLimitKind", 7}, {"TensionLimitValue", 60}};
}
void StopAtLimit100(Json& m) { m["state"].update({{"limitValue", 100.0}, {"stopOnLimit", true}}); }

struct LimitCase {
    const char* name;
    const char* example;  // below examples/
    void (*change)(Json&);
    const char* point;    // "point 1 at 0.5"
    const char* check;    // the governing check's text
    const char* clause;
    // What the report's MemPassOrFail and the governing ratio's item (0: one that shows no verdict)
    // say of each point failed by the limit: never that its checks pass.
    const char* said;
    int ratioItem;
};

constexpr const char* kNoKey = "(not asked)";  // steelno and steeluk answer no MemPassOrFail
constexpr const char* kMemberFails = "The member does not satisfy the checks";

// The slenderness L_E / i of each axis worked by hand; only the axis beyond the limit is named, in
// the module's own figures (six significant digits; steelnl's three).
const LimitCase kLimitCases[] = {
    // UC 254 x 254 x 73, 5 m: λy = 5 / sqrt(1.14e-4 / 9.31e-3) = 45.1848 > 40; about z, braced at
    // mid-height, λz = 2.5 / sqrt(3.91e-5 / 9.31e-3) = 38.5768 stays below.
    {"steeluk", "steeluk/uc254_column_both_axes.json", Limit40, "point 1 at 0.5", "limit slenderness: λy 45.1848 > 40",
     "", kNoKey, 0},
    // Fc = 2400 kN: its buckling check fails beside the limit, and is named after it.
    {"steeluk, buckling failing as well", "steeluk/uc254_column_both_axes.json", Limit40Failing, "point 1 at 0.5",
     "limit slenderness: λy 45.1848 > 40; Fc/min(Pcy,Pcz)", "4.8.3.3.1", kNoKey, 0},
    // H-300x150, 4 m, braced about z at mid-span: λz = 2 / sqrt(5.08e-6 / 4.678e-3) = 60.6916 > 50;
    // λy = 4 / sqrt(7.21e-5 / 4.678e-3) = 32.2198. Its own item shows the limit of the axis.
    {"steeljp", "steeljp/beam_column_h300.json", Limit50, "point 3 at 1", "limit slenderness: λz 60.6916 > 50", "",
     kMemberFails, 0},
    // HEB 200, 5 m: λy = 5 / sqrt(5.696e-5 / 7.808e-3) = 58.5403 > 55; λz = 2.5 / 0.050649 = 49.3594.
    {"steelno", "steelno/heb200_column_both_axes.json", Limit55, "point 1 at 0", "limit slenderness: λy 58.5403 > 55",
     "", kNoKey, 0},
    // Rolled I 200 x 100, braced about z at 2.5 m: λz = 2.5 / sqrt(1.42e-6 / 2.849e-3) = 111.980 > 100
    // of the configuration; λy = 3 / sqrt(1.943e-5 / 2.849e-3) = 36.3271.
    {"steelru", "steelru/rolled_column_both_axes.json", SnipLimit100, "point 1 at 0",
     "limit slenderness: λz 111.98 > 100", "", kMemberFails, 0},
    // The same section as the tie: λz = 4 / sqrt(1.42e-6 / 2.849e-3) = 4 / 0.0223253 = 179.169 > 60;
    // λy = 4 / sqrt(1.943e-5 / 2.849e-3) = 48.4362 stays below. No axis shows its slenderness among
    // the items; the limit's line shows both.
    {"steelru, a tie", "steelru/rolled_beam_bending_shear.json", SnipTie60, "point 1 at 0.5",
     "limit slenderness: λz 179.169 > 60", "", kMemberFails, 0},
    // Glulam 140 x 360, 4 m, braced about z at mid-height: λz = 2 · sqrt(12) / 0.14 = 49.4872 > 45;
    // λy = 4 · sqrt(12) / 0.36 = 38.49.
    {"woodeu", "woodeu/glulam_beam_column_gl24h.json", Limit45, "point 2 at 0.5", "limit slenderness: λz 49.4872 > 45",
     "", kPointFails, 105},
    {"woodfi", "woodeu/glulam_beam_column_gl24h.json", Limit45Finnish, "point 2 at 0.5",
     "limit slenderness: λz 49.4872 > 45", "", kPointFails, 105},
    {"woodfr", "woodeu/glulam_beam_column_gl24h.json", Limit45French, "point 2 at 0.5",
     "limit slenderness: λz 49.4872 > 45", "", kPointFails, 110},
    // Glulam 140 x 280, 6 m, braced about z at 2.7 m: at 0.7 L λz = 3.3 · sqrt(12) / 0.14 = 81.6538 >
    // 80; at 0.2 L λz = 2.7 · sqrt(12) / 0.14 = 66.8077 and λy = 6 · sqrt(12) / 0.28 = 74.2307: below.
    {"woodpol", "woodpol/glulam_column_both_axes.json", Limit80, "point 2 at 0.7", "limit slenderness: λz 81.6538 > 80",
     "", "Not satisfied", 94},
    // HEA 200, 6 m: λz = 6 / sqrt(1.336e-5 / 5.383e-3) = 120.44 > 100 (λy 72.45); its flexural
    // buckling about z fails as well at 700 kN.
    {"steelnl", "steelnl/hea200_column_s235.json", StopAtLimit100, "point 1 at 0.5",
     "limit slenderness: λz 120 > 100; Nc;s;d / (ωbuc;z Nc;u;d)", "NEN 6771, Flexural buckling", "NO", 0},
};

// The line of a printout that starts with prefix; empty when none does.
std::string LineStarting(const std::string& printout, const std::string& prefix)
{
    std::istringstream lines(printout);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix)) return line;
    return {};
}

TEST_F(ReportVerdictWords, AMemberFailedByItsLimitSlendernessNamesItInEveryForm)
{
    RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    const bool unrtf = codecheck_test::HasUnrtf();
    // Under the sanitizers, one case of each module's checks (woodfi's are woodeu's); steelnl's
    // fails by a check beside the limit, as steeluk's second case does.
    const auto moduleOf = [](const LimitCase& limit) {
        const std::string name(limit.name);
        return codecheck_test::ChecksOf(name.substr(0, name.find(',')));
    };
    for (const LimitCase& c : codecheck_test::Swept(kLimitCases, moduleOf)) {
        SCOPED_TRACE(c.name);
        const std::string file = ChangedMember<Json>(kVerdictExamples + c.example, c.change);
        const std::string check = std::string(c.check) + (*c.clause ? std::string(" [") + c.clause + "]" : "");

        const CliRun text = Codecheck("check --items --report '" + file + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        if (c.said != std::string(kNoKey)) {
            EXPECT_NE(text.out.find(std::string("    value MemPassOrFail: ") + c.said + "\n"), std::string::npos);
        }
        const std::string governing = LineStarting(text.out, "governing: ");
        EXPECT_TRUE(governing.starts_with(std::string("governing: ") + c.point + " (")) << governing;
        EXPECT_TRUE(governing.ends_with("; check " + check)) << governing;
        EXPECT_NE(text.out.find("\nverdict: failed\n"), std::string::npos) << text.out;

        const CliRun summary = Codecheck("check --summary '" + file + "'");
        EXPECT_EQ(summary.exitCode, 1) << summary.err;
        EXPECT_NE(summary.out.find(std::string(" | ") + c.point + " | " + check + " | "), std::string::npos)
            << summary.out;
        EXPECT_TRUE(summary.out.ends_with(" | failed\n")) << summary.out;

        const std::string rtf = (dir_ / "member.rtf").string();
        const CliRun json = Codecheck("check --format json --items --report --report-file '" + rtf + "' '" + file + "'");
        ASSERT_EQ(json.exitCode, 1) << json.err;
        const Json out = Json::parse(json.out);
        for (const Json& failed : out.at("points")) {
            if (!failed.at("verdict").get<std::string>().ends_with(" reached")) continue;
            EXPECT_EQ(Answer(failed.at("report"), "MemPassOrFail"), c.said) << failed.at("point");
            if (c.ratioItem != 0) {
                EXPECT_EQ(ItemVerdict(failed, c.ratioItem), c.said) << failed.at("point");
            }
        }
        const Json named = {{"text", c.check}, {"clause", c.clause}};
        EXPECT_EQ(out.at("governingCheck"), named);
        const std::size_t point = out.at("governingPoint").at("point").get<std::size_t>() - 1;
        EXPECT_EQ(out.at("points").at(point).at("governingCheck"), named);
        EXPECT_EQ(out.at("verdict"), "failed");

        if (!unrtf) continue;
        const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
        ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
        EXPECT_EQ(ReportSummary(*lines), PrintedSummary(text.out));
        if (c.said != std::string(kNoKey)) {
            EXPECT_NE(std::find(lines->begin(), lines->end(), c.said), lines->end());
        }
    }
}

// A case's limit slenderness of 0 is no limit. Each member above whose module reads the case's
// limit (steelru and steelnl take theirs elsewhere) is failed by its limit, the present case; with
// the limit 0, the check still on, no point reaches it: the member passes, or fails by the check
// named after the limit (steeluk's Fc = 2400 kN), which then governs alone.
TEST_F(ReportVerdictWords, ALimitSlendernessOfZeroIsNoLimit)
{
    RegisterFromBin({"steeljp.dll", "steelno.dll", "steeluk.dll"});
    std::vector<const LimitCase*> cases;
    std::string limited;
    std::string zero;
    for (const LimitCase& c : kLimitCases) {
        Json member = Json::parse(codecheck_test::ReadFile(kVerdictExamples + c.example));
        c.change(member);
        if (!member["case"]["reals"].contains("limitSlenderness")) continue;
        const std::string name = std::to_string(cases.size()) + ".json";
        cases.push_back(&c);
        limited += " '" + ChangedMember<Json>(kVerdictExamples + c.example, c.change, "limit" + name) + "'";
        const auto noLimit = [&c](Json& m) {
            c.change(m);
            m["case"]["reals"]["limitSlenderness"] = 0.0;
        };
        zero += " '" + ChangedMember<Json>(kVerdictExamples + c.example, noLimit, "zero" + name) + "'";
    }
    ASSERT_EQ(cases.size(), 8u) << "steeluk twice, steeljp, steelno, woodeu, woodfi, woodfr, woodpol";

    const CliRun present = Codecheck("check --format json" + limited);
    ASSERT_EQ(present.exitCode, 1) << present.err;
    const CliRun absent = Codecheck("check --format json" + zero);
    ASSERT_EQ(absent.exitCode, 1) << absent.err;
    const Json withLimit = Json::parse(present.out).at("members");
    const Json withZero = Json::parse(absent.out).at("members");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LimitCase& c = *cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withLimit.at(i).at("verdict"), "failed");
        EXPECT_EQ(withLimit.at(i).at("governingCheck").at("text"), c.check);

        const Json& member = withZero.at(i);
        EXPECT_EQ(member.at("limitSlenderness"),
                  "none (case.reals.limitSlenderness 0), check on (case.integers.slendernessCheck 1)");
        for (const Json& point : member.at("points")) EXPECT_NE(point.at("verdict"), "limit slenderness reached");
        const std::string check = c.check;
        const std::size_t after = check.find("; ");
        if (after == std::string::npos) {
            EXPECT_EQ(member.at("verdict"), "passed");
            continue;
        }
        EXPECT_EQ(member.at("verdict"), "failed");
        const Json named = {{"text", check.substr(after + 2)}, {"clause", c.clause}};
        EXPECT_EQ(member.at("governingCheck"), named);
    }
}

// Where the deflections or a detailed check govern, the report file says so at its end, as the
// printout does: the final deflection of the woodeu beam, 30.78 mm against L/125 = 32 mm, 0.961875
// (its README), above the bending check's 0.8937; its notch, 1.2976 (its README), fails the beam.
TEST_F(ReportVerdictWords, TheReportFileEndsWithWhatGoverns)
{
    if (!codecheck_test::HasUnrtf()) GTEST_SKIP() << "unrtf is not installed (apt-get install unrtf)";
    const struct {
        const char* example;
        std::vector<std::string> summary;
    } cases[] = {
        {"woodeu/solid_beam_final_deflection_c24.json",
         {"Governing: point 1 at 0.5 (x = 2 m), ratio 0.9619, passed; check deflections over load-case set 1",
          "Verdict: passed"}},
        {"woodeu/solid_beam_detailed_checks_c24.json",
         {"Governing: point 2 at 0.5 (x = 2 m), ratio 1.2976, failed; check detailed checks: Notch at a support",
          "Verdict: failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string rtf = (dir_ / "member.rtf").string();
        const CliRun run = Codecheck("check --report-file '" + rtf + "' '" + kVerdictExamples + c.example + "'");
        ASSERT_NE(run.exitCode, 2) << run.err;
        const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
        ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
        EXPECT_EQ(ReportSummary(*lines), c.summary);
        EXPECT_EQ(PrintedSummary(run.out), c.summary);
    }
}

}  // namespace verdict_words
}  // namespace

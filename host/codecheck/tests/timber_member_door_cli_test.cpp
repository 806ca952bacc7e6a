// codecheck check on the timber modules' example members with a value no engineer means, written
// as a user writes it: refused where it enters with exit code 2, naming the field and what it
// takes, in every timber module alike; a detailed check whose shear force no point gives is not
// checkable and says what is missing; a load case outside the host's codes leaves the deflections
// not checkable.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using DoorJson = nlohmann::ordered_json;

std::string DoorExample(const std::string& member) { return test_paths::FromBin(EXAMPLES_DIR) + member + ".json"; }

const std::string kEuDetail = "woodeu/solid_beam_detailed_checks_c24";
const std::string kFrDetail = "woodfr/solid_beam_detailed_checks_c24";
const std::string kPolDetail = "woodpol/glulam_apex_detailed_checks";
const std::string kEuDefl = "woodeu/solid_beam_final_deflection_c24";
const std::string kFiDefl = "woodfi/solid_beam_precamber_c24";
const std::string kFrDefl = "woodfr/solid_beam_final_deflection_c24";
const std::string kPolDefl = "woodpol/c24_floor_beam_deflections";
// woodfi checks woodeu's detailed members under its own code name.
const std::string kFiCode = "EC5 - Finnish NAD";

class TimberMemberDoor : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll"});
    }

    // The member with value at pointer, checked to code (empty: the file's own).
    CliRun CheckChanged(const std::string& member, const char* pointer, const DoorJson& value,
                        const std::string& code = "")
    {
        const auto change = [&](DoorJson& m) {
            m[DoorJson::json_pointer(pointer)] = value;
            if (!code.empty()) m["code"] = code;
        };
        return Codecheck("check '" + ChangedMember<DoorJson>(DoorExample(member), change) + "'");
    }
};

// A member changed at one place, and what its printout or its refusal says.
struct DoorCase {
    std::string member;
    std::string code;
    const char* pointer;
    DoorJson value;
    const char* said;
};

// A value refused, and the route that refuses it: a span of the door's rows, the reading of the
// limits, of the load cases or of the detailed checks' fields, or the module's own check of its
// detailed input.
struct DoorRefusal {
    const char* route;
    DoorCase door;
};

constexpr const char* kNotAboveZero = "at or below 0";
constexpr const char* kBeyond = "beyond the bound of what any member has";
constexpr const char* kTwiceBeyond = "more than 2 times beyond what any member has";
constexpr const char* kDivisor = "the divisor of a limit";
constexpr const char* kCombinationFactor = "a combination factor";
constexpr const char* kDeflection = "a deflection of a load case";
constexpr const char* kList = "a list where one number is read";
constexpr const char* kWhole = "a whole number written with a fraction";
constexpr const char* kUnread = "a field the check's kind does not read";

TEST_F(TimberMemberDoor, ValuesNoEngineerMeansAreRefusedNamingTheFieldAndItsRange)
{
    const DoorRefusal cases[] = {
        // A limit L/0.5 is twice the member, L/1e-9 four million kilometres: any deflection passed.
        {kDivisor,
         {kEuDefl, "", "/definition/deflectionLimits/finalY", 0.5,
          "definition.deflectionLimits.finalY: the divisor n of the limit L/n is 0.5: it takes 1 to 1e+12"}},
        {kDivisor,
         {kFiDefl, "", "/definition/deflectionLimits/finalY", 1e-9,
          "definition.deflectionLimits.finalY: the divisor n of the limit L/n is 1e-09: it takes 1 to 1e+12"}},
        {kDivisor,
         {kFrDefl, "", "/definition/deflectionLimits/displacementX", 0.0,
          "definition.deflectionLimits.displacementX: the divisor n of the limit L/n is 0: it takes 1 to 1e+12"}},
        {kDivisor,
         {kPolDefl, "", "/definition/deflectionLimits", DoorJson{{"finalY", 2e12}},
          "definition.deflectionLimits.finalY: the divisor n of the limit L/n is 2000000000000: it takes 1 to 1e+12"}},
        // The instantaneous checks' keys carry their divisor too, held to what real limits take (L/50 to
        // L/2000).
        {kTwiceBeyond,
         {kEuDefl, "", "/definition/parameters/DeflInstY", DoorJson{{"longs", {1}}, {"doubles", {0.5}}},
          "definition.parameters.DeflInstY.doubles[0] = 0.5 is more than 2 times below the divisor n of any limit L/n "
          "(50 to 2000); --trust-units checks it as written"}},
        {kTwiceBeyond,
         {kPolDefl, "", "/definition/parameters/DeflInstZ", DoorJson{{"longs", {1}}, {"doubles", {2e12}}},
          "definition.parameters.DeflInstZ.doubles[0] = 2e+12 is more than 2 times above the divisor n of any limit "
          "L/n (50 to 2000)"}},
        // A sign slip of psi2 was read as 0, and a psi0 of 1e13 taken.
        {kCombinationFactor,
         {kFrDefl, "", "/loadCases/combinationFactors/0/psi2", -0.3,
          "loadCases.combinationFactors[0].psi2: the combination factor -0.3: it takes 0 to 1"}},
        {kCombinationFactor,
         {kFrDefl, "", "/loadCases/combinationFactors/1/psi0", 1e13,
          "loadCases.combinationFactors[1].psi0: the combination factor 10000000000000: it takes 0 to 1"}},
        // A deflection beyond any beam printed a ratio of 5.6e301.
        {kDeflection,
         {kEuDefl, "", "/loadCases/cases/1/deflections/y/2", 1e300,
          "loadCases.cases[1].deflections.y[2]: a deflection of 1e+300 m: it takes -1e+12 to 1e+12 m"}},
        {kDeflection,
         {kPolDefl, "", "/loadCases/cases/0/deflections/y/2", -1e300,
          "loadCases.cases[0].deflections.y[2]: a deflection of -1e+300 m: it takes -1e+12 to 1e+12 m"}},
        // One element where one number is read; codes written with a fraction.
        {kList,
         {kEuDetail, "", "/detailedChecks/compression/F", DoorJson::array({9000}),
          "detailedChecks.compression.F: the value [9000] is a list: it takes one number, at most 1e+12 in magnitude"}},
        {kList,
         {kPolDetail, "", "/detailedChecks/compression/l", DoorJson::array({0.1}),
          "detailedChecks.compression.l: the value [0.1] is a list: it takes one number"}},
        {kWhole,
         {kEuDetail, kFiCode, "/detailedChecks/notch/case", 0.0,
          "detailedChecks.notch.case: the value 0.0 is not written as a whole number: it takes a whole number from 0 "
          "to 1, written without a fraction or exponent"}},
        {kWhole,
         {kFrDetail, "", "/detailedChecks/openings/positionMode", 0.0,
          "detailedChecks.openings.positionMode: the value 0.0 is not written as a whole number"}},
        {kWhole,
         {kPolDetail, "", "/detailedChecks/apex/type", 3.0,
          "detailedChecks.apex.type: the value 3.0 is not written as a whole number: it takes a whole number from 1 "
          "to 3"}},
        // A field the chosen kind does not read: a sloped face of a right-angled notch, loaded
        // areas on both faces without the effective contact length.
        {kUnread,
         {kEuDetail, "", "/detailedChecks/notch/slopeLength", 0.1,
          "detailedChecks.notch.slopeLength: not read with notch.case 0: the check reads it only with notch.case 1; "
          "leave it out, or set notch.case 1"}},
        {kUnread,
         {kFrDetail, "", "/detailedChecks/compression",
          DoorJson{{"arrangement", 0}, {"twoSided", 1}, {"a", 0.1}, {"l", 0.1}, {"F", 9000.0}},
          "detailedChecks.compression.twoSided: not read with compression.arrangement 0"}},
        {kUnread,
         {kFrDetail, "", "/detailedChecks/compression/ls", 0.1,
          "detailedChecks.compression.ls: not read with compression.twoSided 0: the check reads it only with "
          "compression.twoSided 1"}},
        // A length at or below 1e-12 m is none: a notch at the support, an opening of no size.
        {"woodeu's notch",
         {kEuDetail, "", "/detailedChecks/notch/x", 1e-13,
          "detailedChecks.notch.x: the module refused the detailed input"}},
        // An opening of no size lies below any timber's: the door refuses it.
        {kTwiceBeyond,
         {kEuDetail, kFiCode, "/detailedChecks/openings/sizes", DoorJson::array({1e-13}),
          "detailedChecks.openings.sizes[0] = 1e-13 m is more than 2 times below a size across any timber section "
          "(0.01 to 3 m)"}},
        {"woodpol's notch",
         {kPolDetail, "", "/detailedChecks/notch", DoorJson{{"x", 1e-300}, {"he", 0.7}},
          "detailedChecks.notch.x: the module refused the detailed input: Notch: the distance x from the support "
          "reaction to the corner of the notch must be greater than 0."}},
        {"woodfr's notch",
         {kFrDetail, "", "/detailedChecks/notch", DoorJson{{"x", 1e-13}, {"he", 0.17}},
          "detailedChecks.notch.x, detailedChecks.notch.slopeLength: the module refused the detailed input"}},
        // 0 and below: refused at the door where no module takes it (woodfr takes x = 0 with an
        // inclined cut).
        {kNotAboveZero,
         {kEuDetail, "", "/detailedChecks/notch/x", -0.01,
          "detailedChecks.notch.x = -0.01 m is below 0: a length along any member takes above 0 and up to 400 m"}},
        {kNotAboveZero,
         {kPolDetail, "", "/detailedChecks/notch", DoorJson{{"x", 0.0}, {"he", 0.7}},
          "detailedChecks.notch.x = 0 m: a length along any member takes above 0 and up to 400 m"}},
        // An apex angle of 95 degrees was clamped without a word, one of a curved beam below 0 taken as 0:
        // refused at the door as beyond any apex, and by the module beside an angle of 90.
        {kBeyond,
         {kPolDetail, "", "/detailedChecks/apex/alpha", 95.0,
          "detailedChecks.apex.alpha = 95 ° is above the apex angle of any beam (90 ° at most); the file takes "
          "degrees; --trust-units checks it as written"}},
        {"woodpol's apex",
         {kPolDetail, "", "/detailedChecks/apex/alpha", 90.0,
          "detailedChecks.apex.alpha: the module refused the detailed input: Apex zone: the apex angle must lie from 0 "
          "to below 90 degrees."}},
        {kNotAboveZero,
         {kPolDetail, "", "/detailedChecks/apex",
          DoorJson{{"type", 2}, {"Mapd", 108.0e3}, {"alpha", -5.0}, {"rin", 10.0}, {"hap", 0.9}, {"t", 0.04},
                   {"volumeRatio", 2.0}},
          "detailedChecks.apex.alpha = -5 ° is below 0: the apex angle of any beam takes 0 (none: a curved beam) or 0.5 "
          "to 90 °"}},
        // A stressed volume below any apex zone (V/V0 0.005): 2e-12 raised ft,90,d 219 times
        // and passed the pitched beam that fails at 1.077.
        {kBeyond,
         {kPolDetail, "", "/detailedChecks/apex/volumeRatio", 2e-12,
          "detailedChecks.apex.volumeRatio = 2e-12 is below the stressed volume of any apex (0.005 at least)"}},
        {kBeyond,
         {kPolDetail, "", "/detailedChecks/apex/volumeRatio", 0.0049,
          "detailedChecks.apex.volumeRatio = 0.0049 is below the stressed volume of any apex (0.005 at least)"}},
    };
    // Under the sanitizers, one value of each route.
    for (const DoorRefusal& refusal : codecheck_test::Swept(cases, [](const DoorRefusal& r) { return r.route; })) {
        const DoorCase& c = refusal.door;
        SCOPED_TRACE(c.member + " " + c.pointer + " = " + c.value.dump());
        const CliRun run = CheckChanged(c.member, c.pointer, c.value, c.code);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The points stop short of a member end: no shear force is known there, so the notch, which takes
// the shear at both ends, is not checkable and says what is missing (the beam with its end points
// fails the notch at 1.2976, README). An opening outside the points' span likewise.
TEST_F(TimberMemberDoor, ADetailedCheckWithoutAPointGivingItsShearIsNotCheckable)
{
    const DoorJson toMidSpan = DoorJson::parse(R"([{"position": 0.0, "forces": {"Vz": 9000.0}},
                                                   {"position": 0.5, "forces": {"My": 9000.0}}])");
    const DoorJson atMidSpan = DoorJson::parse(R"([{"position": 0.5, "forces": {"My": 108.0e3}}])");
    const DoorJson fromMidSpan = DoorJson::parse(R"([{"position": 0.5, "forces": {"Vz": 9000.0}},
                                                     {"position": 1.0, "forces": {"Vz": -9000.0}}])");
    const char* endMissing = "from the file: no point at or beyond the member's end (position 1): the notch takes the "
                             "shear force at both member ends, where the points give it)";
    const char* startMissing = "from the file: no point at the member's start (position 0): the notch takes the shear "
                               "force at both member ends";
    const DoorCase cases[] = {
        {kEuDetail, "", "/points", toMidSpan, endMissing},
        {kEuDetail, kFiCode, "/points", toMidSpan, endMissing},
        {kFrDetail, "", "/points", fromMidSpan, startMissing},
        {kFrDetail, "", "/points", fromMidSpan,
         "from the file: no point at or before the opening at x = 0.25 L: it takes the shear force the points give "
         "around it)"},
        {kPolDetail, "", "/points", atMidSpan,
         "from the file: no point at either member end (positions 0 and 1): the notch takes the shear force at both "
         "member ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member + " " + c.value.dump());
        const CliRun run = [&] {
            if (c.member != kPolDetail) return CheckChanged(c.member, c.pointer, c.value, c.code);
            // woodpol's apex member asked for a notch besides.
            const auto change = [&](DoorJson& m) {
                m["points"] = c.value;
                m["detailedChecks"]["notch"] = {{"x", 0.1}, {"he", 0.7}};
            };
            return Codecheck("check '" + ChangedMember<DoorJson>(DoorExample(c.member), change) + "'");
        }();
        EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Notch at a support: passed"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Notch at a support: not checkable ("), std::string::npos) << run.out;
    }
}

// The apex of a pitched cambered beam, b = 0.1 m, h_ap = 0.2 m, r_in = 9.6 m, t = 0.04 m (r_in/t 240),
// alpha 10 deg, M = 5.4 kNm, kmod 0.8 (medium-term), gamma_M 1.3:
//   sigma0 = 6 * 5.4e3 / (0.1 * 0.2^2) = 8.1 MPa; rho = 0.2 / (9.6 + 0.1) = 0.0206186; tan 10 = 0.176327;
//   kp = 0.0352654 + 0.066347 * rho + 0.245923 * rho^2 = 0.0367379; sigma t,90,d = 0.297577 MPa;
//   its apex zone (EN 1995-1-1 Figure 6.9) b * ((r_in + h_ap)^2 * sin a * cos a - r_in^2 * a) =
//   0.1 * (96.04 * 0.171010 - 92.16 * 0.174533) = 0.0338853 m^3, V/V0 = 3.39;
//   ft,90,d = 0.8 * 0.4 / 1.3 = 0.246154 MPa; kvol = (V0/V)^0.2 = 3.39^-0.2 = 0.783358, kdis 1.7:
//   0.297577 / (1.7 * 0.783358 * 0.246154) = 0.907787 (the stressed volume lowers the strength).
TEST_F(TimberMemberDoor, TheApexVolumeFactorLowersTheStrength)
{
    const auto change = [](DoorJson& m) {
        m["section"]["properties"] = {{"h", 0.2},        {"b", 0.1},       {"A", 0.02},      {"Iy", 6.6667e-5},
                                      {"Iz", 1.6667e-5}, {"ez1", 0.1},     {"ez2", 0.1},     {"ey1", 0.05},
                                      {"ey2", 0.05}};
        m["points"] = DoorJson::parse(R"([{"position": 0.5, "forces": {"My": 5.4e3}}])");
        m["detailedChecks"] = DoorJson::parse(R"({"apex": {"type": 3, "Mapd": 5.4e3, "alpha": 10.0, "rin": 9.6,
                                                           "hap": 0.2, "t": 0.04, "volumeRatio": 3.39}})");
    };
    const CliRun run = Codecheck("check --format json '" + ChangedMember<DoorJson>(DoorExample(kPolDetail), change) + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const DoorJson checks = DoorJson::parse(run.out)["detailedChecks"]["checks"];
    ASSERT_EQ(checks.size(), 1u) << run.out;
    EXPECT_NEAR(checks[0]["ratio"].get<double>(), 0.907787, 5e-6);
    EXPECT_NE(checks[0]["lines"].dump().find("(3.39)^-0.2"), std::string::npos) << checks.dump();
}

// The pitched cambered beam of examples/woodeu/glulam_curved_beam.json under 1.5 times its loads:
// its tension across the grain at the apex, 0.883235 with k_vol 0.4547 (README), is 1.324853, and
// it fails. A k_vol of 1 (none taken) or the formula inverted, (V/V0)^0.2 = 2.2, is above what its
// apex zone gives (0.460170, relation_rows_apex_test.cpp): refused in every Eurocode 5 module, where
// it passed at 0.6024; its own k_vol is read without a word.
TEST_F(TimberMemberDoor, AVolumeFactorItsApexCannotGiveIsRefusedInEveryEc5Module)
{
    const std::string beam = "woodeu/glulam_curved_beam";
    for (const char* code : {"EC5", kFiCode.c_str(), "EC5_FR_12_05_2003"}) {
        const struct {
            double kvol;
            const char* shown;
        } factors[] = {{0.4547, ""}, {1.0, "1"}, {2.2, "2.2"}};
        for (const auto& factor : factors) {
            const double kvol = factor.kvol;
            SCOPED_TRACE(std::string(code) + " " + std::to_string(kvol));
            const auto change = [&](DoorJson& m) {
                m["code"] = code;
                m["definition"]["parameters"]["CurveKvol"] = kvol;
                for (DoorJson& point : m["points"])
                    for (auto& force : point["forces"].items()) force.value() = force.value().get<double>() * 1.5;
            };
            const CliRun run =
                Codecheck("check --format json '" + ChangedMember<DoorJson>(DoorExample(beam), change) + "'");
            if (kvol != 0.4547) {
                EXPECT_EQ(run.exitCode, 2) << run.out;
                EXPECT_NE(run.err.find(std::string("definition.parameters.CurveKvol = ") + factor.shown +
                                       " is above the volume factor k_vol"),
                          std::string::npos)
                    << run.err;
                continue;
            }
            EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
            EXPECT_EQ(run.err, "");
            if (std::string(code) == "EC5") {
                EXPECT_NEAR(DoorJson::parse(run.out)["ratio"].get<double>(), 1.324853, 5e-6) << run.out;
            }
        }
    }
}

// A C30 beam 100 x 200, 4 m, under 15 kN·m (examples/woodeu/solid_beam_c24.json of C30): σm,d =
// 15e3/(0.1·0.2²/6) = 22.5 MPa against 0.8·30/1.3 = 18.4615 MPa, 1.21875, failed in every timber
// module. Its γM and k_ls swapped (γM 1.0, k_ls 1.3) give 0.8·1.3·30 = 31.2 MPa, 0.721154, passed
// (woodpol, k_ls none: 24 MPa, 0.9375): each factor is warned of, on stderr and in the JSON.
TEST_F(TimberMemberDoor, APartialAndASystemFactorSwappedAreNeverSilent)
{
    const struct {
        const char* code;
        bool systemFactor;
        double swappedRatio;
    } cases[] = {{"EC5", true, 0.721154},
                 {"EC5 - Finnish NAD", true, 0.721154},
                 {"EC5_FR_12_05_2003", true, 0.721154},
                 {"PN-B-03150", false, 0.9375}};
    for (const auto& c : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.code) + (swapped ? " swapped" : ""));
            const auto change = [&](DoorJson& m) {
                m["code"] = c.code;
                m["material"] = DoorJson::parse(R"({"name": "C30", "reals": {"fmk": 30.0e6, "ft0k": 18.0e6,
                    "fc0k": 23.0e6, "fvk": 4.0e6, "ft90k": 0.4e6, "fc90k": 2.7e6, "E0mean": 12.0e9, "E005": 8.0e9,
                    "Gmean": 0.75e9}, "integers": {"materialKind": 0, "woodType": 1}})");
                m["points"] = DoorJson::parse(R"([{"position": 0.0, "forces": {"Vz": 15.0e3}},
                                                   {"position": 0.5, "forces": {"My": 15.0e3}},
                                                   {"position": 1.0, "forces": {"Vz": -15.0e3}}])");
                DoorJson& keys = m["definition"]["parameters"];
                keys["gammaM0"] = swapped ? 1.0 : 1.3;
                keys.erase("SystemCoeff");
                if (c.systemFactor) keys["SystemCoeff"] = swapped ? 1.3 : 1.0;
            };
            const CliRun run = Codecheck("check --format json '" +
                                         ChangedMember<DoorJson>(DoorExample("woodeu/solid_beam_c24"), change) + "'");
            const DoorJson document = DoorJson::parse(run.out);
            if (!swapped) {
                EXPECT_EQ(run.exitCode, 1) << run.err;
                EXPECT_NEAR(document["ratio"].get<double>(), 1.21875, 5e-6);
                EXPECT_EQ(run.err, "");
                continue;
            }
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_NEAR(document["ratio"].get<double>(), c.swappedRatio, 5e-6);
            const std::vector<std::string> warnings = document["warnings"];
            ASSERT_EQ(warnings.size(), c.systemFactor ? 2u : 1u) << run.err;
            EXPECT_EQ(warnings.back().rfind("definition.parameters.gammaM0 = 1 is below the partial factor γM of any "
                                            "ultimate limit state (1.15 at least",
                                            0),
                      0u);
            if (c.systemFactor) {
                EXPECT_EQ(warnings.front().rfind("definition.parameters.SystemCoeff = 1.3 lies outside the usual span", 0),
                          0u);
            }
            for (const std::string& warning : warnings)
                EXPECT_NE(run.err.find("codecheck: warning: "), std::string::npos) << warning;
            for (const std::string& warning : warnings) EXPECT_NE(run.err.find(warning), std::string::npos);
        }
    }
}

// The members of the hostile-input runs whose apex or factors the door holds by what the file gives
// (modules/woodeu, woodfr and woodpol/tests/hostile_members): each fails by its check as written,
// without a word, and none passes slipped: refused, or failing, or passing with the slip warned of.
// By hand, kmod 0.8 (medium-term, service class 1):
// - pitched cambered GL28h 140 × 800, 10 m, 10° on r_in 10 m, My 115 kN·m at its apex, γM 1.25:
//   σ0 = 6·115e3/(0.14·0.8²) = 7.700893 MPa; ρ = 0.8/10.4 = 0.0769231, tan 10° = 0.176327: kp =
//   0.0352654 + 0.066347·ρ + 0.245922·ρ² = 0.04182414; σt,90,d = 0.322083 MPa; ft,90,d = 0.8·0.5/1.25
//   = 0.32 MPa, kdis 1.7, its k_vol 0.4914 (its zone's 0.491381): 0.322083/(1.7·0.4914·0.32) =
//   1.204853, failed (k_vol 1 passed it at 0.5921); k_vol of the whole beam, (0.01/(0.14·0.8·10))^0.2 =
//   0.389185: 1.521293. woodpol (γM 1.3, ft,90,d = 0.307692 MPa) with V/V0 34.91 (k_vol 0.491372):
//   1.253120; V/V0 of the whole beam, 112 (k_vol 0.389185): 1.582145;
// - curved GL24h 180 × 1400, 20 m on r_in 15 m, My 450 kN·m: σ0 = 450e3/(0.18·1.4²/6) = 7.653061 MPa;
//   ρ = 1.4/15.7 = 0.0891720, no slope: kp = 0.25·ρ = 0.0222930; σt,90,d = 0.170610 MPa; ft,90,d =
//   0.8·0.4/1.25 = 0.256 MPa, kdis 1.4, k_vol 0.3249 (a curve of 40°: V = 0.18·0.698132·1.4·15.7 =
//   2.76209 m³): 1.465163, failed; written with CurveHap 0.3 (ρ 0.0198020) and k_vol 1 it passed;
// - LVL joist 45 × 300, 6 m, My 22.5 kN·m, γM 1.2, k_sys 1.1: σm = 22.5e3/(0.045·0.3²/6) = 33.3333
//   MPa against 0.8·1.1·44/1.2 = 32.2667 MPa: 1.033058, failed; the two swapped (γM 1.1, k_sys 1.2):
//   0.8·1.2·44/1.1 = 38.4 MPa, 0.868056, passed with γM warned.
TEST_F(TimberMemberDoor, ABeamsApexAndFactorsAreHeldByWhatItsFileGives)
{
    const std::string members = test_paths::FromBin(EXAMPLES_DIR) + "../modules/";
    const auto eu = [&](const char* name) { return members + "woodeu/tests/hostile_members/" + name + ".json"; };
    const auto fr = [&](const char* name) { return members + "woodfr/tests/hostile_members/" + name + ".json"; };
    const std::string pol = members + "woodpol/tests/hostile_members/pitched_cambered_apex_gl28h_140x800.json";
    using Change = std::vector<std::pair<const char*, DoorJson>>;
    const Change swapped = {{"/definition/parameters/gammaM0", 1.1}, {"/definition/parameters/SystemCoeff", 1.2}};
    const struct {
        std::string file;
        std::string code;  // empty: the file's
        Change slip;
        int exitCode;
        const char* said;  // on stderr, a refusal or warning; empty: nothing
        double ratio;      // of a member checked
    } cases[] = {
        {eu("pitched_cambered_beam_gl28h_140x800"), "", {}, 1, "", 1.204853},
        {eu("pitched_cambered_beam_gl28h_140x800"), kFiCode, {}, 1, "", 1.204853},
        {fr("pitched_cambered_beam_gl28h_140x800"), "", {}, 1, "", 1.204853},
        {eu("pitched_cambered_beam_gl28h_140x800"), "", {{"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveKvol = 1 is above the volume factor k_vol = (V0/V)^0.2 of any apex zone of a "
         "pitched cambered beam", 0.0},
        {eu("pitched_cambered_beam_gl28h_140x800"), kFiCode, {{"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveKvol = 1 is above", 0.0},
        {fr("pitched_cambered_beam_gl28h_140x800"), "", {{"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveKvol = 1 is above", 0.0},
        {eu("pitched_cambered_beam_gl28h_140x800"), "", {{"/definition/parameters/CurveKvol", 0.389185}}, 1,
         "definition.parameters.CurveKvol = 0.389185 is below the volume factor k_vol", 1.521293},
        {pol, "", {}, 1, "", 1.253120},
        {pol, "", {{"/detailedChecks/apex/volumeRatio", 1.0}}, 2,
         "detailedChecks.apex.volumeRatio = 1 (V/V0: a stressed volume V of 0.01 m³) cannot belong with", 0.0},
        {pol, "", {{"/detailedChecks/apex/volumeRatio", 112.0}}, 1, "", 1.582145},
        {eu("curved_beam_gl24h_180x1400"), "", {}, 1, "", 1.465163},
        {fr("curved_beam_gl24h_180x1400"), "", {}, 1, "", 1.465163},
        {eu("curved_beam_gl24h_180x1400"), "",
         {{"/definition/parameters/CurveHap", 0.3}, {"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveHap = 0.3 m cannot belong with section.properties.h = 1.4 m: a curved beam", 0.0},
        {eu("curved_beam_gl24h_180x1400"), kFiCode,
         {{"/definition/parameters/CurveHap", 0.3}, {"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveHap = 0.3 m cannot belong with", 0.0},
        {fr("curved_beam_gl24h_180x1400"), "",
         {{"/definition/parameters/CurveHap", 0.3}, {"/definition/parameters/CurveKvol", 1.0}}, 2,
         "definition.parameters.CurveHap = 0.3 m cannot belong with", 0.0},
        {eu("lvl_joist_45x300"), "", {}, 1, "", 1.033058},
        {fr("lvl_joist_45x300"), "", {}, 1, "", 1.033058},
        {eu("lvl_joist_45x300"), kFiCode, swapped, 0,
         "definition.parameters.gammaM0 = 1.1 is below the partial factor γM of any ultimate limit state", 0.868056},
        {eu("lvl_joist_45x300"), "", swapped, 0, "definition.parameters.gammaM0 = 1.1 is below the partial factor γM",
         0.868056},
        {fr("lvl_joist_45x300"), "", swapped, 0, "definition.parameters.gammaM0 = 1.1 is below the partial factor γM",
         0.868056},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.code + (c.slip.empty() ? "" : " " + std::string(c.slip.front().first)));
        const auto change = [&](DoorJson& m) {
            if (!c.code.empty()) m["code"] = c.code;
            for (const auto& [pointer, value] : c.slip) m[DoorJson::json_pointer(pointer)] = value;
        };
        const CliRun run = Codecheck("check --format json '" + ChangedMember<DoorJson>(c.file, change) + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (*c.said == '\0') {
            EXPECT_EQ(run.err.find("codecheck: "), std::string::npos) << run.err;
        }
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        if (c.exitCode == 2) continue;
        const DoorJson document = DoorJson::parse(run.out);
        EXPECT_NEAR(document["ratio"].get<double>(), c.ratio, 5e-6);
        // A warning is in the JSON as on stderr.
        if (*c.said != '\0') {
            EXPECT_NE(document["warnings"].dump().find(c.said), std::string::npos) << run.out;
        }
    }
}

// A load case whose nature or load-duration class is outside the host's codes is not taken as the
// nearest class: the deflections it enters are not checkable in every timber module, never passed.
TEST_F(TimberMemberDoor, ALoadCaseOutsideTheHostsCodesLeavesTheDeflectionsNotCheckable)
{
    for (const std::string& member : {kEuDefl, kFiDefl, kFrDefl, kPolDefl}) {
        for (const char* field : {"nature", "durationClass"}) {
            SCOPED_TRACE(member + " " + field);
            const CliRun run = CheckChanged(member, (std::string("/loadCases/cases/1/") + field).c_str(), 9);
            EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
            EXPECT_NE(run.out.find("not checkable"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("verdict: passed"), std::string::npos) << run.out;
        }
    }
}

}  // namespace

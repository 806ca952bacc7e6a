// Forces and moments at the zero tolerance, checked through codecheck in every timber module: a
// magnitude of exactly 1e-12 is zero, so the point falls in the force case of the other forces
// and is checked; and the edges of framework B where a made-up value would drop a check: a zero
// buckling length, a lateral-buckling coefficient of 0, each naming the field to mend.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {
namespace force_classes {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

constexpr const char* kWoodeu = "EC5";
constexpr const char* kWoodfi = "EC5 - Finnish NAD";
constexpr const char* kWoodfr = "EC5_FR_12_05_2003";
constexpr const char* kWoodpol = "PN-B-03150";

class TimberEdges : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll"});
    }

    // The member file written as a user writes it, into the test's folder.
    std::string Write(const json& member)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "glulam_beam_column_gl24h.json";
        return ChangedMember<json>(example, [&member](json& m) { m = member; });
    }

    CliRun Check(const json& member, const std::string& options = "")
    {
        return Codecheck("check " + options + " '" + Write(member) + "'");
    }
    json CheckJson(const json& member)
    {
        const CliRun run = Codecheck("check --format json '" + Write(member) + "'");
        EXPECT_NE(run.out, "") << run.err;
        return json::parse(run.out);
    }
};

json GL24h()
{
    return {{"name", "GL24h"},
            {"reals",
             {{"fmk", 24.0e6}, {"ft0k", 16.5e6}, {"fc0k", 24.0e6}, {"fvk", 2.7e6}, {"ft90k", 0.4e6},
              {"fc90k", 2.7e6}, {"E0mean", 11.6e9}, {"E005", 9.4e9}, {"Gmean", 0.72e9}, {"rhok", 3727.8}}},
            {"integers", {{"materialKind", 1}, {"woodType", 1}}}};
}

// A GL24h 140 x 360 column, 1 m, pinned about both axes, medium-term (kmod 0.8), one point at
// mid-height. woodpol takes its own defaults (gammaM 1.3) and its rectangle, shape 31.
json Column(const char* code, double N, double My)
{
    json member = {
        {"code", code},
        {"definition",
         {{"name", "GL24h 140x360 column, 1 m"},
          {"memberLength", 1.0},
          {"memberType", 4},
          {"bucklingLengthY", 1.0},
          {"bucklingLengthZ", 1.0},
          {"parameters",
           {{"TimbClass", 1}, {"gammaM0", 1.25}, {"SystemCoeff", 1.0}, {"SuppCondY", 0}, {"SuppCondZ", 0},
            {"CoefY", 1.0}, {"CoefZ", 1.0}, {"LaterBuck", 3}}}}},
        {"pointInfo", {{"8", 3}}},
        {"section",
         {{"shapeIndex", 43},
          {"properties",
           {{"h", 0.36}, {"b", 0.14}, {"A", 0.0504}, {"Iy", 5.4432e-4}, {"Iz", 8.232e-5}, {"ez1", 0.18},
            {"ez2", 0.18}, {"ey1", 0.07}, {"ey2", 0.07}}}}},
        {"material", GL24h()},
        {"case", {{"kind", 1}, {"reals", {{"admissibleRatio", 1.0}}}}},
        {"subjects",
         {{"bucklingY", {{{"from", 0.0}, {"to", 1.0}, {"factor", 1.0}}}},
          {"bucklingZ", {{{"from", 0.0}, {"to", 1.0}, {"factor", 1.0}}}}}},
        {"points", {{{"position", 0.5}, {"forces", {{"N", N}, {"My", My}}}}}}};
    if (std::string(code) == kWoodpol) {
        member["definition"].erase("parameters");
        member["section"]["shapeIndex"] = 31;
        member["section"]["kind"] = 0;
    }
    return member;
}

// sigma_c = 900e3 / 0.0504 = 17.8571 MPa. lambda_z = 1.0 / (0.14 / sqrt(12)) = 24.7436,
// sigma_crit = pi^2 9.4e9 / 24.7436^2 = 151.53 MPa, lambda_rel = sqrt(24 / 151.53) = 0.397970.
//   woodeu, woodfi: kc = 1 (lambda_rel <= 0.5), fc,0,d = 0.8 * 24 / 1.25 = 15.36: 1.16257.
//   woodfr: k = 0.5 (1 + 0.1 (0.397970 - 0.3) + 0.397970^2) = 0.584089,
//           kc = 1 / (k + sqrt(k^2 - 0.158380)) = 0.988516: 17.8571 / (0.988516 * 15.36) = 1.17608.
//   woodpol: kc = 1 (its k 0.5741 gives 1.012, capped), fc,0,d = 0.8 * 24 / 1.3 = 14.7692: 1.20908.
// sigma_m = 60e3 * 0.18 / 5.4432e-4 = 19.8413 MPa, fm,d = kmod fm,k kh / gammaM:
//   woodeu, woodfi: kh = (600 / 360)^0.2 = 1.10757: 15.36 * 1.10757 = 17.0122: 1.16630.
//   woodfr: kh = (600 / 360)^0.1 = 1.05241: 16.1650: 1.22742.
//   woodpol: kh = (600 / 360)^0.2 = 1.10757: 14.7692 * 1.10757 = 16.3579: 1.21295.
struct ZeroCase {
    const char* code;
    double N;
    double My;
    double ratio;
};

constexpr double kColumn = 900.0e3;
constexpr double kMoment = 60.0e3;

constexpr ZeroCase kZeroCases[] = {
    {kWoodeu, kColumn, 1e-12, 1.16257},   {kWoodeu, kColumn, -1e-12, 1.16257},  {kWoodeu, -1e-12, kMoment, 1.16630},
    {kWoodfi, kColumn, 1e-12, 1.16257},   {kWoodfi, -1e-12, kMoment, 1.16630},
    {kWoodfr, kColumn, 1e-12, 1.17608},   {kWoodfr, kColumn, -1e-12, 1.17608},  {kWoodfr, -1e-12, kMoment, 1.22742},
    {kWoodfr, 1e-12, kMoment, 1.22742},
    {kWoodpol, kColumn, 1e-12, 1.20908},  {kWoodpol, kColumn, -1e-12, 1.20908}, {kWoodpol, -1e-12, kMoment, 1.21295},
};

TEST_F(TimberEdges, AForceOfExactlyTheToleranceIsZeroAndThePointIsChecked)
{
    // Under the sanitizers, each module's checks once, and each force at each edge of zero.
    const auto checksOf = [](const ZeroCase& c) { return codecheck_test::ChecksOf(c.code); };
    const auto edgeOf = [](const ZeroCase& c) {
        const bool onN = std::abs(c.N) < 1e-9;
        return std::string(onN ? "N" : "My") + ((onN ? c.N : c.My) > 0.0 ? " above 0" : " below 0");
    };
    for (const ZeroCase& c : codecheck_test::Swept(kZeroCases, checksOf, edgeOf)) {
        SCOPED_TRACE(std::string(c.code) + ", N " + std::to_string(c.N) + ", My " + std::to_string(c.My));
        const json point = CheckJson(Column(c.code, c.N, c.My))["points"][0];
        EXPECT_EQ(point["verdict"], "failed") << point.dump(1);
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-5);
    }
}

// A buckling length of 0 stops the check: the lines name the field, and the point shows no
// ratio that reads as a result.
TEST_F(TimberEdges, AZeroBucklingLengthNamesTheField)
{
    for (const char* code : {kWoodeu, kWoodfr}) {
        SCOPED_TRACE(code);
        json member = Column(code, kColumn, 0.0);
        member["definition"]["bucklingLengthY"] = 0.0;
        const CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.out.find("point 1 at 0.5: not checked\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Sig_c,0,d/(kc*f c,0,d): not checkable (buckling about y needs a buckling length "
                               "above 0 (bucklingLengthY and its segment))\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find(", ratio"), std::string::npos) << run.out;
    }
}

// A GL24h 100 x 400 beam, 6 m, My = 40 kN m at mid-span, its upper edge compressed; kmod 0.8,
// gammaM 1.3. sigma_m = 40e3 / (0.1 * 0.4^2 / 6) = 15.0 MPa.
json Beam(const char* code, int edgeType, const json& coefficient, double My)
{
    json parameters = {{"TimbClass", 1}, {"gammaM0", 1.3}, {"SystemCoeff", 1.0}, {"SuppCondY", 28},
                       {"SuppCondZ", 28}, {"CoefY", 1.0}, {"CoefZ", 1.0}, {"LaterBuck", 0},
                       {"UppFlange", My > 0.0 ? edgeType : 6}, {"LowFlange", My > 0.0 ? 6 : edgeType}};
    if (std::string(code) == kWoodfr) parameters.update({{"LoadY", 0}, {"LoadLevel", 0}});
    if (!coefficient.is_null()) parameters[My > 0.0 ? "UppFlangeCoef" : "LowFlangeCoef"] = coefficient;
    return {{"code", code},
            {"definition",
             {{"name", "GL24h 100x400 beam, 6 m"}, {"memberLength", 6.0}, {"memberType", 3}, {"parameters", parameters}}},
            {"pointInfo", {{"8", 3}}},
            {"section",
             {{"shapeIndex", 43},
              {"properties",
               {{"h", 0.4}, {"b", 0.1}, {"A", 0.04}, {"Iy", 5.3333333e-4}, {"Iz", 3.3333333e-5}, {"ez1", 0.2},
                {"ez2", 0.2}, {"ey1", 0.05}, {"ey2", 0.05}}}}},
            {"material", GL24h()},
            {"case", {{"kind", 1}, {"reals", {{"admissibleRatio", 1.0}}}}},
            {"points", {{{"position", 0.5}, {"forces", {{"My", My}}}}}}};
}

// UppFlange 1, 2 and 5 take the edge's coefficient: 0, left out or 1e-13 is no length, and
// lateral buckling is not dropped: the point is not checkable, naming the coefficient. (1e-13 lies
// below any edge's factor: the door refuses it, --trust-units hands it to the module.)
TEST_F(TimberEdges, AnEdgeCoefficientOfZeroOrLeftOutIsNotCheckable)
{
    struct Edge {
        const char* code;
        int type;
        json coefficient;
    };
    std::vector<Edge> edges;
    for (const char* code : {kWoodeu, kWoodfi, kWoodfr})
        for (int type : {1, 2, 5})
            for (const json& coefficient : {json(), json(0.0), json(1e-13)}) edges.push_back({code, type, coefficient});
    // Under the sanitizers, each module's checks, each edge type and each coefficient once at least.
    const auto checksOf = [](const Edge& e) { return codecheck_test::ChecksOf(e.code); };
    const auto typeOf = [](const Edge& e) { return std::to_string(e.type); };
    const auto coefficientOf = [](const Edge& e) { return e.coefficient.dump(); };
    for (const Edge& e : codecheck_test::Swept(edges, checksOf, typeOf, coefficientOf)) {
        SCOPED_TRACE(std::string(e.code) + ", UppFlange " + std::to_string(e.type) + ", " + e.coefficient.dump());
        const CliRun run = Check(Beam(e.code, e.type, e.coefficient, 40.0e3), "--trust-units");
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.out.find("point 1 at 0.5: not checked\n  "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(": not checkable (lateral buckling of the upper edge needs its coefficient "
                               "above 0 (UppFlangeCoef))\n"),
                  std::string::npos)
            << run.out;
    }
    const CliRun lower = Check(Beam(kWoodeu, 1, json(), -40.0e3));
    EXPECT_NE(lower.out.find("(lateral buckling of the lower edge needs its coefficient above 0 (LowFlangeCoef))"),
              std::string::npos)
        << lower.out;
}

// Coefficient 1.0: l_ef = 6 m (woodfr: 0.9 * 6 + 2 h = 6.2 m). It = 0.4 * 0.1^3 (1 - 0.63 * 0.25) / 3
// = 1.12333e-4, G0,05 = 0.72e9 * 9.4e9 / 11.6e9 = 0.583448e9, Iz / Iy = 0.0625.
//   woodeu: Mcrit = pi / 6 sqrt(9.4e9 * 3.33333e-5 * 0.583448e9 * 1.12333e-4 / 0.9375) = 77495.3,
//     sigma_crit = 29.0607 MPa, lambda_rel = 0.908768, kcrit = 0.878424;
//     fm,d = 0.8 * 24 / 1.3 * (600 / 400)^0.2 = 16.0168: 15 / (0.878424 * 16.0168) = 1.06613.
//   woodfr: Mcrit = pi / 6.2 sqrt(9.4e9 * 3.33333e-5 * 0.583448e9 * 1.12333e-4) = 72613.5,
//     sigma_crit = 27.2301 MPa, lambda_rel = 0.938818, kcrit = 0.855886;
//     fm,d = 14.7692 * (600 / 400)^0.1 = 15.3804: 15 / (0.855886 * 15.3804) = 1.13948.
TEST_F(TimberEdges, AnEdgeCoefficientOfOneChecksLateralBuckling)
{
    const struct {
        const char* code;
        double ratio;
    } cases[] = {{kWoodeu, 1.06613}, {kWoodfi, 1.06613}, {kWoodfr, 1.13948}};
    for (const auto& c : cases)
        for (int type : {1, 2, 5}) {
            SCOPED_TRACE(std::string(c.code) + ", UppFlange " + std::to_string(type));
            const json point = CheckJson(Beam(c.code, type, json(1.0), 40.0e3))["points"][0];
            EXPECT_EQ(point["verdict"], "failed");
            EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-5);
        }
}

// The smallest sawn section, 38 x 63 (examples/woodeu/README.md and examples/woodfr/README.md):
// lateral buckling of a 4 m joist under My = 400 N m; its section values are small powers of
// lengths, each judged in its own unit, and the check is made.
TEST_F(TimberEdges, TheSmallestSawnSectionIsChecked)
{
    const struct {
        const char* file;
        const char* code;
        const char* line;
        const char* verdict;
        double ratio;
    } cases[] = {
        {"c24_joist_38x63.json", kWoodeu,
         "Sig_m,y,d/(kcrit*f m,y,d) = 15.9128/(0.919785*17.5674) = 0.984809 < 1   [5.2.2b]", "passed", 0.984809},
        {"../woodfr/c24_joist_38x63.json", kWoodfr,
         "Sig_m,y,d/(kcrit*f m,y,d) = 15.9128/(0.868134*17.5674) = 1.0434 > 1   (6.33)", "failed", 1.04340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string member = "'" + test_paths::FromBin(EXAMPLES_DIR) + c.file + "'";
        const CliRun run = Codecheck("check " + member);
        EXPECT_NE(run.out.find("\n  " + std::string(c.line) + "\n"), std::string::npos) << run.out;
        const json point = json::parse(Codecheck("check --format json " + member).out)["points"][1];
        EXPECT_EQ(point["verdict"], c.verdict);
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-5);
    }
}

// woodfr's C24 100 x 300 beam of its examples as a cantilever (LaterBuck 2) under a load of type
// 2: l_ef = 0.8 * 5 + 2 * 0.3 = 4.6 m, Mcrit = pi / 4.6 * sqrt(0.46418e9 * 7.4e9 * 2.5e-5 * 7.9e-5)
// = 56251.7 N m, sigma_crit = 37.5011 MPa, lambda_rel = 0.799988, kcrit = 0.960009; lateral
// buckling 10 / (0.960009 * 14.7692) = 0.705289 governs over bending 0.677083, and names itself.
TEST_F(TimberEdges, ACantileverNamesTheLateralBucklingThatGoverns)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "../woodfr/solid_beam_lateral_buckling_c24.json";
    const std::string member = "'" + ChangedMember<json>(example, [](json& m) {
        m["definition"]["parameters"]["LaterBuck"] = 2;
        m["definition"]["parameters"]["LoadY"] = 2;
    }) + "'";
    const CliRun run = Codecheck("check " + member);
    EXPECT_NE(run.out.find("  Sig_m,y,d/(kcrit*f m,y,d) = 10/(0.960009*14.7692) = 0.705289 < 1   (6.33)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("governing: point 1 at 0.5 (x = 2.5 m), ratio 0.7053, passed; check "
                           "Sig_m,y,d/(kcrit*f m,y,d) [6.33]\n"),
              std::string::npos)
        << run.out;
}

// woodeu's column in fire protected below (Fire_side4), by the reduced properties method with
// rounded corners: beta0 = 0.64 mm/min, d_char = 19.2 mm, r = 2 * 30 / 3 = 20 mm. The residual
// 141.6 x 220.8 (from the protected face) less two top corner pieces (0.2146 r^2 = 85.84 mm2 each,
// centroids 0.2234 r = 4.468 mm below the top, own I 0.00755 r^4): A = 31093.6 mm2, centroid
// 109.815 mm above the protected face, 110.985 mm below the top; Iy = 125.0825e6 mm4. The key
// "Wy" takes the smaller fibre distance: 125.0825e6 / 109.815 = 1139028 mm3 (the stress line the
// larger: 1127023).
TEST_F(TimberEdges, TheFireModulusKeyTakesTheSmallerFibreDistance)
{
    for (const char* code : {kWoodeu, kWoodfr}) {
        SCOPED_TRACE(code);
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "glulam_column_in_fire.json";
        const std::string member = "'" + ChangedMember<json>(example, [code](json& m) {
            m["code"] = code;
            json& p = m["definition"]["parameters"];
            p["Fire_side4"] = 1;
            p["Fire_method"] = 1;
            p["Fire_carbon"] = 1;
        }) + "'";
        const CliRun run = Codecheck("check --report " + member);
        EXPECT_NE(run.out.find("    value Wy: Wy,r = 1139030 mm3\n"), std::string::npos) << run.out;
    }
}

}  // namespace force_classes
}  // namespace

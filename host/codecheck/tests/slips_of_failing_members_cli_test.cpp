// A member that fails, made so by its forces, loads or deflections (values a user scales freely),
// never passes by one of its other values slipped: written in another unit (× 1000, × 100, × 0.01,
// × 0.001), its sign turned, or an axis pair swapped. Each slip below passed its member in some
// module before the door held it; each is now refused naming its field, in every module named.
// The members fail by the check the slip reads: deflections, shear buckling of a plate girder's
// web, a net section, a curved beam's apex, fire, buckling, lateral buckling. And a short segment
// between restraints, which is real, is checked as written.
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace slips_of_failing_members {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::json;
using Change = std::function<void(Json&)>;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";
const std::string kFixtures = test_paths::FromBin(DOOR_FIXTURES);

// The forces, moments, loads and deflections of a member times factor: what makes it fail.
void Scale(Json& member, double factor)
{
    if (member.contains("points"))
        for (Json& point : member["points"])
            for (auto& [name, value] : point["forces"].items()) value = value.get<double>() * factor;
    if (member.contains("forces"))  // a steelnl member
        for (const char* part : {"point", "momentsY", "momentsZ"})
            for (auto& [name, value] : member["forces"][part].items()) value = value.get<double>() * factor;
    if (member.contains("detailedChecks"))
        for (auto& [part, fields] : member["detailedChecks"].items())
            for (const char* load : {"F", "Mapd"})
                if (fields.contains(load)) fields[load] = fields[load].get<double>() * factor;
}

Change Scaled(double factor, Change also = {})
{
    return [factor, also](Json& m) {
        Scale(m, factor);
        if (also) also(m);
    };
}

Change Times(const char* pointer, double factor)
{
    return [pointer, factor](Json& m) {
        Json& value = m[Json::json_pointer(pointer)];
        value = value.get<double>() * factor;
    };
}

Change Set(const char* pointer, Json value)
{
    return [pointer, value](Json& m) { m[Json::json_pointer(pointer)] = value; };
}

Change Swap(const char* first, const char* second)
{
    return [first, second](Json& m) {
        std::swap(m[Json::json_pointer(first)], m[Json::json_pointer(second)]);
    };
}

Change Both(Change a, Change b)
{
    return [a, b](Json& m) {
        a(m);
        b(m);
    };
}

// The solid beam of woodeu's deflection example with its deflections 1.7 times as large: it fails
// by its final deflection alone (the strength checks pass), under any of the timber codes.
Change DeflectionsFail(const char* code)
{
    return [code](Json& m) {
        m["code"] = code;
        for (Json& loadCase : m["loadCases"]["cases"])
            for (Json& value : loadCase["deflections"]["y"]) value = value.get<double>() * 1.7;
        if (std::string(code) == "PN-B-03150")
            m["definition"]["parameters"] = {{"gammaM0", 1.3}, {"SuppCondY", 28}, {"SuppCondZ", 28},
                                             {"DeflInstY", {{"longs", {1}}, {"doubles", {500.0}}}}};
    };
}

Change Code(const char* code, Change also = {})
{
    return [code, also](Json& m) {
        m["code"] = code;
        if (std::string(code) == "EC5_FR_12_05_2003") m["definition"]["parameters"].erase("SystemCoeff");
        if (also) also(m);
    };
}

// steeljp's floor beam H-400x200x8x13 of its hostile members.
const std::string kFloorBeam = kExamples + "../modules/steeljp/tests/hostile_members/floor_beam_net_modulus_h400.json";

// One point at the member's start with a shear force Vz alone: the member fails by its shear along
// the web.
Change ShearAlongWeb(double vz)
{
    return Set("/points", Json::array({{{"position", 0.0}, {"forces", {{"Vz", vz}}}}}));
}

// Segments of each subject over the whole member, factor 1.
void WholeSegments(Json& m)
{
    m["subjects"] = Json::object();
    for (const char* subject : {"bucklingY", "bucklingZ", "upperFlange", "lowerFlange"})
        m["subjects"][subject] = {{{"from", 0.0}, {"to", 1.0}, {"factor", 1.0}}};
}

struct Slip {
    const char* what;
    std::string member;  // a file of examples/ or of the tests' data
    Change failing;      // what makes it fail
    Change slip;
    std::string named;   // the field the refusal names
};

class SlipsOfFailingMembers : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll", "woodeu.dll", "woodfi.dll",
                         "woodfr.dll", "woodpol.dll"});
    }

    void ExpectRefused(const std::vector<Slip>& slips)
    {
        // Under the sanitizers, one slip of each kind (its first member).
        for (const Slip& s : codecheck_test::Swept(slips, [](const Slip& slip) { return slip.what; })) {
            SCOPED_TRACE(std::string(s.what) + " of " + s.member);
            const std::string failing = ChangedMember<Json>(s.member, s.failing, "failing.json");
            const CliRun base = Codecheck("check '" + failing + "'");
            EXPECT_EQ(base.exitCode, 1) << base.err;
            EXPECT_NE(base.out.find("\nverdict: failed\n"), std::string::npos) << base.out;
            const std::string slipped = ChangedMember<Json>(s.member, Both(s.failing, s.slip), "slipped.json");
            const CliRun refused = Codecheck("check '" + slipped + "'");
            EXPECT_EQ(refused.exitCode, 2) << refused.out;
            EXPECT_EQ(refused.out, "");
            EXPECT_EQ(refused.err.rfind("codecheck: " + slipped + ": " + s.named, 0), 0u) << refused.err;
        }
    }
};

TEST_F(SlipsOfFailingMembers, ALengthOrAFactorWrittenInAnotherUnitIsRefused)
{
    const std::string deflections = kExamples + "woodeu/solid_beam_deflections_c24.json";
    const std::string nen = kExamples + "steelnl/ipe300_beam_column_s235.json";
    const std::string lateral = kExamples + "steeljp/aij_beam_lateral_buckling_h400.json";
    std::vector<Slip> slips;
    for (const char* code : {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003", "PN-B-03150"})
        slips.push_back({"memberLength in mm", deflections, DeflectionsFail(code),
                         Times("/definition/memberLength", 1000.0), "definition.memberLength = 4000 m"});
    slips.push_back({"lengthY × 1000", nen, Scaled(1.0), Times("/definition/lengthY", 1000.0),
                     "definition.lengthY = 6000 m"});
    const auto flangeCoefficients = [](Json& m) {
        m["definition"]["parameters"]["LowFlangeCoef"] = 1.0;
        m["definition"]["parameters"]["UppFlangeCoef"] = 1.0;
    };
    // 1 ÷ 1000 of the 10 m beam gives 0.01 m; ÷ 100 it gives 0.1 m, a real restraint spacing the
    // door cannot tell.
    slips.push_back({"the flanges' factors ÷ 1000", lateral, Scaled(1.0, flangeCoefficients),
                     Both(Set("/definition/parameters/LowFlangeCoef", 0.001),
                          Set("/definition/parameters/UppFlangeCoef", 0.001)),
                     "definition.parameters.LowFlangeCoef = 0.001 times definition.memberLength = 10 m gives 0.01 m"});
    for (const auto& [module, file, factor] : {std::tuple{"steeljp", lateral, 1.0},
                                               std::tuple{"steeluk", kExamples + "steeluk/ub457_beam_column_ltb.json", 1.6},
                                               std::tuple{"steelno", kExamples + "steelno/ipe300_beam_column_ltb.json", 1.6},
                                               std::tuple{"steelru", kExamples + "steelru/simple_beam_i296.json", 1.0}}) {
        slips.push_back({"a segment's factor ÷ 100", file, Scaled(factor, WholeSegments),
                         Set("/subjects/bucklingZ/0/factor", 0.01), "subjects.bucklingZ[0].factor = 0.01"});
        slips.push_back({"a segment's factor below 0", file, Scaled(factor, WholeSegments),
                         Set("/subjects/upperFlange/0/factor", -0.5), "subjects.upperFlange[0].factor = -0.5"});
    }
    const std::string curved = kExamples + "woodeu/glulam_curved_beam.json";
    for (const char* code : {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003"}) {
        slips.push_back({"a pitched beam's CurveRayon in mm", curved, Code(code, Scaled(1.5)),
                         Times("/definition/parameters/CurveRayon", 1000.0), "definition.parameters.CurveRayon = 9000 m"});
        slips.push_back({"its CurveHap × 0.001", curved, Code(code, Scaled(1.5)),
                         Times("/definition/parameters/CurveHap", 0.001), "definition.parameters.CurveHap = 0.0012 m"});
        slips.push_back({"a curved beam's CurveRayon in mm", curved,
                         Code(code, Scaled(1.5, Set("/definition/parameters/CurveType", 2))),
                         Times("/definition/parameters/CurveRayon", 1000.0), "definition.parameters.CurveRayon = 9000 m"});
    }
    slips.push_back({"an apex's rin × 1000", kExamples + "woodpol/glulam_apex_detailed_checks.json", Scaled(2.0),
                     Times("/detailedChecks/apex/rin", 1000.0), "detailedChecks.apex.rin = 10000 m"});
    slips.push_back({"ShearAlfa ÷ 100", kExamples + "steelru/rolled_beam_bending_shear.json",
                     Scaled(1.5, Set("/definition/parameters/ShearAlfa", 1.0)),
                     Set("/definition/parameters/ShearAlfa", 0.01), "definition.parameters.ShearAlfa = 0.01"});
    ExpectRefused(slips);
}

// A net-area or net-modulus factor is a share of the gross one, in (0, 1]: one in percent is
// none. The ties fail by their net section.
TEST_F(SlipsOfFailingMembers, ANetFactorInPercentIsRefused)
{
    const auto tie = [](double netFactor) {
        return [netFactor](Json& m) {
            m["definition"]["parameters"]["Anetto"] = netFactor;
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", -8.0e5}}}}};
        };
    };
    ExpectRefused({
        {"Anetto 85", kExamples + "steeljp/aij_tension_net_area_h400.json", Scaled(1.3),
         Set("/definition/parameters/Anetto", 85.0), "definition.parameters.Anetto: a net-area factor of 85"},
        {"Anetto 60", kExamples + "steelru/rolled_beam_bending_shear.json", tie(0.6),
         Set("/definition/parameters/Anetto", 60.0), "definition.parameters.Anetto: a net-area factor of 60"},
        {"Anetto 60", kExamples + "steelno/ipe200_beam_bending_shear.json", tie(0.6),
         Set("/definition/parameters/Anetto", 60.0), "definition.parameters.Anetto: a net-area factor of 60"},
        {"Wynb 85", kExamples + "steeljp/beam_moment_gradient_h400.json",
         Scaled(2.0, Set("/definition/parameters/Wynb", 0.85)), Set("/definition/parameters/Wynb", 85.0),
         "definition.parameters.Wynb: a net-modulus factor of 85"},
    });
}

// Section values slipped: a plate girder's web depth in mm (it fails by the shear buckling of its
// web), a second flange × 1000, a shear area × 1000 (a beam failing by its shear along y), a web
// depth of steelnl's profile × 1000; one fibre distance or a plate ÷ 100; a plastic modulus below
// 0; It × 100 of an open section.
TEST_F(SlipsOfFailingMembers, ASectionValueSlippedIsRefused)
{
    const std::string h300 = kExamples + "steeljp/beam_column_h300.json";
    const std::string ipe300no = kExamples + "steelno/ipe300_beam_column_ltb.json";
    const std::string ub457 = kExamples + "steeluk/ub457_beam_column_ltb.json";
    const std::string i296 = kExamples + "steelru/simple_beam_i296.json";
    const auto unequalFlanges = [](Json& m) {
        m["section"]["shapeIndex"] = 47;
        m["section"]["properties"]["b2"] = 0.15;
        m["section"]["properties"]["tf2"] = 0.0107;
    };
    std::vector<Slip> slips = {
        {"h4 in mm", kFixtures + "plate_girder_steeluk.json", Scaled(1.0), Times("/section/properties/h4", 1000.0),
         "section.properties.h4 = 1440 m"},
        {"tf2 × 1000", ipe300no, Scaled(1.3, unequalFlanges), Times("/section/properties/tf2", 1000.0),
         "section.properties.tf2 = 10.7 m"},
        {"Avy × 1000", kExamples + "steelru/rolled_beam_bending_shear.json",
         Set("/points", Json::parse(R"([{"position": 0.5, "forces": {"Vy": 2.6e5}}])")),
         Times("/section/properties/Avy", 1000.0), "section.properties.Avy = 1.7 m²"},
        {"webDepth × 1000", kExamples + "steelnl/ipe300_beam_column_s235.json", Scaled(1.0),
         Times("/profile/webDepth", 1000.0), "profile.webDepth = 278.6 m"},
        {"tw ÷ 100", ipe300no, Scaled(1.6), Times("/section/properties/tw", 0.01), "section.properties.tw = 7.1e-05 m"},
        {"tf ÷ 1000", ipe300no, Scaled(1.6), Times("/section/properties/tf", 0.001), "section.properties.tf = 1.07e-05 m"},
        {"Wply below 0", kExamples + "steeluk/ub457_beam_bending_shear.json", Scaled(1.5),
         Times("/section/properties/Wply", -1.0), "section.properties.Wply = -0.00147 m³ is below 0"},
        {"It × 100", kExamples + "steeljp/aij_beam_lateral_buckling_h400.json", Scaled(1.0),
         Times("/section/properties/It", 100.0), "section.properties.It = 3.57e-05 m⁴ cannot belong with"},
    };
    for (const auto& [file, factor] : {std::pair{h300, 1.4}, std::pair{ipe300no, 1.6}, std::pair{ub457, 1.6},
                                       std::pair{i296, 1.0}}) {
        slips.push_back({"ez1 ÷ 100", file, Scaled(factor), Times("/section/properties/ez1", 0.01),
                         "section.properties.Iy = "});
        slips.push_back({"ez2 ÷ 1000", file, Scaled(factor), Times("/section/properties/ez2", 0.001),
                         "section.properties.ez2 = "});
    }
    ExpectRefused(slips);
}

// Axis pairs swapped: ey1/ey2 with ez1/ez2, Iy with Iz, steelnl's depth with its width. Iy ≤
// A·ez1·ez2 holds of every section, and of an I or H its second moments are its plates': an HE 200
// B, as deep as it is wide, keeps its fibre distances swapped but not its Iy (2003 cm⁴ against its
// plates' 5622 to 5696), and the refusal asks whether Iy and Iz were swapped. An IPE 300's web of
// 278.6 mm lies within its depth, not within its width.
TEST_F(SlipsOfFailingMembers, AnAxisPairSwappedIsRefused)
{
    std::vector<Slip> slips;
    for (const auto& [file, factor] :
         {std::pair{kExamples + "steelru/simple_beam_i296.json", 1.0}, std::pair{kExamples + "steeljp/beam_column_h300.json", 1.4},
          std::pair{kExamples + "steeluk/ub457_beam_column_ltb.json", 1.6},
          std::pair{kExamples + "steelno/ipe300_beam_column_ltb.json", 1.6}}) {
        slips.push_back({"ey ↔ ez", file, Scaled(factor),
                         Both(Swap("/section/properties/ey1", "/section/properties/ez1"),
                              Swap("/section/properties/ey2", "/section/properties/ez2")),
                         "section.properties.Iy = "});
        slips.push_back({"Iy ↔ Iz", file, Scaled(factor), Swap("/section/properties/Iy", "/section/properties/Iz"),
                         "section.properties.Iz = "});
    }
    slips.push_back({"Iy ↔ Iz of an H", kExamples + "steelno/heb200_column_both_axes.json", Scaled(1.5),
                     Swap("/section/properties/Iy", "/section/properties/Iz"), "section.properties.Iy = "});
    // Beams failing by their shear along the web, its shear area swapped with the flanges'.
    slips.push_back({"Avy ↔ Avz", kExamples + "steelru/simple_beam_i296.json", ShearAlongWeb(2.5e5),
                     Swap("/section/properties/Avy", "/section/properties/Avz"),
                     "section.properties.Avy = 0.00172 m² and section.properties.Avz = 0.00238 m² cannot belong with"});
    slips.push_back({"Avy ↔ Avz", kFloorBeam, ShearAlongWeb(3.0e5), Swap("/section/properties/Avy", "/section/properties/Avz"),
                     "section.properties.Avy = 0.00299 m² and section.properties.Avz = 0.0052 m² cannot belong with"});
    slips.push_back({"depth ↔ width", kExamples + "steelnl/ipe300_beam_column_s235.json", Scaled(1.0),
                     Swap("/profile/depth", "/profile/width"),
                     "profile.webDepth = 0.2786 m cannot belong with profile.depth = 0.15 m"});
    ExpectRefused(slips);
}

// A second moment or fibre distance written 0 of an I: the floor beam failing by its shear along
// the web (the shear area's formula reads Iy and ez1), the I 296 by its bending.
TEST_F(SlipsOfFailingMembers, ASecondMomentOrFibreDistanceWritten0IsRefused)
{
    const std::string i296 = kExamples + "steelru/simple_beam_i296.json";
    ExpectRefused({
        {"Iy 0", kFloorBeam, ShearAlongWeb(3.0e5), Set("/section/properties/Iy", 0.0),
         "section.properties.Iy = 0 m⁴: every steel I or H has a second moment about y above 0"},
        {"ez1 0", kFloorBeam, ShearAlongWeb(3.0e5), Set("/section/properties/ez1", 0.0),
         "section.properties.ez1 = 0 m: every steel I or H has a fibre distance along z above 0"},
        {"Iy 0", i296, Scaled(1.0), Set("/section/properties/Iy", 0.0), "section.properties.Iy = 0 m⁴"},
        {"ez2 0", i296, Scaled(1.0), Set("/section/properties/ez2", 0.0), "section.properties.ez2 = 0 m"},
    });
}

// A plate the module does not read for the index, given unlike its twin, and plates that describe no
// section of their family: each passed a member that fails before the door described its section
// from the plates its module reads, and is now refused naming its fields. The members as written
// (the girders under 47, which reads their second flange; the box's webs as welded) pass the door
// and fail by their checks.
TEST_F(SlipsOfFailingMembers, APlateTheModuleDoesNotReadOrPlatesOfNothingAreRefused)
{
    const auto real = [](const char* module, const char* member) {
        return kFixtures + "real_members/" + module + "/" + member + ".json";
    };
    // The girder of flanges 350 x 20 on top and 500 x 12 below, web 1200 x 10 (its A, I and fibres as
    // plates_the_module_reads_test.cpp works them), My −2500 kN·m compressing its thin flange:
    // steeluk failed it at 1.1432 under 47 and passed it at 0.7733 under 46 or 20, reading the
    // 350 x 20 flange's class for both.
    const Json thinBelow = {{"h", 1.232},    {"hw", 1.2},          {"b", 0.35},          {"b2", 0.5},
                            {"tw", 0.01},    {"tf", 0.02},         {"tf2", 0.012},       {"ey1", 0.25},
                            {"ey2", 0.25},   {"ez1", 0.59464},     {"ez2", 0.63736},     {"A", 0.025},
                            {"Iy", 0.00623234}, {"Iz", 0.000196558}};
    const Change sagging = Set("/points", Json::parse(R"([{"position": 0.5, "forces": {"My": -2.5e6}}])"));
    // The girder of UnequalGirderAsBuilt (either_way_up.h) at My 3680 kN·m: steeluk failed it at
    // 1.0013 under 47 and passed it at 0.5625 under 48, steelno at 1.0824 and 0.9705 under 26 and 48.
    const Change at3680 = Set("/points", Json::parse(R"([{"position": 0.5, "forces": {"My": 3.68e6}}])"));
    const char* unread = "section.properties.b2 = 0.5 m cannot belong with section.properties.b = 0.35 m under shape ";
    std::vector<Slip> slips;
    for (const int shape : {46, 20})
        slips.push_back({"a second flange under an index that reads none",
                         real("steeluk", "girder_unequal_flanges_1250"),
                         Both(Set("/section/properties", thinBelow), sagging), Set("/section/shapeIndex", shape),
                         unread});
    for (const char* module : {"steeluk", "steelno"})
        for (const int shape : {48, 26})
            slips.push_back({"a second flange as a plate at a tee's stem's tip",
                             real(module, "girder_unequal_flanges_1250"), at3680, Set("/section/shapeIndex", shape),
                             unread});
    // The welded box 400 x 400 x 12 with its webs written half its width, the plates of a solid bar
    // (steelno failed it at 1.0317 and passed it at 0.9545).
    for (const char* module : {"steelno", "steeljp", "steeluk"})
        slips.push_back({"a box's webs of half its width", real(module, "column_welded_box_400x400x12"), Scaled(1.7),
                         Set("/section/properties/tw", 0.2),
                         "section.properties.tw = 0.2 m cannot belong with section.properties.b = 0.4 m: no box"});
    // A CHS 219.1 x 8 column under steelru's 60, its b and tf swapped: a wall as thick as the tube is
    // wide, beside tw, and a tube narrower than its walls; the first of them refused.
    const Json chs = {{"shapeIndex", 60},
                      {"properties",
                       {{"h", 0.2191},    {"b", 0.2191},    {"tw", 0.008},     {"tf", 0.008},       {"ey1", 0.10955},
                        {"ey2", 0.10955}, {"ez1", 0.10955}, {"ez2", 0.10955},  {"A", 0.00530559},
                        {"Iy", 2.95991e-5}, {"Iz", 2.95991e-5}, {"It", 5.91982e-5}}}};
    slips.push_back({"a tube's b and tf swapped", kExamples + "steelru/rolled_column_both_axes.json",
                     Both(Set("/section", chs), Scaled(5.0)),
                     Swap("/section/properties/b", "/section/properties/tf"),
                     "section.properties.tf = 0.2191 m cannot belong with section.properties.tw = 0.008 m under "
                     "shape 60: SNiP II-23-81 reads the wall of shape 60 as tw"});
    ExpectRefused(slips);
}

// A second flange unlike the first under an index one of whose checks takes the first flange for
// both (a flange's local stability or width-thickness ratio, lateral buckling): the girders of
// unequal flanges fail under 47, which reads both by their sides, and are refused under the rolled
// and welded I's indexes, naming the plate. The girder of flanges 300 x 20 and 300 x 12 passed
// steelru under 46 at 0.9429 (turned over, 1.0639) and steeljp at 0.9608; a tee with a plate at its
// stem's tip, an I of unequal flanges, passed steelru's tee indexes at 0.9540; a channel of flanges
// 11.5 and 7.2 mm passed steeljp, which reads its web's end by tf2 and its flanges' ratio by tf.
TEST_F(SlipsOfFailingMembers, AnUnequalPairUnderAnIndexThatReadsTheFirstFlangeForBothIsRefused)
{
    const auto real = [](const char* module, const char* member) {
        return kFixtures + "real_members/" + module + "/" + member + ".json";
    };
    std::vector<Slip> slips;
    for (const char* module : {"steelru", "steeljp"}) {
        for (const int shape : {10, 20, 30, 46})
            slips.push_back({"a thinner second flange under an I's index", real(module, "girder_unequal_flanges_800"),
                             Scaled(1.0), Set("/section/shapeIndex", shape),
                             "section.properties.tf2 = 0.012 m cannot belong with section.properties.tf = 0.02 m "
                             "under shape " + std::to_string(shape)});
        for (const char* girder : {"girder_unequal_flanges_1250", "crane_girder_unequal_flanges_1555"})
            slips.push_back({"an unequal girder under 46", real(module, girder), Scaled(2.0),
                             Set("/section/shapeIndex", 46), "section.properties.b2 = "});
    }
    for (const int shape : {26, 48})
        slips.push_back({"a tee with a plate at its stem's tip", real("steelru", "girder_tee_of_ipe600_with_plate"),
                         Scaled(1.0), Set("/section/shapeIndex", shape),
                         "section.properties.b2 = 0.3 m cannot belong with section.properties.b = 0.22 m under shape " +
                             std::to_string(shape) + ": SNiP II-23-81 reads a plate at a tee's stem's tip (b2 × tf2) "
                             "only under 47"});
    slips.push_back({"a channel's thinner second flange", real("steeljp", "beam_channel_upn200"), Scaled(2.0),
                     Set("/section/properties/tf2", 0.0072),
                     "section.properties.tf2 = 0.0072 m cannot belong with section.properties.tf = 0.0115 m under "
                     "shape 37: AIJ-ASD 05 reads a second flange's own thickness (tf2) of no channel"});
    ExpectRefused(slips);
}

// Two timber pieces side by side (shape 44): a column in fire, its fibre distances left out, with
// its piece's width in cm; the built-up column with its piece's b and h swapped.
TEST_F(SlipsOfFailingMembers, ATwoPieceTimberSectionSlippedIsRefused)
{
    std::vector<Slip> slips;
    for (const char* code : {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003", "PN-B-03150"})
        slips.push_back({"b in cm, in fire", kFixtures + "two_pieces_in_fire.json", Set("/code", code),
                         Times("/section/properties/b", 100.0), "section.properties.b = 10 m and"});
    for (const char* code : {"EC5", "EC5_FR_12_05_2003", "PN-B-03150"})
        slips.push_back({"b ↔ h", kExamples + "woodpol/c24_built_up_column.json", Scaled(1.6, Set("/code", code)),
                         Swap("/section/properties/b", "/section/properties/h"), "section.properties."});
    ExpectRefused(slips);
}

// A strength or modulus × 100 (an exponent typed e10 for e8): beyond twice the span of every grade,
// refused; no longer warned of only.
TEST_F(SlipsOfFailingMembers, AStrengthOrModulusTimes100IsRefused)
{
    ExpectRefused({
        {"fy × 100", kExamples + "steeljp/beam_column_h300.json", Scaled(1.4), Times("/material/reals/fy", 100.0),
         "material.reals.fy = 2.35e+10 N/m² is more than 2 times above"},
        {"fy × 100", kExamples + "steeluk/ub457_beam_bending_shear.json", Scaled(1.5),
         Times("/material/reals/fy", 100.0), "material.reals.fy = 2.75e+10 N/m² is more than 2 times above"},
        {"fy × 100", kExamples + "steelnl/ipe300_beam_column_s235.json", Scaled(1.0), Times("/material/fy", 100.0),
         "material.fy = 2.35e+07 kPa is more than 2 times above"},
        {"E005 × 100", kExamples + "woodeu/glulam_column_in_fire.json", Scaled(2.5),
         Times("/material/reals/E005", 100.0), "material.reals.E005 = "},
        {"E005 × 100", kExamples + "woodpol/c24_stud_38x63.json", Scaled(2.2), Times("/material/reals/E005", 100.0),
         "material.reals.E005 = "},
    });
}

// A restraint at a column face 0.15 m from the end of a 4 m beam-column leaves an end segment of
// 0.0375 of it with a factor 0.5, a length of 0.075 m: real, and checked as written.
TEST_F(SlipsOfFailingMembers, AShortEndSegmentIsChecked)
{
    const std::string file =
        ChangedMember<Json>(kExamples + "steeluk/ub457_beam_column_ltb.json", [](Json& m) {
            for (const char* flange : {"upperFlange", "lowerFlange"})
                m["subjects"][flange] = {{{"from", 0.0}, {"to", 0.9625}, {"factor", 1.0}},
                                         {{"from", 0.9625}, {"to", 1.0}, {"factor", 0.5}}};
        });
    const CliRun run = Codecheck("check '" + file + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\nverdict: "), std::string::npos) << run.out;
}

}  // namespace slips_of_failing_members

// The smallest real sections of each family a steel module checks, bent with lateral(-torsional)
// buckling asked where the module has it, through member files as a user writes them: each point
// is checked to a verdict, never refused for a zero it found in a product of small quantities
// (A^2 H of a 100 mm channel is about 1e-15 m^10, A J of a 20 mm angle 4e-14 m^6).
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;
namespace fs = std::filesystem;

// A section of the host's shape index with its properties (m, m², m⁴), and the moment (N·m)
// about y (or about z) that loads it to a fraction of its capacity.
struct SmallSection {
    const char* name;
    int shape;
    json properties;
    const char* moment;
    double value;
};

// Properties of the published tables (PFC, L, RHS, CHS, UB) and of tees cut from the UB; the
// back-to-back channels are two PFC 100 x 50 x 10 (Iz = 2 (32.3 + 13.0 x 1.55²) cm⁴). The
// welded channel is of 100 x 5 and 50 x 8 plates.
const std::vector<SmallSection>& FrameworkASections()
{
    static const std::vector<SmallSection> sections = {
        {"PFC 100 x 50 x 10", 37,
         {{"h", 0.1}, {"b", 0.05}, {"tw", 0.005}, {"tf", 0.0085}, {"r", 0.009}, {"ey1", 0.0155}, {"ey2", 0.0345},
          {"ez1", 0.05}, {"ez2", 0.05}, {"It", 2.53e-8}, {"Iy", 2.07e-6}, {"Iz", 3.23e-7}, {"A", 1.30e-3},
          {"Wply", 4.89e-5}},
         "My", 3.0e3},
        {"L 20 x 20 x 3", 2,
         {{"h", 0.02}, {"b", 0.02}, {"tw", 0.003}, {"tf", 0.003}, {"r", 0.0035}, {"ey1", 0.006}, {"ey2", 0.014},
          {"ez1", 0.014}, {"ez2", 0.006}, {"It", 3.54e-10}, {"Iy", 3.9e-9}, {"Iz", 3.9e-9}, {"A", 1.12e-4}},
         "My", 30.0},
        {"RHS 40 x 20 x 2", 31,
         {{"h", 0.04}, {"b", 0.02}, {"tw", 0.002}, {"tf", 0.002}, {"r", 0.002}, {"ey1", 0.01}, {"ey2", 0.01},
          {"ez1", 0.02}, {"ez2", 0.02}, {"It", 3.45e-8}, {"Iy", 4.05e-8}, {"Iz", 1.34e-8}, {"A", 2.14e-4},
          {"Wply", 2.61e-6}},
         "My", 200.0},
        {"CHS 21.3 x 2.3", 34,
         {{"h", 0.0213}, {"b", 0.0213}, {"tw", 0.0023}, {"tf", 0.0023}, {"ey1", 0.01065}, {"ey2", 0.01065},
          {"ez1", 0.01065}, {"ez2", 0.01065}, {"It", 1.26e-8}, {"Iy", 6.3e-9}, {"Iz", 6.3e-9}, {"A", 1.37e-4},
          {"Wply", 8.0e-7}},
         "My", 50.0},
        {"UB 127 x 76 x 13", 20,
         {{"h", 0.127}, {"hw", 0.1118}, {"h4", 0.0964}, {"b", 0.076}, {"tw", 0.004}, {"tf", 0.0076},
          {"tf2", 0.0076}, {"r", 0.0076}, {"ey1", 0.038}, {"ey2", 0.038}, {"ez1", 0.0635}, {"ez2", 0.0635},
          {"It", 2.85e-8}, {"Iy", 4.73e-6}, {"Iz", 5.57e-7}, {"A", 1.65e-3}, {"Wply", 8.44e-5}},
         "My", 5.0e3},
        {"tee of UB 127 x 76 x 13", 26,
         {{"h", 0.0635}, {"b", 0.076}, {"tw", 0.004}, {"tf", 0.0076}, {"r", 0.0076}, {"ey1", 0.038},
          {"ey2", 0.038}, {"ez1", 0.01266}, {"ez2", 0.05084}, {"It", 1.42e-8}, {"Iy", 2.24e-7}, {"Iz", 2.78e-7},
          {"A", 8.25e-4}},
         "My", 500.0},
        {"2 PFC 100 x 50 x 10 back to back", 39,
         {{"h", 0.1}, {"b", 0.1}, {"tw", 0.005}, {"tf", 0.0085}, {"r", 0.009}, {"ey1", 0.05}, {"ey2", 0.05},
          {"ez1", 0.05}, {"ez2", 0.05}, {"It", 5.06e-8}, {"Iy", 4.14e-6}, {"Iz", 1.27e-6}, {"A", 2.6e-3},
          {"Wply", 9.78e-5}},
         "Mz", 3.0e3},
        {"welded channel 100 x 50", 50,
         {{"h", 0.1}, {"b", 0.05}, {"tw", 0.005}, {"tf", 0.008}, {"ey1", 0.0155}, {"ey2", 0.0345}, {"ez1", 0.05},
          {"ez2", 0.05}, {"It", 2.2e-8}, {"Iy", 2.0e-6}, {"Iz", 3.1e-7}, {"A", 1.25e-3}, {"Wply", 4.7e-5}},
         "My", 3.0e3},
    };
    return sections;
}

// A framework-A module with the key value that asks for lateral(-torsional) buckling and the
// shapes it has no rule for.
struct FrameworkAModule {
    const char* dll;
    const char* code;
    int lateralBuckling;
    std::vector<int> shapesWithoutRule;
};

const FrameworkAModule kModules[] = {
    {"steeljp.dll", "AIJ-ASD 05", 0, {}},
    {"steelru.dll", "SNiP II-23-81", 0, {}},
    {"steelno.dll", "NS 3472:2001", 0, {}},
    {"steeluk.dll", "BS 5950:2000", 0, {50}},
};

class SmallSections : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    // A beam of 1 m in S275, the moment at mid-span, written as `file` in the test's folder.
    std::string Beam(const FrameworkAModule& module, const SmallSection& s, const std::string& file)
    {
        const json member = {
            {"code", module.code},
            {"definition",
             {{"name", s.name},
              {"memberLength", 1.0},
              {"memberType", 3},
              {"parameters", {{"LaterBuck", module.lateralBuckling}}}}},
            {"section", {{"shapeIndex", s.shape}, {"properties", s.properties}}},
            {"material", {{"name", "S275"}, {"reals", {{"E", 2.05e11}, {"fy", 2.75e8}}}}},
            {"points", {{{"position", 0.5}, {"forces", {{s.moment, s.value}}}}}},
        };
        const fs::path path = dir_ / file;
        std::ofstream(path) << member.dump(1);
        return path.string();
    }
};

TEST_F(SmallSections, EveryFamilyOfEachFrameworkAModuleIsChecked)
{
    for (const FrameworkAModule& module : kModules) {
        for (const SmallSection& s : FrameworkASections()) {
            bool withoutRule = false;
            for (int shape : module.shapesWithoutRule) withoutRule = withoutRule || shape == s.shape;
            if (withoutRule) continue;
            SCOPED_TRACE(std::string(module.code) + ", " + s.name);
            const CliRun run = Codecheck("check --format json '" + Beam(module, s, "beam.json") + "'");
            ASSERT_NE(run.exitCode, 2) << run.err;
            const json out = json::parse(run.out);
            const json& point = out["points"][0];
            EXPECT_EQ(point["status"], 1) << run.out;
            EXPECT_GT(point["ratio"].get<double>(), 0.0);
            EXPECT_LT(point["ratio"].get<double>(), 1.0);
        }
    }
}

// steelnl's sections as its member files give them (lengths in m, forces in kN, moments in kN·m):
// the smallest UPE, L, RHS, CHS and IPE of the tables, under 2 kN of compression and a moment
// above the library's threshold of activity (0.05 kN·m).
struct NenSection {
    const char* name;
    json profile;
    double moment;
};

const NenSection kNenSections[] = {
    {"UPE 100",
     {{"shapeCode", 37}, {"depth", 0.1}, {"webDepth", 0.083}, {"width", 0.055}, {"width2", 0.055},
      {"webThickness", 0.0045}, {"flangeThickness", 0.0075}, {"flangeThickness2", 0.0075}, {"radius", 0.01},
      {"fibreY1", 0.05}, {"fibreY2", 0.05}, {"fibreZ1", 0.0191}, {"fibreZ2", 0.0359}, {"It", 2.01e-8},
      {"Iy", 2.07e-6}, {"Iz", 3.83e-7}, {"area", 1.25e-3}},
     0.2},
    {"L 20 x 20 x 3",
     {{"shapeCode", 1}, {"depth", 0.02}, {"webDepth", 0.017}, {"width", 0.02}, {"width2", 0.02},
      {"webThickness", 0.003}, {"flangeThickness", 0.003}, {"flangeThickness2", 0.003}, {"radius", 0.0035},
      {"fibreY1", 0.014}, {"fibreY2", 0.006}, {"fibreZ1", 0.006}, {"fibreZ2", 0.014}, {"It", 3.54e-10},
      {"Iy", 3.9e-9}, {"Iz", 3.9e-9}, {"area", 1.12e-4}},
     0.055},
    {"RHS 40 x 20 x 2",
     {{"shapeCode", 31}, {"depth", 0.04}, {"webDepth", 0.036}, {"width", 0.02}, {"width2", 0.02},
      {"webThickness", 0.002}, {"flangeThickness", 0.002}, {"flangeThickness2", 0.002}, {"radius", 0.002},
      {"fibreY1", 0.02}, {"fibreY2", 0.02}, {"fibreZ1", 0.01}, {"fibreZ2", 0.01}, {"It", 3.45e-8},
      {"Iy", 4.05e-8}, {"Iz", 1.34e-8}, {"area", 2.14e-4}},
     0.2},
    {"CHS 21.3 x 2.3",
     {{"shapeCode", 36}, {"depth", 0.0213}, {"webDepth", 0.0167}, {"width", 0.0213}, {"width2", 0.0213},
      {"webThickness", 0.0023}, {"flangeThickness", 0.0023}, {"flangeThickness2", 0.0023}, {"radius", 0.0},
      {"fibreY1", 0.01065}, {"fibreY2", 0.01065}, {"fibreZ1", 0.01065}, {"fibreZ2", 0.01065}, {"It", 1.26e-8},
      {"Iy", 6.3e-9}, {"Iz", 6.3e-9}, {"area", 1.37e-4}},
     0.06},
    {"IPE 80",
     {{"shapeCode", 20}, {"depth", 0.08}, {"webDepth", 0.0692}, {"width", 0.046}, {"width2", 0.046},
      {"webThickness", 0.0038}, {"flangeThickness", 0.0052}, {"flangeThickness2", 0.0052}, {"radius", 0.005},
      {"fibreY1", 0.04}, {"fibreY2", 0.04}, {"fibreZ1", 0.023}, {"fibreZ2", 0.023}, {"It", 6.98e-9},
      {"Iy", 8.01e-7}, {"Iz", 8.49e-8}, {"area", 7.64e-4}},
     0.2},
};

// The beam-column of steelnl's examples shortened to 1 m, with the section, its forces and the
// largest compression of its buckling lengths changed.
TEST_F(SmallSections, EverySectionKindOfSteelnlIsChecked)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
    for (const NenSection& s : kNenSections) {
        SCOPED_TRACE(s.name);
        const std::string file = ChangedMember<json>(example, [&](json& m) {
            for (const char* length : {"lengthY", "lengthZ", "referenceLength"}) m["definition"][length] = 1.0;
            m["definition"]["axialForceY"] = 2.0;
            m["definition"]["axialForceZ"] = 2.0;
            m["profile"].erase("wplY");
            m["profile"].erase("wplZ");
            m["profile"]["sectionName"] = s.name;
            m["profile"].update(s.profile);
            m["forces"]["point"] = {{"Fx", 2.0}, {"Fy", 0.0}, {"Fz", 0.0}, {"Mx", 0.0}, {"My", s.moment}, {"Mz", 0.0}};
            m["forces"]["momentsY"] = {{"start", s.moment}, {"quarter1", s.moment}, {"span", s.moment},
                                       {"quarter3", s.moment}, {"end", s.moment}};
            m["forces"]["momentsZ"] = {{"start", 0.0}, {"span", 0.0}, {"end", 0.0}};
            m["forces"]["verticalLoads"] = {{"y", 0.0}, {"z", 0.0}};
        });
        const CliRun run = Codecheck("check --format json '" + file + "'");
        ASSERT_NE(run.exitCode, 2) << run.err;
        const json out = json::parse(run.out);
        const json& point = out["points"][0];
        const int status = point["status"].get<int>();
        EXPECT_TRUE(status == 0 || status == 1) << run.out;
        EXPECT_GT(point["ratio"].get<double>(), 0.0);
        EXPECT_TRUE(std::isfinite(point["ratio"].get<double>()));
    }
}

}  // namespace

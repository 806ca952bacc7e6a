// A point steeljp cannot check names the field of the member file behind its reason, with the
// value the host handed the module.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using Json = nlohmann::ordered_json;

using SteeljpFileFields = RegisteredModuleCli;

struct FieldCase {
    const char* property;
    const char* value;  // JSON of the value written; null: left out
    const char* named;  // the first point's line, after "from the file: "
};

// The H-300 beam-column of the examples: N at every point, My at the second and third.
const FieldCase kFieldCases[] = {
    {"tf", nullptr, "section tf = 0 m (not given): a plate of the section has no thickness"},
    {"tf2", "-0.009",
     "section tf2 = -0.009 m (takes 0 to 1e+12): a section value is negative or too large to be a physical size"},
    {"tf", "0", "section tf = 0 m (takes a value above 0): a plate of the section has no thickness"},
    {"Iy", nullptr,
     "section Iy = 0 m⁴ (not given): compression needs a radius of gyration about each axis checked for buckling"},
    {"A", "0", "section A = 0 m² (takes a value above 0): the section area is not above 0"},
};

TEST_F(SteeljpFileFields, ANotCheckablePointNamesTheFieldAndItsValue)
{
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.property) + " " + (c.value ? c.value : "left out"));
        const std::string member = ChangedMember<Json>(
            test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json", [&c](Json& m) {
                Json& properties = m["section"]["properties"];
                if (c.value) properties[c.property] = Json::parse(c.value);
                else properties.erase(c.property);
            });
        // A negative plate is refused at the door; trusted, it reaches the module, whose check of it
        // is not checkable.
        const CliRun text = Codecheck("check --trust-units '" + member + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        // After the module's own line, before the place of the point.
        EXPECT_NE(text.out.find(std::string("\n  from the file: ") + c.named + "\n  place x = 0 L = 0 m"),
                  std::string::npos)
            << text.out;
        const CliRun json = Codecheck("check --trust-units --format json '" + member + "'");
        const Json out = Json::parse(json.out);
        ASSERT_TRUE(out["points"][0].contains("fromFile")) << json.out;
        EXPECT_EQ(out["points"][0]["fromFile"][0], c.named);
    }
}

// A checked point names nothing, and neither does a point whose fields are all as the module
// takes them.
TEST_F(SteeljpFileFields, ACheckedPointNamesNoField)
{
    const CliRun run = Codecheck("check --format json '" + test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json out = Json::parse(run.out);
    for (const Json& point : out["points"]) EXPECT_FALSE(point.contains("fromFile")) << point;
}

}  // namespace

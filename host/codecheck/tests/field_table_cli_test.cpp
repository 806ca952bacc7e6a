// The door's table holds every key of every code and every field of its detailed checks, as the
// modules themselves list them: a key or a field a module gains later fails here until it has its
// row. And every warning of the door is in the JSON document as on stderr.
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/read/field_table.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace field_table_cli {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";

struct ModuleCode {
    const char* dll;
    const char* code;
    bool detailedChecks;
};

const ModuleCode kModules[] = {
    {"steeljp.dll", "AIJ-ASD 05", false},    {"steelru.dll", "SNiP II-23-81", false},
    {"steelno.dll", "NS 3472:2001", false},  {"steeluk.dll", "BS 5950:2000", false},
    {"woodeu.dll", "EC5", true},             {"woodfi.dll", "EC5 - Finnish NAD", true},
    {"woodfr.dll", "EC5_FR_12_05_2003", true}, {"woodpol.dll", "PN-B-03150", true},
};

// "a, b, c" after marker in text, up to the closing parenthesis.
std::vector<std::string> ListAfter(const std::string& text, const std::string& marker)
{
    std::vector<std::string> names;
    const std::size_t start = text.find(marker);
    if (start == std::string::npos) return names;
    const std::size_t end = text.find(')', start);
    std::stringstream list(text.substr(start + marker.size(), end - start - marker.size()));
    for (std::string name; std::getline(list, name, ',');) names.push_back(name.substr(name.find_first_not_of(' ')));
    return names;
}

// The table is the host's, whatever the code: under the sanitizers, a steel module and a timber
// module with detailed checks.
std::vector<ModuleCode> Modules()
{
    return codecheck_test::Swept(kModules, [](const ModuleCode& m) { return m.detailedChecks ? "timber" : "steel"; });
}

class FieldTableCli : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        for (const ModuleCode& module : Modules()) RegisterFromBin({module.dll});
    }

    // The keys the code lists, and those it takes by name besides ("gammaM0 (taken by name; ...)").
    std::vector<std::string> KeysOf(const char* code)
    {
        const CliRun run = Codecheck(std::string("info '") + code + "' --keys");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> keys;
        std::stringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find(' ')));
        return keys;
    }

    // The refusal of a detailed check the module has not, or of a field it has not, which names
    // those it has.
    std::string DetailRefusal(const char* code, const json& detailedChecks)
    {
        const std::string file =
            ChangedMember<json>(kExamples + "woodeu/solid_beam_detailed_checks_c24.json", [&](json& m) {
                m["code"] = code;
                m["detailedChecks"] = detailedChecks;
            });
        return Codecheck("check '" + file + "'").err;
    }
};

TEST_F(FieldTableCli, EveryKeyOfEveryCodeHasARow)
{
    for (const ModuleCode& module : Modules()) {
        const unsigned code = codecheck::CodeBitOf(module.code);
        for (const std::string& key : KeysOf(module.code))
            EXPECT_TRUE(codecheck::RowOf("definition.parameters." + key, code, codecheck::kEitherMaterial))
                << module.code << ": " << key << " has no row";
    }
}

TEST_F(FieldTableCli, EveryFieldOfEveryDetailedCheckHasARow)
{
    for (const ModuleCode& module : Modules()) {
        if (!module.detailedChecks) continue;
        SCOPED_TRACE(module.code);
        const unsigned code = codecheck::CodeBitOf(module.code);
        const std::vector<std::string> checks =
            ListAfter(DetailRefusal(module.code, {{"no such check", json::object()}}), "(its checks: ");
        ASSERT_FALSE(checks.empty());
        for (const std::string& check : checks) {
            const std::vector<std::string> fields =
                ListAfter(DetailRefusal(module.code, {{check, {{"no such field", 1.0}}}}), "(its fields: ");
            EXPECT_FALSE(fields.empty()) << check;
            for (const std::string& field : fields)
                EXPECT_TRUE(codecheck::RowOf("detailedChecks." + check + "." + field, code, codecheck::kEitherMaterial))
                    << module.code << ": " << check << "." << field << " has no row";
        }
    }
}

// A fy of 2e9 N/m², above any steel's 1.2e9 (within 2 times), is warned of on stderr and in the
// JSON document's "warnings" beside the member, as said; a member without warnings has the list
// empty. A warning of the module's run (a key the code does not use) is there too.
TEST_F(FieldTableCli, EveryWarningIsInTheJsonDocumentAsOnStderr)
{
    const std::string file = ChangedMember<json>(kExamples + "steeljp/beam_column_h300.json", [](json& m) {
        m["material"]["reals"]["fy"] = 2e9;
        m["definition"]["parameters"]["gammaM0"] = 1.1;
    });
    const CliRun run = Codecheck("check --format json '" + file + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    const json document = json::parse(run.out);
    const std::vector<std::string> warnings = document.at("warnings");
    ASSERT_EQ(warnings.size(), 2u) << run.err;
    EXPECT_EQ(warnings[0].rfind("material.reals.fy = 2e+09 N/m² is above the yield strength of any steel (1.5e+08 to "
                                "1.2e+09 N/m²)",
                                0),
              0u)
        << warnings[0];
    EXPECT_EQ(warnings[1].rfind("definition.parameters.gammaM0: AIJ-ASD 05 does not use this key", 0), 0u)
        << warnings[1];
    for (const std::string& warning : warnings)
        EXPECT_NE(run.err.find("codecheck: warning: " + file + ": " + warning + "\n"), std::string::npos) << run.err;

    const CliRun plain = Codecheck("check --format json '" + kExamples + "steeljp/beam_column_h300.json'");
    EXPECT_EQ(json::parse(plain.out).at("warnings"), json::array());
    EXPECT_EQ(plain.err, "");
}

}  // namespace field_table_cli

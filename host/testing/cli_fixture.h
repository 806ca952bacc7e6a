// Runs the built codecheck on a fresh registry file of each test, with the module that the test
// executable is built for (CLI_MODULE, a file of the bin folder as CODECHECK_EXE).
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/test_paths.h"

namespace codecheck_test {
namespace fs = std::filesystem;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CodecheckCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test_paths::TestFolder("codecheck_cli", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        registry_ = dir_ / "registry.txt";
    }
    void TearDown() override { fs::remove_all(dir_); }

    CliRun Codecheck(const std::string& args) { return Run(CommandLine(args, Out(), Err())); }

    // codecheck with args alone: no registry option put first.
    CliRun CodecheckWithoutRegistry(const std::string& args)
    {
        return Run("'" + Exe() + "' " + args + " >'" + Out().string() + "' 2>'" + Err().string() + "'");
    }

    // A shell command line whose output went to Out() and Err().
    CliRun Run(const std::string& commandLine)
    {
        CliRun run;
        const int status = std::system(commandLine.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(Out());
        run.err = ReadFile(Err());
        return run;
    }

    // The shell command that runs codecheck on the test's registry, its output to out and err.
    std::string CommandLine(const std::string& args, const fs::path& out, const fs::path& err) const
    {
        return "'" + Exe() + "' --registry '" + registry_.string() + "' " + args + " >'" +
               out.string() + "' 2>'" + err.string() + "'";
    }

    fs::path Out() const { return dir_ / "out.txt"; }
    fs::path Err() const { return dir_ / "err.txt"; }

    // The member file changed one way (change takes its document, a Json of nlohmann's), written
    // into the test's folder as name; its path.
    template <class Json, class Change>
    std::string ChangedMember(const fs::path& file, Change change, const std::string& name = "member.json") const
    {
        Json member = Json::parse(ReadFile(file));
        change(member);
        const fs::path path = dir_ / name;
        std::ofstream(path) << member.dump(2);
        return path.string();
    }

    // The member files checked in one run of codecheck, each the row of `--summary --format json`
    // (a Json of nlohmann's) of its file: "verdict", and "error" for a file refused.
    template <class Json>
    std::map<std::string, Json> SummaryRows(const std::vector<std::string>& files)
    {
        std::string args = "check --summary --format json";
        for (const std::string& file : files) args += " '" + file + "'";
        const Json summary = Json::parse(Codecheck(args).out);
        std::map<std::string, Json> rows;
        for (const Json& row : summary.at("members")) rows[row.at("file").template get<std::string>()] = row;
        EXPECT_EQ(rows.size(), files.size()) << summary.dump();
        return rows;
    }

    static std::string Exe() { return test_paths::FromBin(CODECHECK_EXE); }
    static std::string Module() { return test_paths::FromBin(CLI_MODULE); }

    // Registers the modules of the bin folder by file name ("steeljp.dll"), as a test's set-up.
    void RegisterFromBin(std::initializer_list<const char*> modules)
    {
        std::string args = "register";
        for (const char* module : modules) args += " '" + test_paths::BinDir() + module + "'";
        const CliRun reg = Codecheck(args);
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    // Registers the module, finds it listed as listLine, asks it about itself (its answer holds
    // every one of infoLines), unregisters it and finds the list empty.
    void ExpectRegisteredListedAndGone(const std::string& listLine, const std::string& codeName,
                                       std::initializer_list<const char*> infoLines)
    {
        CliRun reg = Codecheck("register '" + Module() + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
        CliRun list = Codecheck("list");
        EXPECT_EQ(list.exitCode, 0) << list.err;
        EXPECT_EQ(list.out, listLine);
        CliRun info = Codecheck("info '" + codeName + "'");
        ASSERT_EQ(info.exitCode, 0) << info.err;
        for (const char* line : infoLines) EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
        CliRun unreg = Codecheck("unregister '" + Module() + "'");
        EXPECT_EQ(unreg.exitCode, 0) << unreg.err;
        CliRun empty = Codecheck("list");
        EXPECT_EQ(empty.exitCode, 0);
        EXPECT_EQ(empty.out, "");
    }

    fs::path dir_;
    fs::path registry_;
};

// The fixture of tests that check members through the module alone: registered before each test.
class RegisteredModuleCli : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        const CliRun reg = Codecheck("register '" + Module() + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
};

// The value of result item `item` of the first point of codecheck's JSON (a Json of nlohmann's),
// after checking that the item's symbol is `symbol`; 0 and a failure when the point has no such
// item.
template <class Json>
double FirstPointItemValue(const Json& out, int item, const std::string& symbol)
{
    for (const Json& row : out["points"][0]["items"]) {
        if (row["item"] != item) continue;
        EXPECT_EQ(row["columns"][0], symbol) << item;
        return std::stod(row["columns"][1].template get<std::string>());
    }
    ADD_FAILURE() << "no item " << item;
    return 0.0;
}

// The messages of codecheck's JSON (a Json of nlohmann's) to which the module gives no kind: each
// {"text", "kind": null}, in the order given.
template <class Json>
Json MessagesWithoutKind(const std::vector<std::string>& texts)
{
    Json messages = Json::array();
    for (const std::string& text : texts) messages.push_back({{"text", text}, {"kind", nullptr}});
    return messages;
}

// A member file's segment from 0 to `to` with its length factor and a bending moment at each of
// the five places the host reads (a Json of nlohmann's).
template <class Json>
Json SegmentFromStart(double to, double factor, double start, double quarter, double mid, double threeQuarter,
                      double end)
{
    return {{"from", 0.0},
            {"to", to},
            {"factor", factor},
            {"moments",
             {{"start", start}, {"quarter", quarter}, {"mid", mid}, {"threeQuarter", threeQuarter}, {"end", end}}}};
}

// What a member's printout and the JSON of its first point say of buckling about y left out on
// purpose: `line` among the printout's lines and in the point's `verification`, there without a
// ratio or comparison (never a line that reads as satisfied); without a line, no "not asked" at
// all. Nothing is said of z.
template <class Json>
void ExpectBucklingLeftOutLine(const std::string& printout, const Json& point, const char* line)
{
    EXPECT_EQ(printout.find("buckling about z: not asked"), std::string::npos) << printout;
    if (line)
        EXPECT_NE(printout.find("\n  " + std::string(line) + "\n"), std::string::npos) << printout;
    else
        EXPECT_EQ(printout.find("not asked"), std::string::npos) << printout;
    bool said = false;
    for (const Json& shown : point["verification"]) {
        if (shown["text"] != (line ? line : "")) continue;
        said = true;
        EXPECT_TRUE(shown["ratio"].is_null());
        EXPECT_TRUE(shown["comparison"].is_null());
    }
    EXPECT_EQ(said, line != nullptr) << point.dump(1);
}

}  // namespace codecheck_test

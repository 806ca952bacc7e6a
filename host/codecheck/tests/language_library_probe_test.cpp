// A language library in codecheck's folder that is a shared object, not a resource script, is
// loaded first in a test process: one whose load crashes, exits or does not end refuses the whole
// run before any module is loaded, in one sentence naming it. Each is bound to its path for the
// run: a file put in its place afterwards is refused. The run is made in this process,
// so that a library loaded in it would take the test down; the folder of language libraries is the
// test's own.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/codecheck/cli/language_library_probe.h"
#include "host/codecheck/testing/in_process_fixture.h"
#include "host/codecheck/tests/misbehaving_load.h"
#include "platform/dynlib/dynlib.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kBeam = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_beam_lateral_buckling.json";

// woodpol registered, its English library ("timbra_001.dll") in the test's folder of language
// libraries.
class LanguageLibraryProbe : public codecheck_test::InProcessCodecheck {
protected:
    void SetUp() override
    {
        InProcessCodecheck::SetUp();
        fs::create_directories(dir_ / "lang");
        languageDirectory_ = (dir_ / "lang").string() + "/";
        fs::copy_file(fs::path(test_paths::BinDir()) / "timbra_001.dll", Library());
        ASSERT_EQ(Run({"register", test_paths::FromBin(CLI_MODULE)}), 0) << err_.str();
    }

    std::string Library() const { return languageDirectory_ + "timbra_001.dll"; }
};

TEST_F(LanguageLibraryProbe, ASharedObjectWhoseLoadDoesNotReturnRefusesTheRunUpFront)
{
    const std::string registry = codecheck_test::ReadFile(dir_ / "registry.txt");
    // A load that ends is given a minute: a sanitizer's report of a fault takes its time.
    const struct {
        const char* word;
        const char* wait;
        std::string how;
    } cases[] = {
        {"segv", "60", "loading it " + misbehaving_load::SegvEnd() +
                           ": the file is damaged, or its code ends the process that loads it"},
        {"exit0", "60", "loading it ended its test process with exit code 0: the file is damaged, or its code ends "
                        "the process that loads it"},
        {"sleep", "1", "loading it did not end within 1 s (--load-timeout SECONDS waits longer)"},
    };
    for (const auto& c : cases) {
        misbehaving_load::Copy(dir_ / "lang", "timbra_001.dll", c.word);
        const std::string refusal = "codecheck: the language library '" + Library() + "' is a shared object, and " +
                                    c.how + "; no module is loaded beside it\n";
        EXPECT_EQ(Run({"check", "--format", "json", "--load-timeout", c.wait, kStud, kBeam}), 2) << c.word;
        EXPECT_EQ(out_.str(), "") << c.word;
        EXPECT_EQ(err_.str(), refusal) << c.word;
        EXPECT_EQ(Run({"info", "--load-timeout", c.wait, "PN-B-03150"}), 2) << c.word;
        EXPECT_EQ(err_.str(), refusal) << c.word;
        const std::optional<pid_t> loader = misbehaving_load::LoaderPid(Library());
        ASSERT_TRUE(loader) << c.word;
        EXPECT_NE(*loader, getpid()) << c.word;
        EXPECT_FALSE(misbehaving_load::Running(*loader)) << c.word;
        EXPECT_EQ(codecheck_test::ReadFile(dir_ / "registry.txt"), registry) << c.word;
    }
}

// A shared object under a language library's name whose load returns is no reason to refuse a
// run, and a file of another name is not a language library: nothing loads it.
TEST_F(LanguageLibraryProbe, ASoundSharedObjectOrAFileOfAnotherNameIsNoReason)
{
    misbehaving_load::Copy(dir_ / "lang", "other_001.dll", "");
    const std::string helper = misbehaving_load::Copy(dir_ / "lang", "helper.dll", "segv");
    EXPECT_NE(Run({"check", "--format", "json", kStud, kBeam}), 2) << err_.str();
    const auto document = nlohmann::json::parse(out_.str());
    ASSERT_EQ(document.at("members").size(), 2u) << out_.str();
    EXPECT_EQ(document.at("members").at(0).at("file"), kStud);
    EXPECT_EQ(document.at("members").at(1).at("file"), kBeam);
    EXPECT_FALSE(misbehaving_load::LoaderPid(helper));
}

// The file looked at before any module loads is the one its module loads by its path: a shared
// object put in its place afterwards, whose load would crash this process, is refused unmapped.
TEST_F(LanguageLibraryProbe, ALibraryPutInThePlaceOfOneLookedAtIsRefused)
{
    const codecheck::LanguageLibraries looked(languageDirectory_, std::chrono::seconds(10));
    const std::string crashing = misbehaving_load::Copy(dir_, "timbra_001.dll", "segv");
    std::ofstream(Library() + ".load") << "segv\n";
    fs::rename(crashing, Library());
    SetLastError(0);
    EXPECT_EQ(LoadLibrary(Library().c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_INVALID));
    EXPECT_EQ(platform::LastLoadError(),
              Library() + ": it was replaced by another file while it was loaded: it is not loaded");
    EXPECT_FALSE(misbehaving_load::LoaderPid(Library()));
}

TEST(LanguageLibraryNames, ANameAnUnderscoreALanguageNumberAndDll)
{
    const struct {
        const char* name;
        bool library;
    } cases[] = {
        {"steeljp_001.dll", true}, {"woodeu_001.DLL", true},  {"stno_-05.dll", true},    {"woodfr_1234.dll", true},
        {"a_b_007.dll", true},     {"steeljp.dll", false},    {"_001.dll", false},       {"dsn_1.dll", false},
        {"woodeu_001.rtf", false}, {"timbra_0a1.dll", false}, {"timbra_-1.dll", false},  {"timbra_001.dll.pid", false},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::IsLanguageLibraryName(c.name), c.library) << c.name;
}

}  // namespace

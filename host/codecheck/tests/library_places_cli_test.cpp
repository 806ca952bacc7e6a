// codecheck wherever it is started: in a PID namespace without a /proc of its own (where
// /proc/<getpid()> is another process), from a copy of the bin folder whose RUNPATHs or RPATHs
// read $ORIGIN alone (as a packager links a folder that may be moved), and in a folder of received
// files that holds libraries named as codecheck's own, with an empty element in LD_LIBRARY_PATH
// (the current folder, to the loader). A registered module and steelnl.dll load and check their members in
// each, and nothing planted runs.
#include <elf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/misbehaving_load.h"
#include "host/testing/cli_fixture.h"
#include "platform/testing/elf_damage.h"

namespace library_places_test {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kBin = test_paths::BinDir();
const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kNen = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
constexpr const char* kUnshare = "unshare -Urpf ";

// What of the bin folder codecheck takes to register woodpol and check a woodpol and a steelnl
// member: the files that find libraries through an RPATH, then the rest.
constexpr const char* kLinked[] = {"codecheck", "codecheck_load_probe", "libhostlibs.so", "dsn.dll",
                                   "dsnc.dll",  "steelnl.dll",          "woodpol.dll"};
constexpr const char* kUnlinked[] = {"libplatform.so", "woodpol.tlb", "timbra_001.dll"};

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The file's library search path given the tag tag: DT_RUNPATH, which the loader reads after
// LD_LIBRARY_PATH and for the file's own needs alone, or DT_RPATH. Nothing of the file may lead
// back to the bin folder.
void SetSearchPathTag(const fs::path& file, ElfW(Sxword) tag)
{
    std::string bytes = Bytes(file);
    elf_damage::ForEachDynamicEntry(bytes, [tag](ElfW(Dyn)& entry) {
        if (entry.d_tag == DT_RPATH || entry.d_tag == DT_RUNPATH) entry.d_tag = tag;
    });
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(bytes.find(kBin), std::string::npos) << file;
}

bool UnshareAllowed() { return std::system((std::string(kUnshare) + "true >/dev/null 2>&1").c_str()) == 0; }

// The table of a run over the woodpol stud and the steelnl beam-column: the stud passes at 0.6071
// (examples/woodpol), the beam-column fails at 1.1313 (examples/steelnl/README.md), exit code 1.
void ExpectBothChecked(const CliRun& run, const std::string& where)
{
    EXPECT_EQ(run.exitCode, 1) << where << ": " << run.err;
    const json printed = json::parse(run.out, nullptr, false);
    ASSERT_FALSE(printed.is_discarded()) << where << ": " << run.out << run.err;
    const json& table = printed.at("table");
    ASSERT_EQ(table.size(), 2u) << where << ": " << run.err;
    EXPECT_EQ(table[0].at("verdict"), "passed") << where;
    EXPECT_NEAR(table[0].at("ratio").get<double>(), 0.6071, 5e-5) << where;
    EXPECT_EQ(table[1].at("verdict"), "failed") << where << ": " << run.err;
    EXPECT_NEAR(table[1].at("ratio").get<double>(), 1.1313, 5e-5) << where;
}

class LibraryPlacesCli : public CodecheckCli {
protected:
    // codecheck of folder, run through runner ("" or kUnshare) in the test's folder: woodpol of
    // that folder registered on a registry of its own, then both members checked.
    CliRun RegisterAndCheck(const fs::path& folder, const std::string& runner)
    {
        const fs::path registry = dir_ / ("registry_" + std::to_string(++runs_) + ".txt");
        const std::string codecheck = runner + "'" + (folder / "codecheck").string() + "' --registry '" +
                                      registry.string() + "' ";
        const CliRun reg = Run(codecheck + "register '" + (folder / "woodpol.dll").string() + "' >'" +
                               Out().string() + "' 2>'" + Err().string() + "'");
        EXPECT_EQ(reg.exitCode, 0) << runner << folder << ": " << reg.err;
        return Run("cd '" + dir_.string() + "' && " + codecheck + "check --format json '" + kStud + "' '" + kNen +
                   "' >'" + Out().string() + "' 2>'" + Err().string() + "'");
    }

    // A copy of what codecheck takes of the bin folder, whose search paths read $ORIGIN alone,
    // each under tag (DT_RPATH or DT_RUNPATH).
    fs::path MovedBin(ElfW(Sxword) tag)
    {
        const fs::path moved = dir_ / ("moved_" + std::to_string(tag));
        fs::create_directories(moved);
        std::string files;
        for (const char* name : kLinked) {
            fs::copy_file(kBin + name, moved / name);
            files += (files.empty() ? "" : ";") + (moved / name).string();
        }
        for (const char* name : kUnlinked) fs::copy_file(kBin + name, moved / name);
        const std::string rewrite = std::string("'") + CMAKE_PROGRAM + "' '-DFILES=" + files + "' -P '" +
                                    test_paths::FromBin(ORIGIN_RPATH_SCRIPT) + "' >/dev/null";
        EXPECT_EQ(std::system(rewrite.c_str()), 0) << rewrite;
        for (const char* name : kLinked) SetSearchPathTag(moved / name, tag);
        return moved;
    }

    int runs_ = 0;
};

// From the copy, steelnl.dll's test process maps dsn.dll and dsnc.dll from the copy's folder,
// which the test process does not link: named through /proc, steelnl.dll has no folder of its own
// to the loader, and by a RUNPATH it looks nowhere else.
TEST_F(LibraryPlacesCli, ACopyOfTheBinFolderWhoseSearchPathsReadOriginLoadsItsModules)
{
    ExpectBothChecked(RegisterAndCheck(MovedBin(DT_RUNPATH), ""), "RUNPATH $ORIGIN");
    ExpectBothChecked(RegisterAndCheck(MovedBin(DT_RPATH), ""), "RPATH $ORIGIN");
}

// Where /proc is not the PID namespace's, /proc/<getpid()> is another process (here the system's
// first): each library is named in this process's folder of the /proc mounted here.
TEST_F(LibraryPlacesCli, ModulesLoadInAPidNamespaceWithoutAProcOfItsOwn)
{
    if (!UnshareAllowed()) GTEST_SKIP() << "no PID namespace can be made here (unshare -Urpf)";
    ExpectBothChecked(RegisterAndCheck(fs::path(kBin), kUnshare), "bin folder, unshared");
    ExpectBothChecked(RegisterAndCheck(MovedBin(DT_RUNPATH), kUnshare), "RUNPATH $ORIGIN, unshared");
}

// A /proc that does not show codecheck's process (an empty one mounted over it in a mount
// namespace of its own): a registered module, a sound file, and steelnl.dll are refused as what
// they are, libraries that a /proc without this process gives no way to read, never as a file that
// cannot be read and is to be built and registered again, nor by a path under /proc/self.
TEST_F(LibraryPlacesCli, AProcThatDoesNotShowThisProcessIsSaidAsSuch)
{
    constexpr const char* kPrivateMounts = "unshare -Urm --propagation private ";
    if (std::system((std::string(kPrivateMounts) + "true >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "no mount namespace can be made here (unshare -Urm)";
    RegisterFromBin({"woodpol.dll"});
    const std::string noProc = "it is not loaded: the /proc mounted here does not show this process";
    const struct {
        const std::string& member;
        std::string said;
    } cases[] = {
        {kStud, kBin + "woodpol.dll: " + noProc},
        {kNen, "cannot load '" + kBin + "steelnl.dll': " + noProc},
    };
    for (const auto& c : cases) {
        const CliRun run = Run(std::string(kPrivateMounts) + "sh -c \"mount -t tmpfs none /proc && " +
                               CommandLine("check '" + c.member + "'", Out(), Err()) + "\"");
        if (run.err.find("mount:") != std::string::npos)
            GTEST_SKIP() << "no file system can be mounted here: " << run.err;
        // A leak checker, which reads the process's threads in /proc, ends the run as its own error.
        if (run.err.find("LeakSanitizer") == std::string::npos) {
            EXPECT_EQ(run.exitCode, 2) << run.err;
        }
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("cannot be read"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("build it"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("/proc/self/codecheck"), std::string::npos) << run.err;
    }
}

// Libraries named as codecheck's own and as those they link, each of which would end the process
// with exit code 97 were it loaded, in the folder codecheck runs in: the empty element of
// LD_LIBRARY_PATH (first, last or between two), or the folder named, finds none of them before
// the build's own, in codecheck's process or steelnl.dll's test process.
TEST_F(LibraryPlacesCli, LibrariesPlantedInTheCurrentFolderNeverRun)
{
    RegisterFromBin({"woodpol.dll"});
    const fs::path received = dir_ / "received";
    fs::create_directories(received);
    std::vector<std::string> planted;
    for (const char* name : {"libplatform.so", "libhostlibs.so", "dsn.dll", "dsnc.dll"})
        planted.push_back(misbehaving_load::Copy(received, name, "exit97"));
    for (const char* path : {"/nonexistent:", ":/nonexistent", "/nonexistent::/nonexistent", "."}) {
        const CliRun run = Run("cd '" + received.string() + "' && LD_LIBRARY_PATH='" + path + "' " +
                               CommandLine("check --format json '" + kStud + "' '" + kNen + "'", Out(), Err()));
        ExpectBothChecked(run, path);
        for (const std::string& library : planted)
            EXPECT_FALSE(misbehaving_load::LoaderPid(library)) << path << ": " << library;
    }
}

}  // namespace library_places_test

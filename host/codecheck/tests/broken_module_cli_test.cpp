// Module files damaged after or before registration. The loader would die mapping them (a bus
// error past the end of a file cut short; a fault or its own abort on damage within the file's
// length), so a file is loaded first in a child process at register, and one that changed since
// it was registered is refused at check without being mapped; a member of another module is
// checked as if it were not there, and unregister needs no load of it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "host/testing/cli_fixture.h"
#include "platform/testing/elf_damage.h"
#include "platform/testing/test_paths.h"

namespace broken_module_test {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::ReadFile;
namespace fs = std::filesystem;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR);
const std::string kBin = test_paths::BinDir();
const std::string kSteelruMember = kExamples + "steelru/rolled_beam_bending_shear.json";

struct Damage {
    const char* name;
    std::function<void(std::string&)> change;
};

const Damage kDamages[] = {
    {"last segment's memory below its bytes", elf_damage::ShrinkLastSegmentMemory},
    {"garbage in the dynamic section", elf_damage::GarbleDynamicSection},
    {"garbage in the code", elf_damage::GarbleCode},
};

class BrokenModuleCli : public CodecheckCli {
protected:
    // steelru.dll and its type library copied into the test's folder; the copy's path.
    std::string CopySteelru()
    {
        fs::copy_file(kBin + "steelru.dll", dir_ / "steelru.dll", fs::copy_options::overwrite_existing);
        fs::copy_file(kBin + "steelru.tlb", dir_ / "steelru.tlb", fs::copy_options::overwrite_existing);
        return fs::canonical(dir_ / "steelru.dll").string();
    }

    static void Rewrite(const std::string& path, const std::function<void(std::string&)>& change)
    {
        std::string bytes = ReadFile(path);
        change(bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // steeljp alone is installed, and the registry names nothing of the test's folder.
    void ExpectOnlySteeljpRegistered()
    {
        const CliRun list = Codecheck("list");
        EXPECT_NE(list.out.find("| AIJ-ASD 05 |"), std::string::npos) << list.out;
        EXPECT_EQ(list.out.find("SNiP"), std::string::npos) << list.out;
        EXPECT_EQ(ReadFile(registry_).find(dir_.string() + "/"), std::string::npos);
    }
};

TEST_F(BrokenModuleCli, AModuleCutShortAfterRegistrationBreaksOnlyItsOwnMembers)
{
    const std::string copy = CopySteelru();
    ASSERT_EQ(Codecheck("register '" + copy + "' '" + Module() + "'").exitCode, 0);
    fs::resize_file(copy, 4096);

    // The tension member of examples/steeljp/README.md: Sig,t/f,t = 0.900730.
    CliRun sound = Codecheck("check '" + kExamples + "steeljp/aij_tension_net_area_h400.json'");
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.err, "");
    EXPECT_NE(sound.out.find("ratio 0.9007, passed; check Sig,t/f,t [5.5]\nverdict: passed\n"), std::string::npos)
        << sound.out;

    CliRun broken = Codecheck("check '" + kSteelruMember + "'");
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("codecheck: creating the code object of 'SNiP II-23-81' failed: its module " + copy +
                              " changed since it was registered ("),
              std::string::npos)
        << broken.err;
    EXPECT_NE(broken.err.find(", 4096 bytes, hash "), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("register it again\n"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out, "");
}

// Each damage, within the file's length, would kill codecheck in the loader: register refuses
// it naming the file and leaves the registry file as it was.
TEST_F(BrokenModuleCli, ADamagedModuleIsRefusedAtRegister)
{
    RegisterFromBin({"steeljp.dll"});
    const std::string before = ReadFile(registry_);
    for (const Damage& damage : kDamages) {
        const std::string copy = CopySteelru();
        Rewrite(copy, damage.change);
        const CliRun reg = Codecheck("register '" + copy + "'");
        EXPECT_EQ(reg.exitCode, 2) << damage.name;
        EXPECT_EQ(reg.err.rfind("codecheck: cannot load '" + copy + "': ", 0), 0u) << damage.name << ": " << reg.err;
        EXPECT_NE(reg.err.find("the file is damaged"), std::string::npos) << damage.name << ": " << reg.err;
        EXPECT_EQ(reg.out, "") << damage.name;
        EXPECT_EQ(ReadFile(registry_), before) << damage.name;
    }
}

// The same damage after registration: check refuses the file without mapping it, a steeljp
// member still passes, and unregister removes steelru's entries without loading it.
TEST_F(BrokenModuleCli, AModuleDamagedAfterRegistrationIsRefusedAtCheckAndUnregistered)
{
    for (const Damage& damage : kDamages) {
        const std::string copy = CopySteelru();
        ASSERT_EQ(Codecheck("register '" + copy + "' '" + Module() + "'").exitCode, 0) << damage.name;
        Rewrite(copy, damage.change);

        const CliRun check = Codecheck("check '" + kSteelruMember + "'");
        EXPECT_EQ(check.exitCode, 2) << damage.name;
        EXPECT_NE(check.err.find("its module " + copy + " changed since it was registered"), std::string::npos)
            << damage.name << ": " << check.err;
        EXPECT_NE(check.err.find("register it again"), std::string::npos) << damage.name << ": " << check.err;
        EXPECT_EQ(check.out, "") << damage.name;
        // The tension member of examples/steeljp/README.md: Sig,t/f,t = 0.900730.
        EXPECT_EQ(Codecheck("check '" + kExamples + "steeljp/aij_tension_net_area_h400.json'").exitCode, 0)
            << damage.name;

        const CliRun unreg = Codecheck("unregister '" + copy + "'");
        EXPECT_EQ(unreg.exitCode, 0) << damage.name << ": " << unreg.err;
        EXPECT_NE(unreg.out.find("unregistered " + copy + " from codecheck's record of it, without loading it"),
                  std::string::npos)
            << damage.name << ": " << unreg.out;
        ExpectOnlySteeljpRegistered();
    }
}

// A module file rebuilt since it was registered is refused until it is registered again.
TEST_F(BrokenModuleCli, AModuleChangedSinceRegistrationChecksOnceRegisteredAgain)
{
    const std::string copy = CopySteelru();
    ASSERT_EQ(Codecheck("register '" + copy + "'").exitCode, 0);
    Rewrite(copy, [](std::string& bytes) { bytes.append(16, '\0'); });
    EXPECT_EQ(Codecheck("check '" + kSteelruMember + "'").exitCode, 2);
    ASSERT_EQ(Codecheck("register '" + copy + "'").exitCode, 0);
    const CliRun check = Codecheck("check '" + kSteelruMember + "'");
    EXPECT_NE(check.exitCode, 2) << check.err;
    EXPECT_EQ(check.err, "");
    // Unregistered through its own export, with codecheck's record of it.
    ASSERT_EQ(Codecheck("unregister '" + copy + "'").exitCode, 0);
    EXPECT_EQ(ReadFile(registry_).find(copy), std::string::npos);
}

}  // namespace broken_module_test

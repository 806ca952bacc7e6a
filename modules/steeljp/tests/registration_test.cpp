// Registration through the module's own exports, on a fresh registry file each.
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/modulecore/testing/registry_reader.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"

namespace steeljp_test {
namespace {

using moduletest::KeyExists;
using moduletest::ReadDword;
using moduletest::ReadString;
using moduletest::ValueNames;

constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\AIJ-ASD 05 - Kelvast 2006";
constexpr const char* kDescription = "GB50017-2003 code Data Dimensioning Object";
constexpr const char* kTypeLibKey = "TypeLib\\{E9296087-759E-42CF-83E4-7BBAADED3349}\\1.0";

struct ClassKeys {
    const char* clsid;
    const char* progId;
    const char* viProgId;
};

constexpr ClassKeys kClasses[] = {
    {"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", "AIJ.Code.1", "AIJ.Code"},
    {"{F1DBDC47-7590-48AA-BC0A-EE022248BB6F}", "AIJ.CodeService.1", "AIJ.CodeService"},
    {"{09F345FE-F514-46F2-B9F1-694F6F8658C7}", "AIJ.MembDef.1", "AIJ.MembDef"},
    {"{573CDD6C-B293-4AB0-A9FD-4E958AAA99BB}", "AIJ.MembCalc.1", "AIJ.MembCalc"},
    {"{0C1ADC36-CF4C-431C-9E20-5A00BF9007AD}", "AIJ.MembRes.1", "AIJ.MembRes"},
    {"{D3FFD887-A94E-4C0C-8703-89DFA7F8CD47}", "AIJ.AdjoinService.1", "AIJ.AdjoinService"},
    {"{A2EB0E79-F1EE-4BF4-A06C-FF5DD23D9226}", "AIJ.IntPsEditService.1", "AIJ.IntPsEditService"},
};

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RealModulePath()
{
    char resolved[PATH_MAX];
    return realpath(ModulePath().c_str(), resolved) ? resolved : "";
}

class Registration : public ModuleTest {};

TEST_F(Registration, DiscoveryKeyHoldsExactlyItsFourValues)
{
    ASSERT_EQ(registerServer_(), S_OK);
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kEntry, "Code Name"), "AIJ-ASD 05");
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kEntry, "Group ID"), 0u);
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kEntry, "GUID"), "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kEntry, "GUID Type"), 1u);
    EXPECT_EQ(ValueNames(HKEY_LOCAL_MACHINE, kEntry),
              (std::vector<std::string>{"Code Name", "Group ID", "GUID", "GUID Type"}));
}

TEST_F(Registration, EveryClassOfTheMapGetsItsKeys)
{
    ASSERT_EQ(registerServer_(), S_OK);
    const std::string module = RealModulePath();
    for (const ClassKeys& c : kClasses) {
        SCOPED_TRACE(c.progId);
        for (const char* progId : {c.progId, c.viProgId}) {
            EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, progId, nullptr), kDescription);
            EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, std::string(progId) + "\\CLSID", nullptr), c.clsid);
        }
        const std::string key = std::string("CLSID\\") + c.clsid;
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key, nullptr), kDescription);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\ProgID", nullptr), c.progId);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\VersionIndependentProgID", nullptr), c.viProgId);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\InprocServer32", nullptr), module);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\InprocServer32", "ThreadingModel"), "both");
    }
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, kTypeLibKey, nullptr), "NormCodeLib");
}

TEST_F(Registration, RegisteringTwiceChangesNothing)
{
    ASSERT_EQ(registerServer_(), S_OK);
    const std::string first = FileText(registry_);
    ASSERT_EQ(registerServer_(), S_OK);
    EXPECT_EQ(FileText(registry_), first);
}

TEST_F(Registration, UnregisteringRemovesEverythingButTheServicesKey)
{
    ASSERT_EQ(registerServer_(), S_OK);
    ASSERT_EQ(unregisterServer_(), S_OK);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kEntry));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kelvast\\COM Services"));
    for (const ClassKeys& c : kClasses) {
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, c.progId));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, c.viProgId));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, std::string("CLSID\\") + c.clsid));
    }
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kTypeLibKey));
}

TEST_F(Registration, UnregisteringWhatIsNotRegisteredSucceeds)
{
    EXPECT_EQ(unregisterServer_(), S_OK);
}

TEST_F(Registration, ReadOnlyMachineKeyFailsAndWritesNoClassKey)
{
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_EQ(registerServer_(), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "CLSID\\{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}"));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "AIJ.Code.1"));
}

TEST_F(Registration, UnregisteringWithoutWriteAccessIsAFailure)
{
    ASSERT_EQ(registerServer_(), S_OK);
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_TRUE(FAILED(unregisterServer_()));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, kEntry));
}

TEST_F(Registration, MissingTypeLibraryLeavesClassesRegisteredAndReportsTheLoadError)
{
    // A copy of the module without its type library beside it.
    const fs::path copy = dir_ / "steeljp.dll";
    fs::copy_file(ModulePath(), copy);
    HMODULE module = LoadLibrary(copy.c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    auto registerCopy = platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer");
    ASSERT_NE(registerCopy, nullptr);
    EXPECT_EQ(registerCopy(), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, "CLSID\\{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}\\InprocServer32", nullptr),
              fs::canonical(copy).string());
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, kEntry));
    FreeLibrary(module);
}

}  // namespace
}  // namespace steeljp_test

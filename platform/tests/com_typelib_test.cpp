// Type-library descriptors: loading, registration and unregistration.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "com_test_support.h"
#include "platform/com/bstr.h"
#include "platform/com/typelib.h"
#include "platform/testing/test_paths.h"
#include "platform/text/text.h"

using platform::ComPtr;

namespace {

constexpr GUID kLibId = platform::MakeGuid("{E9296087-759E-42CF-83E4-7BBAADED3349}");
const std::string kLibKey = "TypeLib\\{E9296087-759E-42CF-83E4-7BBAADED3349}";

const char kDescriptor[] =
    "# NormCodeLib\n"
    "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\n"
    "\n"
    "interface IQDsnClient {EC7B6C13-7F98-11D2-990B-00201888053E}\r\n"
    "  coclass\tCoNormCode {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}\n";

class ComTypeLibTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content)
    {
        std::string path = registry.Dir() + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    HRESULT Load(const std::string& path, ComPtr<ITypeLib>& lib)
    {
        return LoadTypeLib(platform::text::Utf8ToUtf16(path).c_str(), lib.Out());
    }
    HRESULT LoadText(const std::string& content)
    {
        ComPtr<ITypeLib> lib;
        HRESULT hr = Load(Write("lib.tlb", content), lib);
        EXPECT_EQ(SUCCEEDED(hr), lib.Get() != nullptr);
        return hr;
    }
    HRESULT Register(ITypeLib* lib, const std::string& path, const char16_t* helpDir)
    {
        return RegisterTypeLib(lib, platform::text::Utf8ToUtf16(path).c_str(), helpDir);
    }

    comtest::TempRegistry registry;
};

TEST_F(ComTypeLibTest, LoadReadsNameAndAttributes)
{
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(Load(Write("steeljp.tlb", kDescriptor), lib), S_OK);
    const TLIBATTR* attr = nullptr;
    ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, kLibId);
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    EXPECT_EQ(attr->lcid, 0u);
    EXPECT_EQ(attr->syskind, SYS_WIN32);
    platform::BStr name;
    ASSERT_EQ(lib->GetName(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "NormCodeLib");
    EXPECT_EQ(lib->GetLibAttr(nullptr), E_POINTER);
    EXPECT_EQ(lib->GetName(nullptr), E_POINTER);

    ComPtr<IUnknown> unknown;
    EXPECT_EQ(lib.As(unknown), S_OK);
}

TEST_F(ComTypeLibTest, ArgumentsAreChecked)
{
    EXPECT_EQ(LoadTypeLib(u"x.tlb", nullptr), E_POINTER);
    ITypeLib* lib = reinterpret_cast<ITypeLib*>(0x1);
    EXPECT_EQ(LoadTypeLib(nullptr, &lib), E_INVALIDARG);
    EXPECT_EQ(lib, nullptr);
}

TEST_F(ComTypeLibTest, WhatIsNoDescriptorCannotBeLoaded)
{
    ComPtr<ITypeLib> lib;
    EXPECT_EQ(Load(registry.Dir() + "/missing.tlb", lib), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(Load(registry.Dir(), lib), TYPE_E_CANTLOADLIBRARY);  // a folder
    EXPECT_EQ(Load(test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "com_server.dll", lib), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(lib.Get(), nullptr);
    EXPECT_EQ(LoadText(""), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(LoadText("# only a comment\n\n"), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(LoadText("library NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\n"), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(LoadText("typelibNormCodeLib\n"), TYPE_E_CANTLOADLIBRARY);
}

// A load that fails says why in words, naming the file; one that succeeds leaves no words behind.
TEST_F(ComTypeLibTest, AFailedLoadSaysWhyNamingTheFile)
{
    const std::string missing = registry.Dir() + "/missing.tlb";
    const std::string folder = registry.Dir();
    const std::string server = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "com_server.dll";
    const std::string malformed = Write("malformed.tlb", "typelib\n");
    const std::string sound = Write("sound.tlb", kDescriptor);
    const struct {
        const std::string& path;
        std::string words;
    } cases[] = {
        {missing, "the type library '" + missing + "' cannot be read: No such file or directory"},
        {folder, "the type library '" + folder + "' cannot be read: Is a directory"},
        {server, "the type library '" + server + "' is no type library: it begins with no typelib line"},
        {malformed, "the type library '" + malformed + "' is malformed: a line breaks the descriptor's format"},
        {sound, ""},
    };
    for (const auto& c : cases) {
        ComPtr<ITypeLib> lib;
        Load(c.path, lib);
        EXPECT_EQ(platform::LastTypeLibError(), c.words) << c.path;
    }
}

TEST_F(ComTypeLibTest, MalformedDescriptorIsBadData)
{
    const char* bad[] = {
        "typelib\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349}\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED334} 1.0\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.x\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 70000.0\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0 extra\n",
        "typelib 9Lib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\ninterface IQDsnClient\n",
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\nstruct S {EC7B6C13-7F98-11D2-990B-00201888053E}\n",
        ("typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\n"
         "typelib Other {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\n"),
        "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0\ncoclass Co-Code {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}\n",
    };
    for (const char* text : bad) EXPECT_EQ(LoadText(text), TYPE_E_INVDATAREAD) << text;
    EXPECT_EQ(LoadText(std::string(kDescriptor) + std::string("\0\x01\xFF garbage\n", 12)), TYPE_E_INVDATAREAD);
    EXPECT_EQ(LoadText(std::string(kDescriptor) + std::string(2 << 20, '#')), TYPE_E_INVDATAREAD);
}

TEST_F(ComTypeLibTest, BinaryGarbageNeverCrashes)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        std::string content(random() % 600, '\0');
        for (char& c : content) c = static_cast<char>(random());
        if (round % 2) content = "typelib " + content;  // a header followed by noise
        HRESULT hr = LoadText(content);
        EXPECT_TRUE(hr == TYPE_E_CANTLOADLIBRARY || hr == TYPE_E_INVDATAREAD) << round;
    }
}

TEST_F(ComTypeLibTest, RegisterWritesTheVersionKeyAndUnregisterRemovesIt)
{
    std::string path = Write("steeljp.tlb", kDescriptor);
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(Load(path, lib), S_OK);
    std::u16string helpDir = platform::text::Utf8ToUtf16(registry.Dir());
    ASSERT_EQ(Register(lib.Get(), path, helpDir.c_str()), S_OK);

    EXPECT_EQ(comtest::ReadDefault(HKEY_CLASSES_ROOT, kLibKey + "\\1.0"), "NormCodeLib");
    EXPECT_EQ(comtest::ReadDefault(HKEY_CLASSES_ROOT, kLibKey + "\\1.0\\0\\win32"), path);
    EXPECT_EQ(comtest::ReadDefault(HKEY_CLASSES_ROOT, kLibKey + "\\1.0\\FLAGS"), "0");
    EXPECT_EQ(comtest::ReadDefault(HKEY_CLASSES_ROOT, kLibKey + "\\1.0\\HELPDIR"), registry.Dir());

    EXPECT_EQ(UnRegisterTypeLib(kLibId, 1, 0, 0, SYS_WIN32), S_OK);
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey + "\\1.0"));
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey));
    EXPECT_TRUE(comtest::KeyExists(HKEY_CLASSES_ROOT, "TypeLib"));
    EXPECT_EQ(UnRegisterTypeLib(kLibId, 1, 0, 0, SYS_WIN32), TYPE_E_REGISTRYACCESS);
}

TEST_F(ComTypeLibTest, UnregisterKeepsOtherVersions)
{
    ComPtr<ITypeLib> first, second;
    std::string firstPath = Write("v1.tlb", kDescriptor);
    std::string secondPath =
        Write("v10.tlb", "typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 10.2\n");
    ASSERT_EQ(Load(firstPath, first), S_OK);
    ASSERT_EQ(Load(secondPath, second), S_OK);
    ASSERT_EQ(Register(first.Get(), firstPath, nullptr), S_OK);
    ASSERT_EQ(Register(second.Get(), secondPath, nullptr), S_OK);
    EXPECT_EQ(comtest::ReadDefault(HKEY_CLASSES_ROOT, kLibKey + "\\a.2\\0\\win32"), secondPath);  // hexadecimal, as Windows
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey + "\\1.0\\HELPDIR"));  // no help directory given

    EXPECT_EQ(UnRegisterTypeLib(kLibId, 1, 0, 0, SYS_WIN32), S_OK);
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey + "\\1.0"));
    EXPECT_TRUE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey + "\\a.2"));
    EXPECT_EQ(UnRegisterTypeLib(kLibId, 10, 2, 0, SYS_WIN32), S_OK);
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey));
}

TEST_F(ComTypeLibTest, RegisterFailures)
{
    std::string path = Write("steeljp.tlb", kDescriptor);
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(Load(path, lib), S_OK);
    EXPECT_EQ(Register(nullptr, path, nullptr), E_INVALIDARG);
    EXPECT_EQ(RegisterTypeLib(lib.Get(), nullptr, nullptr), E_INVALIDARG);

    platform::registry::SetReadOnly(HKEY_CLASSES_ROOT, true);
    EXPECT_EQ(Register(lib.Get(), path, nullptr), TYPE_E_REGISTRYACCESS);
    platform::registry::SetReadOnly(HKEY_CLASSES_ROOT, false);
    EXPECT_FALSE(comtest::KeyExists(HKEY_CLASSES_ROOT, kLibKey));
}

}  // namespace

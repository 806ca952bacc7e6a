// A module's server over the test executable's own handle: its classes by role, and what it
// attaches it gives up when it goes, as a module's server does when the module unloads.
#include <gtest/gtest.h>

#include "common/modulecore/module_server.h"
#include "platform/com/classfactory.h"
#include "platform/resources/resources.h"

namespace {

using modulecore::ClassRole;

constexpr CLSID kCode = platform::MakeGuid("{A1000000-0000-0000-0000-000000000001}");
constexpr CLSID kService = platform::MakeGuid("{A1000000-0000-0000-0000-000000000002}");
constexpr CLSID kResults = platform::MakeGuid("{A1000000-0000-0000-0000-000000000005}");
constexpr CLSID kHelper = platform::MakeGuid("{A1000000-0000-0000-0000-000000000009}");

// Not in the order of the roles: a class is found by the role it names, not by its place.
constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::MembRes, &kResults, "T.MembRes.1", "T.MembRes"},
    {ClassRole::None, &kHelper, "T.Helper.1", "T.Helper"},
    {ClassRole::MembDef, nullptr, "T.MembDef.1", "T.MembDef"},
    {ClassRole::Code, &kCode, "T.Code.1", "T.Code"},
    {ClassRole::CodeService, &kService, "T.CodeService.1", "T.CodeService"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = "Test",
    .codeName = "Test",
    .groupId = 0,
    .codeClsid = &kCode,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "test",
    .reportName = "test",
};

class CoNothing : public platform::ComClass<IUnknown> {};

const platform::ObjectMapEntry kObjectMap[] = {{&kCode, &platform::ComObject<CoNothing>::CreateInstance, nullptr}};

const modulecore::ServerDefinition kServer{
    .identity = kIdentity,
    .objectMap = kObjectMap,
    .ownResources = "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  1 \"Server test\"\nEND\n",
};

std::string String1(HMODULE module)
{
    char text[64] = {};
    return LoadString(module, 1, text, sizeof text) > 0 ? text : "";
}

TEST(ModuleServer, FindsAClassByItsRoleWhereverItIsListed)
{
    const modulecore::ModuleServer server(kServer);
    const struct {
        ClassRole role;
        const CLSID* clsid;
    } cases[] = {
        {ClassRole::Code, &kCode},
        {ClassRole::CodeService, &kService},
        {ClassRole::MembRes, &kResults},
        {ClassRole::MembDef, &GUID_NULL},   // listed without a class
        {ClassRole::MembCalc, &GUID_NULL},  // not listed
        {ClassRole::IntPsEditService, &GUID_NULL},
        {ClassRole::None, &GUID_NULL},  // a class of no role is never made by role
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modulecore::ClassIdOf(kIdentity, c.role), *c.clsid) << static_cast<int>(c.role);
        EXPECT_EQ(server.ClassId(c.role), *c.clsid) << static_cast<int>(c.role);
    }
}

TEST(ModuleServer, AttachesItsResourcesAndObjectMapAndGivesThemUpWhenItGoes)
{
    HMODULE self = GetModuleHandle(nullptr);
    ASSERT_EQ(String1(self), "");
    {
        modulecore::ModuleServer server(kServer);
        server.Attach(self);
        EXPECT_EQ(server.Instance(), self);
        EXPECT_EQ(String1(self), "Server test");

        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(server.Com().GetClassObject(kCode, IClassFactory::iid, factory.OutVoid()), S_OK);
        platform::ComPtr<IUnknown> object;
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, object.OutVoid()), S_OK);
        EXPECT_EQ(server.Com().CanUnloadNow(), S_FALSE);
        object.Reset();
        EXPECT_EQ(server.Com().CanUnloadNow(), S_OK);
    }
    EXPECT_EQ(String1(self), "");
}

}  // namespace

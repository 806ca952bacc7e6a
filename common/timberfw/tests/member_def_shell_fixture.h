// The member-definition shell over the reference host: its classes, the library stand-ins, a
// host client whose language libraries (1 and 7) hold the replace question, and the module
// attached to its own resources. The shell calls the libraries through a gateway of the test's
// own, so that they are unloaded after it. The module-wide shell state is emptied after each test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/qdsn_interface.h"
#include "common/timberfw/tests/gateway_fixture.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "common/timberfw/timber_module.h"
#include "common/timberfw/ec5_memb_def_dlg.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "platform/com/comptr.h"
#include "platform/text/cstring.h"
#include "platform/ui/window_api.h"
#include "platform/testing/test_paths.h"

namespace timberfw_test {

inline constexpr char kQuestion1[] = "Replace the stored definition?";
inline constexpr char kQuestion7[] = "Language 7: replace?";

class MemberDefShellTest : public GatewayTest {
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        ASSERT_EQ(classes_.Status(), S_OK);
        HostLibrary().Log().StartLogging();
        timberfw::TimberModule& module = timberfw::ThisModule();
        if (!module.Instance()) module.Attach(GetModuleHandle(nullptr));
        dir_ = test_paths::TestFolder("timberfw_shell", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        WriteLanguage("timberfw_001.dll", kQuestion1);
        WriteLanguage("timberfw_007.dll", kQuestion7);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguageDirectory(dir_.string());
        ASSERT_EQ(module.Host().Bind(site_.Get()), 1);
    }

    void TearDown() override
    {
        timberfw::MemberDefShellState& state = State();
        state.shell.reset();
        state.service = nullptr;
        state.serviceRecord.reset();
        HostLibrary().Log().ClearFaults();
        HostLibrary().ReleaseDefinitions();
        timberfw::ThisModule().Host().Release();
        timberfw::ThisModule().Language().FreeLibrary();
        std::filesystem::remove_all(dir_);
        GatewayTest::TearDown();
    }

    static timberfw::MemberDefShellState& State() { return timberfw::ThisModule().MemberDefShell(); }
    host::MemberDefLibrary& HostLibrary() { return classes_.MemberDefDialogs().Library(); }

    // A definition object of the module holding a record named name.
    static platform::ComPtr<IQDsnMembDef> Definition(const std::string& name)
    {
        platform::ComPtr<IQDsnMembDef> definition;
        EXPECT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, definition.Out()), S_OK);
        if (definition) Record(definition).Name = name;
        return definition;
    }
    static MEMB_Definition& Record(const platform::ComPtr<IQDsnMembDef>& definition)
    {
        return static_cast<timberfw::CoEu5MembDef*>(definition.Get())->Definition();
    }
    static platform::ComPtr<IQDsnCodeService> CodeService()
    {
        platform::ComPtr<IQDsnCodeService> service;
        EXPECT_EQ(platform::ComObject<timberfw::CoEu5CodeService>::Create(nullptr, service.Out()), S_OK);
        return service;
    }

    // Sends a message of the host dialog to a window, with the name as its CString.
    static LRESULT Send(HWND window, UINT message, const std::string& name = "Beam 1")
    {
        CString text(name);
        return SendMessage(window, message, 0, reinterpret_cast<LPARAM>(&text));
    }

    void WriteLanguage(const std::string& file, const std::string& question)
    {
        std::ofstream(dir_ / file) << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21232 \"" << question << "\"\nEND\n";
    }

    host::HostClasses classes_;
    timberfw::ScopedHostDefaultSource noHost_{&NoHostDefinition};
    std::filesystem::path dir_;
    platform::ComPtr<host::ClientSite> site_;
};

}  // namespace timberfw_test

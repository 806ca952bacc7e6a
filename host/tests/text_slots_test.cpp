// The slots that hand out a text leave a null BSTR on every failure (a refused argument, no data,
// an injected fault), so that a caller never frees a text it was not given.
#include <gtest/gtest.h>

#include <functional>

#include "host/objects/calc_config.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/manual_verification.h"
#include "host/objects/member_data.h"
#include "host/objects/unit_service.h"

namespace {

using host::CalcConfig;
using host::ClientSite;

class HostTextSlotsTest : public ::testing::Test {
protected:
    platform::ComPtr<CalcConfig> config_ = host::CreateHostObject<CalcConfig>();
    platform::ComPtr<ClientSite> site_ = host::CreateHostObject<ClientSite>();
    platform::ComPtr<host::ManualVerification> verification_ = host::CreateHostObject<host::ManualVerification>();
    platform::ComPtr<host::MemberData> member_ = host::CreateHostObject<host::MemberData>();
    platform::ComPtr<host::UnitService> units_ = host::CreateHostObject<host::UnitService>();
};

TEST_F(HostTextSlotsTest, FailureLeavesNoText)
{
    config_->Data().groups = {{4, {"a"}}};
    config_->Log().FailCall(CalcConfig::SlotGetEntryText, 2, E_ABORT);  // the second case
    site_->SetHelpDirectory("/help");
    site_->Log().FailCall(ClientSite::SlotGetHelpDirectory, 0, E_ABORT);
    const struct {
        const char* what;
        std::function<HRESULT(BSTR*)> call;
        HRESULT expected;
    } cases[] = {
        {"entry of a group the configuration lacks", [&](BSTR* t) { return config_->GetEntryText(5, 1, t); },
         E_INVALIDARG},
        {"injected fault on an entry it has", [&](BSTR* t) { return config_->GetEntryText(4, 1, t); }, E_ABORT},
        {"injected fault on the help directory", [&](BSTR* t) { return site_->GetHelpDirectory(t); }, E_ABORT},
        {"name of a definition not offered", [&](BSTR* t) { return verification_->GetDefinitionName(5, t); },
         E_INVALIDARG},
        {"material name without a member", [&](BSTR* t) { return member_->GetMaterialName(t); }, E_FAIL},
        {"name of unit code 0", [&](BSTR* t) { return units_->GetName(0, t); }, E_INVALIDARG},
        {"format in unit code 11", [&](BSTR* t) { return units_->Format(11, 1.0, t); }, E_INVALIDARG},
    };
    for (const auto& c : cases) {
        BSTR text = reinterpret_cast<BSTR>(1);  // not a text: the slot must not keep it
        EXPECT_EQ(c.call(&text), c.expected) << c.what;
        EXPECT_EQ(text, nullptr) << c.what;
    }
}

}  // namespace

// The module context's two notifications of the host (client slot 16): code 1 with an object the
// host shows again, code 2 with a stream that holds a window's handle.
#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/comobject.h"

namespace {

using codefw::ModuleContext;
using host::ClientSite;

// Pairs a module context with a client site whose call log shows what reached the host. SetUp
// makes the site but does not give it to the context, so a test can also run without a host; the
// others call Hold first.
class ModuleContextNotify : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        site_ = host::CreateHostObject<ClientSite>();
        ASSERT_TRUE(site_);
        site_->Log().StartLogging();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Hold() { ASSERT_EQ(context_.SetHostClient(site_.Get()), 1); }

    // Destroyed after site_, as members go in reverse order; until then the context's own
    // reference keeps the site alive.
    ModuleContext context_;
    platform::ComPtr<ClientSite> site_;
};

TEST_F(ModuleContextNotify, WithoutAHostClientNothingIsNotified)
{
    platform::ComPtr<HostDataStream> object;
    ASSERT_EQ(platform::ComObject<host::DataStream>::Create(nullptr, object.Out()), S_OK);
    EXPECT_EQ(context_.NotifyHost(object.Get()), S_FALSE);
    EXPECT_EQ(context_.NotifyHostWindow(platform::ui::HwndFromParam(77)), S_FALSE);
    EXPECT_EQ(site_->Log().CountOf(ClientSite::SlotTakeResults), 0);
}

TEST_F(ModuleContextNotify, CodeOneHandsTheObjectToTheHost)
{
    Hold();
    platform::ComPtr<HostDataStream> object;
    ASSERT_EQ(platform::ComObject<host::DataStream>::Create(nullptr, object.Out()), S_OK);
    EXPECT_EQ(context_.NotifyHost(object.Get()), S_OK);
    // The log shows only the notification code; the object handed over is read back through
    // TakenResults.
    EXPECT_EQ(site_->Log().ArgsOf(ClientSite::SlotTakeResults), std::vector<std::string>{"1"});
    EXPECT_EQ(site_->TakenResults(), static_cast<IDispatch*>(object.Get()));
    EXPECT_EQ(context_.NotifyHost(nullptr), E_POINTER);

    // The slot has been called once already, so index 0 means the next call from here, and the
    // host's error must come back unchanged.
    site_->Log().FailCall(ClientSite::SlotTakeResults, 0, E_ACCESSDENIED);
    EXPECT_EQ(context_.NotifyHost(object.Get()), E_ACCESSDENIED);
}

TEST_F(ModuleContextNotify, CodeTwoHandsAStreamHoldingTheWindowHandle)
{
    Hold();
    EXPECT_EQ(context_.NotifyHostWindow(platform::ui::HwndFromParam(0x1234)), S_OK);
    EXPECT_EQ(site_->Log().ArgsOf(ClientSite::SlotTakeResults), std::vector<std::string>{"2"});
    platform::ComPtr<HostDataStream> stream;
    ASSERT_NE(site_->TakenResults(), nullptr);
    ASSERT_EQ(site_->TakenResults()->QueryInterface(HostDataStream::iid, stream.OutVoid()), S_OK);
    // Starts at -1 so that a count the stream never wrote cannot pass.
    LONG count = -1;
    ASSERT_EQ(stream->GetCount(STREAM_CHANNEL_LONGS, &count), S_OK);
    EXPECT_EQ(count, 1);
    LONG handle = 0;
    // Read without a seek: the handle must be where the host's first read falls.
    ASSERT_EQ(stream->ReadLong(&handle), S_OK);
    EXPECT_EQ(handle, 0x1234);

    // No window: the host is called with no stream.
    EXPECT_EQ(context_.NotifyHostWindow(HWND{}), S_OK);
    // The call before left a stream here, so null shows that this call replaced it.
    EXPECT_EQ(site_->TakenResults(), nullptr);

    site_->Log().FailCall(ClientSite::SlotTakeResults, 0, E_FAIL);
    EXPECT_EQ(context_.NotifyHostWindow(platform::ui::HwndFromParam(5)), E_FAIL);
}

// When no host stream can be made, the host still hears of the window, without a stream.
TEST_F(ModuleContextNotify, WithoutAStreamTheHostIsCalledWithNone)
{
    Hold();
    WithoutHostClasses();
    EXPECT_EQ(context_.NotifyHostWindow(platform::ui::HwndFromParam(9)), S_OK);
    // A null TakenResults alone would not prove that the host was called, so the count is checked
    // too.
    EXPECT_EQ(site_->Log().CountOf(ClientSite::SlotTakeResults), 1);
    EXPECT_EQ(site_->TakenResults(), nullptr);
}

}  // namespace

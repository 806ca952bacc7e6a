// The adjoining-members tool run of the buckling-data object: the script the host set runs with
// the module's service and talks back through it.
#include "host/objects/buckling_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/objects/host_object.h"
#include "hostapi/iqdsn_adjoin_service.h"

using host::BucklingData;

namespace {

// A module's service as the tool sees it: answers fixed values and notes what it was asked.
class FakeService : public platform::ComClass<IQDsnAdjoinService> {
public:
    using Interface = IQDsnAdjoinService;

    // Both selectors go through Note, so a call leaves its name in calls and gets a fixed number:
    // 1 for the axis, 10 for the kind. The script in the first test compares against exactly these
    // two.
    HRESULT GetAxis(LONG* axis) override { return Note("axis", axis, 1); }
    HRESULT GetDiagramKind(LONG* kind) override { return Note("kind", kind, 10); }
    HRESULT GetBucklingData(HostBucklingData** data) override
    {
        // Noted before the pointer check, so a call refused with E_POINTER still shows in calls.
        calls.push_back("data");
        if (!data) return E_POINTER;
        *data = nullptr;
        // With tool unset the caller gets E_FAIL and the null written just above, not a leftover
        // pointer.
        return tool ? tool.CopyTo(data) : E_FAIL;
    }
    HRESULT Show(LONG refresh) override
    {
        calls.push_back("show " + std::to_string(refresh));
        return S_OK;
    }
    // The three setters accept a value without noting it, so a script that used them would leave
    // no trace in calls.
    HRESULT PutValue1(double) override { return S_OK; }
    HRESULT PutValue2(double) override { return S_OK; }
    HRESULT PutValue3(double) override { return S_OK; }
    // Only the first result is filled; the other two out-parameters stay as the caller had them.
    HRESULT GetCanCompute(LONG* can, LONG*, LONG*) override { return Note("can", can, 1); }
    HRESULT GetLengthFactor(double* factor) override
    {
        calls.push_back("factor");
        if (!factor) return E_POINTER;
        *factor = 0.75;
        return S_OK;
    }

    platform::ComPtr<HostBucklingData> tool;
    std::vector<std::string> calls;

private:
    // Records the name first and checks the pointer second, the same order as GetBucklingData and
    // GetLengthFactor keep by hand.
    HRESULT Note(const char* what, LONG* out, LONG value)
    {
        calls.push_back(what);
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }
};

// Each test gets a new data object and a new service, so no script, log entry or noted call
// carries over from another test.
class HostBucklingToolTest : public ::testing::Test {
protected:
    platform::ComPtr<BucklingData> data_ = host::CreateHostObject<BucklingData>();
    platform::ComPtr<FakeService> service_ = host::CreateHostObject<FakeService>();
};

TEST_F(HostBucklingToolTest, ScriptRunsWithTheServiceAndTalksBackThroughIt)
{
    data_->Log().StartLogging();
    // The service must hold the very object the run is made on, because the script compares
    // pointers and not contents.
    service_->tool = platform::ComPtr<HostBucklingData>(data_.Get());
    // Lives outside the script, which fills it through its reference capture, so it can still be
    // checked after the run.
    double factor = 0.0;
    data_->SetTool([&](IQDsnAdjoinService* service, BucklingData& data) {
        LONG axis = 0, kind = 0;
        service->GetAxis(&axis);
        service->GetDiagramKind(&kind);
        platform::ComPtr<HostBucklingData> same;
        if (FAILED(service->GetBucklingData(same.Out())) || same.Get() != &data) return E_UNEXPECTED;
        data.PutItemValue1(1, 6.0);  // the user enters a beam, as the module would see it
        service->GetLengthFactor(&factor);
        service->Show(1);
        // A wrong axis or kind turns into E_UNEXPECTED, which RunTool hands back, so the S_OK
        // expected below covers these answers too.
        return axis == 1 && kind == 10 ? S_OK : E_UNEXPECTED;
    });
    EXPECT_EQ(data_->RunTool(service_.Get()), S_OK);
    // The item value goes straight to the data object, not through the service, so it has no entry
    // between "data" and "factor".
    EXPECT_EQ(service_->calls, (std::vector<std::string>{"axis", "kind", "data", "factor", "show 1"}));
    EXPECT_EQ(factor, 0.75);
    EXPECT_EQ(data_->ItemAt(1).value1, 6.0);
    // The run is logged without its interface argument, then what the script did to the data.
    EXPECT_EQ(data_->Log().Calls(), (std::vector<host::Call>{{BucklingData::SlotRunTool, ""},
                                                            {BucklingData::SlotPutItemValue1, "1, 6"}}));
    service_->tool = {};  // the service no longer holds the data
}

TEST_F(HostBucklingToolTest, RunAnswersWhatTheScriptAnswers)
{
    data_->SetTool([](IQDsnAdjoinService*, BucklingData&) { return E_ABORT; });
    EXPECT_EQ(data_->RunTool(service_.Get()), E_ABORT);
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a script that answers an HRESULT.
    data_->SetTool([](IQDsnAdjoinService*, BucklingData&) -> HRESULT { throw std::runtime_error("tool broke"); });
    EXPECT_EQ(data_->RunTool(service_.Get()), E_FAIL);
}

TEST_F(HostBucklingToolTest, NoScriptNullServiceOrInjectedFaultRunsNothing)
{
    data_->Log().StartLogging();  // the injected fault counts every run
    int runs = 0;
    EXPECT_EQ(data_->RunTool(service_.Get()), E_NOTIMPL);
    data_->SetTool([&](IQDsnAdjoinService*, BucklingData&) {
        ++runs;
        return S_OK;
    });
    EXPECT_EQ(data_->RunTool(nullptr), E_POINTER);
    // The E_NOTIMPL run and the E_POINTER run above count as runs 1 and 2, so the fault set for
    // number 3 hits the next one.
    data_->Log().FailCall(BucklingData::SlotRunTool, 3, E_FAIL);
    EXPECT_EQ(data_->RunTool(service_.Get()), E_FAIL);
    EXPECT_EQ(runs, 0);
    // Run 4 is past the fault and reaches the script for the first time.
    EXPECT_EQ(data_->RunTool(service_.Get()), S_OK);
    EXPECT_EQ(runs, 1);
    // An empty script puts the object back to the state it had before the first SetTool.
    data_->SetTool({});
    EXPECT_EQ(data_->RunTool(service_.Get()), E_NOTIMPL);
    EXPECT_TRUE(service_->calls.empty());
}

TEST_F(HostBucklingToolTest, ScriptMayReplaceItselfWhileItRuns)
{
    int second = 0;
    // The script overwrites the very slot it was started from, so RunTool has to keep the running
    // one alive until it returns. The inner lambda refers to second, a local of the test, and so
    // stays valid once the outer one is gone.
    data_->SetTool([&](IQDsnAdjoinService*, BucklingData& data) {
        data.SetTool([&](IQDsnAdjoinService*, BucklingData&) {
            ++second;
            return S_OK;
        });
        return S_FALSE;
    });
    // The first run still answers the old script's S_FALSE; the replacement takes effect with the
    // next run.
    EXPECT_EQ(data_->RunTool(service_.Get()), S_FALSE);
    EXPECT_EQ(data_->RunTool(service_.Get()), S_OK);
    EXPECT_EQ(second, 1);
}

}  // namespace

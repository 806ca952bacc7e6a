// The editor run with a tool standing in for the user: what the tool is given, what it may
// change, and how its result and failures come back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"

using host::PointsEditor;

namespace {

// A service that only knows its owner, enough for a tool to call back.
class OwnerOnlyService : public platform::ComClass<IQDsnIntPsEditService> {
public:
    using Interface = IQDsnIntPsEditService;
    // Everything but the owner is refused, so a tool that asks for more gets an error instead of
    // an invented value.
    HRESULT PutMode(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT GetMode(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetIntervalCount(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT GetInterval(LONG, LONG, HBITMAP*, HBITMAP*, LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT GetIntervalData(LONG, LONG, double*, double*) override { return E_NOTIMPL; }
    HRESULT PutOwner(LONG) override { return E_NOTIMPL; }
    HRESULT GetOwner(LONG* member) override
    {
        *member = 31;
        return S_OK;
    }
};

class PointsEditorToolTest : public ::testing::Test {
protected:
    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
    platform::ComPtr<OwnerOnlyService> service_ = host::CreateHostObject<OwnerOnlyService>();
};

TEST_F(PointsEditorToolTest, ToolGetsTheRunAndItsEditsStay)
{
    // Logging starts before Run, so the log holds the run, the tool's call back and the later
    // count, in that order.
    editor_->Log().StartLogging();
    LONG owner = 0;
    editor_->SetTool([&](LONG list, LONG mode, IQDsnIntPsEditService* service, PointsEditor& editor) {
        EXPECT_EQ(list, 4);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(&editor, editor_.Get());
        service->GetOwner(&owner);
        // Writing through ListAt goes past the log, which is why only PutOption shows up among the
        // tool's edits below.
        editor.ListAt(4).entries = {{0.5, 0.7}, {-1.0, 1.0}};
        // The tool's result becomes the result of Run, here the S_OK of PutOption.
        return editor.PutOption(4, 2, 1);  // a call back into the editor is logged as the module's are
    });
    EXPECT_EQ(editor_->Run(4, 1, service_.Get()), S_OK);
    EXPECT_EQ(owner, 31);
    LONG count = 0;
    ASSERT_EQ(editor_->GetPointCount(4, &count), S_OK);
    // Of the two entries the tool wrote, the one at -1 closes the list and is not counted.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(editor_->ListAt(4).options[1], 1);
    // Run comes before PutOption, so it has to be logged on entry and not after the tool returns.
    EXPECT_EQ(editor_->Log().Calls(), (std::vector<host::Call>{{PointsEditor::SlotRun, "4, 1"},
                                                                {PointsEditor::SlotPutOption, "4, 2, 1"},
                                                                {PointsEditor::SlotGetPointCount, "4"}}));
}

TEST_F(PointsEditorToolTest, RunAnswersWhatTheToolAnswersOrItsFailure)
{
    struct Case {
        PointsEditor::Tool tool;
        HRESULT expected;
    };
    // A C++ exception must not cross the interface call, so Run turns it into E_FAIL. The empty
    // tool stands last on purpose: set after four others, it must remove the previous one and
    // bring back the E_NOTIMPL of an editor without a tool.
    const std::vector<Case> cases = {
        {[](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_FALSE; }, S_FALSE},
        {[](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return E_ABORT; }, E_ABORT},
        {[](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) -> HRESULT { throw std::runtime_error("user"); },
         E_FAIL},
        {[](LONG, LONG, IQDsnIntPsEditService*, PointsEditor& editor) {
             // PutPoint answers E_INVALIDARG for list 5; reached through ListAt inside a tool, the
             // same list ends the run with E_FAIL.
             return editor.ListAt(5).enabled;  // a list the editor does not have
         },
         E_FAIL},
        {PointsEditor::Tool{}, E_NOTIMPL},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        editor_->SetTool(cases[i].tool);
        EXPECT_EQ(editor_->Run(1, 1, service_.Get()), cases[i].expected) << "case " << i;
    }
}

TEST_F(PointsEditorToolTest, InjectedFailureRunsNoTool)
{
    int runs = 0;
    // The comma expression counts the run and then yields S_OK.
    editor_->SetTool([&](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return ++runs, S_OK; });
    // The 1 picks the first Run only: that one fails before the tool is reached, and the second
    // goes through and raises the count to 1.
    editor_->Log().FailCall(PointsEditor::SlotRun, 1, E_FAIL);
    EXPECT_EQ(editor_->Run(2, 1, service_.Get()), E_FAIL);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(editor_->Run(2, 1, service_.Get()), S_OK);
    EXPECT_EQ(runs, 1);
}

TEST_F(PointsEditorToolTest, ToolMayReplaceItselfWhileItRuns)
{
    int second = 0;
    // The first tool still has to return S_FALSE after SetTool has put another in its place. Run
    // must therefore keep the callable it is executing alive until it returns; the replacement
    // takes effect from the next Run.
    editor_->SetTool([&](LONG, LONG, IQDsnIntPsEditService*, PointsEditor& editor) {
        // The inner tool refers to the test's own counter, not to anything stored in the outer
        // tool, so it still works once the outer one is gone.
        editor.SetTool([&](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return ++second, S_OK; });
        return S_FALSE;
    });
    EXPECT_EQ(editor_->Run(1, 1, service_.Get()), S_FALSE);
    EXPECT_EQ(editor_->Run(1, 1, service_.Get()), S_OK);
    EXPECT_EQ(second, 1);
}

}  // namespace

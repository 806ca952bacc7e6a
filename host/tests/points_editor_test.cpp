/*
 * Drives one points editor through its interface calls and compares what comes back with the
 * entries, flags and options it stores. The tests use lists 1 to 4, whose entries and options are
 * also numbered from one. The fixture makes a new editor for each test, so nothing carries over
 * between tests. Results are read through the Get calls or straight from ListAt, and the editor's
 * log both records calls and injects failures.
 */
#include "host/objects/points_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/objects/host_object.h"

using host::PointsEditor;

namespace {

// The log and FailCall name a call by its slot, so a shift in the numbering has to stop the build
// here.
static_assert(PointsEditor::SlotPutEnabled == 9 && PointsEditor::SlotGetPoint == 12);
static_assert(PointsEditor::SlotRun == 15);

class HostPointsEditorTest : public ::testing::Test {
protected:
    // Starts at -1 so that a call that leaves the output untouched cannot pass for a count of 0.
    LONG Count(LONG list)
    {
        LONG count = -1;
        EXPECT_EQ(editor_->GetPointCount(list, &count), S_OK);
        return count;
    }

    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
};

TEST_F(HostPointsEditorTest, PointCountLeavesOutTheClosingEntry)
{
    // An empty list has no closing entry to leave out and still counts 0, not -1.
    EXPECT_EQ(Count(2), 0);
    ASSERT_EQ(editor_->PutPoint(2, 1, -1.0, 0.7), S_OK);
    EXPECT_EQ(Count(2), 0);
    ASSERT_EQ(editor_->PutPoint(2, 1, 0.3, 1.0), S_OK);  // replaces entry 1
    // Two entries are now stored, the point at 0.3 and the closing one at -1, and only the first
    // is counted.
    ASSERT_EQ(editor_->PutPoint(2, 2, -1.0, 0.7), S_OK);
    EXPECT_EQ(Count(2), 1);
    double position = 0.0;
    double value = 0.0;
    ASSERT_EQ(editor_->GetPoint(2, 2, &position, &value), S_OK);  // the value after the last point
    EXPECT_EQ(position, -1.0);
    EXPECT_EQ(value, 0.7);
}

TEST_F(HostPointsEditorTest, EntriesAreCountedFromOneAndAppendedAtTheEnd)
{
    struct Case {
        LONG list;
        LONG index;
        HRESULT expected;
    };
    // The cases run in order on one editor: index 2 is refused while list 1 is empty and accepted
    // once entry 1 exists. With two entries the next free index is 3, so 4 would leave a gap.
    const Case cases[] = {
        {1, 0, E_INVALIDARG}, {1, 2, E_INVALIDARG}, {1, 1, S_OK}, {1, 2, S_OK}, {1, 4, E_INVALIDARG},
        {0, 1, E_INVALIDARG}, {5, 1, E_INVALIDARG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor_->PutPoint(c.list, c.index, 0.5, 1.0), c.expected) << c.list << " " << c.index;
    EXPECT_EQ(editor_->ListAt(1).entries.size(), 2u);
    double position = 0.0;
    double value = 0.0;
    // Index 3 would append in PutPoint, but there is nothing to read there yet.
    EXPECT_EQ(editor_->GetPoint(1, 3, &position, &value), E_INVALIDARG);
    EXPECT_EQ(editor_->GetPoint(1, 0, &position, &value), E_INVALIDARG);
}

TEST_F(HostPointsEditorTest, ClearEmptiesTheEntriesAndKeepsTheFlags)
{
    editor_->PutPoint(3, 1, 0.5, 1.0);
    editor_->PutEnabled(3, 4);
    editor_->PutOption(3, 2, 0x400);
    ASSERT_EQ(editor_->ClearPoints(3), S_OK);
    EXPECT_TRUE(editor_->ListAt(3).entries.empty());
    LONG flag = 0;
    EXPECT_EQ(editor_->GetEnabled(3, &flag), S_OK);
    EXPECT_EQ(flag, 4);
    EXPECT_EQ(editor_->GetOption(3, 2, &flag), S_OK);
    EXPECT_EQ(flag, 0x400);
    EXPECT_EQ(editor_->ClearPoints(0), E_INVALIDARG);
}

TEST_F(HostPointsEditorTest, OptionsOutsideOneToThreeAreRefused)
{
    LONG flag = 0;
    for (LONG option : {0, 4}) {
        EXPECT_EQ(editor_->PutOption(1, option, 1), E_INVALIDARG) << option;
        EXPECT_EQ(editor_->GetOption(1, option, &flag), E_INVALIDARG) << option;
    }
    EXPECT_EQ(editor_->PutOption(4, 3, 1), S_OK);
    // Option 3 is kept at index 2 of the array.
    EXPECT_EQ(editor_->ListAt(4).options[2], 1);
}

TEST_F(HostPointsEditorTest, NullOutPointersGiveEPointer)
{
    // The entry must exist, so that the null pointer is the only reason GetPoint can fail.
    editor_->PutPoint(1, 1, 0.5, 1.0);
    double value = 0.0;
    const std::vector<std::function<HRESULT()>> calls = {
        [&] { return editor_->GetPointCount(1, nullptr); },
        [&] { return editor_->GetEnabled(1, nullptr); },
        [&] { return editor_->GetPoint(1, 1, nullptr, &value); },
        [&] { return editor_->GetPoint(1, 1, &value, nullptr); },
        [&] { return editor_->GetOption(1, 1, nullptr); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_POINTER) << "call " << i;
}

TEST_F(HostPointsEditorTest, RunIsNotImplementedAndLogsItsNumbers)
{
    editor_->Log().StartLogging();
    // No tool is set, hence E_NOTIMPL; the service pointer does not appear in the logged text.
    EXPECT_EQ(editor_->Run(3, 1, nullptr), E_NOTIMPL);
    EXPECT_EQ(editor_->Log().Calls(), (std::vector<host::Call>{{PointsEditor::SlotRun, "3, 1"}}));
}

TEST_F(HostPointsEditorTest, InjectedFailureStoresNothing)
{
    editor_->Log().FailCall(PointsEditor::SlotPutPoint, 1, E_FAIL);
    EXPECT_EQ(editor_->PutPoint(1, 1, 0.25, 2.0), E_FAIL);
    EXPECT_TRUE(editor_->ListAt(1).entries.empty());
    // The failed call is logged all the same, with 2.0 written as "2".
    EXPECT_EQ(editor_->Log().ArgsOf(PointsEditor::SlotPutPoint), std::vector<std::string>{"1, 1, 0.25, 2"});
}

TEST_F(HostPointsEditorTest, AnswersItsInterfaceAndItsBases)
{
    for (const IID& iid : {HostPointsEditor::iid, IDispatch::iid, IUnknown::iid}) {
        platform::ComPtr<IUnknown> found;
        EXPECT_EQ(editor_->QueryInterface(iid, found.OutVoid()), S_OK);
    }
}

}  // namespace

// A module's member definition dialog as the host meets it, over Base (the module's test of its
// code service): the service opens the dialog on a definition the host hands over, the user
// drives its window, and what it stores is read back from the host's member-definition dialog
// objects. The module reads and writes its Record through a data stream.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "host/objects/host_classes.h"
#include "host/objects/member_def_dialog.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/comptr.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/ui_records.h"

namespace codefwtest {

// Controls of template 1500.
namespace mbdlg {
inline constexpr int kName = 1909;
inline constexpr int kLengthY = 1279;
inline constexpr int kLengthZ = 1280;
inline constexpr int kCoefY = 1281;
inline constexpr int kCoefZ = 1283;
inline constexpr int kAbsoluteY = 1911;
inline constexpr int kRelativeY = 1912;
inline constexpr int kAbsoluteZ = 1913;
inline constexpr int kRelativeZ = 1914;
inline constexpr int kUnitY = 1940;
inline constexpr int kUnitZ = 1916;
inline constexpr int kLateral = 1016;
inline constexpr int kBuckY = 1282;
inline constexpr int kBuckZ = 1284;
inline constexpr int kLatBuckType = 1552;  // a module's own lateral-buckling type picture
inline constexpr int kLoadLevel = 1550;
inline constexpr int kLoadType = 1551;
inline constexpr int kUpperLabel = 1731;
inline constexpr int kLowerLabel = 1732;
inline constexpr int kUpperFlange = 1287;
inline constexpr int kLowerFlange = 1288;
inline constexpr int kExtended = 1291;
inline constexpr int kStiffeners = 1292;
inline constexpr int kDeflection = 2181;
}  // namespace mbdlg

template <class Base, class Record>
class MembDefDialogTestOf : public Base {
protected:
    using RecordEdit = std::function<void(Record&)>;

    // Definitions are made for memberType.
    explicit MembDefDialogTestOf(LONG memberType) : memberType_(memberType) {}

    // The record a definition saves, and a definition loading a record.
    virtual Record Read(IQDsnMembDef* definition) = 0;
    virtual void Write(IQDsnMembDef* definition, const Record& record) = 0;

    void SetUp() override
    {
        Base::SetUp();
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        ExpectNoWindowsLeft(windowsBefore_);
        Library().ReleaseDefinitions();
        Base::TearDown();
    }

    host::MemberDefLibrary& Library() { return this->hostClasses_->MemberDefDialogs().Library(); }

    // A definition as the module makes it, changed by edit.
    platform::ComPtr<IQDsnMembDef> Definition(const RecordEdit& edit = {})
    {
        platform::ComPtr<IQDsnMembDef> definition;
        EXPECT_EQ(this->service_->CreateMemberDefinition(memberType_, definition.Out()), S_OK);
        if (!definition || !edit) return definition;
        Record record = Read(definition.Get());
        edit(record);
        Write(definition.Get(), record);
        return definition;
    }

    // Opens the dialog through the code service on a definition changed by edit; false when no
    // window opened.
    bool OpenWindow(const RecordEdit& edit, LONG ownerId, LONG parent)
    {
        platform::ComPtr<IQDsnMembDef> definition = Definition(edit);
        before_ = Read(definition.Get());
        if (this->service_->EditMemberDefinition(0, ownerId, parent, definition.Get()) != S_OK) return false;
        platform::ui::PumpMessages();
        dialog_ = GetActiveWindow();  // the new dialog has the focus
        return IsWindow(dialog_);
    }

    DialogDriver Dialog() const { return DialogDriver(dialog_); }
    bool Ok() const { return Dialog().Ok(); }

    // The definitions handed to the host, in order.
    std::size_t StoredCount() { return Library().Definitions().size(); }
    Record LastStored() { return Read(Library().Definitions().back().Get()); }

    bool PressWith(int id, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return Dialog().Press(id);
    }

    // The name check with the host, on a dialog opened for ownerId: "B1", kept without replace
    // permission, shows nameTaken (formatted with the name) and keeps the dialog open with the
    // user's entries; "B2", replaceable, asks replaceQuestion, No keeps it open, Yes stores it.
    void ExpectNameCheckWithTheHost(LONG ownerId, const std::string& nameTaken, const std::string& replaceQuestion)
    {
        Library().AddName("B1", false);
        Library().AddName("B2", true);
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(OpenWindow([](Record& r) { r.Name = "B1"; }, ownerId, 0));
        ASSERT_TRUE(Ok());
        EXPECT_TRUE(IsWindow(dialog_));
        ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
        EXPECT_EQ(platform::ui::MessageBoxes()[0].text, nameTaken);
        ASSERT_TRUE(Dialog().Type(mbdlg::kName, "B2"));
        {
            const platform::ui::ScopedMessageBoxAnswerer no(IDNO);
            ASSERT_TRUE(Ok());
        }
        EXPECT_TRUE(IsWindow(dialog_));
        ASSERT_EQ(platform::ui::MessageBoxes().size(), 2u);
        EXPECT_EQ(platform::ui::MessageBoxes()[1].text, replaceQuestion);
        EXPECT_EQ(StoredCount(), 0u);
        const platform::ui::ScopedMessageBoxAnswerer yes(IDYES);
        ASSERT_TRUE(Ok());
        EXPECT_FALSE(IsWindow(dialog_));
        ASSERT_EQ(StoredCount(), 1u);
        EXPECT_EQ(LastStored().Name, "B2");
        Library().ClearNames();
    }

    // A failed hand-over says notStored and keeps the dialog open; the next OK stores the
    // definition unchanged.
    void ExpectFailedHandOverSays(LONG ownerId, const std::string& notStored)
    {
        Library().Log().FailCall(host::MemberDefDialog::SlotTakeDefinition, 0, E_FAIL);
        ASSERT_TRUE(OpenWindow({}, ownerId, 0));
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(Ok());
        EXPECT_TRUE(IsWindow(dialog_));
        ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
        EXPECT_EQ(platform::ui::MessageBoxes()[0].text, notStored);
        Library().Log().ClearFaults();
        ASSERT_TRUE(Ok());
        EXPECT_FALSE(IsWindow(dialog_));
        ASSERT_EQ(StoredCount(), 1u);
        EXPECT_EQ(LastStored(), before_);
    }

    // Each numeric edit (the framework's lengths and factors and those the module names) refuses
    // a text that is no number on a dialog opened for ownerId on a definition changed by edit:
    // OK shows the framework's message, the dialog stays and the host gets no definition.
    void ExpectNumbersRefused(LONG ownerId, const std::vector<int>& own = {}, const RecordEdit& edit = {})
    {
        std::vector<int> edits = {mbdlg::kLengthY, mbdlg::kLengthZ, mbdlg::kCoefY, mbdlg::kCoefZ};
        edits.insert(edits.end(), own.begin(), own.end());
        ExpectNoNumberRefused({"member definition",
                               [&](const DialogScript& script) {
                                   ASSERT_TRUE(OpenWindow(edit, ownerId, 0));
                                   script(Dialog());
                                   if (IsWindow(dialog_)) DestroyWindow(dialog_);
                               },
                               edits, [this] { EXPECT_EQ(StoredCount(), 0u); }});
    }

    HWND dialog_{};
    Record before_;  // the definition the dialog was opened on
    std::size_t windowsBefore_ = 0;

private:
    LONG memberType_;
};

}  // namespace codefwtest

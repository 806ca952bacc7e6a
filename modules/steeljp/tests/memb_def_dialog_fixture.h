// The member definition dialog as the host meets it: the code service of the registered module
// opens it (slot 8) on a definition the host hands over, the user drives its window, and what
// it stores is read back from the host's member-definition dialog objects through a data
// stream. The parameter dialogs it opens are played by a scripted user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "modules/steeljp/tests/memb_def_stream_support.h"

namespace steeljp_test {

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
inline constexpr int kLatBuckType = 1552;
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

using RecordEdit = std::function<void(steeljp::MembDefRecord&)>;

// Clicks the centre of item i of a parameter dialog's menu: 30 × 30 pictures, margin 6.
inline bool ClickMenuItem(const DialogDriver& d, int menu, int item, int columns)
{
    return d.ClickAt(menu, 7 + (item % columns) * 36 + 15, 7 + (item / columns) * 36 + 15);
}

class MembDefDialogTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        ExpectNoWindowsLeft(windowsBefore_);
        Library().ReleaseDefinitions();
        CodeServiceTest::TearDown();
    }

    host::MemberDefLibrary& Library() { return hostClasses_->MemberDefDialogs().Library(); }

    static steeljp::MembDefRecord Read(IQDsnMembDef* definition) { return SavedRecord(definition); }

    // A definition of member type 2 as the module makes it, changed by edit.
    platform::ComPtr<IQDsnMembDef> Definition(const RecordEdit& edit = {})
    {
        platform::ComPtr<IQDsnMembDef> definition;
        EXPECT_EQ(service_->CreateMemberDefinition(2, definition.Out()), S_OK);
        if (!definition || !edit) return definition;
        steeljp::MembDefRecord record = Read(definition.Get());
        edit(record);
        LoadRecord(definition.Get(), record);
        return definition;
    }

    // Opens the dialog through the code service on a definition changed by edit; false when
    // it did not open.
    bool Open(const RecordEdit& edit = {}, LONG ownerId = 0, LONG parent = 0)
    {
        platform::ComPtr<IQDsnMembDef> definition = Definition(edit);
        before_ = Read(definition.Get());
        if (service_->EditMemberDefinition(0, ownerId, parent, definition.Get()) != S_OK) return false;
        platform::ui::PumpMessages();
        dialog_ = GetActiveWindow();  // the new dialog has the focus
        return IsWindow(dialog_) && DialogDriver(dialog_).Caption() == "Member definition - AIJ-ASD 05";
    }

    DialogDriver Dialog() const { return DialogDriver(dialog_); }
    bool Ok() const { return Dialog().Ok(); }

    // The definitions handed to the host, in order.
    std::size_t StoredCount() { return Library().Definitions().size(); }
    steeljp::MembDefRecord LastStored() { return Read(Library().Definitions().back().Get()); }

    // Clicks the one picture of a picture control; a parameter dialog it opens is played by
    // actions (none: the test fails when one is run).
    bool ClickPicture(int id, const UserActions& actions = {})
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return Dialog().ClickAt(id, 5, 5);
    }

    bool PressWith(int id, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return Dialog().Press(id);
    }

    // The resource ids of the picture a control shows, normal then selected; empty for none.
    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog().Item(id)); }

    HWND dialog_;
    steeljp::MembDefRecord before_;  // the definition the dialog was opened on
    std::size_t windowsBefore_ = 0;
};

}  // namespace steeljp_test

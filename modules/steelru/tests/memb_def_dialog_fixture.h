// steelru's member definition dialog as the host meets it: the code service opens it (slot 8)
// on a definition the host hands over, the user drives its window, and what it stores is read
// back from the host's member-definition dialog objects.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "modules/steelru/tests/dialog_fixture.h"
#include "platform/testing/test_paths.h"

namespace steelru_test {

// Controls of template 1500.
namespace mbdlg {
inline constexpr int kName = 1909;
inline constexpr int kLengthY = 1279;
inline constexpr int kLengthZ = 1280;
inline constexpr int kCoefY = 1281;
inline constexpr int kCoefZ = 1283;
inline constexpr int kRelativeY = 1912;
inline constexpr int kAbsoluteZ = 1913;
inline constexpr int kLateral = 1016;
inline constexpr int kBuckY = 1282;
inline constexpr int kBuckZ = 1284;
inline constexpr int kLoadLevel = 1550;
inline constexpr int kLoadType = 1551;
inline constexpr int kUpperLabel = 1731;
inline constexpr int kLowerLabel = 1732;
inline constexpr int kStiffeners = 1292;
}  // namespace mbdlg

// Picture resource ids, normal then selected, by kind and index.
inline const std::vector<int> kBuckling0 = {19009, 19010};
inline const std::vector<int> kBuckling1 = {19011, 19012};
inline const std::vector<int> kBuckling3 = {19015, 19016};
inline const std::vector<int> kBuckling15 = {10005, 10006};  // lengths between internal points
inline const std::vector<int> kNoChoice = {11178, 11179};    // kind 8
inline const std::vector<int> kLoadLevel0 = {11128, 11127};
inline const std::vector<int> kLoadLevel1 = {11130, 11129};
inline const std::vector<int> kLoadType2 = {11191, 11190};

using RecordEdit = std::function<void(steelru::MembDefRecord&)>;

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

    // A column definition as the module makes it, changed by edit.
    platform::ComPtr<IQDsnMembDef> Definition(const RecordEdit& edit = {})
    {
        platform::ComPtr<IQDsnMembDef> definition;
        EXPECT_EQ(service_->CreateMemberDefinition(3, definition.Out()), S_OK);
        if (!definition || !edit) return definition;
        steelru::MembDefRecord record = SavedRecord(definition.Get());
        edit(record);
        LoadRecord(definition.Get(), record);
        return definition;
    }

    // Opens the dialog through the code service; false when it did not open.
    bool Open(const RecordEdit& edit = {})
    {
        platform::ComPtr<IQDsnMembDef> definition = Definition(edit);
        before_ = SavedRecord(definition.Get());
        if (service_->EditMemberDefinition(0, 0, 0, definition.Get()) != S_OK) return false;
        platform::ui::PumpMessages();
        dialog_ = GetActiveWindow();
        return IsWindow(dialog_);
    }

    DialogDriver Dialog() const { return DialogDriver(dialog_); }
    bool Ok() const { return Dialog().Ok(); }
    std::size_t StoredCount() { return Library().Definitions().size(); }
    steelru::MembDefRecord LastStored() { return SavedRecord(Library().Definitions().back().Get()); }

    bool PressWith(int id, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return Dialog().Press(id);
    }

    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog(), id); }

    HWND dialog_{};
    steelru::MembDefRecord before_;
    std::size_t windowsBefore_ = 0;
};

// A module context of its own with steelru's language library loaded, for dialogs the test runs
// itself.
class OwnContext {
public:
    OwnContext()
    {
        site_ = host::CreateHostObject<host::ClientSite>();
        loaded_ = codefwtest::LoadInstalledLanguage(*site_.Get(), context_, "stlr", "steelru");
    }
    ~OwnContext() { context_.FreeLibrary(); }

    bool Loaded() const { return loaded_; }
    codefw::ModuleContext* Get() { return &context_; }

private:
    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    bool loaded_ = false;
};

}  // namespace steelru_test

/*
 * Tests the edit of a member's definition from the host's call to the stored result. A script
 * plays the user inside the definition dialog, while the logs of the host libraries and the
 * module's state show which calls were made and what is still open. The tests follow one lifetime:
 * an edit makes a shell window and a member service, the dialog works on the module's copy of the
 * record, and a release message or the end of a mode-1 edit drops the service. The rest make
 * single host calls, the shell window or a library fail and check that nothing is left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timberfw/tests/member_def_shell_fixture.h"
#include "platform/resources/resources.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/ui_records.h"

namespace timberfw_test {
namespace {

using host::libs::DefinitionDialogRun;
using host::libs::DsndLog;
using host::libs::DsnLog;
using host::libs::kSlotCreateMemberService;
using host::libs::kSlotDestroyMemberService;
using host::libs::kSlotMemberDefDialog;
using host::libs::OpenMemberServices;
using host::libs::ScopedDefinitionDialogScript;

// Holds one definition and the code service for each test. The limit of 300 is a marker: a script
// that changes it to 250 shows which copy of the record was edited.
class EditMemberDefinition : public MemberDefShellTest {
protected:
    void SetUp() override
    {
        MemberDefShellTest::SetUp();
        definition_ = Definition("Beam 1");
        ASSERT_TRUE(definition_);
        Record(definition_).DispLimitX = 300.0;
        service_ = CodeService();
        ASSERT_TRUE(service_);
    }

    // Passes the fixture's own definition; a test that needs another one calls the service
    // directly.
    HRESULT Edit(LONG mode) { return service_->EditMemberDefinition(mode, 4, 0, definition_.Get()); }

    platform::ComPtr<IQDsnMembDef> definition_;
    platform::ComPtr<IQDsnCodeService> service_;
};

// The user renames the member's definition, the name is free, the definition is stored and the
// dialog releases its service.
TEST_F(EditMemberDefinition, TheScriptedDialogEditsChecksStoresAndReleases)
{
    // The answers are collected inside the script because the run exists only during the dialog. A
    // braced list is evaluated from left to right, so the name is confirmed before the definition
    // is applied and the service is released last.
    std::vector<LRESULT> answers;
    MEMB_Definition seen;
    ScopedDefinitionDialogScript script([&](DefinitionDialogRun& run) {
        seen = *run.Record();
        run.Record()->DispLimitX = 250.0;
        answers = {run.ConfirmName(), run.ApplyDefinition(), run.ReleaseService()};
        return true;
    });
    EXPECT_EQ(Edit(0), S_OK);

    EXPECT_EQ(answers, (std::vector<LRESULT>{1, 0, 0}));
    EXPECT_EQ(seen.Name, "Beam 1");
    EXPECT_EQ(seen.DispLimitX, 300.0);
    EXPECT_EQ(seen.CodeId, 433);
    // The shell outlives the call, so its window can still be read here; the service was created
    // with that window as its partner.
    const std::string partner = std::to_string(State().shell->m_hWnd.Id());
    EXPECT_EQ(DsnLog().ArgsOf(kSlotCreateMemberService),
              std::vector<std::string>{"\"Beam 1\", 4, set, " + partner + ", 2, 2, 0"});
    ASSERT_EQ(HostLibrary().Definitions().size(), 1U);
    EXPECT_EQ(Record(HostLibrary().Definitions()[0]).DispLimitX, 250.0);
    EXPECT_EQ(Record(definition_).DispLimitX, 300.0);  // the host's own definition is its to change
    EXPECT_TRUE(OpenMemberServices().empty());
    EXPECT_EQ(State().service, nullptr);
    EXPECT_EQ(State().serviceRecord, nullptr);
}

// The service of a mode-0 edit outlives the call: the record it was given is the module's own
// copy, kept until 1128.
TEST_F(EditMemberDefinition, AnOpenServiceKeepsItsRecordAfterTheCall)
{
    ScopedDefinitionDialogScript script([](DefinitionDialogRun&) { return true; });
    ASSERT_EQ(Edit(0), S_OK);
    ASSERT_EQ(OpenMemberServices().size(), 1U);
    ASSERT_NE(State().serviceRecord, nullptr);
    EXPECT_EQ(State().serviceRecord->Name, "Beam 1");
    EXPECT_EQ(State().serviceRecord->DispLimitX, 300.0);

    // Sends the release to the shell as the dialog would, which closes the service and lets go of
    // the record copy.
    EXPECT_EQ(Send(*State().shell, kMemberDefReleaseService), 0);
    EXPECT_TRUE(OpenMemberServices().empty());
    EXPECT_EQ(State().serviceRecord, nullptr);
}

// The script confirms the name but does not release, so the first service is still open when the
// second edit starts. That edit returns S_OK without a second service or dialog, and an unchanged
// window count shows that no extra shell window remains.
TEST_F(EditMemberDefinition, ASecondEditLeavesTheOpenDialogAloneAndDropsItsShell)
{
    ScopedDefinitionDialogScript script([](DefinitionDialogRun& run) { return run.ConfirmName() == 1; });
    ASSERT_EQ(Edit(0), S_OK);
    const timberfw::WOODEU_MembDefDlg* first = State().shell.get();
    const HWND firstWindow = first->m_hWnd;
    const std::size_t windows = platform::ui::WindowCount();

    EXPECT_EQ(Edit(0), S_OK);
    EXPECT_EQ(State().shell.get(), first);
    EXPECT_EQ(platform::ui::WindowCount(), windows);
    EXPECT_EQ(DsnLog().CountOf(kSlotCreateMemberService), 1);
    EXPECT_EQ(DsndLog().CountOf(kSlotMemberDefDialog), 1);
    ASSERT_EQ(OpenMemberServices().size(), 1U);
    EXPECT_EQ(OpenMemberServices()[0]->partner, firstWindow);
}

// Mode 1 reaches the dialog as mode 8, and the script leaves the release to the edit itself. A
// release message that arrives afterwards finds no service and must not destroy it a second time,
// so the count stays at 1.
TEST_F(EditMemberDefinition, ModeOneReleasesTheServiceWhenTheDialogReturns)
{
    SHORT mode = 0;
    ScopedDefinitionDialogScript script([&](DefinitionDialogRun& run) {
        mode = run.Mode();
        return true;
    });
    ASSERT_EQ(Edit(1), S_OK);
    EXPECT_EQ(mode, 8);
    EXPECT_TRUE(OpenMemberServices().empty());
    EXPECT_EQ(State().service, nullptr);
    EXPECT_EQ(DsnLog().CountOf(kSlotDestroyMemberService), 1);

    EXPECT_EQ(Send(*State().shell, kMemberDefReleaseService), 0);
    EXPECT_EQ(DsnLog().CountOf(kSlotDestroyMemberService), 1);

    // The next edit replaces the shell of the last one.
    const std::size_t windows = platform::ui::WindowCount();
    // An unchanged window count means that the old shell's window went when the new one came; a
    // second service shows that the edit really ran.
    ASSERT_EQ(Edit(1), S_OK);
    EXPECT_EQ(platform::ui::WindowCount(), windows);
    EXPECT_EQ(DsnLog().CountOf(kSlotCreateMemberService), 2);
}

// The first request for a service fails, yet the edit returns S_OK. No dialog opens, no message is
// shown and no record copy stays in the state.
TEST_F(EditMemberDefinition, AServiceTheHostCannotMakeEndsTheEditQuietly)
{
    DsnLog().FailCall(kSlotCreateMemberService, 1, E_FAIL);
    EXPECT_EQ(Edit(0), S_OK);
    EXPECT_EQ(State().service, nullptr);
    EXPECT_EQ(State().serviceRecord, nullptr);
    EXPECT_EQ(DsndLog().CountOf(kSlotMemberDefDialog), 0);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

// A definition object whose save fails, or saves nothing that reads as a definition.
class FailingSave : public timberfw::CoEu5MembDef {
public:
    HRESULT Save(HostDataStream*) override { return E_FAIL; }
};
// Reports success with an empty stream, so the result code alone does not reveal the failure; the
// edit has to notice it when reading.
class EmptySave : public timberfw::CoEu5MembDef {
public:
    HRESULT Save(HostDataStream*) override { return S_OK; }
};

// Uses EXPECT_EQ because the ASSERT macros need a function that returns void; if creation fails
// the pointer comes back as it is.
template <class T>
platform::ComPtr<IQDsnMembDef> Make()
{
    platform::ComPtr<IQDsnMembDef> made;
    EXPECT_EQ(platform::ComObject<T>::Create(nullptr, made.Out()), S_OK);
    return made;
}

// The fault takes the definition by reference so that it can reset or replace it, and the site so
// that it can make a host call fail. Lambdas without captures convert to this plain function
// pointer.
struct FailureCase {
    const char* what;
    void (*fault)(host::ClientSite& site, platform::ComPtr<IQDsnMembDef>& definition);
};

// Each failed host call gives E_FAIL before any dialog: no shell, no service, and the host's
// definition as it was.
TEST_F(EditMemberDefinition, EachFailedHostCallFailsTheEditAndChangesNothing)
{
    const FailureCase cases[] = {
        {"null definition", [](auto&, auto& d) { d.Reset(); }},
        {"save fails", [](auto&, auto& d) { d = Make<FailingSave>(); }},
        {"nothing saved", [](auto&, auto& d) { d = Make<EmptySave>(); }},
        {"no host client", [](auto&, auto&) { timberfw::ThisModule().Host().Release(); }},
        {"language call fails",
         [](auto& site, auto&) { site.Log().FailCall(host::ClientSite::SlotGetLanguage, 0, E_FAIL); }},
    };
    // The script would store a definition if a dialog opened, so an empty library at the end of
    // each case also shows that none did.
    ScopedDefinitionDialogScript script([](DefinitionDialogRun& run) { return run.ApplyDefinition() == 0; });
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ComPtr<IQDsnMembDef> definition = Definition("Beam 1");
        c.fault(*site_.Get(), definition);
        // One case resets the pointer, and then there is no record to read or to compare
        // afterwards.
        const MEMB_Definition before = definition ? Record(definition) : MEMB_Definition{};
        const std::size_t windows = platform::ui::WindowCount();

        EXPECT_EQ(service_->EditMemberDefinition(0, 4, 0, definition.Get()), E_FAIL);
        if (definition) {
            EXPECT_EQ(Record(definition), before);
        }
        EXPECT_EQ(platform::ui::WindowCount(), windows);
        EXPECT_EQ(State().shell, nullptr);
        EXPECT_EQ(DsnLog().CountOf(kSlotCreateMemberService), 0);
        EXPECT_TRUE(HostLibrary().Definitions().empty());
        // One case released the host client and another left a fault in its log; both are put
        // right here so that the next case starts with only its own failure.
        ASSERT_EQ(timberfw::ThisModule().Host().Bind(site_.Get()), 1);
        site_->Log().ClearFaults();
    }
}

// Without its window the shell could receive none of the dialog's messages: no dialog opens.
TEST_F(EditMemberDefinition, NoShellWindowNoDialog)
{
    const HMODULE instance = timberfw::ThisModule().Instance();
    platform::resources::UnregisterModuleResources(instance);
    const HRESULT hr = Edit(0);
    // The resources are registered again before any expectation is checked, since the module's
    // other tests need them too.
    ASSERT_TRUE(platform::resources::RegisterModuleResources(
        instance, timberfw::ThisModuleDefinition().server.ownResources));
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(State().shell, nullptr);
    EXPECT_EQ(DsnLog().CountOf(kSlotCreateMemberService), 0);
}

// A missing dsn.dll or dsnd.dll: the loader's message, then E_FAIL, and no service left open
// to block the next edit.
TEST_F(EditMemberDefinition, AMissingHostLibraryShowsItsMessageAndFailsTheEdit)
{
    const std::string dsnd = "missing_dsnd.dll";
    // In the second case dsn.dll is there and only the dialog's library is missing, so a service
    // opened on the way has to be closed again.
    const timberfw::HostLibraryNames cases[] = {
        {"missing_dsn.dll", kDsndLibraryName, kDsnq2LibraryName},
        {kDsnLibraryName, dsnd, kDsnq2LibraryName},
    };
    ScopedDefinitionDialogScript script([](DefinitionDialogRun&) { return true; });
    for (const timberfw::HostLibraryNames& names : cases) {
        SCOPED_TRACE(names.dsn + " " + names.dsnd);
        // Clears the boxes of the case before, so that exactly one is expected each time.
        platform::ui::ClearUiRecords();
        timberfw::QDSN_Interface gateway(names);
        // Puts the gateway with the missing library in place for this pass only. It is declared
        // after the gateway and so destroyed before it.
        const timberfw::ScopedGateway use(gateway);
        EXPECT_EQ(Edit(0), E_FAIL);
        const std::vector<platform::ui::MessageBoxRecord> boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].caption, "UDynamicLibrary Exception");
        EXPECT_EQ(State().service, nullptr);
        EXPECT_EQ(State().serviceRecord, nullptr);
        EXPECT_TRUE(OpenMemberServices().empty());
    }
    // With the usual gateway back, an edit succeeds and opens one service, which shows that the
    // failed ones left nothing that blocks it.
    EXPECT_EQ(Edit(0), S_OK);
    EXPECT_EQ(OpenMemberServices().size(), 1U);
}

}  // namespace
}  // namespace timberfw_test

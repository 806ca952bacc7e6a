/*
 * Checks the member definition dialog that a module creates by class id. Each creation yields a
 * new dialog, but they all answer from one library held by the registration, so names and faults
 * set there reach dialogs made later. The tests fill that library, create dialogs and compare the
 * answers, the call log and the number of creations.
 */
#include "host/objects/member_def_dialog.h"

#include <gtest/gtest.h>

#include "host/objects/host_classes.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"

using platform::ComPtr;

namespace {

class MemberDefDialogTest : public ::testing::Test {
protected:
    // A test that expects a refused creation passes its error code and gets an empty pointer back.
    ComPtr<HostMemberDefDialog> Create(HRESULT expected = S_OK)
    {
        ComPtr<HostMemberDefDialog> dialog;
        EXPECT_EQ(CoCreateInstance(CLSID_HostMemberDefDialog, nullptr, CLSCTX_INPROC_SERVER, HostMemberDefDialog::iid,
                                   dialog.OutVoid()),
                  expected);
        return dialog;
    }

    host::MemberDefLibrary& Library() { return classes_.MemberDefDialogs().Library(); }

    host::HostClasses classes_;
};

// Every object the module creates answers from the one library of the host.
TEST_F(MemberDefDialogTest, NameCheckAnswersFromTheSharedLibrary)
{
    Library().Log().StartLogging();
    ASSERT_EQ(classes_.Status(), S_OK);
    Library().AddName("Beam B1", true);
    Library().AddName("Column C1", false);
    const struct {
        const char* name;
        LONG exists;
        LONG mayReplace;
    } cases[] = {{"Beam B1", 1, 1}, {"Column C1", 1, 0}, {"Brace", 0, 0}, {"beam b1", 0, 0}, {"", 0, 0}};
    // Each case asks a new dialog, which is why five creations are counted below. "beam b1" is
    // unknown because names are compared with case.
    for (const auto& c : cases) {
        ComPtr<HostMemberDefDialog> dialog = Create();
        ASSERT_TRUE(dialog);
        // Both start at -1, so an unknown name must actively write 0 to each.
        LONG exists = -1;
        LONG mayReplace = -1;
        const platform::BStr name(c.name);
        EXPECT_EQ(dialog->CheckName(name.Get(), &exists, &mayReplace), S_OK);
        EXPECT_EQ(exists, c.exists) << c.name;
        EXPECT_EQ(mayReplace, c.mayReplace) << c.name;
    }
    EXPECT_EQ(classes_.MemberDefDialogs().CreatedCount(), 5);
    EXPECT_EQ(Library().Log().ArgsOf(host::MemberDefDialog::SlotCheckName).front(), "\"Beam B1\"");
}

TEST_F(MemberDefDialogTest, NullsAndInjectedFailures)
{
    ComPtr<HostMemberDefDialog> dialog = Create();
    ASSERT_TRUE(dialog);
    LONG value = 0;
    EXPECT_EQ(dialog->CheckName(nullptr, &value, nullptr), E_POINTER);
    EXPECT_EQ(dialog->TakeDefinition(nullptr), E_POINTER);
    // The refused null definition must not leave an entry behind.
    EXPECT_TRUE(Library().Definitions().empty());

    // A fault set on the library meets an object made afterwards.
    Library().Log().FailCall(host::MemberDefDialog::SlotCheckName, 0, E_ACCESSDENIED);
    LONG exists = 0;
    // The name is null here too, yet the injected error is what comes back.
    EXPECT_EQ(Create()->CheckName(nullptr, &exists, &value), E_ACCESSDENIED);

    classes_.MemberDefDialogs().FailCreations(E_OUTOFMEMORY);
    EXPECT_FALSE(Create(E_OUTOFMEMORY));
    // S_OK ends the injected failure, and creation works again.
    classes_.MemberDefDialogs().FailCreations(S_OK);
    EXPECT_TRUE(Create());
}

}  // namespace

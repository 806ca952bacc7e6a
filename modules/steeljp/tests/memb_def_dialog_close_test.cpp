// Ending the member definition dialog: the name check with the host, the hand-over, Cancel,
// and the modeless dialog that frees itself with its window; the failures of slot 8.
#include <gtest/gtest.h>

#include "modules/steeljp/tests/memb_def_dialog_fixture.h"
#include "platform/ui/cframewnd.h"

namespace steeljp_test {
namespace {

using namespace mbdlg;
using DialogSlot = host::MemberDefDialog::Slot;

constexpr const char* kReplaceQuestion = "A member definition of this name already exists. Replace it?";
// The same text covers three failures: the host's name check, the hand-over and the creation of
// the host's dialog object.
constexpr const char* kNotStored = "The member definition could not be stored.";

class MembDefDialogClose : public MembDefDialogTest {
protected:
    // Copies the texts of the recorded message boxes in the order they were recorded. Comparing
    // the whole list checks the number of boxes along with their wording.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : platform::ui::MessageBoxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(MembDefDialogClose, NewNameIsStoredAndTheDialogGoes)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(kName, "Brace X2"));
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().name, "Brace X2");
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    // Comparing the full call list fixes the order too: the host checks the name before it takes
    // the definition, and no other call is logged on that object.
    const std::vector<host::Call> calls = {{DialogSlot::SlotCheckName, "\"Brace X2\""}, {DialogSlot::SlotTakeDefinition, ""}};
    EXPECT_EQ(Library().Log().Calls(), calls);
}

TEST_F(MembDefDialogClose, KnownNameIsReplacedWhenTheUserAgrees)
{
    // No name is typed here, so the dialog asks about "Member", the name it opened with. The
    // second argument says whether the host lets that name be replaced.
    Library().AddName("Member", true);
    const platform::ui::ScopedMessageBoxAnswerer answer(IDYES);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 1u);
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, kReplaceQuestion);
    // The low four bits of a message box type hold the button set. The mask drops icon and
    // default-button flags, which may change without failing the test.
    EXPECT_EQ(platform::ui::MessageBoxes()[0].type & 0xF, MB_YESNO);
}

// Answering no keeps the dialog open with the user's entries, to store under another name.
TEST_F(MembDefDialogClose, AnsweringNoKeepsTheDialogOpen)
{
    Library().AddName("Member", true);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(kLengthY, "0.9"));
    {
        // The answer holds only inside this block. The later OK stores under "Member 2", which the
        // host does not know, so no question needs answering.
        const platform::ui::ScopedMessageBoxAnswerer answer(IDNO);
        ASSERT_TRUE(Ok());
    }
    EXPECT_TRUE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_EQ(Library().Log().CountOf(DialogSlot::SlotTakeDefinition), 0);
    EXPECT_EQ(Dialog().Text(kLengthY), "0.9");
    ASSERT_TRUE(Dialog().Type(kName, "Member 2"));
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().name, "Member 2");
    // A length typed as a factor of the member length is stored negative: 0.9 becomes -0.9. A
    // positive value would be an absolute length.
    EXPECT_EQ(LastStored().buckLengthY, -0.9);
}

TEST_F(MembDefDialogClose, NameThatMayNotBeReplacedIsRefused)
{
    Library().AddName("Member", false);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 0u);
    // A single entry in the list also shows that the replace question was not asked first.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"A member definition named \"Member\" already exists and may not be replaced."});
    EXPECT_EQ(platform::ui::MessageBoxes()[0].type & 0xF, MB_OK);
}

// A name with a conversion in it is not a format.
TEST_F(MembDefDialogClose, RefusedNameIsShownAsItIs)
{
    Library().AddName("50%d %s", false);
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) { r.name = "50%d %s"; }));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"A member definition named \"50%d %s\" already exists and may not be replaced."});
}

// A failure of the host keeps the dialog open and says that nothing was stored.
TEST_F(MembDefDialogClose, HostFailuresKeepTheDialogOpen)
{
    const struct {
        const char* what;
        int slot;
    } cases[] = {{"name check", DialogSlot::SlotCheckName}, {"hand-over", DialogSlot::SlotTakeDefinition}};
    for (const auto& c : cases) {
        Library().Log().FailCall(c.slot, 0, E_FAIL);
        // Drops the boxes of the previous case, since the comparison below expects exactly one
        // text.
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Ok());
        EXPECT_TRUE(IsWindow(dialog_)) << c.what;
        EXPECT_EQ(StoredCount(), 0u) << c.what;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotStored}) << c.what;
        // The retry runs on the same open dialog, so the fault has to be lifted first.
        Library().Log().ClearFaults();
        ASSERT_TRUE(Ok());  // the next try goes through
        EXPECT_FALSE(IsWindow(dialog_)) << c.what;
        EXPECT_EQ(StoredCount(), 1u) << c.what;
        // The stored count must be back at 0 before the second case, which again expects 0 after
        // the failure and 1 after the retry.
        Library().ReleaseDefinitions();
        Library().ClearNames();  // the stored name is known now
    }
}

TEST_F(MembDefDialogClose, HostWithoutTheDialogClassKeepsTheDialogOpen)
{
    hostClasses_->MemberDefDialogs().FailCreations(REGDB_E_CLASSNOTREG);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(IsWindow(dialog_));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotStored});
}

TEST_F(MembDefDialogClose, CancelStoresNothing)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(kName, "Changed"));
    ASSERT_TRUE(Dialog().SetCheck(kLateral, BST_CHECKED));
    ASSERT_TRUE(Dialog().Cancel());
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 0u);
    // An empty log means Cancel does not even ask the host about the changed name.
    EXPECT_TRUE(Library().Log().Calls().empty());
}

// The bitmaps of the five pictures and the icon go with the dialog object, so their count shows
// it freed.
TEST_F(MembDefDialogClose, TheEndedDialogFreesItself)
{
    const std::size_t objects = platform::ui::GdiObjectCount();
    for (bool ok : {true, false}) {
        ASSERT_TRUE(Open());
        // Five pictures with a normal and a selected bitmap each, plus the icon: 5 · 2 + 1 = 11.
        EXPECT_EQ(platform::ui::GdiObjectCount(), objects + 11);
        ASSERT_TRUE(ok ? Ok() : Dialog().Cancel());
        EXPECT_FALSE(IsWindow(dialog_));
        EXPECT_EQ(platform::ui::GdiObjectCount(), objects);
        EXPECT_EQ(platform::ui::WindowCount(), windowsBefore_);
    }
}

TEST_F(MembDefDialogClose, TheOwnerWindowTakesTheDialogWithIt)
{
    const std::size_t objects = platform::ui::GdiObjectCount();
    CFrameWnd owner;
    ASSERT_TRUE(owner.Create("Host"));
    // The parent goes through the slot as a number, so the window's id is passed rather than its
    // handle.
    ASSERT_TRUE(Open({}, 0, static_cast<LONG>(owner.m_hWnd.Id())));
    EXPECT_EQ(GetWindow(dialog_, GW_OWNER), owner.m_hWnd);
    owner.DestroyWindow();
    EXPECT_FALSE(IsWindow(dialog_));
    // Neither OK nor Cancel ran, so the count shows that destroying the window is enough to free
    // the dialog object.
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects);
}

TEST_F(MembDefDialogClose, EachCallOpensItsOwnDialog)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) { r.name = "First"; }));
    // The next Open overwrites dialog_, so the first window's handle is kept here to drive it
    // later.
    const HWND first = dialog_;
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) { r.name = "Second"; }));
    EXPECT_NE(first, dialog_);
    ASSERT_TRUE(DialogDriver(first).Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().name, "First");
    // Ending the first dialog must leave the second open, as each works on its own definition.
    EXPECT_TRUE(IsWindow(dialog_));
}

TEST_F(MembDefDialogClose, SlotFailsWithoutDefinition)
{
    EXPECT_EQ(service_->EditMemberDefinition(0, 0, 0, nullptr), E_FAIL);
    // The unchanged window count shows that the failed call left no half-made dialog behind.
    EXPECT_EQ(platform::ui::WindowCount(), windowsBefore_);
}

}  // namespace
}  // namespace steeljp_test

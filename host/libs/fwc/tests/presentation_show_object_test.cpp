/*
 * Checks how a results object writes texts into the host's results dialog. The fixture creates a
 * dialog from a template in memory, with two static controls whose starting texts are known. A
 * test attaches it with SetResultsDialog, sends texts through ShowObject or ShowObjects and reads
 * both controls back with Texts. With no dialog attached, or with a number that no control has,
 * the texts must stay as they were.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/libs/fwc/tests/presentation_records.h"
#include "hostapi/fwc/presentation.h"
#include "platform/ui/afxwin.h"

namespace {

using fwc::testing::MemberRecords;

// The two numbers must differ from each other and from 1374, which the tests use as one the dialog
// lacks.
constexpr int kResistance = 2001;
constexpr int kLength = 2005;

platform::resources::DialogControl Static(int id, const char* text)
{
    platform::resources::DialogControl control;
    control.className = "STATIC";
    control.id = id;
    control.text = text;
    control.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
    control.cx = 80;
    control.cy = 10;
    return control;
}

// The host's results dialog with two of the module's fields.
class ShowObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        template_.id = 500;
        template_.caption = "Results";
        template_.style = WS_POPUP | WS_CAPTION;
        template_.cx = 200;
        template_.cy = 100;
        template_.controls = {Static(kResistance, "old resistance"), Static(kLength, "old length")};
        // A fatal failure in SetUp keeps the test body from running without a dialog.
        ASSERT_TRUE(dialog_.CreateIndirect(&template_));
    }
    void TearDown() override { dialog_.DestroyWindow(); }

    // The order is resistance, then length. Where two controls share a number, the lookup finds
    // the first.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int id : {kResistance, kLength}) {
            CString text;
            dialog_.GetDlgItemText(id, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }

    MemberRecords records_;
    CALC_CodePresentationInterface results_{records_.definition, records_.param, records_.state};
    platform::resources::DialogTemplate template_;
    CDialog dialog_;
};

TEST_F(ShowObject, SetsTheTextOfTheControlWithThatNumber)
{
    results_.SetResultsDialog(&dialog_);
    results_.ShowObject(kResistance, "My;u;d=125.3 kNm");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"My;u;d=125.3 kNm", "old length"}));
    // An empty text is written like any other and clears the control.
    results_.ShowObject(kResistance, "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "old length"}));
}

TEST_F(ShowObject, AControlTheDialogLacksChangesNothing)
{
    results_.SetResultsDialog(&dialog_);
    results_.ShowObject(1374, "text");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"old resistance", "old length"}));
    // The caption is read too, in case an unmatched number ended up setting the text of the dialog
    // itself.
    CString caption;
    dialog_.GetWindowText(caption);
    EXPECT_STREQ(caption, "Results");
}

TEST_F(ShowObject, WithoutADialogChangesNothing)
{
    // SetResultsDialog has not been called, but the dialog exists, so a write that reached it
    // would show.
    results_.ShowObject(kResistance, "text");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"old resistance", "old length"}));
}

// Many texts at once: each set as ShowObject sets it, in order (the last
// text of a number stands), a number the dialog lacks passed over, and a control whose number an
// earlier control had left alone.
TEST_F(ShowObject, ManyTextsAtOnceAsOneByOne)
{
    template_.controls.push_back(Static(kResistance, "second control of the number"));
    // Controls are made from the template at creation, so the added one appears only after the
    // dialog is created again.
    dialog_.DestroyWindow();
    ASSERT_TRUE(dialog_.CreateIndirect(&template_));
    results_.SetResultsDialog(&dialog_);
    // The entries below hold pointers to these strings, which therefore have to live until
    // ShowObjects returns.
    const CString resistance("My;u;d=125.3 kNm"), missing("text"), first("L=6 m"), last("L=5 m");
    const CALC_ResultsPresentationInterface::ControlText texts[] = {
        {kResistance, &resistance}, {1374, &missing}, {kLength, &first}, {kLength, &last}};
    results_.ShowObjects(texts, std::size(texts));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"My;u;d=125.3 kNm", "L=5 m"}));
    // Walks to the third child by position, since a lookup by number would return the first
    // control with 2001.
    const CWnd* third = dialog_.GetWindow(GW_CHILD)->GetWindow(GW_HWNDNEXT)->GetWindow(GW_HWNDNEXT);
    ASSERT_NE(third, nullptr);
    CString text;
    third->GetWindowText(text);
    EXPECT_STREQ(text, "second control of the number");
}

TEST_F(ShowObject, ManyTextsWithoutADialogChangeNothing)
{
    const CString text("text");
    const CALC_ResultsPresentationInterface::ControlText texts[] = {{kResistance, &text}};
    results_.ShowObjects(texts, std::size(texts));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"old resistance", "old length"}));
}

}  // namespace

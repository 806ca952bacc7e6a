/*
 * Checks how dialog data exchange moves values between edit texts and members, and what becomes of
 * input it cannot take. The tests of single values go through Save and Load of DataExchangeTest,
 * which create a dialog from template_, exchange one value and destroy the window again. Refused
 * numbers show as a false answer of UpdateData, a member left as it was and a recorded message
 * box. Further dialogs exchange two fields, or a control that does not exist, to show where an
 * exchange stops.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/ui_test_dialog.h"

namespace {

using namespace platform::ui::testing;

// A dialog with one edit, exchanged with a member of the type under test.
template <class Value>
class ValueDialog : public CDialog {
public:
    Value value{};

protected:
    // Serves both directions; the exchange object tells whether the text is read into value or
    // written from it.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kName, value); }
};

class DataExchangeTest : public UiTest {
protected:
    // Creating the dialog already writes value into the edit, so the text under test is set
    // afterwards and then read back by UpdateData(TRUE). The dialog belongs to the caller, who can
    // check its value once the window is gone.
    template <class Value>
    bool Save(ValueDialog<Value>& dialog, const char* text)
    {
        dialog.CreateIndirect(&template_);
        SetDlgItemText(dialog.m_hWnd, kName, text);
        const bool saved = dialog.UpdateData(TRUE) != FALSE;
        dialog.DestroyWindow();
        return saved;
    }

    // Needs no UpdateData of its own, because starting the dialog writes the member into the edit.
    template <class Value>
    std::string Load(Value value)
    {
        ValueDialog<Value> dialog;
        dialog.value = value;
        dialog.CreateIndirect(&template_);
        const std::string text = platform::ui::driver::Text(GetDlgItem(dialog.m_hWnd, kName));
        dialog.DestroyWindow();
        return text;
    }
};

struct IntCase {
    const char* text;
    bool valid;
    int value;
};

class IntExchange : public DataExchangeTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntExchange, ReadsWholeNumbersOnly)
{
    ValueDialog<int> dialog;
    // A marker that no valid case uses, so a refused text must be seen to leave the member alone.
    dialog.value = -7;
    EXPECT_EQ(Save(dialog, GetParam().text), GetParam().valid);
    EXPECT_EQ(dialog.value, GetParam().valid ? GetParam().value : -7);
    const auto boxes = platform::ui::MessageBoxes();
    EXPECT_EQ(boxes.size(), GetParam().valid ? 0u : 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].text, "Enter an integer.");
        EXPECT_EQ(boxes[0].promptId, AFX_IDP_PARSE_INT);
    }
}

// 2147483647 is the largest int, and the refused numbers next to it lie one beyond either end of
// the range. The value of a refused case is not looked at.
INSTANTIATE_TEST_SUITE_P(Cases, IntExchange, ::testing::Values(
    IntCase{"42", true, 42}, IntCase{"  -13 ", true, -13}, IntCase{"+5", true, 5},
    IntCase{"2147483647", true, 2147483647}, IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
    IntCase{"", false, 0}, IntCase{"   ", false, 0}, IntCase{"12a", false, 0}, IntCase{"1.5", false, 0},
    IntCase{"0x10", false, 0}));

struct RealCase {
    const char* text;
    bool valid;
    double value;
};

class RealExchange : public DataExchangeTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealExchange, ReadsNumbersInTheCLocale)
{
    ValueDialog<double> dialog;
    dialog.value = -1.0;
    EXPECT_EQ(Save(dialog, GetParam().text), GetParam().valid);
    EXPECT_DOUBLE_EQ(dialog.value, GetParam().valid ? GetParam().value : -1.0);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), GetParam().valid ? 0u : 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].text, "Enter a number.");
    }
}

// Digits may be missing on one side of the point, as in "-.5" and "5.", but not on both. "1e999"
// is too large for a double and "1e-400" too small, and both are refused rather than turned into
// infinity or zero.
INSTANTIATE_TEST_SUITE_P(Cases, RealExchange, ::testing::Values(
    RealCase{"2.5", true, 2.5}, RealCase{" 1e3 ", true, 1000.0}, RealCase{"-.5", true, -0.5},
    RealCase{"2,5", false, 0}, RealCase{"", false, 0}, RealCase{"abc", false, 0}, RealCase{"nan", false, 0},
    RealCase{"inf", false, 0}, RealCase{"1e999", false, 0}, RealCase{"3 m", false, 0}, RealCase{"5.", true, 5.0},
    RealCase{"0x10", false, 0}, RealCase{"1e-400", false, 0}, RealCase{"1e", false, 0}, RealCase{"1e+", false, 0},
    RealCase{".", false, 0}, RealCase{"1.5.2", false, 0}));

TEST_F(DataExchangeTest, NumbersAreWrittenWithFifteenSignificantDigits)
{
    EXPECT_EQ(Load(0.1), "0.1");
    EXPECT_EQ(Load(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(Load(1.0e20), "1e+20");
    EXPECT_EQ(Load(-250), "-250");
    // Above the largest int, so this text comes out right only if the value is written as
    // unsigned.
    EXPECT_EQ(Load(4000000000u), "4000000000");
    EXPECT_EQ(Load(CString("B 12")), "B 12");
}

TEST_F(DataExchangeTest, UnsignedRefusesAMinus)
{
    ValueDialog<UINT> dialog;
    EXPECT_FALSE(Save(dialog, "-1"));
    EXPECT_EQ(platform::ui::MessageBoxes().at(0).promptId, AFX_IDP_PARSE_UINT);
}

// The first failure ends the exchange: later fields are not read.
class TwoFieldDialog : public CDialog {
public:
    double first = 1.0;
    CString second = "kept";

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, kLength, first);
        DDX_Text(exchange, kName, second);
        // The range check of first stands behind the reading of second, so a number out of range
        // still lets second be read, while a text that is no number does not.
        DDV_MinMaxDouble(exchange, first, 0.0, 10.0);
    }
};

TEST_F(DataExchangeTest, AFailureEndsTheExchange)
{
    TwoFieldDialog dialog;
    dialog.CreateIndirect(&template_);
    SetDlgItemText(dialog.m_hWnd, kLength, "x");
    SetDlgItemText(dialog.m_hWnd, kName, "changed");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.second, "kept");

    SetDlgItemText(dialog.m_hWnd, kLength, "12.5");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.second, "changed");  // read before the range check failed
    // The last box is the one wanted, since the "x" above has already left one of its own.
    EXPECT_EQ(platform::ui::MessageBoxes().back().text, "Enter a number between 0 and 10.");
    dialog.DestroyWindow();
}

class MissingControlDialog : public CDialog {
protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        int value = 0;
        DDX_Check(exchange, 4242, value);
    }
};

TEST_F(DataExchangeTest, AMissingControlFailsTheExchangeAndTheStart)
{
    MissingControlDialog dialog;
    dialog.InitModalIndirect(&template_);
    // Set so that -1 cannot come from a missing user; the script itself must not be called, as the
    // dialog never gets past its start.
    platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "the dialog ended while starting"; });
    EXPECT_EQ(dialog.DoModal(), -1);  // OnInitDialog's UpdateData(FALSE) failed
    ASSERT_FALSE(platform::ui::UiFailures().empty());
    EXPECT_NE(platform::ui::UiFailures()[0].find("4242"), std::string::npos);
}

TEST_F(DataExchangeTest, CheckLoadsAnUnknownStateAsUnchecked)
{
    MemberValues values;
    // 7 is none of the three check states. Loading shows the box unchecked and also corrects the
    // member, as the last check finds.
    values.check = 7;
    MemberDialog dialog(values);
    dialog.CreateIndirect(&template_);
    EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kCheck), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(values.check, BST_UNCHECKED);
    dialog.DestroyWindow();
}

}  // namespace

// A dialog template and a dialog class for the window-layer tests, and a fixture that leaves
// no window, queued message, scripted user or record behind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/afxwin.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace platform::ui::testing {

// The driver tests spell these ids out as numbers in their expected text, so renumbering them
// breaks those strings.
inline constexpr int kName = 1001;
inline constexpr int kLength = 1002;
inline constexpr int kCount = 1003;
inline constexpr int kCheck = 1004;
inline constexpr int kRadioA = 1005;
inline constexpr int kRadioB = 1006;
inline constexpr int kRadioC = 1007;
inline constexpr int kCombo = 1008;
inline constexpr int kLabel = 1009;
inline constexpr int kPicture = 1010;
inline constexpr int kOpenInner = 1011;

// Builds one template entry. Controls given no rectangle all share the same default one at the
// origin.
inline resources::DialogControl Control(std::string className, int id, std::string text, DWORD style,
                                        int x = 0, int y = 0, int cx = 40, int cy = 12)
{
    resources::DialogControl control;
    control.className = std::move(className);
    control.id = id;
    control.text = std::move(text);
    // Every control is a visible child, so callers pass just the styles that differ.
    control.style = style | WS_CHILD | WS_VISIBLE;
    control.x = x, control.y = y, control.cx = cx, control.cy = cy;
    return control;
}

inline resources::DialogTemplate MemberTemplate()
{
    resources::DialogTemplate dialog;
    dialog.id = 300;
    dialog.caption = "Member";
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.cx = 200, dialog.cy = 120;
    // The order matters: it sets the tab order and the order in which the controls are listed.
    // WS_GROUP on A opens the radio group and the flag on the combo box ends it, so B and C must
    // not carry it.
    dialog.controls = {
        Control("EDIT", kName, "", WS_TABSTOP | WS_GROUP, 10, 20, 40, 14),
        Control("EDIT", kLength, "", WS_TABSTOP | WS_GROUP),
        Control("EDIT", kCount, "", WS_TABSTOP | WS_GROUP),
        Control("BUTTON", kCheck, "Lateral", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP),
        Control("BUTTON", kRadioA, "A", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP),
        Control("BUTTON", kRadioB, "B", BS_AUTORADIOBUTTON),
        Control("BUTTON", kRadioC, "C", BS_AUTORADIOBUTTON),
        Control("COMBOBOX", kCombo, "", CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
        Control("STATIC", kLabel, "Length:", SS_LEFT | WS_GROUP),
        Control("iconmenu", kPicture, "", WS_TABSTOP),
        Control("BUTTON", kOpenInner, "More", BS_PUSHBUTTON | WS_TABSTOP),
        Control("BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Control("BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP),
    };
    return dialog;
}

// The dialog's values; the test reads them after OK.
struct MemberValues {
    CString name = "B1";
    double length = 2.5;
    int count = 3;
    int check = BST_CHECKED;
    // Zero-based position within the radio group, so 1 is button B.
    int radio = 1;
    // The list is not sorted, so 0 is the first entry added, "Steel".
    int comboIndex = 0;
};

class MemberDialog : public CDialog {
public:
    // Keeps a reference, so the values must outlive the dialog.
    explicit MemberDialog(MemberValues& values) : values_(values) {}

    std::vector<std::pair<int, int>> commands;  // (id, notify code) as OnCommand saw them
    int initCount = 0;
    std::vector<std::string> log;

    CComboBox combo;

protected:
    BOOL OnInitDialog() override
    {
        ++initCount;
        log.push_back("init");
        return CDialog::OnInitDialog();
    }

    // Runs in both directions: it loads the controls from values_ and, when saving, writes them
    // back.
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, kCombo, combo);
        // Filled when loading and just while empty, so a repeated load adds no duplicates. It has
        // to come before DDX_CBIndex, which selects an entry by position.
        if (!exchange->m_bSaveAndValidate && combo.GetCount() == 0) {
            for (const char* entry : {"Steel", "Timber", "Concrete"}) combo.AddString(entry);
        }
        DDX_Text(exchange, kName, values_.name);
        DDX_Text(exchange, kLength, values_.length);
        DDX_Text(exchange, kCount, values_.count);
        DDX_Check(exchange, kCheck, values_.check);
        // Takes the first button of the group, the one with WS_GROUP, and covers the others
        // through it.
        DDX_Radio(exchange, kRadioA, values_.radio);
        DDX_CBIndex(exchange, kCombo, values_.comboIndex);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Recorded before the base class acts, so a command that closes the dialog is in the list
        // too.
        commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    MemberValues& values_;
};

// Derived fixtures call this SetUp before they create windows and this TearDown after they have
// destroyed them; otherwise the window count does not match.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        windowsBefore_ = WindowCount();
        ClearMessageQueue();
        ClearUiRecords();
        SetFocus(nullptr);
    }

    void TearDown() override
    {
        // These settings are global to the window layer, so anything a test installed would
        // otherwise reach the next one.
        SetScriptedUser(nullptr);
        SetMessageBoxAnswerer(nullptr);
        SetHelpAvailable(true);
        ClearMessageQueue();
        EXPECT_EQ(WindowCount(), windowsBefore_) << "a test left windows behind";
    }

    // GoogleTest builds a new fixture for each test, so a test may change its copy freely.
    resources::DialogTemplate template_ = MemberTemplate();
    std::size_t windowsBefore_ = 0;
};

}  // namespace platform::ui::testing

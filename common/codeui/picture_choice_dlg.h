// PictureChoiceDlg: a dialog that chooses one value of a member definition from a picture menu.
// OK writes the chosen value to the caller's field (kept when nothing is chosen); a double click
// on a picture accepts it. A module's dialogs differ in their layout (template, menu, picture
// kind, how the window is decorated, where F1 goes), the field they choose and how a stored value
// shows.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class PictureChoiceDlg : public moduleui::CTRL_CDialog {
public:
    using Decoration = codefw::ChoiceDecoration;
    using HelpKey = codefw::ChoiceHelp;
    using Layout = codefw::PictureChoiceProfile;

    // value is the caller's field the menu chooses (null: nothing is edited); it and layout
    // outlive the dialog.
    PictureChoiceDlg(const Layout& layout, SHORT* value, CWnd* parent, codefw::ModuleContext* context);

    // 1 when the dialog was shown, however it ended; 0 without a loaded language library or
    // template, or when the dialog could not be shown.
    int RunModal() { return RunShown(); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen value into the field (kept when nothing is chosen); 0: the field's value
    // as ShownChoice shows it.
    void TransferData(int toRecord);

protected:
    // The menu item that shows a stored value: the value itself unless a dialog has a rule.
    virtual SHORT ShownChoice(SHORT stored) const;
    int RunShown();

    void DoDataExchange(CDataExchange* exchange) override;

private:
    Layout layout_;
    SHORT* value_;
    int initialised_ = 0;
    SHORT selection_ = 0;
    moduleui::MIcm menu_;
    CWnd* parentWindow_;
    codefw::ModuleContext* moduleContext_;
};

}  // namespace codeui

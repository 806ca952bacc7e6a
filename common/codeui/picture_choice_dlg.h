// PictureChoiceDlg: the base of the dialogs that choose one value of a member definition from a
// picture menu. OK writes the chosen value to the caller's definition (kept when nothing is
// chosen); a double click on a picture accepts it. The dialogs differ in their template, the
// field they choose, how the window is decorated and where F1 goes.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class PictureChoiceDlg : public moduleui::CTRL_CDialog {
public:
    // CaptionOnly: the caption takes the code name, the window no module icon.
    enum class Decoration { IconAndCaption, CaptionOnly };
    // DefaultHandling: F1 skips the module's context help.
    enum class HelpKey { ModuleHelp, DefaultHandling };

    struct Layout {
        int templateId;
        int menuControl;
        int pictureKind;
        Decoration decoration;
        HelpKey help;
    };

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen value into the record (kept when nothing is chosen); 0: the record's value
    // as ShownChoice shows it.
    void TransferData(int toRecord);

protected:
    // field is the record's value the menu chooses. record is the caller's and outlives the
    // dialog.
    PictureChoiceDlg(const Layout& layout, SHORT steeljp::MembDefRecord::*field, CWnd* parent,
                     steeljp::MembDefRecord* record, codefw::ModuleContext* context);

    // The menu item that shows a stored value: the value itself unless a dialog has a rule.
    virtual SHORT ShownChoice(SHORT stored, const steeljp::MembDefRecord& record) const;
    // 1 when the dialog was shown, however it ended; 0 without a loaded language library or
    // template, or when the dialog could not be shown.
    int RunShown();

    void DoDataExchange(CDataExchange* exchange) override;

private:
    Layout layout_;
    SHORT steeljp::MembDefRecord::*field_;
    int initialised_ = 0;
    SHORT selection_ = 0;
    moduleui::MIcm menu_;
    CWnd* parentWindow_;
    steeljp::MembDefRecord* callerRecord_;
    codefw::ModuleContext* moduleContext_;
};

}  // namespace codeui

/*
 * Lets the user pick one SHORT value from a menu of pictures. On opening, TransferData(0) brings
 * the caller's field into selection_ and UpdateData(FALSE) carries it on to the menu; OK takes the
 * same path backwards. Only OK writes the field, so leaving the dialog otherwise keeps the old
 * value.
 */
#include "common/codeui/picture_choice_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/code_name_caption.h"
#include "common/moduleui/picture_menu.h"
#include "common/moduleui/shown_modal_run.h"

namespace codeui {

PictureChoiceDlg::PictureChoiceDlg(const Layout& layout, SHORT* value, CWnd* parent, codefw::ModuleContext* context)
    : CTRL_CDialog(layout.templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      layout_(layout),
      value_(value),
      parentWindow_(parent),
      moduleContext_(context)
{
}

int PictureChoiceDlg::RunShown()
{
    return moduleui::RunShownModal(*this, TemplateId(), parentWindow_, LanguageOf(moduleContext_));
}

SHORT PictureChoiceDlg::ShownChoice(SHORT stored) const { return stored; }

void PictureChoiceDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    moduleui::DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

void PictureChoiceDlg::TransferData(int toRecord)
{
    if (value_ == nullptr) return;
    // A negative selection_ means that no picture is chosen. Writing it would destroy the stored
    // value, so the field is left alone.
    if (toRecord == 0)
        selection_ = ShownChoice(*value_);
    else if (selection_ >= 0)
        *value_ = selection_;
}

BOOL PictureChoiceDlg::OnInitDialog()
{
    // The other layouts go past the base's handler straight to CDialog's and add just the code
    // name to the caption.
    if (layout_.decoration == Decoration::IconAndCaption) {
        CTRL_CDialog::OnInitDialog();
    } else {
        CDialog::OnInitDialog();
        moduleui::AppendCodeNameToCaption(*this);
    }
    // Set before the exchange below, which hands this flag to DDX_PictureMenu; the menu is
    // attached before that exchange too.
    initialised_ = 1;
    moduleui::AttachPictureMenu(menu_, *this, layout_.menuControl, layout_.pictureKind);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT PictureChoiceDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_DBLCLK) {
        OnOK();
        return 0;
    }
    if (layout_.help == HelpKey::DefaultHandling) return CDialog::WindowProc(message, wParam, lParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void PictureChoiceDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui

/*
 * Lets the user pick a buckling case on a working copy of the caller's record. The members
 * selection_ and bracedChoice_ stand between the controls and that copy: storing needs
 * UpdateData(TRUE) and then TransferData(1), showing needs TransferData(0) and then
 * UpdateData(FALSE). Selecting a picture stores it at once in the working copy, and a double click
 * also accepts the dialog unless the case hands over to a tool. OnOK writes the caller's record,
 * while EndForTool closes without doing so.
 */
#include "common/codeui/bckdlg_buck_dlg.h"

#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"
#include "common/codefw/picture_kind.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/point_list_clear.h"
#include "common/codeui/working_copy.h"
#include "common/moduleui/picture_menu.h"
#include "common/moduleui/picture_table.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr SHORT kPointsCase = steeljp::kBuckTypeFromPoints;
bool IsAxisZ(SHORT axis) { return axis == 1; }

// The adjoining types the user edits in the host's tool: all but the one taken from the model.
bool IsToolCase(SHORT selection)
{
    const codefw::AdjoiningTypes& adjoining = codefw::ThisModuleDefinition().adjoining;
    return selection != adjoining.fromModel && codefw::IsAdjoiningType(adjoining, selection);
}

}  // namespace

// workingRecord_ refers into the record that working_ owns, so working_ has to stay declared
// before it in the class; members are initialised in declaration order.
BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, steeljp::MembDefRecord* record,
                               codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      ownerId_(ownerId),
      axis_(axis),
      working_(WorkingCopyOf(record)),
      workingRecord_(codefw::RecordAs<steeljp::MembDefRecord>(*working_)),
      callerRecord_(record),
      parentWindow_(parent),
      moduleContext_(context)
{
    selection_ = IsAxisZ(axis_) ? workingRecord_.buckTypeZ : workingRecord_.buckTypeY;
}

BOOL BCKDLG_BuckDlg::OnInitDialog()
{
    // The base call runs while initialised_ is still 0, so an exchange made during it skips the
    // picture menu, which is attached only afterwards.
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    moduleui::AttachPictureMenu(menu_, *this, kMenuControl, kPictureBuckling);
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void BCKDLG_BuckDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // A group with no button checked keeps the flag it had.
    int braced = bracedChoice_;
    DDX_Radio(exchange, kBracedRadio, braced);
    if (braced >= 0) bracedChoice_ = braced;
    DDX_PictureSelection(exchange, kMenuControl, selection_);
}

void BCKDLG_BuckDlg::DDX_PictureSelection(CDataExchange* exchange, int controlId, SHORT& selection)
{
    if (initialised_ == 0) return;
    CWnd* item = GetDlgItem(controlId);
    // FromHandlePermanent finds only a window object already attached to the handle. A missing
    // item, an unattached one and one of another class all end as null here, so one test covers
    // them.
    auto* control = item != nullptr ? dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(item->m_hWnd)) : nullptr;
    if (control == nullptr) return;
    if (exchange->m_bSaveAndValidate) {
        const int chosen = control->GetSelection();
        if (chosen >= 0) selection = static_cast<SHORT>(chosen);
        return;
    }
    control->SelectItem(selection, moduleui::kIcmSet);
}

void BCKDLG_BuckDlg::TransferData(int direction)
{
    SHORT& type = IsAxisZ(axis_) ? workingRecord_.buckTypeZ : workingRecord_.buckTypeY;
    double& factor = IsAxisZ(axis_) ? workingRecord_.buckFactorZ : workingRecord_.buckFactorY;
    SHORT& braced = IsAxisZ(axis_) ? workingRecord_.paramShort2 : workingRecord_.paramShort1;
    if (direction == 1) {
        type = selection_;
        // The factor is looked up again from the chosen picture on every store, so the previous
        // factor of this axis is not kept.
        factor = moduleui::PictureTable::Coefficient(kPictureBuckling, selection_, false);
        braced = static_cast<SHORT>(bracedChoice_);
        return;
    }
    // A host support condition without a picture here shows as the first case.
    selection_ = type >= kNoChoiceIndex ? SHORT{0} : type;
    bracedChoice_ = braced;
}

LRESULT BCKDLG_BuckDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool picture = message == moduleui::ICM_NOTIFY_SELECT || message == moduleui::ICM_NOTIFY_DBLCLK;
    // Without this stop, a message arriving after EndForTool would store the selection again and
    // could start a second tool.
    if (picture && endedForTool_) return 0;
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelect();
    if (message == moduleui::ICM_NOTIFY_DBLCLK) return OnPictureDblClk();
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

LRESULT BCKDLG_BuckDlg::OnPictureSelect()
{
    UpdateData(TRUE);
    if (OnSelectBucklingType() == 0) UpdateData(FALSE);
    return 0;
}

LRESULT BCKDLG_BuckDlg::OnPictureDblClk()
{
    if (OnSelectBucklingType() == 0) OnOK();
    return 0;
}

// The choice must reach the working copy before a tool starts, because the tool edits that copy.
// Only the points case keeps the axis's point list; each other case empties it, even when it then
// goes on to the adjoining tool.
int BCKDLG_BuckDlg::OnSelectBucklingType()
{
    UpdateData(TRUE);
    TransferData(1);
    if (selection_ == kPointsCase) {
        RunPointsEditor();
        return 1;
    }
    ClearAxisPoints();
    if (!IsToolCase(selection_)) return 0;
    RunAdjoinTool();
    return 1;
}

void BCKDLG_BuckDlg::ClearAxisPoints() { ClearPointList(workingRecord_, IsAxisZ(axis_) ? 2 : 1); }

void BCKDLG_BuckDlg::EndForTool()
{
    endedForTool_ = true;
    // Calls the base version on purpose: this class's own OnOK would write the caller's record
    // before the tool has run.
    CDialog::OnOK();
}

void BCKDLG_BuckDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CopyToCaller();
    CDialog::OnOK();
}

void BCKDLG_BuckDlg::CopyToCaller()
{
    if (callerRecord_ != nullptr) *callerRecord_ = workingRecord_;
}

}  // namespace codeui

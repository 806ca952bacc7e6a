/*
 * Edits one axis's buckling case through the pointers that the record's parts supply, with the
 * profile deciding which controls and tool cases apply. UpdateData moves values between controls
 * and members, TransferData between members and the working copy; a store runs them in that order,
 * a display in reverse. Selecting a picture stores the case, then either refreshes the dialog or
 * closes it for a tool. Acceptance passes the copy to the caller through the virtual Deliver,
 * whereas EndForTool closes without delivering.
 */
#include "common/codeui/buckling_dlg.h"

#include <algorithm>

#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/point_list_clear.h"
#include "common/codeui/working_copy.h"
#include "common/moduleui/picture_menu.h"
#include "common/moduleui/picture_table.h"
#include "common/moduleui/radio_exchange.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

// The cases the user edits in the host's tool: the profile's, or by default every adjoining
// type but the one taken from the model.
bool IsToolCase(const codefw::BucklingProfile& profile, SHORT selection)
{
    // A list in the profile replaces the default rule entirely: the type taken from the model also
    // counts as a tool case if it is listed there.
    if (!profile.toolTypes.empty()) return std::ranges::find(profile.toolTypes, selection) != profile.toolTypes.end();
    const codefw::AdjoiningTypes& adjoining = codefw::ThisModuleDefinition().adjoining;
    return selection != adjoining.fromModel && codefw::IsAdjoiningType(adjoining, selection);
}

// The factor pair's coding of a case without a fixed factor.
constexpr double kFirstButtonFactor = -2.0;
// Both codes are whole numbers that a double holds exactly, so TransferCase can recognise this one
// with ==.
constexpr double kSecondButtonFactor = -1.0;

}  // namespace

BucklingDlg::BucklingDlg(const codefw::BucklingProfile& profile, int ownerId, CWnd* parent, SHORT axis,
                         codefw::DefinitionRecord* record, codefw::ModuleContext* context)
    : BucklingDlg(profile, ownerId, parent, axis, WorkingCopyOf(record), context)
{
    // Set after delegation because the other constructor knows no caller's record. A dialog built
    // directly through that one keeps a null pointer here, and the default Deliver then does
    // nothing.
    callerRecord_ = record;
}

BucklingDlg::BucklingDlg(const codefw::BucklingProfile& profile, int ownerId, CWnd* parent, SHORT axis,
                         std::unique_ptr<codefw::DefinitionRecord> working, codefw::ModuleContext* context)
    : CTRL_CDialog(profile.templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      ownerId_(ownerId),
      axis_(axis),
      working_(std::move(working)),
      parentWindow_(parent),
      moduleContext_(context)
{
    RequireLengthChoice(*working_, Subject());
    selection_ = *working_->Parts().lengthTypes[Subject()];
}

BOOL BucklingDlg::OnInitDialog()
{
    // During the base call initialised_ is still 0, so an exchange leaves the menu alone until it
    // is attached below.
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    moduleui::AttachPictureMenu(menu_, *this, profile_.menuControl, profile_.pictureKind);
    TransferData(0);
    EnableCoefficientEdits();
    UpdateData(FALSE);
    return TRUE;
}

void BucklingDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // A control id of 0 in the profile means that the module has no such group; the member then
    // keeps its value.
    if (profile_.bracedRadio != 0) moduleui::DDX_RadioKept(exchange, profile_.bracedRadio, bracedChoice_);
    if (profile_.factorRadio != 0) moduleui::DDX_RadioKept(exchange, profile_.factorRadio, factorChoice_);
    DDX_PictureSelection(exchange, profile_.menuControl, selection_);
}

void BucklingDlg::DDX_PictureSelection(CDataExchange* exchange, int controlId, SHORT& selection)
{
    if (initialised_ == 0) return;
    CWnd* item = GetDlgItem(controlId);
    auto* control = item != nullptr ? dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(item->m_hWnd)) : nullptr;
    if (control == nullptr) {
        // A template without the menu: nothing chosen, the stored type and factor stay.
        if (exchange->m_bSaveAndValidate) menuChosen_ = false;
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        const int chosen = control->GetSelection();
        // Recorded on saving only. TransferCase relies on it to tell a real choice from a
        // selection_ that merely kept its old value.
        menuChosen_ = chosen >= 0;
        if (menuChosen_) selection = static_cast<SHORT>(chosen);
        return;
    }
    control->SelectItem(selection, moduleui::kIcmSet);
}

void BucklingDlg::TransferData(int direction)
{
    // The case goes first, so with direction 1 an override of TransferOwnFields already finds the
    // new braced flag, type and factor in the working copy.
    TransferCase(direction);
    TransferOwnFields(*working_, direction);
}

void BucklingDlg::TransferCase(int direction)
{
    const codefw::RecordParts& parts = working_->Parts();
    SHORT& type = *parts.lengthTypes[Subject()];
    double& factor = *parts.lengthFactors[Subject()];
    // The braced flag may be absent and is tested before each use. Type and factor are
    // dereferenced without a test, so a record used here must supply both for the axis.
    SHORT* braced = parts.braced[Subject()];
    if (direction == 1) {
        if (braced) *braced = static_cast<SHORT>(bracedChoice_);
        // A stored type outside the menu, with nothing chosen: its factor stays as stored.
        if (!menuChosen_) return;
        type = selection_;
        factor = moduleui::PictureTable::Coefficient(profile_.pictureKind, selection_, false);
        // A negative table value means the case has no fixed factor, and the button pair decides:
        // the second button stores -1.0, the first -2.0. A coefficient such as 0.7 is stored
        // unchanged whatever the buttons show.
        if (profile_.factorRadio != 0 && factor < 0.0) factor = factorChoice_ == 1 ? kSecondButtonFactor : kFirstButtonFactor;
        return;
    }
    // A host support condition without a picture here shows as the first case.
    selection_ = type >= codefw::kNoChoiceIndex ? SHORT{0} : type;
    if (braced) bracedChoice_ = *braced;
    // Any factor other than exactly -1.0, fixed ones included, shows the first button.
    if (profile_.factorRadio != 0) factorChoice_ = factor == kSecondButtonFactor ? 1 : 0;
}

void BucklingDlg::EnableCoefficientEdits()
{
    if (profile_.factorRadio == 0) return;
    CWnd* first = GetDlgItem(profile_.factorRadio);
    // The second button is found by the next id, so a template must number the pair consecutively.
    CWnd* second = GetDlgItem(profile_.factorRadio + 1);
    if (first == nullptr || second == nullptr) return;
    first->EnableWindow(TRUE);
    second->EnableWindow(TRUE);
}

LRESULT BucklingDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool picture = message == moduleui::ICM_NOTIFY_SELECT || message == moduleui::ICM_NOTIFY_DBLCLK;
    if (picture && endedForTool_) return 0;
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelect();
    if (message == moduleui::ICM_NOTIFY_DBLCLK) return OnPictureDblClk();
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// A value refused elsewhere in the dialog stops the case from acting until it is mended.
LRESULT BucklingDlg::OnPictureSelect()
{
    if (!UpdateData(TRUE)) return 0;
    EnableCoefficientEdits();
    if (OnSelectBucklingType() == 0) UpdateData(FALSE);
    return 0;
}

LRESULT BucklingDlg::OnPictureDblClk()
{
    // A result of 1 holds back OnOK in two situations: the dialog has already closed for a tool,
    // or a value was refused and it must stay open.
    if (OnSelectBucklingType() == 0) OnOK();
    return 0;
}

// 1 also when a value was refused: nothing is stored and the controls stay as typed.
int BucklingDlg::OnSelectBucklingType()
{
    if (!UpdateData(TRUE)) return 1;
    TransferData(1);
    // This test reads the type from the working copy and not from selection_, so it has to follow
    // TransferData(1).
    if (codefw::ChoosesPoints(working_->Parts(), static_cast<int>(Subject()))) {
        RunPointsEditor();
        return 1;
    }
    ClearAxisPoints();
    if (!IsToolCase(profile_, selection_)) return 0;
    RunAdjoinTool();
    return 1;
}

// Subjects count from 0 but point lists from 1: y is subject 0 and list 1, z is subject 1 and list
// 2.
void BucklingDlg::ClearAxisPoints() { ClearPointList(working_->Parts(), static_cast<int>(Subject()) + 1); }

void BucklingDlg::EndForTool()
{
    endedForTool_ = true;
    // The base version closes the dialog without CopyToCaller, so the caller does not receive the
    // copy before the tool has edited it.
    CDialog::OnOK();
}

void BucklingDlg::OnOK()
{
    // Returning here leaves the dialog open with neither the working copy nor the caller's
    // definition changed.
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CopyToCaller();
    CDialog::OnOK();
}

// A derived dialog that keeps its definition outside a record overrides this together with
// HasCaller.
void BucklingDlg::Deliver(const codefw::DefinitionRecord& working)
{
    if (callerRecord_ != nullptr) callerRecord_->Assign(working);
}

void BucklingDlg::CopyToCaller() { Deliver(*working_); }

}  // namespace codeui

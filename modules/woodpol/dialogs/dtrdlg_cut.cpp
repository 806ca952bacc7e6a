/*
 * Edits the notch input: three dimensions through the field table, the side through a check box
 * and the shape through two radio buttons. A click on the side reads the page at once, because the
 * picture depends on it. A click on a radio button only switches Lb and leaves the copy as it is
 * until the next read.
 */
#include "modules/woodpol/dialogs/dtrdlg_cut.h"

#include "modules/woodpol/dialogs/dtrdlg_ids.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

using namespace dtrdlg;
using CutField = moduleui::DetailUnitField<DTR_Cuts>;

constexpr CutField kCutFields[] = {
    {kLaEdit, kLengthKind, kLaLabel, &DTR_Cuts::La},
    {kLbEdit, kLengthKind, kLbLabel, &DTR_Cuts::Lb},
    {kHeEdit, kSectionKind, kHeLabel, &DTR_Cuts::He},
};
// Lb and its label are left out, as they depend on the shape as well as on the check.
constexpr int kCutWhenOn[] = {kLaEdit, kHeEdit, kLaLabel, kHeLabel, kCutTypeCheck, kSquareRadio, kSlopedRadio};
constexpr int kCutSlope[] = {kLbEdit, kLbLabel};

// The square notch first, the sloped one second.
int CaseIndex(const DTR_Cuts& cuts) { return IsSlopedNotch(cuts) ? 1 : 0; }

}  // namespace

DTRDLG_Cut::DTRDLG_Cut(const codefw::ModuleContext* context, DTR_Cuts* part, CWnd* parent)
    : DetailFieldPage(part, kCutFields, kCutTemplate, context, parent, kCheckOn, kCutPicture, kCutBitmap)
{
}

BOOL DTRDLG_Cut::OnInitDialog()
{
    const BOOL result = DetailFieldPage::OnInitDialog();
    if (CaseIndex(local_) == 0) EnableSlope(false);
    ShowCutPicture();
    return result;
}

void DTRDLG_Cut::DoDataExchange(CDataExchange* exchange)
{
    DetailFieldPage::DoDataExchange(exchange);
    ExchangeFields(exchange, true);
    int opposite = local_.CutType != 0 ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(exchange, kCutTypeCheck, opposite);
    int sloped = CaseIndex(local_);
    DDX_Radio(exchange, kSquareRadio, sloped);
    if (exchange->m_bSaveAndValidate) {
        local_.CutType = opposite == BST_CHECKED ? 1 : 0;
        // DDX_Radio gives -1 when neither button is set, and the stored case then stays.
        if (sloped >= 0) local_.Case = sloped;
    }
    BindPicture(exchange);
    EnableControls(kCutWhenOn, local_.Enabled != 0);
    // The case was stored above, so Lb follows the button just read: with the check on, square
    // greys it and sloped opens it.
    EnableSlope(local_.Enabled != 0 && CaseIndex(local_) == 1);
}

BOOL DTRDLG_Cut::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kCutTypeCheck:
            UpdateData(TRUE);
            // The read has to come first, since the picture is chosen from CutType in the copy.
            ShowCutPicture();
            return TRUE;
        case kSquareRadio: EnableSlope(false); return TRUE;
        case kSlopedRadio: EnableSlope(true); return TRUE;
        default: break;
        }
    }
    return DetailFieldPage::OnCommand(wParam, lParam);
}

void DTRDLG_Cut::ShowCutPicture() { SetPicture(local_.CutType == 1 ? kCutOppositeBitmap : kCutBitmap); }

void DTRDLG_Cut::EnableSlope(bool enable) { EnableControls(kCutSlope, enable); }

}  // namespace woodpol

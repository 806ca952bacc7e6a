/*
 * A picked level goes into the opener's record at once, while a typed value gets there only
 * through OnOK. WindowProc catches the picture menu's selection and hands the level to
 * OnPickLevel, which writes level and value together and refreshes the dialog. value_ is the
 * edit's buffer: OnInitDialog loads it from the record, DoDataExchange moves it to and from the
 * control, OnOK stores it.
 */
#include "modules/steelno/dialogs/lledlg_load_level_dlg.h"

#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/picture_table.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"

namespace steelno {
namespace {

double LevelValue(SHORT level) { return moduleui::PictureTable::Coefficient(kLoadLevelChoice.pictureKind, level); }

// For a level whose value the user enters, the table holds the marker kCoefficientUserFactor in
// place of a real coefficient, hence the exact comparison.
bool IsTypedLevel(SHORT level) { return LevelValue(level) == codefw::kCoefficientUserFactor; }

}  // namespace

LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLoadLevelChoice, record ? &record->params.LoadLevel : nullptr, parent, context),
      record_(record)
{
}

void LLEDLG_LoadLevelDlg::DoDataExchange(CDataExchange* exchange)
{
    PictureChoiceDlg::DoDataExchange(exchange);
    DDX_UnitValue(exchange, kValueEdit, value_);
}

BOOL LLEDLG_LoadLevelDlg::OnInitDialog()
{
    // This has to precede the base call, whose first data exchange fills the edit from value_;
    // afterwards the edit would start at 0.
    if (record_ != nullptr) value_ = record_->params.LoadLevelValue;
    PictureChoiceDlg::OnInitDialog();
    if (record_ == nullptr || !IsTypedLevel(record_->params.LoadLevel)) EnableValue(false);
    return TRUE;
}

LRESULT LLEDLG_LoadLevelDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT && LOWORD(wParam) == kLoadLevelChoice.menuControl) {
        OnPickLevel(static_cast<SHORT>(LOWORD(lParam)));
        return 0;
    }
    return PictureChoiceDlg::WindowProc(message, wParam, lParam);
}

void LLEDLG_LoadLevelDlg::OnPickLevel(SHORT level)
{
    if (record_ == nullptr) return;
    NS_MembParams& params = record_->params;
    params.LoadLevel = level;
    params.LoadLevelValue = LevelValue(level);
    const bool typed = IsTypedLevel(level);
    // The marker coefficient must not stay in the record as if it were a value, so a typed level
    // starts again from 0.
    if (typed) params.LoadLevelValue = 0.0;
    EnableValue(typed);
    if (typed) {
        if (CWnd* edit = GetDlgItem(kValueEdit)) edit->SetFocus();
    }
    TransferData(0);
    // Reloaded before UpdateData(FALSE) writes the edit; otherwise the edit would show the value
    // of the level picked before.
    value_ = params.LoadLevelValue;
    UpdateData(FALSE);
}

void LLEDLG_LoadLevelDlg::OnOK()
{
    // A value that does not read as a number keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    if (record_ != nullptr) record_->params.LoadLevelValue = value_;
    PictureChoiceDlg::OnOK();
}

void LLEDLG_LoadLevelDlg::EnableValue(bool enable)
{
    if (CWnd* edit = GetDlgItem(kValueEdit)) edit->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace steelno

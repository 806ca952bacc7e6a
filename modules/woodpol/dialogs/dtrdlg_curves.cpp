/*
 * Edits the input of the apex zone check, whose kind comes from a combo box and not from the field
 * table. Each entry carries its kind as item data and a save reads it back from there, so the
 * stored number does not depend on the entry's place in the list. A new selection first changes
 * the picture and then saves the page, and that same exchange enables the inputs the kind uses.
 */
#include "modules/woodpol/dialogs/dtrdlg_curves.h"

#include <string>

#include "modules/woodpol/dialogs/dtrdlg_ids.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

using namespace dtrdlg;
using CurvesField = moduleui::DetailUnitField<DTR_Curves>;

// The volume ratio has no label control, hence the 0 in its row.
constexpr CurvesField kCurvesFields[] = {
    {kMapdEdit, kMomentKind, kMapdLabel, &DTR_Curves::Mapd},
    {kAlfaEdit, kPlainKind, kAlfaLabel, &DTR_Curves::Alfa},
    {kRinEdit, kLengthKind, kRinLabel, &DTR_Curves::Rin},
    {kHapEdit, kSectionKind, kHapLabel, &DTR_Curves::Hap},
    {kTEdit, kSectionKind, kTLabel, &DTR_Curves::T},
    {kVolumeRatioEdit, kPlainKind, 0, &DTR_Curves::VolumeRatio},
};
constexpr int kCurvesWhenOn[] = {kMapdEdit, kHapEdit, kVolumeRatioEdit, kMapdLabel, kHapLabel, kTypeList};
// The angle has no use for a curved beam, the radius and the lamination none for a double
// tapered one.
constexpr int kAngleInputs[] = {kAlfaEdit, kAlfaLabel};
constexpr int kCurvedInputs[] = {kRinEdit, kTEdit, kRinLabel, kTLabel};
constexpr short kDoubleTapered = 1, kCurved = 2, kPitchedCambered = 3;

// The list's entries in order: text and kind.
struct CurvesType {
    UINT text;
    short type;
};
constexpr CurvesType kCurvesTypes[] = {{24584, kDoubleTapered}, {24585, kCurved}, {24586, kPitchedCambered}};

int CurvesBitmap(DWORD_PTR type)
{
    switch (type) {
    case kCurved: return 11199;
    case kPitchedCambered: return 11200;
    // Any other number gets the double tapered picture, the one the constructor starts with.
    default: return 11198;
    }
}

}  // namespace

DTRDLG_Curves::DTRDLG_Curves(const codefw::ModuleContext* context, DTR_Curves* part, CWnd* parent)
    : DetailFieldPage(part, kCurvesFields, kCurvesTemplate, context, parent, kCurvesCheck, kCurvesPicture, 11198),
      context_(context)
{
}

BOOL DTRDLG_Curves::OnInitDialog()
{
    const BOOL result = DetailFieldPage::OnInitDialog();
    // Until the list is attached here, a save leaves Type alone. Once it is filled, the copy is
    // shown, and OnTypeChanged sets the picture and reads the page back.
    FillTypes();
    UpdateData(FALSE);
    OnTypeChanged();
    return result;
}

// The entry of the stored kind is selected, the first when none has it.
void DTRDLG_Curves::FillTypes()
{
    if (!types_.m_hWnd) types_.SubclassDlgItem(kTypeList, this);
    if (!types_.m_hWnd) return;
    types_.ResetContent();
    int selected = 0;
    for (const CurvesType& entry : kCurvesTypes) {
        std::string text;
        if (context_ != nullptr) context_->LoadResString(entry.text, text);
        const int index = types_.AddString(text.c_str());
        types_.SetItemData(index, static_cast<DWORD_PTR>(entry.type));
        // A stored Type of 2 selects the entry of the curved beam. A Type of 0 matches none, so
        // index 0 stays selected and the read at the end of OnInitDialog stores that entry's kind.
        if (entry.type == local_.Type) selected = index;
    }
    types_.SetCurSel(selected);
}

void DTRDLG_Curves::DoDataExchange(CDataExchange* exchange)
{
    DetailFieldPage::DoDataExchange(exchange);
    ExchangeFields(exchange, true);
    if (exchange->m_bSaveAndValidate && types_.m_hWnd) {
        const int selected = types_.GetCurSel();
        // With nothing selected the index is -1 and the stored kind is kept.
        if (selected >= 0) local_.Type = static_cast<short>(types_.GetItemData(selected));
    }
    BindPicture(exchange);
    const bool on = local_.Enabled != 0;
    EnableControls(kCurvesWhenOn, on);
    // Type has to be read before this point, or the inputs would follow the previous kind. With
    // the check on, kind 1 opens only the angle, kind 2 only the radius and lamination, and kind 3
    // both.
    EnableControls(kAngleInputs, on && local_.Type != kCurved);
    EnableControls(kCurvedInputs, on && local_.Type != kDoubleTapered);
}

BOOL DTRDLG_Curves::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kTypeList && HIWORD(wParam) == CBN_SELCHANGE) {
        OnTypeChanged();
        return TRUE;
    }
    return DetailFieldPage::OnCommand(wParam, lParam);
}

void DTRDLG_Curves::OnTypeChanged()
{
    if (!types_.m_hWnd) return;
    const int selected = types_.GetCurSel();
    if (selected < 0) return;
    SetPicture(CurvesBitmap(types_.GetItemData(selected)));
    UpdateData(TRUE);
}

}  // namespace woodpol

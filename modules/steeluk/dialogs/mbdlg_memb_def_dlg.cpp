#include "modules/steeluk/dialogs/mbdlg_memb_def_dlg.h"

#include "common/codefw/module_record.h"
#include "modules/steeluk/dialogs/buckling_dialogs.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"
#include "modules/steeluk/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steeluk/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeluk/dialogs/stfdlg_stiffeners_dlg.h"
#include "modules/steeluk/tables/picture_kind.h"
#include "platform/ui/data_exchange.h"

namespace steeluk {
namespace {

// Statics of the template that say nothing until the dialog fills them.
constexpr int kUkMembDefClearedOnLoad[] = {1825, 2010};

// The strut curves as the combo boxes list them, with their CurveY / CurveZ codes.
struct CurveEntry {
    const char* text;
    SHORT code;
};
constexpr CurveEntry kCurveEntries[] = {{"auto", 0}, {"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};

// In the beam table the cases of a flange that is not restrained against rotation on plan (0, 1,
// 7, 8) add twice the depth to the length.
constexpr SHORT kFlangeCasesPlusDepth[] = {0, 1, 7, 8};

MembDefRecord& UkFieldsOf(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

const char* FlangeDepthSuffix(const codefw::DefinitionRecord& record, SHORT flangeType)
{
    if (codefw::RecordAs<MembDefRecord>(record).params.LaterBuck != 0) return nullptr;
    for (SHORT plusDepth : kFlangeCasesPlusDepth)
        if (flangeType == plusDepth) return " + 2D";
    return nullptr;
}

}  // namespace

constinit const codeui::MembDefProfile kMembDefProfile{
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
    .loadLevelKind = kPictureMomentFactorLT,
    .loadTypeKind = kPictureLatBuckType,
    .noChoiceKind = kPictureNoChoice,
    .loadLevel = [](codefw::DefinitionRecord& r) { return &UkFieldsOf(r).params.TypCoefmLT; },
    .loadType = [](codefw::DefinitionRecord& r) { return &UkFieldsOf(r).params.LaterBuck; },
    .lateralBuckling = nullptr,
    .notStoredText = 21211,
    .factorAfterCancel = true,
    .templateId = MBDLG_MembDefDlg::kTemplateId,
    .texts = {.negativeFactor = 21, .internalPoints = 20, .unbraced = 4, .nameTaken = 2, .replaceQuestion = 3},
    .clearedOnLoad = kUkMembDefClearedOnLoad,
    .flangeLabelSuffix = &FlangeDepthSuffix,
};

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                                   codefw::ModuleContext* context)
    : MembDefDlg(kMembDefProfile, ownerId, parentWindow, record.Clone(), context)
{
}

MembDefRecord& MBDLG_MembDefDlg::Fields() { return UkFieldsOf(Definition()); }

// The combo boxes are filled and the mLT factor takes its unit before the base loads the controls.
BOOL MBDLG_MembDefDlg::OnInitDialog()
{
    SetUnitType(kMomentFactorEdit, 0);
    FillCurveLists();
    return MembDefDlg::OnInitDialog();
}

void MBDLG_MembDefDlg::FillCurveLists()
{
    for (int comboId : {kCurveComboY, kCurveComboZ}) {
        if (GetDlgItem(comboId) == nullptr) continue;
        for (const CurveEntry& entry : kCurveEntries) {
            const auto index = SendDlgItemMessage(comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text));
            if (index >= 0) SendDlgItemMessage(comboId, CB_SETITEMDATA, static_cast<WPARAM>(index), entry.code);
        }
    }
}

void MBDLG_MembDefDlg::DoDataExchange(CDataExchange* exchange)
{
    MembDefDlg::DoDataExchange(exchange);
    ExchangeCoefficient(exchange, kMomentFactorEdit, momentFactorEdit_, Fields().params.CoefmLT);
    ExchangeCurve(exchange, kCurveComboY, Fields().params.CurveY);
    ExchangeCurve(exchange, kCurveComboZ, Fields().params.CurveZ);
}

void MBDLG_MembDefDlg::ExchangeCurve(CDataExchange* exchange, int comboId, SHORT& curve)
{
    const HWND combo = exchange->PrepareCtrl(comboId);
    const auto count = ::SendMessage(combo, CB_GETCOUNT, 0, 0);
    if (exchange->m_bSaveAndValidate) {
        const auto selected = ::SendMessage(combo, CB_GETCURSEL, 0, 0);
        if (selected >= 0 && selected < count)
            curve = static_cast<SHORT>(::SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
        return;
    }
    LRESULT shown = 0;
    for (LRESULT i = 0; i < count; ++i) {
        if (::SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == curve) {
            shown = i;
            break;
        }
    }
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
}

// Typing an mLT of one's own makes the case the user's, as the buckling factors do.
BOOL MBDLG_MembDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kMomentFactorEdit && HIWORD(wParam) == EN_SETFOCUS)
        TakeUserFactor(Fields().params.TypCoefmLT, kPictureMomentFactorLT, Fields().params.CoefmLT, kMomentFactorEdit,
                       LoadLevelControl());
    return MembDefDlg::OnCommand(wParam, lParam);
}

int MBDLG_MembDefDlg::RunBucklingDialog(int axis)
{
    return steeluk::RunBucklingDialog(OwnerId(), this, static_cast<SHORT>(axis), &Fields(), Context());
}

// The controls are saved first, so that what the user typed stays when they are loaded again.
int MBDLG_MembDefDlg::RunLoadLevelDialog()
{
    if (!UpdateData(TRUE)) return 0;
    TransferData(1);
    if (RunMomentFactorChooser(this, CMDLG_CoeffMDlg::kModeLT, Fields().params, Context()) == 0) return 0;
    TransferData(0);
    UpdateData(FALSE);
    return 1;
}

// The flange captions follow the table the new type picks.
int MBDLG_MembDefDlg::RunLoadTypeDialog()
{
    const int shown = RunLatBuckTypeDialog(this, &Fields(), Context());
    if (shown != 0) UpdateFlangeLabels();
    return shown;
}

int MBDLG_MembDefDlg::RunFlangeLengthDialog(int flange)
{
    return RunLatBuckLengthDialog(OwnerId(), this, flange, &Fields(), Context());
}

// It edits the copy in place: the cases and factors its chooser writes at once, the rest on OK.
void MBDLG_MembDefDlg::RunExtendedDialog()
{
    EXTDLG_ExtDefDlg dialog(this, &Fields(), Context());
    dialog.Run(1);
}

void MBDLG_MembDefDlg::RunStiffenersDialog()
{
    STFFDLG_StiffenersDlg dialog(this, &Definition(), Context());
    dialog.RunModal();
}

void MBDLG_MembDefDlg::RunDeflectionDialog()
{
    DPLDLG_DeflDispDlg dialog(this, &Definition(), Context());
    dialog.Run(1);
}

}  // namespace steeluk

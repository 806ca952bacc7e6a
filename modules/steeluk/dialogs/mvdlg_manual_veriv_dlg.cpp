#include "modules/steeluk/dialogs/mvdlg_manual_veriv_dlg.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "common/codefw/module_record.h"
#include "common/codeui/factor_exchange.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"
#include "modules/steeluk/dialogs/moment_factor_choice.h"
#include "modules/steeluk/tables/picture_kind.h"

namespace steeluk {
namespace {

using codeui::ManualVerivDlg;

constexpr int kMomentKind = 8;
// Shown in a moment factor's edit while the checks compute the factor.
constexpr UINT kManualComputedFactorText = 21;

// The forces beyond the framework's edits 1193..1203, by their place among the dialog's values:
// the fourth and fifth of the quintuple of axis 1 (16, 17) and of axis 2 (20, 21).
struct MvForceEdit {
    int id;
    std::size_t index;
};
constexpr MvForceEdit kMvMoreForceEdits[] = {{1205, 16}, {1209, 17}, {1208, 20}, {1210, 21}};

// The end moment of each axis as one signed value: its control and the places of the positive
// and the negative part (the first two of the axis's quintuple).
struct MvSignedPair {
    int id;
    std::size_t positive;
    std::size_t negative;
};
constexpr MvSignedPair kMvSignedPairs[] = {{1211, 14, 15}, {1212, 18, 19}};

// mLT, my, mz: the edit, the case picture and the chooser's mode.
struct MvMomentFactor {
    int edit;
    int picture;
    int mode;
};
constexpr MvMomentFactor kMvMomentFactors[] = {
    {1032, MVDLG_ManualVerivDlg::kCasePictureLT, CMDLG_CoeffMDlg::kModeLT},
    {1028, MVDLG_ManualVerivDlg::kCasePictureY, CMDLG_CoeffMDlg::kModeY},
    {1030, MVDLG_ManualVerivDlg::kCasePictureZ, CMDLG_CoeffMDlg::kModeZ},
};

MembDefRecord& MvFields(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

SHORT* MvCaseOf(codefw::DefinitionRecord& record, int mode)
{
    return &MomentFactorOf(MvFields(record).params, mode).type;
}

constexpr codeui::ManualVerivProfile kUkVerification{
    .pictures = {{
        {MVDLG_ManualVerivDlg::kCasePictureY, kPictureMomentFactor,
         [](codefw::DefinitionRecord& r) { return MvCaseOf(r, CMDLG_CoeffMDlg::kModeY); }},
        {MVDLG_ManualVerivDlg::kCasePictureZ, kPictureMomentFactor,
         [](codefw::DefinitionRecord& r) { return MvCaseOf(r, CMDLG_CoeffMDlg::kModeZ); }},
        {MVDLG_ManualVerivDlg::kCasePictureLT, kPictureMomentFactorLT,
         [](codefw::DefinitionRecord& r) { return MvCaseOf(r, CMDLG_CoeffMDlg::kModeLT); }},
        {0, 0, nullptr},
    }},
    .showsNoChoice = true,
    .templateId = MVDLG_ManualVerivDlg::kTemplateId,
    .showsOnlyLoadedChoice = true,
};

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : ManualVerivDlg(kUkVerification, parentWindow, context, hostObject, CreateDefinitionRecord())
{
    for (const MvForceEdit& e : kMvMoreForceEdits) SetUnitType(e.id, kMomentKind);
    for (const MvSignedPair& p : kMvSignedPairs) SetUnitType(p.id, kMomentKind);
    for (const MvMomentFactor& m : kMvMomentFactors) SetUnitType(m.edit, kDimensionless);
}

MembDefRecord& MVDLG_ManualVerivDlg::Fields() { return MvFields(Definition()); }

void MVDLG_ManualVerivDlg::ExchangeOwnFields(CDataExchange* exchange)
{
    std::size_t next = 0;
    for (const MvForceEdit& e : kMvMoreForceEdits) {
        DDX_Control(exchange, e.id, moreEdits_[next++]);
        DDX_FiniteUnitValue(exchange, e.id, ForceValue(e.index));
    }
    for (const MvSignedPair& p : kMvSignedPairs) {
        DDX_Control(exchange, p.id, moreEdits_[next++]);
        ExchangeSignedPair(exchange, p.id, p.positive, p.negative);
    }
    std::string computed;
    if (!exchange->m_bSaveAndValidate && Context() != nullptr &&
        Context()->LoadResString(kManualComputedFactorText, computed) != 0)
        computed.clear();
    for (std::size_t i = 0; i < std::size(kMvMomentFactors); ++i) {
        const MvMomentFactor& m = kMvMomentFactors[i];
        double& factor = MomentFactorOf(Fields().params, m.mode).factor;
        codeui::DDX_NonNegativeFactor(*this, exchange, m.edit, factorEdits_[i], factor, computed);
    }
}

// Shown: the larger part by magnitude, the negative one on a tie. Stored: a value above 0 is the
// positive part, any other the negative part; the other part becomes 0.
void MVDLG_ManualVerivDlg::ExchangeSignedPair(CDataExchange* exchange, int controlId, std::size_t positive,
                                              std::size_t negative)
{
    double& plus = ForceValue(positive);
    double& minus = ForceValue(negative);
    double shown = std::fabs(minus) >= std::fabs(plus) ? minus : plus;
    DDX_FiniteUnitValue(exchange, controlId, shown);
    if (!exchange->m_bSaveAndValidate) return;
    plus = shown > 0.0 ? shown : 0.0;
    minus = shown > 0.0 ? 0.0 : shown;
}

// The chooser writes the case into the record copy; its factor follows a pictured case, and the
// user's case keeps the typed factor.
int MVDLG_ManualVerivDlg::RunPictureDialog(int controlId)
{
    for (const MvMomentFactor& m : kMvMomentFactors) {
        if (m.picture != controlId) continue;
        if (RunMomentFactorChooser(this, m.mode, Fields().params, Context()) == 0) return 0;
        UpdateData(FALSE);
        return 1;
    }
    return 0;
}

BOOL MVDLG_ManualVerivDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_SETFOCUS) OnFactorFocus(LOWORD(wParam));
    return ManualVerivDlg::OnCommand(wParam, lParam);
}

// The case goes to the record copy at once; the factor is the one typed, stored with the
// definition.
void MVDLG_ManualVerivDlg::OnFactorFocus(int editId)
{
    for (const MvMomentFactor& m : kMvMomentFactors) {
        if (m.edit != editId || !TakeUserMomentFactorCase(Fields().params, m.mode)) continue;
        RefreshPicture(m.picture);
        codeui::SetUserFactor(*this, m.edit, MomentFactorOf(Fields().params, m.mode).factor);
    }
}

// Operation 21 of the host's third object; what it does, and its answer, are the host's.
void MVDLG_ManualVerivDlg::OnConfiguration()
{
    if (HostCalcConfig* calculation = CalcConfigData()) calculation->Reserved21();
}

INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    return codeui::RunManualVerification<MVDLG_ManualVerivDlg>(parent, context, verification);
}

}  // namespace steeluk

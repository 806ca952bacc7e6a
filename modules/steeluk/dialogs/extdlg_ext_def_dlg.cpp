#include "modules/steeluk/dialogs/extdlg_ext_def_dlg.h"

#include <iterator>

#include "common/codeui/factor_exchange.h"
#include "common/moduleui/choice_picture.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"
#include "modules/steeluk/dialogs/moment_factor_choice.h"

namespace steeluk {
namespace {

// CoefmY, CoefmZ, Anetto, Avnetto.
constexpr int kExtFactorEdits[] = {EXTDLG_ExtDefDlg::kFactorEditY, EXTDLG_ExtDefDlg::kFactorEditZ, 1259, 1262};

// The moment factors my and mz: their edit, their case picture and the chooser's mode.
struct ExtMomentFactor {
    int edit;
    int picture;
    int mode;
};
constexpr ExtMomentFactor kExtMomentFactors[] = {
    {EXTDLG_ExtDefDlg::kFactorEditY, EXTDLG_ExtDefDlg::kCasePictureY, CMDLG_CoeffMDlg::kModeY},
    {EXTDLG_ExtDefDlg::kFactorEditZ, EXTDLG_ExtDefDlg::kCasePictureZ, CMDLG_CoeffMDlg::kModeZ},
};

// Shown in a moment factor's edit while the checks compute it.
constexpr UINT kComputedFactorText = 21;

}  // namespace

// The ratios go as typed: no value is range-checked.
EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : FactorSwitchDlg(kTemplateId, parent, context, kExtFactorEdits, kThermiqueCheck), record_(record)
{
}

std::vector<double*> EXTDLG_ExtDefDlg::FactorFields()
{
    BS59_MembParams& p = record_->params;
    return {&p.CoefmY, &p.CoefmZ, &p.Anetto, &p.Avnetto};
}

UINT EXTDLG_ExtDefDlg::NegativeFactorText(std::size_t index) const
{
    return index < std::size(kExtMomentFactors) ? kComputedFactorText : 0;
}

void EXTDLG_ExtDefDlg::AttachPictures()
{
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        const MomentFactorRef m = MomentFactorOf(record_->params, kExtMomentFactors[i].mode);
        moduleui::AttachChoicePicture(cases_[i], *this, kExtMomentFactors[i].picture, m.kind, m.type);
    }
}

// The chooser writes the record at once, OK and Cancel alike; the values typed here give way to
// the record's.
LRESULT EXTDLG_ExtDefDlg::OnPictureClicked(WPARAM wParam)
{
    const int controlId = static_cast<int>(LOWORD(wParam));
    for (std::size_t i = 0; i < cases_.size() && record_ != nullptr; ++i) {
        if (kExtMomentFactors[i].picture != controlId) continue;
        if (!ChooseMomentFactor(this, kExtMomentFactors[i].mode, record_->params, Context())) return 0;
        const MomentFactorRef m = MomentFactorOf(record_->params, kExtMomentFactors[i].mode);
        if (cases_[i].m_hWnd) moduleui::ShowChoicePicture(cases_[i], m.kind, m.type);
        TransferData(0);
        UpdateData(FALSE);
    }
    return 0;
}

BOOL EXTDLG_ExtDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_SETFOCUS)
        for (std::size_t i = 0; i < std::size(kExtMomentFactors); ++i)
            if (kExtMomentFactors[i].edit == LOWORD(wParam)) OnFactorFocus(i);
    return FactorSwitchDlg::OnCommand(wParam, lParam);
}

// The case goes to the record at once; the factor is the one typed, stored on OK.
void EXTDLG_ExtDefDlg::OnFactorFocus(std::size_t factor)
{
    if (record_ == nullptr || !TakeUserMomentFactorCase(record_->params, kExtMomentFactors[factor].mode)) return;
    const MomentFactorRef m = MomentFactorOf(record_->params, kExtMomentFactors[factor].mode);
    if (cases_[factor].m_hWnd) moduleui::ShowChoicePicture(cases_[factor], m.kind, m.type);
    codeui::SetUserFactor(*this, kExtMomentFactors[factor].edit, Factor(factor));
}

}  // namespace steeluk

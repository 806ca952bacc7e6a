#include "modules/steeluk/dialogs/moment_factor_choice.h"

#include "common/codefw/picture_coefficients.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"
#include "modules/steeluk/tables/picture_kind.h"

namespace steeluk {

MomentFactorRef MomentFactorOf(BS59_MembParams& block, int mode)
{
    switch (mode) {
    case CMDLG_CoeffMDlg::kModeLT: return {block.TypCoefmLT, block.CoefmLT, kPictureMomentFactorLT};
    case CMDLG_CoeffMDlg::kModeY: return {block.TypCoefmY, block.CoefmY, kPictureMomentFactor};
    default: return {block.TypCoefmZ, block.CoefmZ, kPictureMomentFactor};
    }
}

bool ChooseMomentFactor(CWnd* parent, int mode, BS59_MembParams& block, codefw::ModuleContext* context)
{
    CMDLG_CoeffMDlg chooser(parent, mode, &block, context);
    if (chooser.RunModal() == 0) return false;
    const MomentFactorRef m = MomentFactorOf(block, mode);
    if (m.type == kNoMomentFactorCase) m.type = 0;  // Cancel: the picture the chooser showed
    const double coefficient = codefw::PictureCoefficient(m.kind, m.type, false);
    if (coefficient != codefw::kCoefficientUnbounded) m.factor = coefficient;
    return true;
}

bool TakeUserMomentFactorCase(BS59_MembParams& block, int mode)
{
    const MomentFactorRef m = MomentFactorOf(block, mode);
    if (m.type == kNoMomentFactorCase) return false;
    if (codefw::PictureCoefficient(m.kind, m.type, false) == codefw::kCoefficientUnbounded) return false;
    m.type = kNoMomentFactorCase;
    return true;
}

}  // namespace steeluk

/*
 * Edits one moment factor of the block in place: MomentFactorOf resolves the mode to references,
 * and the other two functions switch between a pictured case and the user's own factor through
 * them.
 */
#include "modules/steeluk/dialogs/moment_factor_choice.h"

#include "common/codefw/picture_coefficients.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"

namespace steeluk {

MomentFactorRef MomentFactorOf(BS59_MembParams& block, int mode)
{
    const int kind = MomentFactorKind(mode);
    switch (mode) {
    case CMDLG_CoeffMDlg::kModeLT: return {block.TypCoefmLT, block.CoefmLT, kind};
    case CMDLG_CoeffMDlg::kModeY: return {block.TypCoefmY, block.CoefmY, kind};
    default: return {block.TypCoefmZ, block.CoefmZ, kind};
    }
}

// The chooser leaves the user's case as it started after Cancel; these dialogs take the picture
// it showed for it, the first, with that picture's factor.
bool ChooseMomentFactor(CWnd* parent, int mode, BS59_MembParams& block, codefw::ModuleContext* context)
{
    if (RunMomentFactorChooser(parent, mode, block, context) == 0) return false;
    const MomentFactorRef m = MomentFactorOf(block, mode);
    if (m.type != kNoMomentFactorCase) return true;
    // The members are references, so this writes into block although m is const; the lookup below
    // then reads case 0, not 1000.
    m.type = 0;
    const double coefficient = codefw::PictureCoefficient(m.kind, m.type, false);
    // The unbounded marker is no usable number, so the factor already in block stays.
    if (coefficient != codefw::kCoefficientUnbounded) m.factor = coefficient;
    return true;
}

bool TakeUserMomentFactorCase(BS59_MembParams& block, int mode)
{
    const MomentFactorRef m = MomentFactorOf(block, mode);
    if (m.type == kNoMomentFactorCase) return false;
    // A pictured case with the marker already takes a typed factor, so it is kept rather than
    // replaced by 1000.
    if (codefw::PictureCoefficient(m.kind, m.type, false) == codefw::kCoefficientUnbounded) return false;
    m.type = kNoMomentFactorCase;
    return true;
}

}  // namespace steeluk

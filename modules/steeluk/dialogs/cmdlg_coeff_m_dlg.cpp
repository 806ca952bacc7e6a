#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"

#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/tables/picture_kind.h"

namespace steeluk {
namespace {

// The dialog has no module icon and leaves F1 alone; mLT takes its own pictures.
constexpr codefw::PictureChoiceProfile kMomentFactorLTChoice{
    CMDLG_CoeffMDlg::kTemplateId, CMDLG_CoeffMDlg::kMenuControl, kPictureMomentFactorLT,
    codefw::ChoiceDecoration::CaptionOnly, codefw::ChoiceHelp::DefaultHandling};
constexpr codefw::PictureChoiceProfile kMomentFactorChoice{
    CMDLG_CoeffMDlg::kTemplateId, CMDLG_CoeffMDlg::kMenuControl, kPictureMomentFactor,
    codefw::ChoiceDecoration::CaptionOnly, codefw::ChoiceHelp::DefaultHandling};

SHORT* MomentFactorCase(int mode, BS59_MembParams* block)
{
    if (block == nullptr) return nullptr;
    switch (mode) {
    case CMDLG_CoeffMDlg::kModeLT: return &block->TypCoefmLT;
    case CMDLG_CoeffMDlg::kModeY: return &block->TypCoefmY;
    case CMDLG_CoeffMDlg::kModeZ: return &block->TypCoefmZ;
    default: return nullptr;
    }
}

}  // namespace

CMDLG_CoeffMDlg::CMDLG_CoeffMDlg(CWnd* parent, int mode, BS59_MembParams* block, codefw::ModuleContext* context)
    : PictureChoiceDlg(mode == kModeLT ? kMomentFactorLTChoice : kMomentFactorChoice, MomentFactorCase(mode, block),
                       parent, context)
{
}

SHORT CMDLG_CoeffMDlg::ShownChoice(SHORT stored) const { return stored == kNoMomentFactorCase ? SHORT{0} : stored; }

}  // namespace steeluk

/*
 * Lets the user pick the case of one moment factor by picture and then brings the factor's value
 * into line with it. The mode selects the pictures, the case field and the factor field, so these
 * three must agree. The dialog itself writes only the case; RunMomentFactorChooser reads that case
 * back after the run and looks up its coefficient.
 */
#include "modules/steeluk/dialogs/cmdlg_coeff_m_dlg.h"

#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/picture_table.h"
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

// The case and the factor each mode edits.
struct MomentFactorFields {
    // Pointers to members, so that one piece of code can serve all three factors of whichever
    // block it is given.
    SHORT BS59_MembParams::*type;
    double BS59_MembParams::*factor;
};

// Indexed by mode, so the rows must stay in the order of the Mode values: LT 0, Y 1, Z 2.
constexpr MomentFactorFields kMomentFactorFields[] = {
    {&BS59_MembParams::TypCoefmLT, &BS59_MembParams::CoefmLT},
    {&BS59_MembParams::TypCoefmY, &BS59_MembParams::CoefmY},
    {&BS59_MembParams::TypCoefmZ, &BS59_MembParams::CoefmZ},
};

bool IsMomentFactorMode(int mode) { return mode >= CMDLG_CoeffMDlg::kModeLT && mode <= CMDLG_CoeffMDlg::kModeZ; }

SHORT* MomentFactorCase(int mode, BS59_MembParams* block)
{
    // The mode is checked before it indexes the table; a null result gives the dialog no field to
    // edit.
    if (block == nullptr || !IsMomentFactorMode(mode)) return nullptr;
    return &(block->*kMomentFactorFields[mode].type);
}

}  // namespace

int MomentFactorKind(int mode) { return mode == CMDLG_CoeffMDlg::kModeLT ? kPictureMomentFactorLT : kPictureMomentFactor; }

int RunMomentFactorChooser(CWnd* parent, int mode, BS59_MembParams& block, codefw::ModuleContext* context)
{
    // Refused before the dialog is built, because the mode indexes the field table again after the
    // run.
    if (!IsMomentFactorMode(mode)) return 0;
    CMDLG_CoeffMDlg dialog(parent, mode, &block, context);
    if (dialog.RunModal() == 0) return 0;
    const MomentFactorFields& fields = kMomentFactorFields[mode];
    const SHORT type = block.*fields.type;
    // A case outside the pictured range, such as the user's 1000, has no coefficient to look up,
    // so the typed factor stays.
    if (type < 0 || type >= codefw::kNoChoiceIndex) return 1;
    const double c = moduleui::PictureTable::Coefficient(MomentFactorKind(mode), type, false);
    // An unbounded result is no usable factor, so the old value is kept; every other coefficient,
    // including -1.0, is stored.
    if (c != codefw::kCoefficientUnbounded) block.*fields.factor = c;
    return 1;
}

CMDLG_CoeffMDlg::CMDLG_CoeffMDlg(CWnd* parent, int mode, BS59_MembParams* block, codefw::ModuleContext* context)
    : PictureChoiceDlg(mode == kModeLT ? kMomentFactorLTChoice : kMomentFactorChoice, MomentFactorCase(mode, block),
                       parent, context)
{
}

// Affects only which picture is shown as chosen; the stored case is passed by value and is not
// changed here.
SHORT CMDLG_CoeffMDlg::ShownChoice(SHORT stored) const { return stored == kNoMomentFactorCase ? SHORT{0} : stored; }

}  // namespace steeluk

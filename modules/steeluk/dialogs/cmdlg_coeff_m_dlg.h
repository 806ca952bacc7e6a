// CMDLG_CoeffMDlg: how one equivalent uniform moment factor of a member is obtained (mLT, m about
// y or m about z), chosen from the moment-factor pictures. OK (or a double click on a picture)
// writes the chosen case into the caller's BS block; Cancel leaves it alone. A case without a
// picture (1000, the user's factor) is shown as the first picture.
#pragma once

#include "common/codeui/picture_choice_dlg.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk {

class CMDLG_CoeffMDlg final : public codeui::PictureChoiceDlg {
public:
    static constexpr int kTemplateId = 11982;
    static constexpr int kMenuControl = 1275;

    // The field each mode edits.
    enum Mode : int { kModeLT = 0, kModeY = 1, kModeZ = 2 };

    // block is the caller's and outlives the dialog (null, or another mode: nothing is edited).
    CMDLG_CoeffMDlg(CWnd* parent, int mode, BS59_MembParams* block, codefw::ModuleContext* context);

protected:
    SHORT ShownChoice(SHORT stored) const override;
};

// The picture kind of a mode's cases: mLT's own, or the m pictures.
int MomentFactorKind(int mode);

// Runs the chooser of mode over block; when it was shown (OK or Cancel alike) the mode's factor
// follows the case: a pictured case's coefficient (-1.0: computed from the moments), while the
// user's case (1000) keeps the typed factor. 1 when shown, 0 when not (block untouched).
int RunMomentFactorChooser(CWnd* parent, int mode, BS59_MembParams& block, codefw::ModuleContext* context);

}  // namespace steeluk

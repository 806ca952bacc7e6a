// The equivalent uniform moment factors mLT, my and mz of the BS block as the dialogs that show
// them edit them: a case chosen from the moment-factor pictures, whose coefficient becomes the
// factor, or the user's own factor (case 1000), which a focus on the factor's edit switches to.
#pragma once

#include "common/codefw/module_context.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "platform/ui/cwnd.h"

namespace steeluk {

// One factor of the block by the chooser's mode (0 mLT, 1 my, 2 mz; another mode is mz): its
// case, its factor and the picture kind of its cases.
struct MomentFactorRef {
    SHORT& type;
    double& factor;
    int kind;
};
MomentFactorRef MomentFactorOf(BS59_MembParams& block, int mode);

// Runs the moment-factor chooser of mode over block. When it was shown (OK or Cancel), the case
// is the chooser's choice (a case 1000 it started with shows as the first picture) and the
// factor that case's coefficient, unless the case takes the user's factor. false when it was
// not shown: block unchanged.
bool ChooseMomentFactor(CWnd* parent, int mode, BS59_MembParams& block, codefw::ModuleContext* context);

// The user's factor takes over from a pictured case: the case becomes 1000. false, with nothing
// changed, when the case takes the user's factor already (1000, or a case whose coefficient is
// the user marker).
bool TakeUserMomentFactorCase(BS59_MembParams& block, int mode);

}  // namespace steeluk

// steelru's parameter dialogs of a member definition that are the framework's dialogs with
// steelru's profiles, run over the member-definition dialog's record. Each answers as its run
// does: 0 when the language library or the template is missing.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "platform/ui/cwnd.h"

namespace steelru {

extern const codefw::BucklingProfile kBucklingProfile;
extern const codefw::FlangeLengthProfile kFlangeLengthProfile;
extern const codefw::PictureChoiceProfile kLoadLevelChoice;
extern const codefw::PictureChoiceProfile kLoadTypeChoice;
extern const codefw::PictureChoiceProfile kMomentFactorChoice;
extern const codefw::CalcConfigProfile kCalcConfigProfile;

// The buckling case of axis 0 (y) or 1 (z) and its factor; OK, and the host's tool or editor
// started from it, write record. ownerId is the member the points editor works for. The modal
// end code.
int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
// The lateral-buckling length of flange 0 (upper) or 1 (lower); as the buckling dialog.
int RunFlangeLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                          codefw::ModuleContext* context);
// LoadLevel and LoadY: 1 when the dialog was shown, however it ended.
int RunLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
int RunLoadTypeDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
// CoeffNoY (index 0) or CoeffNoZ (1), written at once on OK; the modal end code. A value without
// a picture shows none chosen, and OK without a choice keeps it.
int RunMomentFactorDialog(CWnd* parent, int index, MembDefRecord* record, codefw::ModuleContext* context);

// The factor the member-definition dialog keeps for an axis after the buckling dialog, OK or
// Cancel: the case's own factor when it has a positive one; a type without a picture (a host's
// condition, 1000) and the cases of the button coding keep the stored factor.
double ShownBucklingFactor(SHORT type, double stored);

}  // namespace steelru

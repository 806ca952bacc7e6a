// steelno's parameter dialogs of a member definition, run over the opener's record: the buckling
// type of an axis, the lateral-buckling length of a flange, the load level and the load type of
// an axis. Each answers as its run does: 0 when the language library or the template is missing.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "platform/ui/cwnd.h"

namespace steelno {

extern const codefw::BucklingProfile kBucklingProfile;
extern const codefw::FlangeLengthProfile kFlangeLengthProfile;
extern const codefw::PictureChoiceProfile kLoadLevelChoice;
extern const codefw::PictureChoiceProfile kLoadTypeChoice;

// The buckling type of axis 0 (y) or 1 (z) and its factor; OK, and the host's tool or editor
// started from it, write record. ownerId is the member the points editor works for. The modal
// end code.
int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
// The lateral-buckling length of flange 0 (upper) or 1 (lower); as the buckling dialog.
int RunFlangeLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                          codefw::ModuleContext* context);
// LoadLevel and LoadLevelValue; a picked picture is written at once. The modal end code.
int RunLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
// LoadY (axis 0) or LoadZ (axis 1), written on OK; another axis edits nothing. The modal end
// code.
int RunLoadTypeDialog(CWnd* parent, int axis, MembDefRecord* record, codefw::ModuleContext* context);

}  // namespace steelno

// steeluk's buckling dialogs of a member definition, as the member-definition dialog opens them:
// the support condition of an axis, the lateral-torsional-buckling type and the effective-length
// case of a flange. Each answers as its run does: 0 when the language library or the template is
// missing, and the record then stays as it was.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "platform/ui/cwnd.h"

namespace steeluk {

extern const codefw::BucklingProfile kBucklingProfile;
extern const codefw::PictureChoiceProfile kLatBuckTypeChoice;

// The support condition of axis 0 (y) or 1 (z) and its factor; OK, and the host's tool or editor
// started from it, write record. ownerId is the member the points editor works for. The modal
// end code.
int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
// LaterBuck: 1 when the dialog was shown, however it ended.
int RunLatBuckTypeDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
// The effective-length case and factor of flange 0 (upper) or 1 (lower), from the table LaterBuck
// picks; the modal end code.
int RunLatBuckLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                           codefw::ModuleContext* context);

}  // namespace steeluk

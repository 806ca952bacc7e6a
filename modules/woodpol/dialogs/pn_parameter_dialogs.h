// woodpol's parameter dialogs as the member-definition dialog opens them on its copy of the
// definition: the buckling type of an axis with the built-up member's connectors, the
// lateral-buckling length of an edge, the load level, the deflection limits and the extended
// definition. Each writes the record only on OK (and, for the types that hand over to the host's
// points editor, before and after the editor); none runs without the language library or its
// template, and the record then stays as it was.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/ui/cwnd.h"

namespace woodpol {

extern const codefw::BucklingProfile kPnBucklingProfile;
extern const codefw::FlangeLengthProfile kPnFlangeLengthProfile;
extern const codefw::PictureChoiceProfile kPnLoadLevelChoice;
extern const codefw::DeflectionProfile kPnDeflectionProfile;

// SuppCondY (axis 0) or SuppCondZ (1) with its factor and the axis's built-up member; ownerId is
// the member the points editor works for. 1 when the dialog was shown, however it ended.
int RunPnBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);
// UppFlange (flange 0) or LowFlange (1) with its factor; the modal end code.
int RunPnLatBuckLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                             codefw::ModuleContext* context);
// LoadLevel; 1 when the dialog was shown, however it ended.
int RunPnLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
// The seven serviceability checks with their limits, the chord option and the camber; the modal
// end code.
int RunPnDeflectionDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);
// gammaM0, Anetto, the tapered-beam check with its kind and angle, IsPipe; the modal end code.
int RunPnExtendedDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

}  // namespace woodpol

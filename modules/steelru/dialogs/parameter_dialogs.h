// steelru's parameter dialogs as the member definition and manual verification dialogs open
// them, each over the record it is given: the run's result, nonzero after OK and after Cancel
// alike, 0 when the dialog could not be shown.
#pragma once

#include "common/codefw/calc_config_record.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/module_context.h"
#include "platform/ui/cwnd.h"

namespace steelru {

// axis 0: y, 1: z; flange 0: upper, 1: lower; index 0: CoeffNoY, 1: CoeffNoZ. ownerId is the
// member the points editor and the adjoining-members tool work for.
int RunBucklingDialog(CWnd* parent, int ownerId, int axis, codefw::DefinitionRecord& record,
                      codefw::ModuleContext* context);
int RunFlangeLengthDialog(CWnd* parent, int ownerId, int flange, codefw::DefinitionRecord& record,
                          codefw::ModuleContext* context);
int RunLoadLevelDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
int RunLoadTypeDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
int RunMomentFactorDialog(CWnd* parent, int index, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
int RunExtendedDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
int RunDeflectionDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
int RunStiffenersDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context);
// The configuration dialog of the manual verification (template 1015).
int RunVerificationConfigDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext* context);

}  // namespace steelru

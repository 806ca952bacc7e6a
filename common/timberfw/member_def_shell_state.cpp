#include "common/timberfw/member_def_shell_state.h"

#include "common/timberfw/ec5_memb_def_dlg.h"
#include "hostapi/memb_definition.h"
#include "platform/ui/ui_records.h"

namespace timberfw {

// The window table is made first so that it outlives the module state and its shell window.
MemberDefShellState::MemberDefShellState() { platform::ui::WindowCount(); }

MemberDefShellState::~MemberDefShellState() = default;

}  // namespace timberfw

#include "common/timberfw/timber_own_resources.h"

namespace timberfw {
namespace {

// Without WS_VISIBLE: the shell's window is never shown.
constexpr std::string_view kFrameworkScript = R"(
// The member-definition shell's window.
DIALOG 1001 0 0 186 95
  CAPTION "Dialog"
  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
  FONT 8 "MS Sans Serif"
  CONTROL BUTTON 2 "Cancel" 129 74 50 14 BS_PUSHBUTTON | WS_TABSTOP
END
// The pictures of the detailed-checks pages: the loaded area, the notch, the openings.
BITMAP 11175 "compression perpendicular to grain" 300 320
BITMAP 11176 "notch at a support" 300 320
BITMAP 11177 "openings" 280 152
)";

}  // namespace

std::string WithFrameworkResources(std::string_view moduleScript)
{
    std::string script(moduleScript);
    if (!script.empty() && script.back() != '\n') script += '\n';
    script += kFrameworkScript;
    return script;
}

}  // namespace timberfw

/*
 * Builds one resource script out of two by putting a fixed framework script behind the script the
 * module passes in. The result is plain text in which the resources of both stand side by side.
 * Nothing here parses it or looks for an identifier used twice, so a number taken by the framework
 * part must stay free in the module's.
 */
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
// Sketches of the results pages: 30 x 30, 16 colours. Buckling systems with their length factor,
// lateral-buckling systems, the red cross of a check not made, and the deflection and sway.
BITMAP 11002 "column pinned at both ends, 1.0" 30 30
BITMAP 11004 "column fixed at both ends, 0.5" 30 30
BITMAP 11010 "column fixed at one end and pinned at the other, 0.7" 30 30
BITMAP 11012 "cantilever column, 2.0" 30 30
BITMAP 11026 "truss with a chord marked, 0.9" 30 30
BITMAP 11028 "truss with a diagonal marked, 0.8" 30 30
BITMAP 11032 "red cross" 30 30
BITMAP 11034 "simply supported beam with two point loads" 30 30
BITMAP 1002 "member with fork supports at both ends" 30 30
BITMAP 11038 "cantilever" 30 30
BITMAP 1003 "simply supported beam with its deflection marked" 30 30
BITMAP 1004 "frame column with its sway marked" 30 30
)";

}  // namespace

std::string WithFrameworkResources(std::string_view moduleScript)
{
    std::string script(moduleScript);
    // Adds a newline only where one is missing: a script ending in END gains one, while an empty
    // script stays empty. The framework text starts with a newline of its own, so a blank line
    // follows a module script.
    if (!script.empty() && script.back() != '\n') script += '\n';
    script += kFrameworkScript;
    return script;
}

}  // namespace timberfw

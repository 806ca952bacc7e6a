// How woodfr's own dialogs run on the shared dialog base: as woodeu's, but Help opens the topic of
// the dialog in woodfr's WinHelp file "<help directory>woodfr_<language>.hlp" and only the first
// "," of a typed value reads as a decimal point.
#pragma once

#include <string>

#include "common/moduleui/dialog_policy.h"

namespace woodfr {

// The help file of the host's help directory and language; false when the host gives either not
// (or an empty directory).
bool FrHelpFile(std::string& file);

const moduleui::DialogPolicy& FrDialogPolicy();

}  // namespace woodfr

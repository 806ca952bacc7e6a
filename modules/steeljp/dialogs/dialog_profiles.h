// steeljp's profiles of the framework's shared dialogs: its templates, controls and picture
// kinds.
#pragma once

#include "common/codefw/dialog_profiles.h"

namespace steeljp {

extern const codefw::BucklingProfile kBucklingProfile;
extern const codefw::FlangeLengthProfile kFlangeLengthProfile;
extern const codefw::DeflectionProfile kDeflectionProfile;
extern const codefw::StiffenersProfile kStiffenersProfile;
extern const codefw::CalcConfigProfile kCalcConfigProfile;

// The table the module puts into its definition.
extern const codefw::DialogProfiles kDialogProfiles;

}  // namespace steeljp

// The variant module's profiles of the framework's shared dialogs and its picture kinds: its own
// templates and controls, the buckling case from kind 5 and the flange length from kind 6.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/picture_coefficients.h"

namespace variantmodule {

inline constexpr int kPictureLoadLevel = 4;
inline constexpr int kPictureBuckling = 5;
inline constexpr int kPictureFlangeLength = 6;
// The flanges' second table, taken with lateral-torsional buckling checked; no dialog shows it.
inline constexpr int kPictureSecondFlangeLength = 7;

// The load level (0..4) chosen from kind 4.
extern const codefw::PictureChoiceProfile kLoadLevelChoice;

extern const codefw::DialogProfiles kVariantDialogProfiles;

// One coefficient list, the flanges' second table; every other choice's factor is 1.0.
extern const codefw::PictureCoefficients kVariantPictureCoefficients;

}  // namespace variantmodule

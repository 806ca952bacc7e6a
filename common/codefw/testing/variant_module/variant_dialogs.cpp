/*
 * Constant tables that fit the framework's shared dialogs and factor lookups to this module's
 * templates, controls and picture kinds. The buckling and flange profiles are reached through
 * kVariantDialogProfiles, while the load level choice is a profile of its own. Dialogs and
 * coefficients name the same kind constants, which keeps a choice and its factor together.
 */
#include "common/codefw/testing/variant_module/variant_dialogs.h"

namespace variantmodule {
namespace {

// No braced group: the record keeps no braced flag.
constexpr codefw::BucklingProfile kBuckling{
    .templateId = 31537,
    .menuControl = 1601,
    .bracedRadio = 0,
    .pictureKind = kPictureBuckling,
};

constexpr codefw::FlangeLengthProfile kFlangeLength{
    .templateId = 31506,
    .menuControl = 1602,
    .factorEdit = 1603,
    .pictureKind = kPictureFlangeLength,
};

}  // namespace

constinit const codefw::PictureChoiceProfile kLoadLevelChoice{
    .templateId = 31538,
    .menuControl = 1604,
    .pictureKind = kPictureLoadLevel,
    .decoration = codefw::ChoiceDecoration::IconAndCaption,
    .help = codefw::ChoiceHelp::ModuleHelp,
};

constinit const codefw::DialogProfiles kVariantDialogProfiles{
    .buckling = &kBuckling,
    .flangeLength = &kFlangeLength,
};

namespace {
// Factors of multiples of the length, the user's factor (2) and the internal points (3).
constexpr double kSecondFlangeFactors[] = {2.5, 1.5, codefw::kCoefficientUserFactor, codefw::kCoefficientInternalPoints,
                                           0.75};
// A factor's position is its choice number: choice 0 gives 2.5 and choice 4 gives 0.75, so
// reordering the row changes what stored choices mean.
constexpr codefw::PictureCoefficientList kVariantCoefficientLists[] = {
    {kPictureSecondFlangeLength, kSecondFlangeFactors},
};
}  // namespace

constinit const codefw::PictureCoefficients kVariantPictureCoefficients{
    .lists = kVariantCoefficientLists,
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
    .secondFlangeLengthKind = kPictureSecondFlangeLength,
};

}  // namespace variantmodule

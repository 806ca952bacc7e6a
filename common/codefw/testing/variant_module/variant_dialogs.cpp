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

constinit const codefw::PictureCoefficients kVariantPictureCoefficients{
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
};

}  // namespace variantmodule

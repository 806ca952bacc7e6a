// steelru's profiles of the framework's shared dialogs: its templates, controls and picture
// kinds, and the table the module puts into its definition.
#include "common/codefw/calc_config_record.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {

constinit const codefw::BucklingProfile kBucklingProfile{
    .templateId = 11537,
    .menuControl = 1469,
    .bracedRadio = 0,
    .pictureKind = kPictureBuckling,
    .factorRadio = 2008,
};

constinit const codefw::FlangeLengthProfile kFlangeLengthProfile{
    .templateId = 11506,
    .menuControl = 1044,
    .factorEdit = 1046,
    .pictureKind = kPictureFlangeLength,
};

constinit const codefw::PictureChoiceProfile kLoadLevelChoice{11538, 1274, kPictureLoadLevel,
                                                              codefw::ChoiceDecoration::IconAndCaption,
                                                              codefw::ChoiceHelp::DefaultHandling};
constinit const codefw::PictureChoiceProfile kLoadTypeChoice{11541, 1275, kPictureLoadType,
                                                             codefw::ChoiceDecoration::CaptionOnly,
                                                             codefw::ChoiceHelp::DefaultHandling};
constinit const codefw::PictureChoiceProfile kMomentFactorChoice{1012, 1044, kPictureLatBuckParams,
                                                                 codefw::ChoiceDecoration::IconAndCaption,
                                                                 codefw::ChoiceHelp::ModuleHelp};

namespace {

using codefw::CalcConfigRecord;

// In the order of the data exchange; the report options 15 to 20 go last.
constexpr codefw::CalcConfigCheck kSnipConfigChecks[] = {
    {1052, true, false, [](CalcConfigRecord& r) -> LONG& { return r.option1; }},
    {2065, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option3; }},
    {2066, true, false, [](CalcConfigRecord& r) -> LONG& { return r.ownLong3; }},  // PlasticAllowed
    {2314, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option4; }},
    {2187, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option14; }},
    {2397, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[0]; }},
    {2398, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[1]; }},
    {2399, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[2]; }},
    {2401, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[3]; }},
    {2402, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[4]; }},
    {2403, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[5]; }},
};

double& GammaNField(CalcConfigRecord& record) { return record.ownDouble2; }

// The points editor's axis lists show kind 6, its flange lists kind 7.
constexpr codefw::PointsEditProfile kPointsEditKinds{
    .axisKind = kPicturePointsAxis,
    .flangeKind = kPicturePointsFlange,
};

// The framework's deflection limits: L / n about y and z, h / n of the end in y and z, the
// chord option, the absolute check with its choice of two and its two values. steelru's file
// has no pictures for its buttons.
constexpr codefw::DeflectionProfile kDeflectionProfile =
    codefw::DeflectionTemplateProfile(11598, codefw::kDeflectionLimitsEndsFirst, 0, 0);

// No stiffener option; the positions pass as typed, and the caption is the template's.
constexpr codefw::StiffenersProfile kStiffenersProfile = codefw::TypedStiffenersProfile(1011);

}  // namespace

constinit const codefw::CalcConfigProfile kCalcConfigProfile{
    .templateCalculation = 12060,
    .templateVerification = 1015,
    .checks = kSnipConfigChecks,
    .countSpin = 1097,
    .countEdit = 1098,
    .value2Edit = 1007,  // ConfigFactor
    .value1Edit = 1008,  // GammaN
    .choiceRadio = 1053,
    .entryCombo = 2210,
    .pointsButton = 12066,
    .value1Field = &GammaNField,
};

constinit const codefw::DialogProfiles kDialogProfiles{
    .buckling = &kBucklingProfile,
    .flangeLength = &kFlangeLengthProfile,
    .deflection = &kDeflectionProfile,
    .stiffeners = &kStiffenersProfile,
    .calcConfig = &kCalcConfigProfile,
    .pointsEdit = &kPointsEditKinds,
};

}  // namespace steelru

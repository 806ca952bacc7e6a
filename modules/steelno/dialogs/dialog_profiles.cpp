// steelno's profiles of the framework's shared dialogs: its templates, controls and picture
// kinds, and the table the module puts into its definition.
#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/picture_kind.h"
#include "modules/steelno/tables/steelno_tables.h"

namespace steelno {

// Types without a fixed factor are coded by the radio pair 2008 (-2.0) and 2009 (-1.0).
constinit const codefw::BucklingProfile kBucklingProfile{
    .templateId = 1013,
    .menuControl = 1469,
    .bracedRadio = 0,
    .pictureKind = kPictureBuckling,
    .factorRadio = 2008,
};

constinit const codefw::FlangeLengthProfile kFlangeLengthProfile{
    .templateId = 1022,
    .menuControl = 1044,
    .factorEdit = 1046,
    .pictureKind = kPictureFlangeLength,
};

constinit const codefw::PictureChoiceProfile kLoadLevelChoice{1023, 1274, kPictureLoadLevel,
                                                              codefw::ChoiceDecoration::IconAndCaption,
                                                              codefw::ChoiceHelp::ModuleHelp};
constinit const codefw::PictureChoiceProfile kLoadTypeChoice{1012, 1275, kPictureLoadType,
                                                             codefw::ChoiceDecoration::IconAndCaption,
                                                             codefw::ChoiceHelp::ModuleHelp};

namespace {

// The points editor's axis lists show kind 5, its flange lists kind 6.
constexpr codefw::PointsEditProfile kNsPointsEditKinds{
    .axisKind = kPicturePointsAxis,
    .flangeKind = kPicturePointsFlange,
};

}  // namespace

// No calculation-configuration dialog: the code service answers its slot without one.
constinit const codefw::DialogProfiles kDialogProfiles{
    .buckling = &kBucklingProfile,
    .flangeLength = &kFlangeLengthProfile,
    .deflection = &kDeflectionProfile,
    .stiffeners = nullptr,
    .calcConfig = nullptr,
    .pointsEdit = &kNsPointsEditKinds,
};

}  // namespace steelno

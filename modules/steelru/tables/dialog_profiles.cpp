// steelru's profiles of the framework's shared dialogs: the points editor (its axis lists show
// kind 6, its flange lists kind 7) and the stiffeners.
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

constexpr codefw::PointsEditProfile kPointsEditKinds{
    .axisKind = kPicturePointsAxis,
    .flangeKind = kPicturePointsFlange,
};

// No stiffener option; the positions pass as typed, and the caption is the template's.
constexpr codefw::StiffenersProfile kStiffeners{
    .templateId = 1011,
    .lengthsRadio = 2142,
    .relativeRadio = 2143,
    .positionsEdit = 2147,
    .unitLabel = 1026,
    .optionCheck = 0,
    .option = nullptr,
    .lengthsInDisplayUnit = false,
    .codeNameInCaption = false,
};

}  // namespace

constinit const codefw::DialogProfiles kDialogProfiles{
    .stiffeners = &kStiffeners,
    .pointsEdit = &kPointsEditKinds,
};

}  // namespace steelru

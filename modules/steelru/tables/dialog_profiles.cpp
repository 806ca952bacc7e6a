// steelru's profiles of the framework's shared dialogs. So far only the points editor: its axis
// lists show kind 6, its flange lists kind 7.
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

constexpr codefw::PointsEditProfile kPointsEditKinds{
    .axisKind = kPicturePointsAxis,
    .flangeKind = kPicturePointsFlange,
};

}  // namespace

constinit const codefw::DialogProfiles kDialogProfiles{
    .pointsEdit = &kPointsEditKinds,
};

}  // namespace steelru

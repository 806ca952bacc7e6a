#include "modules/woodpol/tables/pn_picture_catalog.h"

#include "common/codefw/picture_coefficients.h"
#include "modules/woodpol/tables/pn_picture_ids.h"
#include "modules/woodpol/tables/pn_picture_kinds.h"

namespace woodpol {
namespace {

constexpr const SHORT* kPnPictureIdLists[kPnPictureKindCount] = {
    kPnBucklingIds,    kPnLateralTypeIds, kPnLateralLengthIds, kPnLoadLevelIds,
    kPnPointLayoutIds, kPnPointLayoutIds, kPnUserPictureIds,
};

}  // namespace

constinit const moduleui::PictureCatalog kPnPictureCatalog{
    .idLists = kPnPictureIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPnPictureUser,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace woodpol

/*
 * Ties each picture kind to its bitmap list and hands the lists, with the framework's coefficient
 * function, to the UI as one constant catalogue.
 */
#include "modules/woodpol/tables/pn_picture_catalog.h"

#include "common/codefw/picture_coefficients.h"
#include "modules/woodpol/tables/pn_picture_kinds.h"
#include "modules/woodpol/tables/pn_points_edit.h"

namespace woodpol {
namespace {

// One pair (normal, selected) per choice, ended by the negated column count of the menu.
constexpr SHORT kPnBucklingIds[] = {11002, 11001, 11004, 11003, 11010, 11009, 1007,  1008,  11012, 11011,
                                    11026, 11025, 11028, 11027, 11032, 11031, 11178, 11179, -5};
// The pair 11032, 11031 stands at choices 0 and 5, so a bitmap id alone does not identify the
// choice.
constexpr SHORT kPnLateralTypeIds[] = {11032, 11031, 11134, 11133, 11136, 11135, 11138,
                                       11137, 11140, 11139, 11032, 11031, 11178, 11179, -1};
// The lateral-type list without its first pair: choice 0 here shows the bitmaps of choice 1 there.
constexpr SHORT kPnLateralLengthIds[] = {11134, 11133, 11136, 11135, 11138, 11137,
                                         11140, 11139, 11032, 11031, 11178, 11179, -1};
constexpr SHORT kPnLoadLevelIds[] = {11128, 11127, 11130, 11129, 11132, 11131, -3};
constexpr SHORT kPnUserPictureIds[] = {11193, 11194, -1};

// Indexed by PnPictureKind, so the order must follow the enum; a missing last entry would compile
// as a null pointer.
constexpr const SHORT* kPnPictureIdLists[kPnPictureKindCount] = {
    kPnBucklingIds,           kPnLateralTypeIds,        kPnLateralLengthIds, kPnLoadLevelIds,
    kPnPointLayoutIds,        kPnPointLayoutIds, kPnUserPictureIds,
};

}  // namespace

constinit const moduleui::PictureCatalog kPnPictureCatalog{
    .idLists = kPnPictureIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPnPictureUser,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace woodpol

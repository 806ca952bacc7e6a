// steelru's picture kinds as its UI identity names them: one pair of bitmap ids (normal,
// selected) per choice, ended by the negated column count of the picture menu.
#include "common/codefw/picture_coefficients.h"
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

constexpr SHORT kBucklingCaseIds[] = {
    19009, 19010, 19011, 19012, 19013, 19014, 19015, 19016, 19017, 19018, 19021, 19022, 19023,
    19024, 19025, 19026, 19027, 19028, 19029, 19030, 19031, 19032, 19033, 19034, 19035, 19036,
    11032, 11031, 19057, 19058, 10005, 10006, -5};
constexpr SHORT kLatBuckResultIds[] = {11032, 11031, 19053, 19054, 19055, 19056, -1};
constexpr SHORT kFlangeLengthIds[] = {11136, 11135, 11140, 11139, 11032, 11031, 10005, 10006, -1};
constexpr SHORT kLatBuckParamsIds[] = {19043, 19044, 19045, 19046, 19047, 19048, 19049, 19050, 19051, 19052, -1};
constexpr SHORT kLoadLevelIds[] = {11128, 11127, 11130, 11129, -2};
constexpr SHORT kLoadTypeIds[] = {11187, 11186, 11189, 11188, 11191, 11190,
                                  11193, 11192, 11195, 11194, 11197, 11196, -1};
// Kinds 6 and 7 share one list.
constexpr SHORT kPointLayoutIds[] = {19009, 19010, 19011, 19012, 19013, 19014,
                                     19015, 19016, 19017, 19018, 19021, 19022, -6};
constexpr SHORT kNoChoicePictureIds[] = {11178, 11179, -1};

constexpr const SHORT* kPictureIdLists[kPictureKindCount] = {
    kBucklingCaseIds, kLatBuckResultIds, kFlangeLengthIds, kLatBuckParamsIds, kLoadLevelIds,
    kLoadTypeIds,     kPointLayoutIds,   kPointLayoutIds,  kNoChoicePictureIds,
};

}  // namespace

constinit const moduleui::PictureCatalog kPictureCatalog{
    .idLists = kPictureIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPictureNoChoice,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace steelru

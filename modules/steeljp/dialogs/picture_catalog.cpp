/*
 * Holds the bitmap ids of steeljp's picture kinds and bundles them with the coefficient function
 * and the no-choice settings into one catalog. A kind selects a list, and a choice selects a pair
 * of ids within it.
 */
#include "modules/steeljp/dialogs/picture_catalog.h"

#include "common/codefw/picture_coefficients.h"
#include "modules/steeljp/tables/picture_kind.h"

namespace steeljp {
namespace {

// Choice n takes entries 2n and 2n + 1. In kLoadLevelIds, choice 1 is therefore 11130 normal and
// 11129 selected, and the closing -2 gives the menu two columns.
constexpr SHORT kBucklingIds[] = {
    19009, 19010, 19011, 19012, 19013, 19014, 19015, 19016, 19017, 19018,
    11788, 11787, 11790, 11789, 19023, 19024, 19025, 19026, 19027, 19028,
    19029, 19030, 19031, 19032, 19033, 19034, 19035, 19036, 19037, 19038, -5};
constexpr SHORT kVariableForceIds[] = {19059, 19060, 19061, 19062, 19063, 19064, 19065, 19066, 19067, 19068, -1};
// The pair 19033, 19034 is choice 1 here, choice 12 of kBucklingIds and choice 5 of
// kLatBuckLengthIds, so changing that bitmap shows in all three.
constexpr SHORT kLatBuckTypeIds[] = {19053, 19054, 19033, 19034, -1};
constexpr SHORT kLatBuckLengthIds[] = {
    19095, 19096, 19097, 19098, 19099, 19100, 19101, 19102, 19103, 19104, 19033, 19034, 19107, 19108, -1};
constexpr SHORT kLatBuckMethodIds[] = {19043, 19044, 19045, 19046, 19047, 19048, -1};
constexpr SHORT kLoadLevelIds[] = {11128, 11127, 11130, 11129, -2};
constexpr SHORT kLoadTypeIds[] = {11187, 11186, 19071, 19072, -1};
// Kinds 7 and 8 share one list.
constexpr SHORT kPointLayoutIds[] = {
    19083, 19084, 19085, 19086, 19087, 19088, 19089, 19090, 19091, 19092, 19093, 19094, -6};
constexpr SHORT kNoChoiceIds[] = {11178, 11179, -1};

// One pair (normal, selected) per choice, ended by the negated column count of the picture
// menu; an id of 0 stands for no picture.
constexpr const SHORT* kLists[kPictureKindCount] = {
    kBucklingIds, kVariableForceIds, kLatBuckTypeIds, kLatBuckLengthIds, kLatBuckMethodIds,
    kLoadLevelIds, kLoadTypeIds, kPointLayoutIds, kPointLayoutIds, kNoChoiceIds,
};

}  // namespace

const moduleui::PictureCatalog kPictureCatalog{
    .idLists = kLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPictureNoChoice,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace steeljp

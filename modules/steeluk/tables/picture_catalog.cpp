// steeluk's picture kinds as its UI identity names them: one pair of bitmap ids (normal,
// selected) per choice, ended by the negated column count of the picture menu.
#include "common/codefw/picture_coefficients.h"
#include "modules/steeluk/tables/picture_kind.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {
namespace {

constexpr SHORT kBsSupportIds[] = {10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10021, 10022, 10024, 10023,
                                   10025, 10026, 10027, 10028, 10029, 10030, 10001, 10002, 10003, 10004, 10005, 10006,
                                   -5};
constexpr SHORT kBsLatBuckTypeIds[] = {10076, 10075, 10078, 10077, 10001, 10002, -1};
// The flange cases are chosen from the tables of lengths: the picture is the user's factor.
constexpr SHORT kBsFlangeLengthIds[] = {10005, 10006, -1};
// mLT, my and mz share one list.
constexpr SHORT kBsMomentCaseIds[] = {10512, 10513, 10514, 10515, 10516, 10517,
                                      10518, 10519, 10520, 10521, 10522, 10523, -1};
constexpr SHORT kBsLoadLevelIds[] = {10039, 10040, 10041, 10042, 10043, 10044, 10045, 10046, 10047, 10048, -5};
// Kinds 6 and 7 share one list.
constexpr SHORT kBsPointSegmentIds[] = {10009, 10010, 10011, 10012, 10013, 10014,
                                        10015, 10016, 10017, 10018, 10019, 10020, -6};
constexpr SHORT kBsUserPictureIds[] = {10008, 10007, -1};

constexpr const SHORT* kBsPictureIdLists[kPictureKindCount] = {
    kBsSupportIds,    kBsLatBuckTypeIds, kBsFlangeLengthIds,  kBsMomentCaseIds,  kBsMomentCaseIds,
    kBsLoadLevelIds,  kBsPointSegmentIds, kBsPointSegmentIds, kBsUserPictureIds,
};

}  // namespace

constinit const moduleui::PictureCatalog kPictureCatalog{
    .idLists = kBsPictureIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPictureNoChoice,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

constinit const codefw::PointsEditProfile kPointsEditKinds{.axisKind = kPicturePointsAxis,
                                                           .flangeKind = kPicturePointsFlange};

}  // namespace steeluk

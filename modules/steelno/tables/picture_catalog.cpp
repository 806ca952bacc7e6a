// steelno's picture kinds as its UI identity names them: one pair of bitmap ids (normal,
// selected) per choice, ended by the negated column count of the picture menu.
#include "common/codefw/picture_coefficients.h"
#include "modules/steelno/tables/picture_kind.h"
#include "modules/steelno/tables/steelno_tables.h"

namespace steelno {
namespace {

constexpr SHORT kNsBucklingTypeIds[] = {
    10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019, 10020, 10021, 10022,
    10023, 10024, 10025, 10026, 10027, 10028, 10029, 10030, 10001, 10002, 19084, 19085, 10005, 10006, -5};
constexpr SHORT kNsLatBuckTypeIds[] = {10001, 10002, 10076, 10075, -1};
constexpr SHORT kNsFlangeLengthIds[] = {10050, 10049, 10052, 10051, 10054, 10053,
                                        10056, 10055, 10001, 10002, 10005, 10006, -1};
constexpr SHORT kNsLoadTypeIds[] = {10034, 10033, 10032, 10031, 10036, 10035, 19087, 19086, 10038, 10037, -1};
constexpr SHORT kNsLoadLevelIds[] = {10039, 10040, 10041, 10042, 10043, 10044, 10045, 10046, 10047, 10048, -5};
// Kinds 5 and 6 share one list.
constexpr SHORT kNsPointLayoutIds[] = {10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, -4};
constexpr SHORT kNsUserPictureIds[] = {10008, 10007, -1};

constexpr const SHORT* kNsPictureIdLists[kPictureKindCount] = {
    kNsBucklingTypeIds, kNsLatBuckTypeIds, kNsFlangeLengthIds, kNsLoadTypeIds,
    kNsLoadLevelIds,    kNsPointLayoutIds, kNsPointLayoutIds,  kNsUserPictureIds,
};

}  // namespace

constinit const moduleui::PictureCatalog kPictureCatalog{
    .idLists = kNsPictureIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceKind = kPictureNoChoice,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace steelno

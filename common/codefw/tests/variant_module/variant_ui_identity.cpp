// The variant module's UI identity as its tests stand in for it: the pictures of its load levels
// (kind 4), buckling cases (kind 5) and flange length cases (kind 6), which the tests register,
// and the coefficients of its module definition.
#include "common/codefw/picture_coefficients.h"
#include "common/codefw/testing/variant_module/variant_dialogs.h"
#include "common/moduleui/tests/test_ui_identity.h"

namespace {

// Pairs (normal, selected); the menus have 2, 5 and 1 columns.
constexpr SHORT kLoadLevelIds[] = {30200, 30201, 30202, 30203, 30204, 30205, 30206, 30207, 30208, 30209, -2};
constexpr SHORT kBucklingIds[] = {30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008, 30009,
                                  30010, 30011, 30012, 30013, 30014, 30015, 30016, 30017, 30018, 30019,
                                  30020, 30021, 30022, 30023, 30024, 30025, 30026, 30027, -5};
constexpr SHORT kFlangeIds[] = {30100, 30101, 30102, 30103, 30104, 30105, 30106, 30107, 30108, 30109, 30110, 30111, -1};
constexpr const SHORT* kIdLists[] = {nullptr, nullptr, nullptr, nullptr, kLoadLevelIds, kBucklingIds, kFlangeIds};
static_assert(variantmodule::kPictureLoadLevel == 4 && variantmodule::kPictureBuckling == 5 &&
              variantmodule::kPictureFlangeLength == 6);

constexpr moduleui::PictureCatalog kPictures{
    .idLists = kIdLists,
    .coefficient = &codefw::PictureCoefficient,
    .noChoiceIndex = codefw::kNoChoiceIndex,
};

}  // namespace

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity = testing::TestUiIdentity("fwvariant_tests", "codeui", &kPictures);
    return identity;
}

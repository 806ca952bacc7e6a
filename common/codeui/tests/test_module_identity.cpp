// The identity of the test executable standing in for a framework-A module: six internal-point
// layouts, shared by kinds 2 and 3, and the coefficients of its module definition.
#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/tests/test_ui_identity.h"

namespace {

constexpr SHORT kPointLayoutIds[] = {
    19083, 19084, 19085, 19086, 19087, 19088, 19089, 19090, 19091, 19092, 19093, 19094, -6};
constexpr const SHORT* kLayoutIdLists[] = {nullptr, nullptr, kPointLayoutIds, kPointLayoutIds};

constexpr moduleui::PictureCatalog kPictures{
    .idLists = kLayoutIdLists,
    .coefficient = &codefw::PictureCoefficient,
};

}  // namespace

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity = testing::TestUiIdentity("codeui_tests", "codeui", &kPictures);
    return identity;
}

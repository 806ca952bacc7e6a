// The test executable's module definition: the dialogs ask the module's context for the help
// directory and the language; the points editor shows the layouts of kinds 2 (about y and z) and
// 3 (the flanges).
#include "common/codefw/testing/test_module_definition.h"

namespace {

constexpr int kAxisLayouts = 2;
constexpr int kFlangeLayouts = 3;

// Made-up coefficients of the first three internal-point layouts, two a layout.
constexpr double kPointLayouts[] = {1.0, 1.0, 0.5, 0.5, 0.3, 0.6};
constexpr codefw::PictureCoefficientList kLists[] = {{kAxisLayouts, kPointLayouts}, {kFlangeLayouts, kPointLayouts}};
constexpr codefw::PointsEditProfile kPointsEdit{.axisKind = kAxisLayouts, .flangeKind = kFlangeLayouts};

constinit const codefwtest::TestModuleDefinition kModule("codeui", {}, {}, {}, {.lists = kLists}, nullptr,
                                                         {.pointsEdit = &kPointsEdit});

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }

// The test executable's module definition: the dialogs ask the module's context for the help
// directory and the language.
#include "common/codefw/picture_kind.h"
#include "common/codefw/testing/test_module_definition.h"

namespace {

// Made-up coefficients of the first three internal-point layouts, two a layout.
constexpr double kPointLayouts[] = {1.0, 1.0, 0.5, 0.5, 0.3, 0.6};
constexpr codefw::PictureCoefficientList kLists[] = {{codefw::kPicturePointsAxis, kPointLayouts},
                                                     {codefw::kPicturePointsFlange, kPointLayouts}};

constinit const codefwtest::TestModuleDefinition kModule("codeui", {}, {}, {}, {.lists = kLists});

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }

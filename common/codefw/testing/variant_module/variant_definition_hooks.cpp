// The variant's own departures of the definition object: a made-up value per load level, set
// when a changed definition is saved (its user-value level 3 keeps the value typed), and slots 44
// and 57 that describe the axes taking their factors from the adjoining members.
#include "common/codefw/module_record.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_tables.h"

namespace variantmodule {
namespace {

constexpr double kLoadLevelValues[] = {0.5, 1.0, 1.5, codefw::kCoefficientUserFactor, 2.0};
constexpr codefw::PictureCoefficientList kLoadLevelList[] = {{0, kLoadLevelValues}};
constexpr codefw::PictureCoefficients kLoadLevels{.lists = kLoadLevelList};

void TakeLoadLevelValue(codefw::DefinitionRecord& handle)
{
    VariantRecord& record = codefw::RecordAs<VariantRecord>(handle);
    const double value = codefw::PictureCoefficient(kLoadLevels, 0, record.loadLevel, true);
    if (value != codefw::kCoefficientUserFactor) record.loadLevelValue = value;
}

// Type 4 reports 21, 5 reports 22; the other types leave their out.
constexpr codefw::DiagramKindRow kAdjoiningKinds[] = {{4, 21}, {5, 22}};
constexpr codefw::AdjoiningKindAnswer kReserved57{.first = 20, .kinds = kAdjoiningKinds};

}  // namespace

constinit const codefw::DefinitionHooks kVariantDefinitionHooks{
    .recomputeFactors = &TakeLoadLevelValue,
    .reserved44FactorGiven = true,
    .reserved57 = &kReserved57,
};

}  // namespace variantmodule

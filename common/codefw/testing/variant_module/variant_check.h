// The variant module's check of a point, made up for the framework's tests: its ratio is half the
// buckling factor about y as the definition holds it when the point is checked (after the host's
// factors were taken), against the case's admissible ratio; slenderness y and z keep the two
// factors. It reads the definition and the case values only.
#pragma once

#include <memory>

#include "common/codefw/code_check.h"
#include "common/codefw/record_check.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace variantmodule {

class VariantCheck final : public codefw::RecordCheck<VariantResult> {
public:
    explicit VariantCheck(codefw::CheckAccessors& accessors) : RecordCheck(accessors, kVariantResultFields) {}

protected:
    int Check() override;
};

std::unique_ptr<codefw::CodeCheck> CreateVariantCheck(codefw::CheckAccessors& accessors);

}  // namespace variantmodule

// The test variant's detailed checks and the pages of their dialog: the notch alone is checked,
// and its dialog shows the notch at tab 0 and the compression perpendicular to the grain at tab 1,
// without the openings.
#pragma once

#include <memory>
#include <span>

#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/module_catalogues.h"

namespace timberfw_variant {

inline constexpr int kVariantNotchTab = 0, kVariantCompressionTab = 1;

class VariantDetailChecks : public timberfw::EC5_DetailChecks {
public:
    using EC5_DetailChecks::EC5_DetailChecks;
    // The notch when it is switched on; the other inputs are not checked.
    int DetailChecks_Run() override;
};

std::unique_ptr<timberfw::EC5_DetailChecks> MakeVariantDetailChecks(const timberfw::EC5_Context& context);
std::span<const timberfw::DetailPage> VariantDetailPages();

}  // namespace timberfw_variant

/*
 * Supplies a variant's detailed checks and the two pages of their dialog, one over the notch input
 * and one over the compression input.
 */
#include "common/timberfw/testing/variant_module/variant_detail.h"

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_page_factory.h"

namespace timberfw_variant {
namespace {

using timberfw::DetailPage;
using timberfw::EC5_DetailInput;

// The language texts of the notch and the compression perpendicular to the grain.
constexpr UINT kVariantNotchText = 21341, kVariantCompressionText = 21342;

constexpr DetailPage kVariantDetailPages[] = {
    {kVariantNotchTab, kVariantNotchText,
     timberfw::MakeDetailPage<timberfw::DRW_Cut, &EC5_DetailInput::Notch>},
    {kVariantCompressionTab, kVariantCompressionText,
     timberfw::MakeDetailPage<timberfw::DRW_Compression, &EC5_DetailInput::TransComp>},
};

}  // namespace

int VariantDetailChecks::DetailChecks_Run()
{
    // Clearing comes before the tests, so a run without input or with the notch switched off does
    // not keep an earlier run's results.
    ClearResults();
    if (Input() != nullptr && Input()->Notch.Enabled) CheckCuts();
    return 0;
}

std::unique_ptr<timberfw::EC5_DetailChecks> MakeVariantDetailChecks(const timberfw::EC5_Context& context)
{
    return std::make_unique<VariantDetailChecks>(context);
}

// The span views an array of static storage, so callers may hold it as long as the module is
// loaded.
std::span<const DetailPage> VariantDetailPages() { return kVariantDetailPages; }

}  // namespace timberfw_variant

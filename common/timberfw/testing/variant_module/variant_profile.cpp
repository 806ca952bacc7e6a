#include "common/timberfw/testing/variant_module/variant_profile.h"

#include <limits>

#include "common/timberfw/ec5_check_flags.h"

namespace timberfw_variant {
namespace {

using timberfw::EC5_CalcEngine;
using timbercommon::SizeTest;
using E = EC5_CalcEngine;
using R = timberfw::EC5_CalcRecord;

constexpr double kAnyUnitWeight = std::numeric_limits<double>::infinity();

constexpr double R::*kVariantGoverningRatios[] = {
    &R::RatioAxial, &R::RatioCombined, &R::RatioCombinedBuck, &R::RatioLatBuck, &R::RatioShearZ, &R::RatioShearY,
};

const timberfw::EngineProfile kVariantProfile{
    .sizeFactors = {{
        {150.0, 0.2, 1.3, SizeTest::kBelowReference, kAnyUnitWeight},
        {600.0, 0.2, 1.15, SizeTest::kBelowReference, kAnyUnitWeight},
        {300.0, 0.15, 1.15, SizeTest::kBelowReference, kAnyUnitWeight},
    }},
    .kcSlendernessStart = kVariantSlenderness,
    .interactionSlenderness = kVariantSlenderness,
    .caseChecks = {{
        {&E::CheckTension},
        {&E::CheckBendingY},
        {&E::CheckBendingZ},
        {&E::CheckBendingY, &E::CheckBiaxialBending},
        {&E::CheckCompression},
        {&E::CheckStabilityY, &E::CheckBendingY},
        {&E::CheckAxialBendingZ, &E::CheckStabilityZ},
        {&E::CheckBendingY, &E::CheckAxialBiaxialBending, &E::CheckStabilityBiaxial},
        {},
    }},
    .governingRatios = kVariantGoverningRatios,
    // Made up: medium term in service class 1 at 0.25 (woodeu keeps 0.2).
    .kdef = {{
        {0.6, 0.5, 0.25, 0.0, 0.0},
        {0.8, 0.5, 0.25, 0.0, 0.0},
        {2.0, 1.5, 0.75, 0.3, 0.0},
    }},
    .materialDefaults = {},
    .steps = {.lateralBuckling = HeldCompressedEdge},
};

}  // namespace

const timberfw::EngineProfile& VariantEngineProfile() { return kVariantProfile; }

void HeldCompressedEdge(EC5_CalcEngine& engine)
{
    R& r = engine.GetResultsRecord();
    r.KCrit = 1.0;
    r.CheckFlags |= timberfw::kFlagNoLateralBuckling;
}

}  // namespace timberfw_variant

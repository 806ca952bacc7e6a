/*
 * Supplies the constants and step functions that make the shared engine calculate by the variant's
 * rules. The profile is one constant object handed out by reference: it names the checks for each
 * force case, the ratios that can govern, and the functions that stand in for the engine's steps.
 * One of those steps is defined here and sets the kcrit that the check of bending with compression
 * uses.
 */
#include "common/timberfw/testing/variant_module/variant_profile.h"

#include <limits>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/testing/variant_module/variant_steps.h"

namespace timberfw_variant {
namespace {

using timberfw::EC5_CalcEngine;
using timbercommon::SizeTest;
using E = EC5_CalcEngine;
using timberfw::OwnCheck;
using R = timberfw::EC5_CalcRecord;

constexpr double kAnyUnitWeight = std::numeric_limits<double>::infinity();

// RatioLatBuckComp has to stand in this list for the result of CheckKcritWithCompression to count
// towards the governing ratio.
constexpr double R::*kVariantGoverningRatios[] = {
    &R::RatioAxial,  &R::RatioCombined, &R::RatioCombinedBuck, &R::RatioLatBuck,
    &R::RatioShearZ, &R::RatioShearY,   &R::RatioTaper,        &R::RatioLatBuckComp,
};

// The checks of a row are called for its force case; the ninth row is empty, so that case names no
// check.
const timberfw::EngineProfile kVariantProfile{
    .sizeFactors = {{
        {150.0, 0.2, 1.3, SizeTest::kBelowReference, kAnyUnitWeight},
        {600.0, 0.2, 1.15, SizeTest::kBelowReference, kAnyUnitWeight},
        {300.0, 0.15, 1.15, SizeTest::kBelowReference, kAnyUnitWeight},
    }},
    .kcSlendernessStart = kVariantSlenderness,
    .interactionSlenderness = kVariantSlenderness,
    .caseChecks = {{
        {OwnCheck<&E::CheckTension>},
        {OwnCheck<&E::CheckBendingY>},
        {OwnCheck<&E::CheckBendingZ>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckBiaxialBending>},
        {OwnCheck<&E::CheckCompression>},
        {OwnCheck<&E::CheckStabilityY>, OwnCheck<&E::CheckBendingY>, CheckKcritWithCompression},
        {OwnCheck<&E::CheckAxialBendingZ>, OwnCheck<&E::CheckStabilityZ>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckAxialBiaxialBending>, OwnCheck<&E::CheckStabilityBiaxial>},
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
    .steps = {.lateralBuckling = HeldCompressedEdge,
              .sizeFactors = SizeFactorsWithLength,
              .shear = ShearWithTorsion,
              .taperedBeam = TaperedEdgeByKmAlpha,
              .finalDeflection = FinalDeflectionLessPrecamber},
};

}  // namespace

const timberfw::EngineProfile& VariantEngineProfile() { return kVariantProfile; }

// The flag is or-ed in, so flags set before stay. With KCrit at 1.0 the product KCrit * FmYd in
// CheckKcritWithCompression is the full bending strength.
void HeldCompressedEdge(EC5_CalcEngine& engine)
{
    R& r = engine.GetResultsRecord();
    r.KCrit = 1.0;
    r.CheckFlags |= timberfw::kFlagNoLateralBuckling;
}

}  // namespace timberfw_variant

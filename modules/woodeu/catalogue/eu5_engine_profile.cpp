#include "modules/woodeu/catalogue/eu5_engine_profile.h"

#include <limits>

namespace woodeu {
namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;
using timbercommon::SizeTest;

constexpr double kNoUnitWeightLimit = std::numeric_limits<double>::infinity();

// The ratios the governing ratio is the largest of.
using Eu5Rec = EC5_CalcRecord;
constexpr double Eu5Rec::*kEu5GoverningRatios[] = {
    &Eu5Rec::RatioAxial,   &Eu5Rec::RatioCombined, &Eu5Rec::RatioCombinedBuck,
    &Eu5Rec::RatioLatBuck, &Eu5Rec::RatioShearZ,   &Eu5Rec::RatioShearY,
    &Eu5Rec::RatioTaper,   &Eu5Rec::RatioApexBend, &Eu5Rec::RatioApexT90,
};

using E = EC5_CalcEngine;
using timberfw::OwnCheck;

const timberfw::EngineProfile kEu5Profile{
    .sizeFactors = {{
        {150.0, 0.2, 1.3, SizeTest::kBelowReference, kNoUnitWeightLimit},    // solid timber
        {600.0, 0.2, 1.15, SizeTest::kBelowReference, kNoUnitWeightLimit},   // glued laminated timber
        {300.0, 0.15, 1.15, SizeTest::kBelowReference, kNoUnitWeightLimit},  // other
    }},
    .kcSlendernessStart = 0.5,
    .interactionSlenderness = 0.5,
    // Force cases 0 tension to 7 axial force with biaxial bending; case 8 has none.
    .caseChecks = {{
        {OwnCheck<&E::CheckTension>},
        {OwnCheck<&E::CheckBendingY>},
        {OwnCheck<&E::CheckBendingZ>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckBiaxialBending>},
        {OwnCheck<&E::CheckCompression>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckAxialBendingY>, OwnCheck<&E::CheckStabilityY>},
        {OwnCheck<&E::CheckAxialBendingZ>, OwnCheck<&E::CheckStabilityZ>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckAxialBiaxialBending>, OwnCheck<&E::CheckStabilityBiaxial>},
        {},
    }},
    .governingRatios = kEu5GoverningRatios,
    // Medium term in service class 1 is 0.2, not 0.25: kept, stored results were computed with it.
    .kdef = {{
        {0.6, 0.5, 0.2, 0.0, 0.0},
        {0.8, 0.5, 0.25, 0.0, 0.0},
        {2.0, 1.5, 0.75, 0.3, 0.0},
    }},
    // Every value is the host's at each run.
    .materialDefaults = {},
    .steps = {},
};

}  // namespace

const timberfw::EngineProfile& Eu5EngineProfile() { return kEu5Profile; }

}  // namespace woodeu

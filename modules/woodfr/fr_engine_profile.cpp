#include "modules/woodfr/fr_engine_profile.h"

#include <limits>

#include "common/timberfw/ec5_check_flags.h"

namespace woodfr {
namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;
using timberfw::OwnCheck;
using timbercommon::SizeTest;

constexpr double kFrAnyUnitWeight = std::numeric_limits<double>::infinity();
// Solid timber up to a characteristic density of 700 kg/m3 (at 9.81 m/s2).
constexpr double kFrSolidMaxUnitWeight = 6867.0;
// Imperfection term of kc and the column interaction from a relative slenderness above 0.3.
constexpr double kFrSlendernessStart = 0.3;

using FrProfileRec = EC5_CalcRecord;
// The largest of these is the governing ratio; a later one replaces it only when greater.
constexpr double FrProfileRec::*kFrGoverningRatios[] = {
    &FrProfileRec::RatioAxial,  &FrProfileRec::RatioCombined, &FrProfileRec::RatioCombinedBuck, &FrProfileRec::RatioLatBuck,
    &FrProfileRec::RatioLatBuckComp, &FrProfileRec::RatioShearZ, &FrProfileRec::RatioShearY, &FrProfileRec::RatioTaper,
    &FrProfileRec::RatioApexBend, &FrProfileRec::RatioApexT90,
};

using FrE = EC5_CalcEngine;

// TO PLUG: woodfr's lateral buckling with compression (6.35) replaces the stand-in here.
constexpr timberfw::EngineCheck kFrKcritColumn = KcritColumnNotPlugged;

const timberfw::EngineProfile kFrProfile{
    // kh: solid timber only up to its unit weight; LVL lowers its strengths above 300 mm.
    .sizeFactors = {{
        {150.0, 0.2, 1.3, SizeTest::kBelowReference, kFrSolidMaxUnitWeight},  // solid timber
        {600.0, 0.1, 1.1, SizeTest::kBelowReference, kFrAnyUnitWeight},       // glued laminated timber
        {300.0, 0.12, 1.2, SizeTest::kAnyDimension, kFrAnyUnitWeight},        // LVL
    }},
    .kcSlendernessStart = kFrSlendernessStart,
    .interactionSlenderness = kFrSlendernessStart,
    // Force cases 0 tension to 7 axial force with biaxial bending; case 8 has none. Bending about
    // y is always checked with kcrit.
    .caseChecks = {{
        {OwnCheck<&FrE::CheckTension>},
        {OwnCheck<&FrE::CheckBendingY>},
        {OwnCheck<&FrE::CheckBendingZ>},
        {OwnCheck<&FrE::CheckBendingY>, OwnCheck<&FrE::CheckBiaxialBending>},
        {OwnCheck<&FrE::CheckCompression>},
        {OwnCheck<&FrE::CheckBendingY>, OwnCheck<&FrE::CheckAxialBendingY>, OwnCheck<&FrE::CheckStabilityY>,
         kFrKcritColumn},
        {OwnCheck<&FrE::CheckAxialBendingZ>, OwnCheck<&FrE::CheckStabilityZ>},
        {OwnCheck<&FrE::CheckBendingY>, kFrKcritColumn, OwnCheck<&FrE::CheckAxialBiaxialBending>,
         OwnCheck<&FrE::CheckStabilityBiaxial>},
        {},
    }},
    .governingRatios = kFrGoverningRatios,
    // kdef by service class alone, whatever the load duration.
    .kdef = {{
        {0.6, 0.6, 0.6, 0.6, 0.6},
        {0.8, 0.8, 0.8, 0.8, 0.8},
        {2.0, 2.0, 2.0, 2.0, 2.0},
    }},
    // What a run takes where the host gives no value (Pa; the unit weight of 290 kg/m3 in N/m3).
    .materialDefaults = {.fmk = 14e6,
                         .ft0k = 8e6,
                         .fc0k = 16e6,
                         .fvk = 1.7e6,
                         .E0mean = 7000e6,
                         .E005 = 4700e6,
                         .Gmean = 440e6,
                         .ft90k = 0.3e6,
                         .fc90k = 4.3e6,
                         .rhok = 2844.9},
    // TO PLUG: woodfr's own steps, each the engine's until its function lands here:
    //   .lateralBuckling  kcrit by beam type, load type and load position;
    //   .sizeFactors      the engine's kh, then kl of LVL;
    //   .shear            the torsion stresses with shear;
    //   .taperedBeam      the tapered edge with km,alf;
    //   .finalDeflection  the leading variable action with psi2 kdef, the others with psi0 + psi2 kdef.
    .steps = {},
};

}  // namespace

const timberfw::EngineProfile& FrEngineProfile() { return kFrProfile; }

void KcritColumnNotPlugged(EC5_CalcEngine& engine)
{
    engine.GetResultsRecord().CheckFlags |= timberfw::kFlagDesignDataInvalid;
}

}  // namespace woodfr

#include "modules/woodfr/fr_engine_profile.h"

#include <limits>

#include "modules/woodfr/calc/fr_final_deflection.h"
#include "modules/woodfr/calc/fr_kcrit_column.h"
#include "modules/woodfr/calc/fr_lateral_buckling.h"
#include "modules/woodfr/calc/fr_size_factors.h"
#include "modules/woodfr/calc/fr_tapered_beam.h"
#include "modules/woodfr/calc/fr_torsion.h"

namespace woodfr {
namespace {

using timberfw::EC5_CalcRecord;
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

// Built on first use: the force-case rows are the calc library's table.
timberfw::EngineProfile FrMakeProfile()
{
    return {
        // kh: solid timber only up to its unit weight; LVL lowers its strengths above 300 mm.
        .sizeFactors = {{
            {150.0, 0.2, 1.3, SizeTest::kBelowReference, kFrSolidMaxUnitWeight},  // solid timber
            {600.0, 0.1, 1.1, SizeTest::kBelowReference, kFrAnyUnitWeight},       // glued laminated timber
            {300.0, 0.12, 1.2, SizeTest::kAnyDimension, kFrAnyUnitWeight},        // LVL
        }},
        .kcSlendernessStart = kFrSlendernessStart,
        .interactionSlenderness = kFrSlendernessStart,
        // Force cases 0 tension to 7 axial force with biaxial bending; case 8 has none.
        .caseChecks = FrCaseChecks(),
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
        // The final deflections: (1 + psi2 kdef) of the leading variable action, psi0 + psi2 kdef
        // of the others, with the host's psi factors.
        .steps = {.lateralBuckling = FrComputeKcrit,
                  .sizeFactors = FrSizeFactors,
                  .shear = FrShearWithTorsion,
                  .taperedBeam = FrTaperedBeam,
                  .finalDeflection = FrHostFinalDeflection},
    };
}

}  // namespace

const timberfw::EngineProfile& FrEngineProfile()
{
    static const timberfw::EngineProfile profile = FrMakeProfile();
    return profile;
}

}  // namespace woodfr

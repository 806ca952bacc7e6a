// Whole points through the SNiP checks on plain accessors, worked by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "common/codefw/calc/buckling_left_out.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"

namespace {

using steelru::CODE_Result;
using steelru::testing::CoreFakeAccessors;

// The rolled I 200x100 (Ry 245 MPa, E 2.06e11) as the beam and the column of these cases.
using steelru::testing::SetRolledBeamWithShear;
using steelru::testing::SetRolledColumn;
using steelru::testing::SetRolledI;

// Bending My = 40 kN·m with Qz = 100 kN, elastic (plastic checks not allowed):
// UFS[My] = 40000/(1.943e-4·245e6) = 0.840274;
// mid-height shear: S = 0.0795·2·1.44e-4·(1-pi/4) + 0.1·0.0085·0.09575 + 0.0056·0.0915²/2
// = 1.097433e-4, D = Iy tw/S = 9.914772e-4, tau = 1.008596e8, UFS[Qz] = tau/(0.58·245e6) = 0.709779;
// combined: sigma1 = 2.058672e8·(0.1-0.0085)/0.1 = 1.883685e8, sqrt(sigma1² + 3 tau²) = 2.569060e8,
// UFS[Mises] = 2.569060e8/(1.15·245e6) = 0.911822, which governs.
TEST(CoreCheckDriver, RolledBeamInBendingWithShear)
{
    struct Case {
        double limit;
        int status;
    };
    for (const Case c : {Case{1.0, 1}, Case{0.9, 0}}) {
        CoreFakeAccessors in;
        SetRolledBeamWithShear(in);
        in.caseReal2 = c.limit;
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), c.status);
        const CODE_Result& r = check.Result();
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.StressState, 1);
        EXPECT_EQ(r.SectionFamily, 4);
        EXPECT_NEAR(r.StrengthRatios[2], 0.840274, 1e-6);
        EXPECT_NEAR(r.StrengthAux[1], 0.709779, 1e-6);
        EXPECT_NEAR(r.StrengthRatios[8], 0.911822, 1e-6);
        EXPECT_EQ(r.StrengthIndex, 9);
        EXPECT_NEAR(r.Ratio, 0.911822, 1e-6);
        EXPECT_EQ(r.StrengthRatios[15], 0.0);  // never the plastic check
        // No buckling type about either axis: no flexural-buckling check, and both axes left out.
        const LONG leftOut =
            codefw::LeftOutFlags(codefw::LeftOut::NoBucklingType, codefw::LeftOut::NoBucklingType);
        EXPECT_EQ(r.Flags, steelru::kFlagNoFlexuralBuckling | leftOut);
        EXPECT_EQ(check.NotCheckableText(), 0);
    }
}

// N = 300 kN, l_y = 3 m, l_z = 2.5 m: i_y = 0.082583, i_z = 0.022325, lambda 36.327 and 111.980;
// sqrt(Ry/E) = 0.0344865: lambda bar 1.252796 and 3.861815;
// phi_y = 1 - (0.073 - 5.53·1.18932e-3)·1.252796^1.5 = 0.906859 (8),
// phi_z = 1.47 - 13k - (0.371 - 27.3k)·3.861815 + (0.0275 - 5.53k)·3.861815² = 0.459231 (9);
// UFB[N] = 3e5/(0.459231·2.849e-3·245e6) = 0.935904, UFS[Nc] = 3e5/(2.849e-3·245e6) = 0.429796.
// Limit slenderness, kind 0: alpha_y = 3e5/(2.849e-3·0.906859·245e6) = 0.4739 -> 0.5: 150; alpha_z = 0.935904: 180 - 56.154 = 123.846.
TEST(CoreCheckDriver, ColumnAboutBothAxes)
{
    CoreFakeAccessors in;
    SetRolledColumn(in, 2.5);
    in.def.LaterBuck = 1;  // asked for, without My: flag 0x2
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), 1);
    const CODE_Result& r = check.Result();
    EXPECT_EQ(r.StressState, 4);
    EXPECT_NEAR(r.SlendernessY, 36.327129, 1e-5);
    EXPECT_NEAR(r.SlendernessZ, 111.980412, 1e-5);
    EXPECT_NEAR(r.PhiY, 0.906859, 1e-6);
    EXPECT_NEAR(r.PhiZ, 0.459231, 1e-6);
    EXPECT_NEAR(r.StrengthRatios[0], 0.429796, 1e-6);
    EXPECT_NEAR(r.Ratio, 0.935904, 1e-6);
    EXPECT_NEAR(r.LimitSlendernessY, 150.0, 1e-9);
    EXPECT_NEAR(r.LimitSlendernessZ, 123.845731, 1e-5);
    EXPECT_EQ(r.SlendernessChecked, 1);
    EXPECT_EQ(r.Flags, steelru::kFlagNoLateralBuckling);
    EXPECT_DOUBLE_EQ(r.WebLimits[6], 2.849e-3);
    // central compression looks up neither table 73 nor table 66: no areas of a lookup
    EXPECT_EQ(r.TableArgs[0], 0.0);
    EXPECT_EQ(r.TableArgs[1], 0.0);
}

// l_z = 3 m: lambda_z = 134.376, lambda bar 4.634 > 4.5: phi = 332/(4.634²·46.366) = 0.3334, so
// alpha_z is cut to 1 and the limit is 120, which lambda_z passes: -1.
TEST(CoreCheckDriver, ColumnBeyondItsLimitSlenderness)
{
    CoreFakeAccessors in;
    SetRolledColumn(in, 3.0);
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), -1);
    EXPECT_NEAR(check.Result().LimitSlendernessZ, 120.0, 1e-9);
    EXPECT_NEAR(check.Result().SlendernessZ, 134.376494, 1e-5);
    in.caseInt1 = 0;
    EXPECT_EQ(check.CheckMember(), 0);  // the buckling ratio alone exceeds 1
}

// A round tube (shape 34, family 12) d 0.2, t 8 mm: A = 4.8255e-3, I = 2.2274e-5, fibres 0.1; in
// tension with My = 30 kN·m. sigma_My = 30000·0.1/2.2274e-5 = 1.346862e8.
// N = -600 kN: |N|/(A Ry) = 0.507508 >= 0.1 opens the plastic interaction (c = 1.26, n = 1.5):
// d = -0.507508^1.5 = -0.361547, b = 1.346862e8/(1.26·245e6) = 0.436301, corner |d - b| = 0.797848
// (the elastic sum (1.243395e8 + 1.346862e8)/245e6 = 1.057 is not made).
// N = -50 kN: 0.042 < 0.1, elastic: (5e4/4.8255e-3 + 1.346862e8)/245e6 = 0.592032.
// Only the plastic interaction looks up c (table 66), whose areas stay in TableArgs: a tube's
// Af = Aw = 2A/pi = 2·4.8255e-3/pi = 3.072009e-3.
TEST(CoreCheckDriver, TubeInTensionWithBending)
{
    struct Case {
        double n;
        double ratio;
        int element;  // UFS[NMypl] 18 or UFS[NMy] 5
        double tableArea;
    };
    for (const Case c : {Case{-6e5, 0.797848, 18, 3.072009e-3}, Case{-5e4, 0.592032, 5, 0.0}}) {
        CoreFakeAccessors in;
        in.shape = 34;
        in.Sections({{2, 0.2}, {5, 0.2}, {10, 0.008}, {11, 0.008}, {16, 0.1}, {17, 0.1}, {18, 0.1}, {19, 0.1},
                     {21, 2.2274e-5}, {22, 2.2274e-5}, {23, 4.8255e-3}});
        steelru::testing::SetSteelAndLength(in, 4.0);
        in.Values({{0, c.n}, {1, 30000.0}, {29, 4.0}, {30, 4.0}, {33, 1.0}, {34, 1.0}});
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), 1) << c.n;
        const CODE_Result& r = check.Result();
        EXPECT_EQ(r.StressState, 5);
        EXPECT_EQ(r.SectionFamily, 12);
        EXPECT_NEAR(r.StrengthRatios[static_cast<std::size_t>(c.element)], c.ratio, 1e-6) << c.n;
        EXPECT_NEAR(r.Ratio, c.ratio, 1e-6) << c.n;
        for (const double ratio : r.StabilityRatios) EXPECT_EQ(ratio, 0.0);  // tension: no buckling
        EXPECT_EQ(r.Flags & steelru::kFlagNoFlexuralBuckling, steelru::kFlagNoFlexuralBuckling);
        EXPECT_NEAR(r.TableArgs[0], c.tableArea, 1e-9) << c.n;
        EXPECT_NEAR(r.TableArgs[1], c.tableArea, 1e-9) << c.n;
    }
}

// A welded I (shape 30, a plate family) 1.0 x 0.25 m, tf 10 mm, tw 5.5 mm, Iy = 1.6565e-3, of a
// steel with Ryn = 245 MPa: plates above 4 mm take 10 MPa off, Ry = 235 MPa. Its web ratio
// (1.0 - 0.02)/0.0055 = 178.18 times sqrt(235e6/2.06e11) = 0.0337754 gives 6.0182 > 6, a web
// that is not locally stable. Under My = 50 kN·m the strength is small, 50000·0.5/1.6565e-3/235e6
// = 0.064222, and within the ratio limit; the plate failure still makes the status -1.
TEST(CoreCheckDriver, SlenderWebFailsThePointWhateverItsRatio)
{
    CoreFakeAccessors in;
    in.shape = 30;
    in.Sections({{2, 1.0}, {5, 0.25}, {8, 0.25}, {10, 0.0055}, {11, 0.01}, {16, 0.125}, {17, 0.125}, {18, 0.5},
                 {19, 0.5}, {21, 1.6565e-3}, {22, 2.6e-5}, {23, 0.01039}, {24, 0.005}, {25, 0.00539}});
    steelru::testing::SetSteelAndLength(in, 6.0);
    in.Values({{1, 50000.0}, {29, 6.0}, {30, 6.0}, {33, 1.0}, {34, 1.0}});
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), -1);
    const CODE_Result& r = check.Result();
    EXPECT_NEAR(r.WebRatio, 0.98 / 0.0055, 1e-9);
    EXPECT_DOUBLE_EQ(r.Ry, 235e6);
    EXPECT_NEAR(r.WebLimits[2], 6.018160, 1e-6);
    EXPECT_NEAR(r.StrengthRatios[2], 0.064222, 1e-6);
    EXPECT_LE(r.Ratio, r.RatioLimit);
    EXPECT_EQ(r.Flags & steelru::kFlagLocalStability, steelru::kFlagLocalStability);
}

// A ratio equal to the admissible ratio passes; the next double below it fails.
TEST(CoreCheckDriver, RatioEqualToTheLimitPasses)
{
    CoreFakeAccessors in;
    SetRolledBeamWithShear(in);
    steelru::SnipCheck check(in);
    check.CheckMember();
    const double ratio = check.Result().Ratio;
    in.caseReal2 = ratio;
    EXPECT_EQ(check.CheckMember(), 1);
    in.caseReal2 = std::nextafter(ratio, 0.0);
    EXPECT_EQ(check.CheckMember(), 0);
}

// Without axial force and with buckling checked about an axis: no limit slenderness, nothing
// compared and no "no flexural buckling" message.
TEST(CoreCheckDriver, NoAxialForceLeavesTheFlexuralBucklingFlagClear)
{
    CoreFakeAccessors in;
    SetRolledI(in);
    in.def.BuckTypeY = 0;
    in.caseInt1 = 1;
    in.Values({{0, 1e-6}, {1, 40000.0}, {29, 6.0}, {30, 6.0}, {33, 1.0}, {34, 1.0}});
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.Result().Flags & steelru::kFlagNoFlexuralBuckling, 0);
    EXPECT_EQ(check.Result().SlendernessChecked, 0);
    EXPECT_EQ(check.Result().LimitSlendernessY, 0.0);
}

// A limit kind outside its table (compression 0..9, tension 0..7) sets no limit: nothing is
// compared and the comparison does not read as made. In compression with l_z = 3 m (lambda_z
// 134.376, beyond kind 0's 120) the buckling ratio alone fails the point (0, not -1). In tension
// with l_z = 3.5 m, lambda_z = 3.5/0.022325 = 156.77 reaches kind 6's 150 (-1); kind 8 compares
// nothing and the strength 3e5/(2.849e-3·245e6) = 0.429796 passes.
TEST(CoreCheckDriver, LimitKindOutsideItsTableChecksNothing)
{
    struct Case {
        const char* what;
        double n, lengthZ;
        int compressionKind, tensionKind;
        int status;
        LONG checked;
    };
    const Case cases[] = {
        {"compression, kind 10", 3e5, 3.0, 10, 0, 0, 0},
        {"compression, kind -1", 3e5, 3.0, -1, 0, 0, 0},
        {"tension, kind 8", -3e5, 3.5, 0, 8, 1, 0},
        {"tension, kind 6", -3e5, 3.5, 0, 6, -1, 1},
    };
    for (const Case& c : cases) {
        CoreFakeAccessors in;
        SetRolledColumn(in, c.lengthZ);
        in.Values({{0, c.n}});
        in.configInts[0] = c.compressionKind;
        in.configInts[1] = c.tensionKind;
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), c.status) << c.what;
        const CODE_Result& r = check.Result();
        EXPECT_EQ(r.SlendernessChecked, c.checked) << c.what;
        EXPECT_EQ(r.LimitSlendernessZ, c.checked != 0 ? 150.0 : 0.0) << c.what;
    }
}

// The user's limit 199.9 is taken as 199, for both axes.
TEST(CoreCheckDriver, UserLimitIsTakenAsAWholeNumber)
{
    CoreFakeAccessors in;
    SetRolledColumn(in, 2.5);
    in.configInts[0] = 9;
    in.configReals[0] = 199.9;
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.Result().LimitSlendernessY, 199.0);
    EXPECT_EQ(check.Result().LimitSlendernessZ, 199.0);
}

TEST(CoreCheckDriver, UnsupportedShapeIsNotCheckedAndStoresItsStatus)
{
    CoreFakeAccessors in;
    SetRolledI(in);
    in.shape = 43;
    in.Values({{1, 40000.0}});
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), -2);
    EXPECT_EQ(check.Result().Status, -2);
    EXPECT_EQ(check.Result().Flags, steelru::kFlagUnsupportedSection);
    EXPECT_EQ(check.NotCheckableText(), steelru::kReasonUnsupportedShape);
    EXPECT_EQ(check.Result().Ratio, 0.0);
}

// One nonsense value at a time: never a pass, the reason that names it.
TEST(CoreCheckDriver, NonsenseInputMakesThePointNotCheckable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(CoreFakeAccessors&)> spoil;
        LONG reason;
    };
    const Case cases[] = {
        {"moment no number", [&](CoreFakeAccessors& a) { a.Values({{1, nan}}); }, steelru::kReasonInvalidForces},
        {"infinite length", [](CoreFakeAccessors& a) { a.Values({{29, INFINITY}}); }, steelru::kReasonInvalidForces},
        {"no area", [](CoreFakeAccessors& a) { a.Sections({{23, 0.0}}); }, steelru::kReasonInvalidSection},
        {"no Iy under My", [](CoreFakeAccessors& a) { a.Sections({{21, 0.0}}); }, steelru::kReasonInvalidSection},
        {"no fibre under My", [](CoreFakeAccessors& a) { a.Sections({{19, -0.1}}); }, steelru::kReasonInvalidSection},
        {"web no number", [&](CoreFakeAccessors& a) { a.Sections({{10, nan}}); }, steelru::kReasonInvalidSection},
        {"zero flange", [](CoreFakeAccessors& a) { a.Sections({{11, 0.0}}); }, steelru::kReasonInvalidSection},
        {"no yield strength", [](CoreFakeAccessors& a) { a.Material(3, 0.0); }, steelru::kReasonInvalidMaterial},
        {"no modulus", [](CoreFakeAccessors& a) { a.Material(1, -2e11); }, steelru::kReasonInvalidMaterial},
        {"gamma c zero", [](CoreFakeAccessors& a) { a.def.gammaM0 = 0.0; }, steelru::kReasonInvalidFactor},
        {"gamma n zero", [](CoreFakeAccessors& a) { a.configReals[2] = 0.0; }, steelru::kReasonInvalidFactor},
        {"shear factor no number", [&](CoreFakeAccessors& a) { a.def.ShearAlfa = nan; }, steelru::kReasonInvalidFactor},
        {"flange type unknown",
         [](CoreFakeAccessors& a) {
             a.def.LaterBuck = 1;
             a.def.UppFlange = 7;
             a.Sections({{20, 1e-7}});
         },
         codefw::kReasonStoredCode},
        {"lateral buckling without torsion constant", [](CoreFakeAccessors& a) { a.def.LaterBuck = 1; },
         steelru::kReasonInvalidSection},
        {"no shear area under Qz", [](CoreFakeAccessors& a) { a.Sections({{25, 0.0}}); }, steelru::kReasonInvalidSection},
        {"no Iz at all", [](CoreFakeAccessors& a) { a.Sections({{22, 1e-13}}); }, steelru::kReasonInvalidSection},
        {"huge flange", [](CoreFakeAccessors& a) { a.Sections({{13, 1e308}}); }, steelru::kReasonInvalidSection},
        {"no width", [](CoreFakeAccessors& a) { a.Sections({{5, 0.0}}); }, steelru::kReasonInvalidSection},
        {"no height", [](CoreFakeAccessors& a) { a.Sections({{2, 1e-13}}); }, steelru::kReasonInvalidSection},
        {"negative root radius", [](CoreFakeAccessors& a) { a.Sections({{15, -0.012}}); }, steelru::kReasonInvalidSection},
        {"huge modulus", [](CoreFakeAccessors& a) { a.Material(1, 1e308); }, steelru::kReasonInvalidMaterial},
        {"huge moment", [](CoreFakeAccessors& a) { a.Values({{1, 1e308}}); }, steelru::kReasonInvalidForces},
        {"shape outside the host's", [](CoreFakeAccessors& a) { a.shape = 104; }, steelru::kReasonUnsupportedShape},
        // A factor of 1e308 would make every strength check vanish (ratio 0).
        {"gamma c beyond the physical range", [](CoreFakeAccessors& a) { a.def.gammaM0 = 1e308; },
         steelru::kReasonInvalidFactor},
        {"gamma n beyond the physical range", [](CoreFakeAccessors& a) { a.configReals[2] = 1e13; },
         steelru::kReasonInvalidFactor},
        {"admissible ratio beyond the physical range", [](CoreFakeAccessors& a) { a.caseReal2 = 1e13; },
         steelru::kReasonInvalidRatioLimit},
        {"admissible ratio of nothing", [](CoreFakeAccessors& a) { a.caseReal2 = 1e-12; },
         steelru::kReasonInvalidRatioLimit},
        {"shear factor 0 under Qz", [](CoreFakeAccessors& a) { a.def.ShearAlfa = 0.0; }, steelru::kReasonShearFactor},
        // its fibres 0.1 and 0.1 tell no side a tee's flange would lie on
        {"tee without a flange side", [](CoreFakeAccessors& a) { a.shape = 32; }, steelru::kReasonTeeFlangeSide},
        {"angle pair without a flange side", [](CoreFakeAccessors& a) { a.shape = 69; },
         steelru::kReasonTeeFlangeSide},
        // a bent tee's missing fibre is told by the tee's reason, one beyond any member as a section value
        {"tee without fibre 1 under My",
         [](CoreFakeAccessors& a) {
             a.shape = 32;
             a.Sections({{18, 0.0}});
         },
         steelru::kReasonTeeFlangeSide},
        {"tee with a fibre beyond any member",
         [](CoreFakeAccessors& a) {
             a.shape = 32;
             a.Sections({{18, 1e308}});
         },
         steelru::kReasonInvalidSection},
        // its flange ratio divides by tw alone, but eta of table 73 reads Af = 2·tf·(b − c)
        {"angle pair laid as a tee without its legs' tf",
         [](CoreFakeAccessors& a) {
             a.shape = 69;
             a.Sections({{18, 0.04}, {19, 0.16}, {11, 0.0}});
         },
         steelru::kReasonInvalidSection},
    };
    for (const Case& c : cases) {
        CoreFakeAccessors in;
        SetRolledBeamWithShear(in);
        c.spoil(in);
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), -2) << c.what;
        EXPECT_EQ(check.Result().Status, -2) << c.what;
        EXPECT_EQ(check.NotCheckableText(), c.reason) << c.what;
        EXPECT_EQ(check.Result().Ratio, 0.0) << c.what;
    }
}

// The column of ColumnAboutBothAxes (passing at 0.935904 by buckling about z) with a made-up
// length or factor of one axis: never a point that drops the axis and passes.
TEST(CoreCheckDriver, MadeUpBucklingLengthOrFactorIsNotCheckable)
{
    struct Case {
        const char* what;
        LONG valueId;
        double value;
    };
    const Case cases[] = {
        {"length z 0", 30, 0.0},         {"length y 1e-13", 29, 1e-13}, {"length z -1e-13", 30, -1e-13},
        {"factor z 1e-9", 34, 1e-9},     {"factor y -5e-7", 33, -5e-7},
    };
    for (const Case& c : cases) {
        CoreFakeAccessors in;
        SetRolledColumn(in, 2.5);
        in.Values({{c.valueId, c.value}});
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), -2) << c.what;
        EXPECT_EQ(check.NotCheckableText(), steelru::kReasonBucklingLength) << c.what;
        EXPECT_EQ(check.Result().Ratio, 0.0) << c.what;
    }
}

// A factor of exactly 0 is the host saying the member does not buckle about z: only y is
// checked, UFB[N] = 3e5/(0.906859·2.849e-3·245e6) = 0.473940.
TEST(CoreCheckDriver, FactorZeroLeavesTheAxisOut)
{
    CoreFakeAccessors in;
    SetRolledColumn(in, 2.5);
    in.Values({{34, 0.0}});
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.Result().BucklingOnZ, 0);
    EXPECT_NEAR(check.Result().Ratio, 0.473940, 1e-6);
}

// A user limit slenderness that no int holds is refused only where it is compared.
TEST(CoreCheckDriver, RefusedUserLimitOnlyWhereCompared)
{
    struct Case {
        int kind;
        int status;
    };
    for (const Case c : {Case{9, -2}, Case{0, 1}}) {
        CoreFakeAccessors in;
        SetRolledColumn(in, 2.5);
        in.configInts[0] = c.kind;
        in.configReals[0] = 0.5;  // below 1
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), c.status) << c.kind;
    }
}

}  // namespace

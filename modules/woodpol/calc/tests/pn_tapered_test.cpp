// The tapered glued-laminated beam check, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_tapered.h"

namespace {

using woodpol::CheckTaperedBeam;
using woodpol::PN_TaperedBeamInput;
using woodpol::PN_TaperedBeamResult;

// A glulam beam (shape 31) tapered at 5 degrees: fm,d 20 MPa, fc,90,d 2.5 MPa, ft,90,d 0.4 MPa,
// sigma_my1 12 MPa.
PN_TaperedBeamInput TaperedGlulamBeam(double my, int curveType)
{
    PN_TaperedBeamInput in;
    in.Shape = 31;
    in.My = my;
    in.SigmaMy1 = 12e6;
    in.FmYD = 20e6;
    in.Fc90D = 2.5e6;
    in.Ft90D = 0.4e6;
    in.CurveType = curveType;
    in.CurveAngle = 5.0;
    return in;
}

// sin^2 5 = 0.00759612, cos^2 5 = 0.99240388, tan^2 5 = 0.00765427:
// fc,a = 20 / (20/2.5 0.00759612 + 0.99240388) = 20 / 1.05317284 = 18.990235 MPa
// ft,a = 20 / (20/0.4 0.00759612 + 0.99240388) = 20 / 1.37221 = 14.575028 MPa
// straight edge 12 (1 + 4 0.00765427) = 12.367405 MPa, tapered edge 12 (1 - 0.0306171) = 11.632595 MPa.
TEST(PnTaperedBeam, EdgeStrengthsAndStressesAtFiveDegrees)
{
    const PN_TaperedBeamResult r = CheckTaperedBeam(TaperedGlulamBeam(50e3, 1));
    ASSERT_TRUE(r.Ran);
    EXPECT_FALSE(r.NotCheckable);
    EXPECT_DOUBLE_EQ(r.TaperAngle, 5.0);
    EXPECT_NEAR(r.FmAlphaCD, 18.990235e6, 1.0);
    EXPECT_NEAR(r.FmAlphaTD, 14.575028e6, 1.0);
    EXPECT_NEAR(r.SigmaTaperStraight, 12.367405e6, 1.0);
    EXPECT_NEAR(r.SigmaTaperEdge, 11.632595e6, 1.0);
}

// Ratios by curve type and sign of My (strengths and stresses above):
// one edge, My > 0: 11.632595 / 18.990235 = 0.612557 and 12.367405 / 20 = 0.618370;
// both edges, My > 0: 0.612557 and 11.632595 / 14.575028 = 0.798118;
// one edge, My < 0: the tensile strength at the tapered edge, 0.798118, and 0.618370;
// both edges, My < 0: 0.798118 and 0.612557.
TEST(PnTaperedBeam, RatiosByCurveTypeAndSignOfMoment)
{
    const struct {
        double my;
        int curveType;
        double ratio1, ratio2, ratio;
    } cases[] = {
        {50e3, 1, 0.612557, 0.618370, 0.618370},
        {50e3, 2, 0.612557, 0.798118, 0.798118},
        {-50e3, 1, 0.798118, 0.618370, 0.798118},
        {-50e3, 0, 0.798118, 0.612557, 0.798118},
    };
    for (const auto& c : cases) {
        const PN_TaperedBeamResult r = CheckTaperedBeam(TaperedGlulamBeam(c.my, c.curveType));
        EXPECT_NEAR(r.RatioTaper1, c.ratio1, 1e-6) << c.my << " " << c.curveType;
        EXPECT_NEAR(r.RatioTaper2, c.ratio2, 1e-6) << c.my << " " << c.curveType;
        EXPECT_NEAR(r.RatioTaper, c.ratio, 1e-6) << c.my << " " << c.curveType;
    }
}

// At 0 degrees both strengths are fm,d and both stresses |sigma_my1|: 12 / 20 = 0.6 twice.
TEST(PnTaperedBeam, StraightEdgeIsPlainBending)
{
    PN_TaperedBeamInput in = TaperedGlulamBeam(50e3, 1);
    in.CurveAngle = 0.0;
    const PN_TaperedBeamResult r = CheckTaperedBeam(in);
    EXPECT_DOUBLE_EQ(r.FmAlphaCD, 20e6);
    EXPECT_DOUBLE_EQ(r.FmAlphaTD, 20e6);
    EXPECT_DOUBLE_EQ(r.SigmaTaperStraight, 12e6);
    EXPECT_DOUBLE_EQ(r.SigmaTaperEdge, 12e6);
    EXPECT_DOUBLE_EQ(r.RatioTaper1, 0.6);
    EXPECT_DOUBLE_EQ(r.RatioTaper2, 0.6);
}

// A steeper edge is checked at 10 degrees: 15 as 10.
TEST(PnTaperedBeam, AngleClampedToTenDegrees)
{
    PN_TaperedBeamInput in = TaperedGlulamBeam(50e3, 1);
    in.CurveAngle = 15.0;
    const PN_TaperedBeamResult steep = CheckTaperedBeam(in);
    in.CurveAngle = 10.0;
    const PN_TaperedBeamResult ten = CheckTaperedBeam(in);
    EXPECT_DOUBLE_EQ(steep.TaperAngle, 10.0);
    EXPECT_DOUBLE_EQ(steep.RatioTaper, ten.RatioTaper);
    EXPECT_FALSE(steep.NotCheckable);
}

// An angle below 0, or at a right angle to the grain and beyond, is no taper: the point is not
// checkable, never checked as a straight edge or at 10 degrees.
TEST(PnTaperedBeam, AngleOutsideATaperIsNotCheckable)
{
    PN_TaperedBeamInput in = TaperedGlulamBeam(50e3, 1);
    for (const double angle : {-3.0, -1e-9, 90.0, 1e39, -1e308}) {
        in.CurveAngle = angle;
        const PN_TaperedBeamResult r = CheckTaperedBeam(in);
        EXPECT_TRUE(r.NotCheckable) << angle;
        EXPECT_EQ(r.RatioTaper, 0.0) << angle;
    }
    in.CurveAngle = 89.9;
    EXPECT_FALSE(CheckTaperedBeam(in).NotCheckable);
}

// No moment, or a shape without the rule (55): the check does not run and the record keeps its
// values.
TEST(PnTaperedBeam, RunsOnlyWithMomentOnRectangularShapes)
{
    PN_TaperedBeamInput in = TaperedGlulamBeam(1e-13, 1);
    EXPECT_FALSE(CheckTaperedBeam(in).Ran);
    in = TaperedGlulamBeam(50e3, 1);
    in.Shape = 55;
    const PN_TaperedBeamResult r = CheckTaperedBeam(in);
    EXPECT_FALSE(r.Ran);
    EXPECT_EQ(r.RatioTaper, 0.0);
    for (short shape : {31, 35, 42, 44, 45, 51, 53}) {
        in.Shape = shape;
        EXPECT_TRUE(CheckTaperedBeam(in).Ran) << shape;
    }
}

// No strength across the grain at an angle, or an angle that is no number: the stress has no
// capacity to be divided by, and the point is not checkable rather than passed or infinite.
TEST(PnTaperedBeam, NoEdgeStrengthIsNotCheckable)
{
    PN_TaperedBeamInput in = TaperedGlulamBeam(50e3, 1);
    in.Fc90D = 0.0;
    PN_TaperedBeamResult r = CheckTaperedBeam(in);
    EXPECT_TRUE(r.NotCheckable);
    EXPECT_EQ(r.RatioTaper, 0.0);
    in = TaperedGlulamBeam(50e3, 1);
    in.CurveAngle = std::numeric_limits<double>::quiet_NaN();
    r = CheckTaperedBeam(in);
    EXPECT_TRUE(r.NotCheckable);
    EXPECT_TRUE(std::isfinite(r.TaperAngle));
}

// Ends 0.3 m deep, 0.6 m at mid-span: 0.3 + 0.3 2 min(x, 1 - x), 0.45 m a quarter from either
// end; a prismatic section ignores x.
TEST(PnTaperedBeam, SectionValueAlongMemberMirroredAboutMidSpan)
{
    const woodpol::PN_SectionAlongMember tapered{true, 0.0, 0.3, 0.6};
    EXPECT_NEAR(woodpol::SectionValueAt(tapered, 0.25), 0.45, 1e-15);
    EXPECT_NEAR(woodpol::SectionValueAt(tapered, 0.75), 0.45, 1e-15);
    EXPECT_NEAR(woodpol::SectionValueAt(tapered, 0.5), 0.6, 1e-15);
    EXPECT_DOUBLE_EQ(woodpol::SectionValueAt(tapered, 1.0), 0.3);
    const woodpol::PN_SectionAlongMember prismatic{false, 0.4, 0.0, 0.0};
    EXPECT_DOUBLE_EQ(woodpol::SectionValueAt(prismatic, 0.3), 0.4);
}

}  // namespace

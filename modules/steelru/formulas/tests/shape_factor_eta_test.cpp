// Selection of the eta set by section family and axis, with the working areas, the flange
// factor and the rules of solid and box sections. lambdaBar = 2 and m = 3 throughout unless
// named, so that the sets give (worked in eta_sets_test.cpp):
// Set I eta1 1.26, eta2 1.37, eta3 1.48; Set T (positive moment) 1.57, 2.16, 2.95, 3.95 at
// rho 0.5, 1, 1.5, 2; negative moment etaA 1.14, etaB 1.28; Set C (m = 3) etaD 0.94,
// etaE 0.88, etaC 0.82; Set R 1.4, 1.56, 1.72; Set S 1.16.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/shape_factor_eta.h"

namespace {

using namespace steelru::formulas;

// One call of ShapeFactorEta: the section, the axis, m and lambdaBar.
struct EtaCall {
    TableSection s;
    int axis;
    double m;
    double lambdaBar;
};

EtaCall Section(int family, int axis, double af = 0.004, double aw = 0.004)
{
    TableSection s;
    s.family = family;
    s.shape = 0;
    s.stressState = 5;
    s.flangeArea = af;
    s.webArea = aw;
    s.my = 10.0;
    s.mz = 0.0;
    s.h = 0.3;
    s.b = 0.2;
    s.tw = 0.01;
    s.tf = 0.01;
    s.area = 0.0098;  // h·b - A = 0.0502: not solid
    return {s, axis, 3.0, 2.0};
}

EtaResult Eta(const EtaCall& c)
{
    return ShapeFactorEta(c.s, c.axis, c.m, c.lambdaBar);
}

TEST(ShapeFactorEta, FamilyAndAxisSelectTheSet)
{
    const struct {
        int family, axis, shape, state;
        double my, mz, eta, workingAf, workingAw;
        int flangeFibre;
    } cases[] = {
        // I-sections: Af halved to 0.002, rho = 0.5: Set I eta2
        {4, 1, 10, 5, 10, 0, 1.37, 0.002, 0.004, 0},
        {17, 1, 47, 5, 10, 0, 1.37, 0.002, 0.004, 0},
        // weak axis: Af 0.002 doubled back to 0.004, rho = Aw/Af = 1: Set C etaC
        {4, 2, 10, 6, 0, 10, 0.82, 0.004, 0.004, 0},
        // tees: Af kept, rho = 1; the moment is My where the flange lies on fibre 1, -My where
        // it lies on fibre 2, whatever the family
        {3, 1, 6, 5, 10, 0, 2.16, 0.004, 0.004, 1},
        {3, 1, 69, 5, 10, 0, 1.28, 0.004, 0.004, 2},
        {3, 1, 69, 5, 10, 0, 2.16, 0.004, 0.004, 1},
        {7, 1, 26, 5, -10, 0, 1.28, 0.004, 0.004, 1},
        {7, 1, 26, 5, -10, 0, 2.16, 0.004, 0.004, 2},
        {6, 1, 32, 5, 10, 0, 1.28, 0.004, 0.004, 2},
        {6, 1, 32, 5, 10, 0, 2.16, 0.004, 0.004, 1},
        {20, 1, 49, 5, -10, 0, 2.16, 0.004, 0.004, 2},
        // a side not told reads as fibre 1
        {6, 1, 32, 5, -10, 0, 1.28, 0.004, 0.004, 0},
        // angle pairs have no eta about z
        {3, 2, 6, 7, 10, 10, -1.0, 0.004, 0.004, 0},
        // Set C only in compression with both moments: Af doubled, rho = 0.5: etaE
        {7, 2, 26, 7, 10, 10, 0.88, 0.008, 0.004, 0},
        {7, 2, 26, 6, 0, 10, -1.0, 0.004, 0.004, 0},
        // family 18: Af / 1.5 doubled, rho = 0.004 / 0.0053333 = 0.75: (0.88 + 0.82) / 2
        {18, 2, 48, 7, 10, 10, 0.85, 0.004 / 1.5 * 2.0, 0.004, 0},
        // channels: Set T1, rho = Aw/Af = 1, start value 1.0
        {8, 2, 37, 6, 0, 10, 2.16, 0.004, 0.004, 0},
        {19, 2, 50, 6, 0, -10, 1.28, 0.004, 0.004, 0},
        {8, 1, 59, 5, 10, 0, 1.28, 0.004, 0.004, 0},
        {8, 1, 37, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        {19, 1, 50, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        // unequal flanges: Af / 1.5 = 0.004 / 1.5, rho = 2/3: 1.4 + (1.56 - 1.4) * (1/6) / 0.5
        {18, 1, 48, 5, 10, 0, 1.4 + 0.16 / 3.0, 0.004 / 1.5, 0.004, 0},
        // solid round and tube families
        {13, 1, 36, 5, 10, 0, 1.16, 0.004, 0.004, 0},
        {16, 2, 46, 6, 0, 10, 1.16, 0.004, 0.004, 0},
        // families without a row
        {12, 1, 34, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        {12, 2, 34, 6, 0, 10, -1.0, 0.004, 0.004, 0},
        {0, 1, 0, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        {21, 2, 0, 6, 0, 10, -1.0, 0.004, 0.004, 0},
        {-1, 1, 99, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        // angles: 1.0 about z for shapes 2 and 5, else nothing
        {1, 1, 2, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        {1, 2, 2, 6, 0, 10, 1.0, 0.004, 0.004, 0},
        {1, 2, 3, 6, 0, 10, -1.0, 0.004, 0.004, 0},
        {2, 1, 5, 5, 10, 0, 1.0, 0.004, 0.004, 0},
        {2, 1, 7, 5, 10, 0, -1.0, 0.004, 0.004, 0},
        {2, 2, 5, 6, 0, 10, 1.0, 0.004, 0.004, 0},
    };
    for (const auto& c : cases) {
        EtaCall in = Section(c.family, c.axis);
        in.s.shape = c.shape;
        in.s.stressState = c.state;
        in.s.my = c.my;
        in.s.mz = c.mz;
        in.s.flangeFibre = c.flangeFibre;
        const EtaResult r = Eta(in);
        EXPECT_NEAR(r.eta, c.eta, 1e-12) << c.family << " axis " << c.axis << " shape " << c.shape;
        EXPECT_NEAR(r.flangeArea, c.workingAf, 1e-15) << c.family << " axis " << c.axis;
        EXPECT_NEAR(r.webArea, c.workingAw, 1e-15) << c.family << " axis " << c.axis;
    }
}

TEST(ShapeFactorEta, FlangeFactorOfWideFlangeSectionsAboutZ)
{
    // Set I at rho = 0.002/0.004 = 0.5: 1.37. k = (b/4)/(h/2) = b/(2h).
    EtaCall in = Section(5, 2);
    in.s.b = 0.06;  // k = 0.06 / 0.6 = 0.1: 1.37 * (1 - 0.08)
    EXPECT_NEAR(Eta(in).eta, 1.2604, 1e-12);
    in.s.b = 0.15;  // k = 0.25, capped at 0.15: 1.37 * (1 - 0.12)
    EXPECT_NEAR(Eta(in).eta, 1.2056, 1e-12);
    in.s.family = 9;
    EXPECT_NEAR(Eta(in).eta, 1.2056, 1e-12);
    in.axis = 1;  // no flange factor about y
    EXPECT_NEAR(Eta(in).eta, 1.37, 1e-12);
    in.axis = 2;
    in.s.h = 0.0;  // no height to measure the flange by: eta unreduced
    EXPECT_NEAR(Eta(in).eta, 1.37, 1e-12);
}

TEST(ShapeFactorEta, SolidAndBoxRules)
{
    const struct {
        int family, axis;
        double h, b, tw, tf, area, my, mz, lambdaBar, eta;
    } cases[] = {
        // thin box about y: Set I at rho = 0.002/0.004 = 0.5
        {11, 1, 0.3, 0.2, 0.01, 0.01, 0.0098, 10, 0, 2, 1.37},
        // thin box about z: Af 0.002 doubled to 0.004, Aw halved to 0.002, rho = 0.5
        {14, 2, 0.3, 0.2, 0.01, 0.01, 0.0098, 0, 10, 2, 1.37},
        // solid rectangle narrow in the bending plane: 1.0
        {15, 1, 0.1, 0.2, 0.1, 0.2, 0.02, 10, 0, 2, 1.0},
        {11, 2, 0.2, 0.1, 0.2, 0.1, 0.02, 0, 10, 2, 1.0},
        // square box with equal moments: 1.0 on both axes
        {11, 1, 0.2, 0.2, 0.01, 0.01, 0.0076, 5, 5, 2, 1.0},
        {11, 2, 0.2, 0.2, 0.01, 0.01, 0.0076, 5, -5, 2, 1.0},
        // square box bent about y alone: the moment test fails, thin walls keep Set I
        {11, 1, 0.2, 0.2, 0.01, 0.01, 0.0076, 10, 0, 2, 1.37},
        // solid rectangle deep in the y plane with |My| <= |Mz|: 0.75 + 0.02 * 2, and 0.85
        {11, 1, 0.2, 0.1, 0.2, 0.1, 0.02, 0, 10, 2, 0.79},
        {11, 1, 0.2, 0.1, 0.2, 0.1, 0.02, 0, 10, 6, 0.85},
        // thick walls (tw/h = 0.3): Set S, (1.35 - 0.15) - 0.01 * 2 * 2
        {11, 1, 0.2, 0.15, 0.06, 0.02, 0.01, 10, 0, 2, 1.16},
        // thick flanges (tf/b = 0.3)
        {15, 2, 0.2, 0.15, 0.01, 0.045, 0.01, 0, 10, 2, 1.16},
    };
    for (const auto& c : cases) {
        EtaCall in = Section(c.family, c.axis);
        in.s.h = c.h;
        in.s.b = c.b;
        in.s.tw = c.tw;
        in.s.tf = c.tf;
        in.s.area = c.area;
        in.s.my = c.my;
        in.s.mz = c.mz;
        in.lambdaBar = c.lambdaBar;
        EXPECT_NEAR(Eta(in).eta, c.eta, 1e-12) << c.family << " axis " << c.axis << " h " << c.h << " b " << c.b;
    }
}

TEST(ShapeFactorEta, AZeroWebAreaTakesTheTopBand)
{
    // rho unbounded: Set I eta3 about y
    EXPECT_NEAR(Eta(Section(4, 1, 0.004, 0.0)).eta, 1.48, 1e-12);
}

}  // namespace

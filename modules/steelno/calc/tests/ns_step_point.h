// A point of the NS checks for the tests of single steps: the fake accessors, a record and the
// point context, with what the earlier steps would have written set by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelno/calc/ns_point.h"
#include "modules/steelno/calc/testing/ns_fake_accessors.h"

namespace steelno::testing {

struct NsStepPoint {
    NsFakeAccessors in;
    CODE_Result r;
    NsPoint p{in, in.def, r};

    NsStepPoint() { r.ResetResults(); }

    // The section values of both flags.
    void Section(const steelsect::SectionData& s)
    {
        p.sec = s;
        p.secFlagged = s;
    }
};

// IPE 300 (section tables): h 300, b 150, tw 7.1, tf 10.7, r 15 mm; A 53.81 cm², Iy 8356 cm⁴,
// Iz 603.8 cm⁴, It 20.12 cm⁴.
inline steelsect::SectionData Ipe300()
{
    steelsect::SectionData s;
    s.h = 0.300;
    s.b = 0.150;
    s.b2 = 0.150;
    s.d = 0.2786;
    s.tw = 0.0071;
    s.tf = 0.0107;
    s.tf2 = 0.0107;
    s.r = 0.015;
    s.d16 = s.d17 = 0.075;
    s.d18 = s.d19 = 0.150;
    s.It = 20.12e-8;
    s.Iy = 8356e-8;
    s.Iz = 603.8e-8;
    s.A = 53.81e-4;
    return s;
}

// An IPE 300 of S235 (fu 360 MPa, E 210 GPa) in class 1, as the material, property and
// classification steps leave it: Wel,y 557.1, Wpl,y 628.4, Wel,z 80.5, Wpl,z 125.2 cm³.
inline void SetRolledIpe300(NsStepPoint& t)
{
    t.Section(Ipe300());
    t.p.shape = 10;
    t.p.sectionGroup = 1;
    t.p.material = {210e9, 235e6, 360e6};
    CODE_Result& r = t.r;
    r.SectionFamily = 4;
    r.SectionClass = 1;
    r.Fy = 235e6;
    r.E = 210e9;
    r.G = 80e9;
    r.GammaM0 = r.GammaM1 = 1.1;
    r.GammaM2 = 1.25;
    r.WelY = 557.1e-6;
    r.WplY = 628.4e-6;
    r.WelZ = 80.5e-6;
    r.WplZ = 125.2e-6;
    r.Aeff = t.p.sec.A;
    r.WeffY = r.WelY;
    r.WeffZ = r.WelZ;
    r.BetaA = 1.0;
    r.BetaW = 1.0;
}

// Within a relative 1e-5 of the hand-worked value (which is given to six figures).
inline void ExpectHandValue(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5 + 1e-12) << what;
}

}  // namespace steelno::testing

// Sections of the steel section tests, with their host values as the tables give them (m).
#pragma once

#include "common/steelsect/section_data.h"

namespace steelsect::testing {

// Rolled IPE 200: A 28.48 cm2, Iy 1943 cm4, Iz 142.4 cm4, It 6.98 cm4, Wpl,y 220.6 cm3.
inline SectionData Ipe200()
{
    SectionData s;
    s.h = 0.2;
    s.d = 0.183;
    s.b = 0.1;
    s.tw = 0.0056;
    s.tf = 0.0085;
    s.r = 0.012;
    s.d16 = s.d17 = 0.05;
    s.d18 = s.d19 = 0.1;
    s.It = 6.98e-8;
    s.Iy = 1943e-8;
    s.Iz = 142.4e-8;
    s.A = 28.48e-4;
    s.Wpl26 = 220.6e-6;
    s.Wpl27 = 44.61e-6;
    return s;
}

// Rolled RHS 200x100x8 (walls as web and flange thickness), area 43.5 cm2.
inline SectionData Rhs200x100x8()
{
    SectionData s;
    s.h = 0.2;
    s.b = 0.1;
    s.tw = s.tf = 0.008;
    s.d16 = s.d17 = 0.05;
    s.d18 = s.d19 = 0.1;
    s.Iy = 2200e-8;
    s.Iz = 735e-8;
    s.A = 43.5e-4;
    return s;
}

// Equal angle 100x100x10 about its geometric axes: Iy 177 cm4, centroid 28.2 mm from the heel.
inline SectionData Angle100x10()
{
    SectionData s;
    s.h = s.b = 0.1;
    s.tw = s.tf = 0.01;
    s.d16 = 0.0282;
    s.d17 = 0.0718;
    s.d18 = 0.0718;
    s.d19 = 0.0282;
    s.Iy = s.Iz = 177e-8;
    s.A = 19.2e-4;
    return s;
}

}  // namespace steelsect::testing

// A point of a member checked by the real PN-B-03150 check (the driver over the fake accessors)
// and handed to woodpol's results over the reference host: a C24 beam 100 x 200 mm, medium-term,
// whose forces, section and material the results' host gives the same.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/pn_point.h"
#include "modules/woodpol/calc/testing/pn_members.h"
#include "modules/woodpol/results/pn_verif_lines.h"
#include "modules/woodpol/results/tests/pn_results_host.h"

namespace woodpol_test {

// Unit kinds of the results' values.
namespace member_units {
inline constexpr int kDim = 1;
inline constexpr int kArea = 2;
inline constexpr int kInertia = 4;
inline constexpr int kMoment = 8;
inline constexpr int kForce = 7;
inline constexpr int kStress = 9;
inline constexpr int kPlain = 0;
}  // namespace member_units

class PnMembersFixture : public ::testing::Test {
protected:
    PnMembersFixture()
    {
        woodpol::testing::SetUpC24Beam(in);
        in.Value(woodpol::kValueDurationClass, 3.0);  // medium-term: kmod 0.8 in service class 1
        h.C24();
        h.Shape(31);
        h.Section(24, 0.02 * 2.0 / 3.0);
        h.Section(25, 0.02 * 2.0 / 3.0);
    }
    // Checks the point, files its messages as the calculation object does, and hands the record
    // and definition to the results with the forces at the point.
    void Check(double my, double vz)
    {
        in.Values({{woodpol::kValueMy, my}, {woodpol::kValueShearZ, vz}});
        driver.Calculate();
        driver.RecordMessages(1);
        h.Record() = in.record;
        h.Def() = in.def;
        h.SetForces(0.0, my, 0.0, 0.0, vz);
    }
    // The beam of GL24h tapered on one edge at 5 degrees, for the check and the results alike.
    void TaperedGlulam()
    {
        woodpol::testing::SetGL24h(in);
        h.Material(9, 24e6), h.Material(10, 16.5e6), h.Material(11, 24e6), h.Material(12, 2.7e6);
        h.Material(1, 11.6e9), h.Material(2, 9.4e9), h.Material(5, 7.2e8), h.Material(13, 0.4e6);
        h.Material(14, 2.7e6), h.Material(7, 1.0);
        in.def.DoVerify = 1;
        in.def.CurveType = 1;
        in.def.CurveAngle = 5.0;
    }
    std::string Shown(int kind, double value) { return h.Shown(kind, value); }
    std::string Verif(int number) { return woodpol::PnVerifLine(h.tables, number); }
    std::vector<SHORT> Present()
    {
        std::vector<SHORT> items;
        for (SHORT item = 1; item <= 214; ++item)
            if (h.Present(item) == 1) items.push_back(item);
        return items;
    }

    woodpol::testing::PnFakeAccessors in;
    woodpol::MCAL_Norm driver{in};
    PnResultsHost h;
};

}  // namespace woodpol_test

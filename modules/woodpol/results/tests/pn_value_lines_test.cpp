// woodpol's value lines: the item lines of the real check of a beam and of the same beam in fire,
// the fire-switched coefficients, the sides protected from fire and the residual moduli, and the
// buckling and lateral-buckling state.
#include <gtest/gtest.h>

#include <string>

#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/calc/pn_point.h"
#include "modules/woodpol/calc/testing/pn_members.h"
#include "modules/woodpol/results/pn_value_lines.h"
#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_value_lines_test {
namespace {

using woodpol::testing::PnFakeAccessors;
using woodpol_test::PnResultsHost;

constexpr int kStress = 9;
constexpr int kPlain = 0;
constexpr int kModulus = 3;

class PnValueLinesTest : public ::testing::Test {
protected:
    std::string Line(std::string_view key)
    {
        std::string line = "stale";
        EXPECT_EQ(woodpol::PnValueLine(h.tables, key, line), 1) << key;
        return line;
    }
    // The C24 beam 100 x 200 mm of the items' tests, checked with My (medium-term, class 1).
    void CheckBeam(double my, bool fire)
    {
        woodpol::testing::SetUpC24Beam(in);
        in.Value(woodpol::kValueDurationClass, 3.0);
        in.fireSituation = fire ? 1 : 0;
        in.def.Fire_resist = 0.5;
        h.C24();
        h.Shape(31);
        h.Section(24, 0.02 * 2.0 / 3.0);
        h.Section(25, 0.02 * 2.0 / 3.0);
        in.Values({{woodpol::kValueMy, my}});
        driver.Calculate();
        driver.RecordMessages(1);
        h.Record() = in.record;
        h.Def() = in.def;
        h.SetForces(0.0, my, 0.0, 0.0, 0.0);
    }

    PnFakeAccessors in;
    woodpol::MCAL_Norm driver{in};
    PnResultsHost h;
};

// My = 8 kNm: sigma m,y,d 12 MPa; kmod 0.8 (item 64) outside fire; no kr without bending about
// z, no buckling without N, and no fire lines.
TEST_F(PnValueLinesTest, LinesOfTheBeam)
{
    CheckBeam(8e3, false);
    EXPECT_EQ(Line("StresSigFy"), "sigma m,y,d = " + h.Shown(kStress, 12e6) + " " + h.tables.UnitName(kStress));
    EXPECT_EQ(Line("CoefKmod"), h.Text(64, 1) + " = " + h.Shown(kPlain, 0.8));
    EXPECT_EQ(Line("CoefKr"), "");  // item 63: no bending about z
    EXPECT_EQ(Line("BuckKcy"), "");  // no buckling without N
    for (const char* key : {"ProtSides", "Wy", "Wz", "Methode", "MoisFull", "BurnSpeed"})
        EXPECT_EQ(Line(key), "") << key;
    EXPECT_EQ(Line("VerifLine4"), "");
    EXPECT_FALSE(Line("VerifLine1").empty());
}

// In fire, four sides exposed (none protected): the residual 38 x 138 mm gives
// Wy = 0.038 0.138^2 / 6 = 1.206120e-4 m3 and Wz = 0.138 0.038^2 / 6 = 3.32120e-5 m3; kmod comes from item 66 (1.25).
TEST_F(PnValueLinesTest, LinesOfTheBeamInFire)
{
    CheckBeam(2e3, true);
    const std::string unit = " " + h.tables.UnitName(kModulus);
    EXPECT_EQ(Line("Wy"), "W y,fi = " + h.Shown(kModulus, 0.038 * 0.138 * 0.138 / 6.0) + unit);
    EXPECT_EQ(Line("Wz"), "W z,fi = " + h.Shown(kModulus, 0.138 * 0.038 * 0.038 / 6.0) + unit);
    EXPECT_EQ(Line("ProtSides"), "Protected sides : none");  // all four exposed
    EXPECT_EQ(Line("Methode"), h.Text(13, 1) + " : Reduced cross-section");
    EXPECT_EQ(Line("CoefKmod"), h.Text(66, 1) + " = " + h.Shown(kPlain, 1.25));
    EXPECT_EQ(Line("BurnSpeed"), "beta n = " + h.Shown(kPlain, 0.8) + " " + h.Text(14, 3));
}

// Sides 1 and 3 set: the texts of FireSide3 and FireSide1 in that order, without separators, each
// the number the fire dialog gives its side; none set: text 21483. Equal distances divide by that distance (2e-5 / 0.1 = 2e-4 m3); a
// distance of zero prints no value.
TEST_F(PnValueLinesTest, SidesAndModuliOfARecord)
{
    woodpol::CODE_Result& r = h.Calculated();
    r.FireCase = 1;
    r.FireSide1 = 1, r.FireSide3 = 1;
    EXPECT_EQ(Line("ProtSides"), "Protected sides : 3 1 ");
    r.FireSide1 = 0, r.FireSide3 = 0;
    EXPECT_EQ(Line("ProtSides"), "Protected sides : none");
    r.ResIy = 2e-5, r.ResDistZ1 = 0.1, r.ResDistZ2 = 0.1;
    const std::string unit = " " + h.tables.UnitName(kModulus);
    EXPECT_EQ(Line("Wy"), "W y,fi = " + h.Shown(kModulus, 2e-4) + unit);
    r.ResDistZ2 = 0.0;
    EXPECT_EQ(Line("Wy"), "W y,fi = " + unit);
    r.FireCase = 0;
    EXPECT_EQ(Line("ProtSides"), "");
    EXPECT_EQ(Line("Wy"), "");
    // A record no check wrote shows none of its fields, in fire or not.
    h.Record().Reset();
    h.Record().FireCase = 1;
    for (const char* key : {"ProtSides", "Wy", "CoefKmod", "VerifLine1"}) EXPECT_EQ(Line(key), "") << key;
}

TEST_F(PnValueLinesTest, KeysOfTheTable)
{
    EXPECT_EQ(woodpol::PnValueLineRows().size(), 63u);
    EXPECT_NE(woodpol::FindPnValueLineKey("BuckKcz"), nullptr);
    EXPECT_NE(woodpol::FindPnValueLineKey("VerifLine4"), nullptr);
    EXPECT_EQ(woodpol::FindPnValueLineKey("buckkcz"), nullptr);
    std::string line = "stale";
    EXPECT_EQ(woodpol::PnValueLine(h.tables, "VerifLine5", line), 0);
    EXPECT_EQ(line, "");
}

// Buckling type: the definition's support condition only under compression with the axis
// checked; lateral buckling only when asked and not flagged as not checked.
TEST_F(PnValueLinesTest, BucklingAndLateralBucklingState)
{
    woodpol::CODE_Result& r = h.Calculated();
    h.Def().SuppCondY = 3, h.Def().SuppCondZ = 4;
    r.BucklingY = 1, r.BucklingZ = 0;
    r.SigmaC = 0.0;
    EXPECT_EQ(woodpol::PnBuckTypeY(h.tables), 7);
    r.SigmaC = 1e6;
    EXPECT_EQ(woodpol::PnBuckTypeY(h.tables), 3);
    EXPECT_EQ(woodpol::PnBuckTypeZ(h.tables), 7);
    r.SigmaC = -1e6;
    EXPECT_EQ(woodpol::PnBuckTypeY(h.tables), 7);

    EXPECT_EQ(woodpol::PnLatBuckChecked(h.tables), 0);
    h.Def().LaterBuck = 1;
    EXPECT_EQ(woodpol::PnLatBuckChecked(h.tables), 1);
    r.Flags = woodpol::kFlagNoLateralBuckling;
    EXPECT_EQ(woodpol::PnLatBuckChecked(h.tables), 0);
    r.Flags = 0;
    r.Status = woodpol::kStatusNotCheckable;
    EXPECT_EQ(woodpol::PnLatBuckChecked(h.tables), 0);
    r.SigmaC = 1e6;
    EXPECT_EQ(woodpol::PnBuckTypeY(h.tables), 7);
}

}  // namespace
}  // namespace pn_value_lines_test

// Each value the checks read through the host, pinned to its meaning through a member file: the
// reference host answers the file's distinct values, woodpol's driver checks the point through its
// accessors, and the results record shows the value each check took.
#include <memory>
#include <string>

#include "common/codefw/not_checkable.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_json.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using woodpol::CODE_Result;

std::shared_ptr<host::MemberModel> MemberFile(const char* name)
{
    return std::make_shared<host::MemberModel>(
        host::LoadMemberFile(test_paths::FromBin(std::string(WOODPOL_HOST_TEST_DATA) + name)));
}

class PnMemberFileValues : public pnhosttest::PnHostFixture {
protected:
    // The file's member with its definition's lengths; the rest of the definition as each test
    // sets it.
    void Load(const char* name)
    {
        const std::shared_ptr<host::MemberModel> model = MemberFile(name);
        Bind(model, model->definition.memberLength);
        woodpol::MembDefRecord& d = Def();
        d.SystemLengthY = model->definition.bucklingLengthY;
        d.SystemLengthZ = model->definition.bucklingLengthZ;
    }
    // Checks point index (0-based) of the file.
    SHORT Check(std::size_t point)
    {
        EXPECT_TRUE(objects_.forces->SelectPoint(point));
        return driver_.Calculate();
    }
    const CODE_Result& Record() { return data_.GetResult(); }

    woodpol::MCAL_Norm driver_{in_};
};

// pn_value_ids_beam.json: C24 100 x 200 mm (A 0.02, Iy 6.6667e-5, Iz 1.6667e-5; fibres at 0.1 in
// z, ids 18 and 19, and 0.05 in y, ids 16 and 17), N 20 kN, My 6 kN m, Mz 1.5 kN m, Vy 1 kN,
// Vz 4 kN at x = 0.25; load-duration class 3. Definition: service class 1, gammaM 1.3, buckling
// about y and z, CoefZ 0.7, lateral buckling of both edges by their reference lengths (type 5),
// load at the centroid.
//   N (0): sigma_c = 20e3 / 0.02 = 1.0e6; My (1): 6e3 / 6.6667e-5 * 0.1 = 9.0e6; Mz (2):
//   -1.5e3 / 1.6667e-5 * 0.05 = -4.5e6; Vy (3), Vz (4): V / (2/3 * 0.02) = 75e3, 300e3.
//   29: the segment 0..0.5 of buckling about y, 0.5 * 8 m = 4.0; 33: its factor 0.9, 3.6 m.
//   30: the segment 0..0.75 about z, 0.75 * 6 m = 4.5; 34: no factor, CoefZ 0.7: 3.15 m.
//   lambda_y = 3.6 / sqrt(6.6667e-5 / 0.02) = 62.354; lambda_z = 3.15 / 0.028868 = 109.12;
//   sigma_crit,y = pi^2 7.4e9 / 62.354^2 = 18.785e6 (E0,05, material item 2).
//   31, 35: My > 0 compresses the upper edge: segment 0..0.4 of the member, 0.4 * 5 m = 2.0,
//   factor 0.8: l_d = 1.6 m.
//   38: class 3, kmod = 0.8; k = 0.8 / 1.3: fc,0,d = 21e6 k = 12.923e6, fv,d = 2.6e6 k = 1.6e6,
//   fc,90,d = 2.5e6 k = 1.5385e6, ft,90,d = 0.4e6 k = 0.24615e6, fm,y,d = 24e6 k = 14.769e6 (h 200
//   mm: kh 1), ft,0,d = 14e6 k (150/100)^0.2 = 9.3431e6 (solid timber, item 7 = 0).
class PnBeamValues : public PnMemberFileValues {
protected:
    void SetUp() override
    {
        Load("pn_value_ids_beam.json");
        pnhosttest::SetBeamDefinition(Def());
    }
};

TEST_F(PnBeamValues, EachIdTheChecksReadIsItsMeaning)
{
    Check(0);
    const CODE_Result& r = Record();
    ASSERT_NE(r.Status, -2) << r.NotCheckableReason();
    EXPECT_NEAR(r.SigmaC, 1.0e6, 1.0);
    EXPECT_NEAR(r.SigmaMy1, 9.0e6, 1.0);
    EXPECT_NEAR(r.SigmaMz1, -4.5e6, 1.0);
    EXPECT_NEAR(r.TauY, 75.0e3, 1e-3);
    EXPECT_NEAR(r.TauZ, 300.0e3, 1e-3);
    EXPECT_NEAR(r.LengthY, 4.0, 1e-12);
    EXPECT_NEAR(r.BucklingLengthY, 3.6, 1e-12);
    EXPECT_NEAR(r.LengthZ, 4.5, 1e-12);
    EXPECT_NEAR(r.BucklingLengthZ, 3.15, 1e-12);
    EXPECT_NEAR(r.LambdaY, 62.354, 1e-3);
    EXPECT_NEAR(r.LambdaZ, 109.12, 1e-2);
    EXPECT_NEAR(r.SigmaCritY, 18.785e6, 1e3);
    EXPECT_NEAR(r.LengthLT, 1.6, 1e-12);
    EXPECT_EQ(r.Kmod, 0.8);
    EXPECT_NEAR(r.FcD, 12.923e6, 1e3);
    EXPECT_NEAR(r.FvD, 1.6e6, 1.0);
    EXPECT_NEAR(r.Fc90D, 1.5385e6, 1e2);
    EXPECT_NEAR(r.Ft90D, 0.24615e6, 10.0);
    EXPECT_NEAR(r.FmYD, 14.769e6, 1e3);
    EXPECT_NEAR(r.FtD, 9.3431e6, 1e2);
}

// At x = 0.75 My < 0 compresses the lower edge: 32, 36 the segment 0.5..1.0 of the member, 0.5 *
// 5 m = 2.5, factor 0.6: l_d = 1.5 m. The segment of buckling about z is still the first that
// holds the point, 0..0.75.
TEST_F(PnBeamValues, TheLowerEdgeTakesItsOwnIds)
{
    Check(1);
    const CODE_Result& r = Record();
    ASSERT_NE(r.Status, -2) << r.NotCheckableReason();
    EXPECT_NEAR(r.SigmaMy1, -9.0e6, 1.0);
    EXPECT_NEAR(r.LengthLT, 1.5, 1e-12);
    EXPECT_NEAR(r.LengthZ, 4.5, 1e-12);
}

// A failed host read makes the point not checkable with the reason of the data not read; the
// next point, read whole, is checked again.
TEST_F(PnBeamValues, AFailedReadIsNotCheckedAndForgottenAtTheNextPoint)
{
    objects_.forces->Log().FailCall(host::ForcesData::SlotGetSegment, 1, E_FAIL);
    EXPECT_EQ(Check(0), woodpol::kAnswerNotChecked);
    EXPECT_EQ(Record().Status, -2);
    EXPECT_EQ(Record().NotCheckableReason(), codefw::kReasonUnreadSegment);
    EXPECT_NE(Check(1), woodpol::kAnswerNotChecked);
    EXPECT_NE(Record().Status, -2);
}

// pn_value_ids_built_up.json: two pieces (shape 45) built up about y with connectors at 0.3 and
// 0.45 of the member; system length 6 m, the host's factor 0.1: l_y = 0.6 m, lambda_y =
// 0.6 / 0.057735 = 10.392. Id 37 places the point: the first two points have no host position, so
// they stand at 0 and (2 - 1) / (3 - 1) = 0.5 of the three points; the third at the host's 0.4.
// The bay of the connectors at x: 0 -> 0.3 * 6 = 1.8 m; 0.5 -> (1 - 0.45) * 6 = 3.3 m; 0.4 ->
// (0.45 - 0.3) * 6 = 0.9 m; each piece's sqrt(12) l1 / h (3.4641 * 0.9 / 0.2 = 15.588 at least)
// exceeds lambda_y, so the bay is the one the check took. Class 2: kmod 0.7.
class PnBuiltUpValues : public PnMemberFileValues {
protected:
    void SetUp() override
    {
        Load("pn_value_ids_built_up.json");
        woodpol::MembDefRecord& d = Def();
        d.SuppCondY = d.SuppCondZ = 0;
        d.FireFlags = woodpol::kComposeY;
        d.IntBracesY = {0.3, 0.45};
    }
};

TEST_F(PnBuiltUpValues, ThePointsPlaceChoosesTheConnectorsBay)
{
    const double kBays[] = {1.8, 3.3, 0.9};
    for (std::size_t point = 0; point < 3; ++point) {
        Check(point);
        const CODE_Result& r = Record();
        ASSERT_NE(r.Status, -2) << point << ": " << r.NotCheckableReason();
        EXPECT_NEAR(r.ConnectorSpacingY, kBays[point], 1e-12) << point;
        EXPECT_NEAR(r.LambdaY, 3.4641016 * kBays[point] / 0.2, 1e-5) << point;
        EXPECT_NEAR(r.LengthY, 6.0, 1e-12) << point;
        EXPECT_EQ(r.Kmod, 0.7) << point;
    }
}

}  // namespace

// woodpol's value vocabulary as its checks read it through the accessors from the reference host:
// each id one host call, the segment's lengths and factors with their fallbacks, the point's
// place and the load-duration class.
#include <cstddef>
#include <memory>
#include <vector>

#include "common/codefw/not_checkable.h"
#include "common/codefw/testing/foreign_record.h"
#include "common/codefw/testing/host_data_probe.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/host/pn_host_tables.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"

namespace {

using codefwtest::ValueIdCall;
using host::Call;
using host::ForcesData;

class PnHostValues : public pnhosttest::PnHostFixture {
protected:
    // The telling member (host_data_probe.h): each value is its slot, 100 per subject on top; the
    // point at mid-length in segments 0.25 to 0.75 with factors 2.0, 0.0, -1.0 and 0.5 for
    // subjects 1 to 4; load-duration class 3. Definition: system lengths y 8 m and z 6 m, factors
    // CoefY 0.6, CoefZ 0.65, UppFlangeCoef 0.8, LowFlangeCoef 0.9; member 10 m.
    void SetUp() override
    {
        auto model = codefwtest::TellingMemberModel();
        model->pointInfo[8] = 3;
        Bind(model);
        woodpol::MembDefRecord& d = Def();
        d.SystemLengthY = 8.0;
        d.SystemLengthZ = 6.0;
        d.CoefY = 0.6;
        d.CoefZ = 0.65;
        d.UppFlangeCoef = 0.8;
        d.LowFlangeCoef = 0.9;
    }

    double Ask(int id)
    {
        objects_.forces->Log().Clear();
        return in_.GetValue(id);
    }
};

// Ids 0 to 4: slots 7, 11, 12, 8, 9. 5 to 10 and 11 to 16: slots 32, 33, 38, 37, 36, 34 of
// subjects 1 and 2; 17 to 22 and 23 to 28: slots 32, 38, 37, 36, 33, 34 of subjects 3 and 4. Of
// the telling segment the smallest (37) is the start's, the largest (36) the three quarters' and
// the end-moment ratio (34) start over end. 29 to 32: slot 30 of subjects 1 to 4, the segment's
// share 0.5 of 8 m, 6 m, and of the member's 10 m twice: 4.0, 3.0, 5.0, 5.0. 33 to 36: the
// host's factor when above 0 (2.0, 0.5), else the definition's (0.65 for 0.0, 0.8 for -1.0).
// 37: slot 15, the point's place 0.5; 38: slot 17 with item 8, the class 3.
TEST_F(PnHostValues, EachValueIdIsItsOneHostCall)
{
    constexpr ValueIdCall kCalls[] = {
        {0, 7, "", 7},       {1, 11, "", 11},     {2, 12, "", 12},     {3, 8, "", 8},       {4, 9, "", 9},
        {5, 32, "1", 132},   {6, 33, "1", 133},   {7, 38, "1", 138},   {8, 37, "1", 132},   {9, 36, "1", 140},
        {10, 34, "1", 132.0 / 133},
        {11, 32, "2", 232},  {12, 33, "2", 233},  {13, 38, "2", 238},  {14, 37, "2", 232},  {15, 36, "2", 240},
        {16, 34, "2", 232.0 / 233},
        {17, 32, "3", 332},  {18, 38, "3", 338},  {19, 37, "3", 332},  {20, 36, "3", 340},  {21, 33, "3", 333},
        {22, 34, "3", 332.0 / 333},
        {23, 32, "4", 432},  {24, 38, "4", 438},  {25, 37, "4", 432},  {26, 36, "4", 440},  {27, 33, "4", 433},
        {28, 34, "4", 432.0 / 433},
        {29, 30, "1", 4.0},  {30, 30, "2", 3.0},  {31, 30, "3", 5.0},  {32, 30, "4", 5.0},  {33, 30, "1", 2.0},
        {34, 30, "2", 0.65}, {35, 30, "3", 0.8},  {36, 30, "4", 0.5},  {37, 15, "", 0.5},   {38, 17, "8", 3.0},
    };
    ASSERT_EQ(std::size(kCalls), static_cast<std::size_t>(woodpol::kValueIdCount));
    for (const ValueIdCall& c : kCalls) {
        EXPECT_NEAR(Ask(c.id), c.value, 1e-9) << c.id;
        EXPECT_EQ(objects_.forces->Log().Calls(), (std::vector<Call>{{c.slot, c.args}})) << c.id;
    }
    // Beyond the vocabulary: 0.0 without a call.
    for (int id : {39, 40, -1, 1000}) {
        EXPECT_EQ(Ask(id), 0.0) << id;
        EXPECT_TRUE(objects_.forces->Log().Calls().empty()) << id;
    }
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonNone);
}

// A failed segment read answers 1.0 for the lengths 29 to 32 and the factors 33 to 36 alike; the
// point then reads as not checkable because its segment could not be read.
TEST_F(PnHostValues, AFailedSegmentReadAnswersOneAndIsTheReason)
{
    objects_.forces->Log().FailCall(ForcesData::SlotGetSegment, 0, E_FAIL);
    for (int id = 29; id <= 36; ++id) EXPECT_EQ(Ask(id), 1.0) << id;
    EXPECT_EQ(host_.GetError(), 1);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadSegment);
    in_.ForgetFailedReads();
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonNone);
}

// Every other failed call answers 0.0 and names the forces as the data not read.
TEST_F(PnHostValues, AFailedForcesReadAnswersZero)
{
    const struct {
        int id;
        int slot;
    } kFailures[] = {{0, 7}, {1, 11}, {4, 9}, {5, 32}, {22, 34}, {37, 15}, {38, 17}};
    for (const auto& f : kFailures) {
        in_.ForgetFailedReads();
        objects_.forces->Log().ClearFaults();
        objects_.forces->Log().FailCall(f.slot, 0, E_FAIL);
        EXPECT_EQ(Ask(f.id), 0.0) << f.id;
        EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadForces) << f.id;
    }
}

// Without bound forces data every id answers 0.0 and no call fails.
TEST_F(PnHostValues, NoForcesDataAnswersZeroWithoutError)
{
    host_.SetPointData(nullptr);
    for (int id = 0; id < woodpol::kValueIdCount; ++id) EXPECT_EQ(in_.GetValue(id), 0.0) << id;
    EXPECT_EQ(host_.GetError(), 0);
}

// A host factor of 0 or below is none: the definition's factor of the direction stands in.
TEST_F(PnHostValues, AFactorOfZeroOrBelowTakesTheDefinitions)
{
    auto model = codefwtest::TellingMemberModel();
    const double hostFactors[] = {0.0, -2.0, 1e-9, 0.0};
    for (LONG k = 1; k <= 4; ++k) model->subjects[k][0].factor = hostFactors[k - 1];
    Bind(model);
    EXPECT_EQ(in_.GetValue(33), 0.6);  // CoefY
    EXPECT_EQ(in_.GetValue(34), 0.65);  // CoefZ
    EXPECT_EQ(in_.GetValue(35), 1e-9);  // the host's, above 0
    EXPECT_EQ(in_.GetValue(36), 0.9);  // LowFlangeCoef
}

// Id 37 without a host position: the point's place among the host's points, (i - 1) / (n - 1).
// Five points, the third current: (3 - 1) / (5 - 1) = 0.5; the fifth: 1.0; a single point: 0.0.
TEST_F(PnHostValues, ThePointsPlaceWithoutAHostPosition)
{
    auto model = codefwtest::TellingMemberModel();
    model->points.assign(5, model->points.front());
    for (host::PointValues& p : model->points) p.position = -1.0;
    Bind(model);
    ASSERT_TRUE(objects_.forces->SelectPoint(2));
    EXPECT_EQ(Ask(37), 0.5);
    EXPECT_EQ(objects_.forces->Log().Calls(), (std::vector<Call>{{15, ""}, {17, "6"}, {17, "7"}}));
    ASSERT_TRUE(objects_.forces->SelectPoint(4));
    EXPECT_EQ(Ask(37), 1.0);

    model->points.resize(1);
    Bind(model);
    EXPECT_EQ(Ask(37), 0.0);
    EXPECT_EQ(host_.GetError(), 0);

    // Either count read failing is a failed read of the value.
    objects_.forces->Log().FailCall(ForcesData::SlotGetPointInfo, 0, E_FAIL);
    EXPECT_EQ(Ask(37), 0.0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadForces);
}

// The accessors read the record the framework's data access holds, in place: a field changed there
// is read at once, with no copy taken in between.
TEST_F(PnHostValues, TheDefinitionIsTheFrameworksOwnRecord)
{
    EXPECT_EQ(in_.GetDefinition(), &Def());
    Def().SystemLengthY = 4.0;
    EXPECT_EQ(in_.GetDefinition()->SystemLengthY, 4.0);
    EXPECT_EQ(in_.GetMemberLength(), 10.0);
    host_.SetMemberLength(12.0);
    EXPECT_EQ(in_.GetMemberLength(), 12.0);
}

// The checks take only woodpol's own record: a record of another module is none, and the point
// is not checkable for want of a definition.
TEST_F(PnHostValues, ARecordOfAnotherModuleIsNoDefinition)
{
    EXPECT_NE(in_.GetDefinition(), nullptr);
    std::unique_ptr<codefw::DefinitionRecord> foreign =
        std::make_unique<codefwtest::ForeignRecord>(codefwtest::ForeignDescription());
    host_.SwapDefinition(foreign);
    EXPECT_EQ(in_.GetDefinition(), nullptr);
    woodpol::MCAL_Norm driver(in_);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(data_.GetResult().NotCheckableReason(), codefw::kReasonUnreadDefinition);
}

}  // namespace

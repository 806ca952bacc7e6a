// steeljp's value table read through the framework's host data access.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/codefw/int_data.h"
#include "common/codefw/tests/int_test_host.h"
#include "host/objects/call_log.h"
#include "modules/steeljp/tables/steeljp_tables.h"
#include "common/codefw/module_record.h"
#include "modules/steeljp/definition/steeljp_record.h"

namespace {

using codefw::INT_Data;
using host::Call;
using host::ForcesData;

// Every host value the file holds is its slot number, with 100 per subject on top: the value
// says which call gave it. A segment's moments are start 32, end 33, mid-length 38, quarter 39
// and three quarters 40, so the host's smallest (37) is the start's, its largest (36) the three
// quarters' and its end-moment ratio (34) start over end. The host derives the moments of the
// axes and of a segment's middle third from these (host/objects/forces_data.h): a third along,
// 39 + (38 - 39) / 3 = base + 38.6667; the middle third ends at 38 + (40 - 38) 2/3 = base +
// 39.3333, its largest, and holds the mid-length, base + 38, its smallest. Subjects 5 and 6, out
// of the planes, give no moments.
std::shared_ptr<host::MemberModel> TellingModel()
{
    auto m = inttest::OnePointAt(0.5);
    m->points[0].forces = {7, 8, 9, 10, 11, 12};
    // Segments from 0.25 to 0.75 (half the member); factors 2.0, none, none (negative), 0.5.
    const double factors[] = {2.0, 0.0, -1.0, 0.5};
    for (LONG k = 1; k <= 4; ++k) {
        host::SegmentValues s = inttest::Segment(0.25, 0.75, factors[k - 1]);
        const double base = 100.0 * k;
        s.startMoment = base + 32;
        s.endMoment = base + 33;
        s.midMoment = base + 38;
        s.quarterMoment = base + 39;
        s.threeQuarterMoment = base + 40;
        s.momentsGiven = true;
        m->subjects[k] = {s};
    }
    return m;
}

// Value id, the host slot and arguments it asks, and what it gives over TellingModel with the
// record below (buckLengthY 8, buckLengthZ 6, member length 10, buckFactorZ 0.7,
// uppFlangeFactor 0.8).
struct ValueCase {
    unsigned id;
    int slot;
    const char* args;
    double value;
};

const std::vector<ValueCase> kValueCases = {
    {0, 7, "", 7},          {1, 10, "", 10},        {2, 11, "", 11},        {3, 12, "", 12},
    {4, 8, "", 8},          {5, 9, "", 9},          {6, 20, "1", 132},      {7, 21, "1", 133},
    {8, 20, "2", 232},      {9, 21, "2", 233},      {10, 42, "1, 0", 138 + 2.0 / 3},  {11, 42, "2, 0", 238 + 2.0 / 3},
    {12, 24, "1", 0},       {13, 25, "1", 0},       {14, 24, "2", 0},       {15, 25, "2", 0},
    {16, 26, "1", 11},      {17, 26, "2", 12},
    // codes 10 to 12 have no meaning in the host: refused, 0 with the error flag
    {18, 44, "1, 10", 0}, {19, 44, "1, 11", 0}, {20, 32, "1", 132}, {21, 33, "1", 133},
    {22, 44, "1, 12", 0}, {23, 38, "1", 138}, {24, 37, "1", 132}, {25, 36, "1", 140},
    {26, 34, "1", 132.0 / 133},
    {27, 44, "2, 10", 0}, {28, 44, "2, 11", 0}, {29, 32, "2", 232}, {30, 33, "2", 233},
    {31, 44, "2, 12", 0}, {32, 38, "2", 238}, {33, 37, "2", 232}, {34, 36, "2", 240},
    {35, 34, "2", 232.0 / 233},
    {36, 44, "1, 5", 138}, {37, 44, "1, 4", 139 + 1.0 / 3}, {38, 44, "2, 5", 238}, {39, 44, "2, 4", 239 + 1.0 / 3},
    {40, 32, "3", 332},     {41, 38, "3", 338},     {42, 37, "3", 332},     {43, 36, "3", 340},
    {44, 33, "3", 333},     {45, 34, "3", 332.0 / 333},
    {46, 32, "4", 432},     {47, 38, "4", 438},     {48, 37, "4", 432},     {49, 36, "4", 440},
    {50, 33, "4", 433},     {51, 34, "4", 432.0 / 433},
    {52, 44, "3, 5", 338}, {53, 44, "3, 4", 339 + 1.0 / 3}, {54, 44, "4, 5", 438}, {55, 44, "4, 4", 439 + 1.0 / 3},
    // half the member times 8, 6, 10 and 10 m
    {56, 30, "1", 4.0},     {57, 30, "2", 3.0},     {58, 30, "3", 5.0},     {59, 30, "4", 5.0},
    // the host's factor 2.0; none: 0.7 and 0.8 of the record; the host's 0.5
    {60, 30, "1", 2.0},     {61, 30, "2", 0.7},     {62, 30, "3", 0.8},     {63, 30, "4", 0.5},
};

class IntDataValueTest : public ::testing::Test {
protected:
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    void Bind(const host::MemberHostObjects& objects)
    {
        data_.SetPointData(objects.forces.Get());
        Def().buckLengthY = 8.0;
        Def().buckLengthZ = 6.0;
        Def().buckFactorZ = 0.7;
        Def().uppFlangeFactor = 0.8;
        data_.SetMemberLength(10.0);
    }
    steeljp::MembDefRecord& Def() { return codefw::RecordAs<steeljp::MembDefRecord>(*data_.Definition()); }
    INT_Data data_{steeljp::kHostValues, &steeljp::CreateDefinitionRecord};
};

TEST_F(IntDataValueTest, EachIdIsOneCallOfItsSlot)
{
    ASSERT_EQ(kValueCases.size(), 64u);
    const host::MemberHostObjects host = inttest::HostOver(TellingModel());
    Bind(host);
    for (const ValueCase& c : kValueCases) {
        host.forces->Log().Clear();
        data_.Clear();
        EXPECT_NEAR(data_.GetValue(c.id), c.value, 1e-9) << c.id;
        EXPECT_EQ(host.forces->Log().Calls(), (std::vector<Call>{{c.slot, c.args}})) << c.id;
        const bool refused = c.slot == 44 && std::string(c.args).size() > 4;  // codes 10 to 12
        EXPECT_EQ(data_.GetError(), refused ? 1 : 0) << c.id;
    }
    data_.Clear();
    EXPECT_EQ(data_.GetValue2(), 11.0);
}

TEST_F(IntDataValueTest, AFailedCallSetsTheFlagAndGivesZeroOrOneForLengths)
{
    for (const ValueCase& c : kValueCases) {
        const host::MemberHostObjects host = inttest::HostOver(TellingModel());
        Bind(host);
        data_.Clear();
        host.forces->Log().FailCall(c.slot, 0, E_FAIL);
        EXPECT_EQ(data_.GetValue(c.id), c.id >= 56 ? 1.0 : 0.0) << c.id;
        EXPECT_EQ(data_.GetError(), 1) << c.id;
        EXPECT_EQ(host.forces->Log().Calls().size(), 1u) << c.id;
    }
}

TEST_F(IntDataValueTest, NoForcesOrAnIdFrom64GiveZeroWithoutACall)
{
    EXPECT_EQ(data_.GetValue(0), 0.0);
    EXPECT_EQ(data_.GetValue(60), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
    const host::MemberHostObjects host = inttest::HostOver(TellingModel());
    Bind(host);
    EXPECT_EQ(data_.GetValue(64), 0.0);
    EXPECT_EQ(data_.GetValue(1000), 0.0);
    EXPECT_TRUE(host.forces->Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataValueTest, ANoFactorOfTheHostTakesTheRecordsFactor)
{
    auto model = TellingModel();
    model->subjects[1][0].factor = 0.0;
    model->subjects[4][0].factor = 0.0;
    const host::MemberHostObjects host = inttest::HostOver(model);
    Bind(host);
    Def().buckFactorY = 1.3;
    Def().lowFlangeFactor = 0.6;
    EXPECT_EQ(data_.GetValue(60), 1.3);
    EXPECT_EQ(data_.GetValue(63), 0.6);
}

TEST_F(IntDataValueTest, MemberNumberAndHostItemAreItems3And9)
{
    auto model = TellingModel();
    model->memberNumber = 12;
    model->itemNumber = 40;
    const host::MemberHostObjects host = inttest::HostOver(model);
    Bind(host);
    EXPECT_EQ(data_.GetMemberNumber(), 12);
    EXPECT_EQ(data_.GetPointInt9(), 40);
    EXPECT_EQ(host.forces->Log().Calls(), (std::vector<Call>{{17, "3"}, {17, "9"}}));
    host.forces->Log().FailCall(ForcesData::SlotGetPointInfo, 0, E_FAIL);
    EXPECT_EQ(data_.GetMemberNumber(), 0);
    EXPECT_EQ(data_.GetError(), 1);
    data_.Clear();
    EXPECT_EQ(data_.GetPointInt9(), 0);
    EXPECT_EQ(data_.GetError(), 1);
}

TEST_F(IntDataValueTest, BindingHoldsAReferenceAndReleaseClearsTheFlag)
{
    const host::MemberHostObjects host = inttest::HostOver(TellingModel());
    Bind(host);
    data_.SetError(0, 1);
    EXPECT_EQ(data_.GetPointData(), host.forces.Get());
    host.forces->AddRef();
    EXPECT_EQ(host.forces->Release(), 2u);  // the test's and the binding's
    data_.SetPointData(nullptr);
    EXPECT_EQ(data_.GetPointData(), nullptr);
    host.forces->AddRef();
    EXPECT_EQ(host.forces->Release(), 1u);
    data_.SetSection(host.section.Get());
    data_.ReleaseHostData();
    EXPECT_EQ(data_.GetSection(), nullptr);
    EXPECT_EQ(data_.GetError(), 0);
}

}  // namespace

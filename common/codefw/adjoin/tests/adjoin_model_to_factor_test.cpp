// From the host's model of the adjoining members through the reader to the factor.
#include <gtest/gtest.h>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/adjoin_model_reader.h"
#include "common/codefw/testing/adjoin_type_cases.h"
#include "common/codefw/testing/fake_adjoin_model.h"

namespace {

using adjointest::CreateFake;
using adjointest::FakeAdjoinModel;
using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;
using codefw::ReadAdjoinData;

constexpr double kModelE = 2e11;
const codefw::AdjoinMemberSection kSection{42, 8e-5, 2e-5};

// The column from (0, 0) to (0, 4), fixed at the bottom, with a beam to (6, 4) at the top whose
// far end is held in both directions (pinned).
void SetFrame(FakeAdjoinModel& model)
{
    AdjoinElement beam;
    beam.chainEnd = 1;
    beam.modulus = kModelE;
    beam.x = 6.0;
    beam.y = 4.0;
    beam.inertia = 1.2e-4;
    beam.supportX = 1;
    beam.supportY = 1;
    model.data.endY = 4.0;
    model.data.startRelease = 0;
    model.data.endRelease = 0;
    model.data.startSupport = 2;
    model.data.endSupport = 0;
    model.data.endMembers = {AdjoinChain{beam}};
}

// kc = 8e-5/4 = 2e-5, rEnd = 3·1.2e-4/6 / 2e-5 = 3: ChartBraced(1000, 3) = 0.6133333;
// sway ChartSwayFixed(0, 3) = 1.3166587 (see the geometric path tests).
TEST(AdjoinModelReader, ModelToFactor)
{
    platform::ComPtr<HostAdjoinModel> holder;
    FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
    SetFrame(*model);
    codefw::ADJOIN_Service s(adjointest::kTableFrom5);
    s.input.bucklingType = 13;
    AdjoinData& d = s.AttachAdjoinData();
    ASSERT_EQ(ReadAdjoinData(0, kSection, model, d), 1);
    d.modulus = kModelE;
    EXPECT_NEAR(s.ComputeBucklingFactor(), 0.6133333344, 1e-9);
    s.input.sway = 1;
    EXPECT_NEAR(s.ComputeBucklingFactor(), 1.3166586667, 1e-9);
    // Unchanged host data give the same factor again.
    ASSERT_EQ(ReadAdjoinData(0, kSection, model, d), 1);
    d.modulus = kModelE;
    EXPECT_NEAR(s.ComputeBucklingFactor(), 1.3166586667, 1e-9);
}

}  // namespace

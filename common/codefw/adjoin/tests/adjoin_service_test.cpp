// The service's state: defaults, the attached adjoining-member model and which path computes.
#include <gtest/gtest.h>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace {

using codefw::ADJOIN_Service;
using codefw::AdjoinData;

TEST(AdjoinService, ConstructionDefaults)
{
    const ADJOIN_Service s(adjointest::kTableFrom5);
    EXPECT_EQ(s.memberLength, 0.0);
    EXPECT_EQ(s.stiffnessY, 0.0);
    EXPECT_EQ(s.stiffnessZ, 0.0);
    EXPECT_EQ(s.input.axis, 0);
    EXPECT_EQ(s.input.bucklingType, -1);
    EXPECT_EQ(s.input.bucklingLength, 0.0);
    EXPECT_EQ(s.input.sway, 0);
    EXPECT_EQ(s.block, codefw::BuckAxisBlock{});
    // The getter must be null here, since a model present from the start would send the
    // computation down the geometric path instead of the charts.
    EXPECT_EQ(s.GetAdjoinData(), nullptr);
}

TEST(AdjoinService, ClearedModelHasHingedEndsWithoutSupports)
{
    AdjoinData d;
    d.startX = 1.0;
    d.endY = 2.0;
    // The cleared release is 1, so 0 is the value that shows whether Clear resets it.
    d.startRelease = 0;
    d.endSupport = 2;
    d.stiffness = 3.0;
    d.modulus = 4.0;
    d.startMembers.push_back({codefw::AdjoinElement{}});
    // This adds one chain without elements. The list is then no longer empty, so Clear has to drop
    // the chain itself.
    d.endMembers.push_back({});
    d.Clear();
    // Equality with a new model also covers fields not listed below; the literal values then pin
    // the defaults, which equality alone would let drift.
    EXPECT_EQ(d, AdjoinData{});
    EXPECT_EQ(d.startX, 0.0);
    EXPECT_EQ(d.endY, 0.0);
    EXPECT_EQ(d.startRelease, 1);
    EXPECT_EQ(d.endRelease, 1);
    EXPECT_EQ(d.startSupport, 0);
    EXPECT_EQ(d.endSupport, 0);
    EXPECT_EQ(d.stiffness, 0.0);
    EXPECT_EQ(d.modulus, 0.0);
    EXPECT_TRUE(d.startMembers.empty());
    EXPECT_TRUE(d.endMembers.empty());
}

TEST(AdjoinService, AttachKeepsOneModelUntilDropped)
{
    ADJOIN_Service s(adjointest::kTableFrom5);
    AdjoinData& first = s.AttachAdjoinData();
    first.stiffness = 5.0;
    AdjoinData& again = s.AttachAdjoinData();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(s.GetAdjoinData(), &first);
    EXPECT_EQ(s.GetAdjoinData()->stiffness, 5.0);
    s.DropAdjoinData();
    EXPECT_EQ(s.GetAdjoinData(), nullptr);
    // A stiffness of 0 instead of the earlier 5 shows that nothing carries over from the dropped
    // model.
    EXPECT_EQ(s.AttachAdjoinData().stiffness, 0.0);
}

// Only code 4 depends on sway: 2 when braced, 6 for any nonzero switch, as the row with 7 shows.
// Codes outside 0, 1, 2 and 4, negative ones included, give 1.
TEST(AdjoinService, EndRestraintFactorByFarEndCode)
{
    struct Case {
        SHORT code;
        int sway;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 0.0}, {1, 0, 3.0}, {2, 0, 4.0}, {4, 0, 2.0}, {4, 1, 6.0}, {4, 7, 6.0},
        {3, 0, 1.0}, {5, 1, 1.0}, {-1, 0, 1.0}, {0, 1, 0.0}, {1, 1, 3.0}, {2, 1, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " sway " << c.sway);
        ADJOIN_Service s(adjointest::kTableFrom5);
        s.input.sway = c.sway;
        EXPECT_EQ(s.EndRestraintFactor(c.code), c.expected);
    }
}

// Without a model the chart path computes (no item entered, braced: 0.999984); with one, the
// geometric path (a model of zero length: 100.0); dropping it goes back to the charts.
TEST(AdjoinService, AttachedModelSelectsTheGeometricPath)
{
    ADJOIN_Service s(adjointest::kTableFrom5);
    s.input.bucklingType = 9;
    s.memberLength = 4.0;
    s.stiffnessY = 8e-5;
    EXPECT_NEAR(s.ComputeBucklingFactor(), 0.999984, 1e-9);
    AdjoinData& model = s.AttachAdjoinData();
    model.stiffness = 8e-5;
    model.modulus = 2e11;
    // The model's end coordinates are all still 0, and the service's memberLength of 4 does not
    // stand in for them.
    EXPECT_EQ(s.ComputeBucklingFactor(), 100.0);
    s.DropAdjoinData();
    EXPECT_NEAR(s.ComputeBucklingFactor(), 0.999984, 1e-9);
}

// A service whose model comes from elsewhere (the COM object may override the getter).
class BorrowingService : public ADJOIN_Service {
public:
    // The pointer is borrowed, so the model must outlive the service.
    explicit BorrowingService(const AdjoinData* data) : ADJOIN_Service(adjointest::kTableFrom5), data_(data) {}
    const AdjoinData* GetAdjoinData() const override { return data_; }

private:
    const AdjoinData* data_;
};

// Both ends fixed by supports: 0.5 braced.
TEST(AdjoinService, ComputeAsksTheGetterForTheModel)
{
    AdjoinData d;
    d.endY = 4.0;
    // Releases start at 1, so both are set to 0 along with the supports of code 2.
    d.startRelease = 0;
    d.endRelease = 0;
    d.startSupport = 2;
    d.endSupport = 2;
    d.stiffness = 8e-5;
    d.modulus = 2e11;
    const BorrowingService s(&d);
    // The service's own length and stiffness are still 0 and nothing was attached, so 0.5 can only
    // come from the borrowed model.
    EXPECT_EQ(s.ComputeBucklingFactor(), 0.5);
}

}  // namespace

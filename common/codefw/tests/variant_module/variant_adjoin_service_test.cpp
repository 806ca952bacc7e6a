// The adjoin service of a module whose host computes the factor from the adjoining members, on the
// variant's tables: bound by its five values, it describes the axis to the host's tool and answers
// 1.0 whatever the tool holds.
#include <gtest/gtest.h>

#include "common/codefw/adjoin_host_computed.h"
#include "common/codefw/tests/adjoin_service_fixture.h"

namespace {

using adjointest::AdjoinServiceTest;
using platform::ComPtr;

class VariantHostComputedService : public AdjoinServiceTest {
protected:
    void SetUp() override
    {
        AdjoinServiceTest::SetUp();
        ASSERT_EQ(platform::ComObject<adjointest::TestService>::Create(nullptr, service_.Out()), S_OK);
        ASSERT_EQ(Own(service_)->Construct({&codefw::CreateHostComputedFactor, &context_, &moduleKey_}), S_OK);
    }

    ComPtr<IQDsnAdjoinService> service_;
};

TEST_F(VariantHostComputedService, TheFiveValuesDescribeTheAxis)
{
    const auto window = adjointest::MakeOwnerWindow();
    codefw::BuckAxisBlock block;
    const struct {
        int axis;
        int factorGiven;
        SHORT type;
        LONG hostAxis;
        LONG kind;  // the variant's charts: 4 and 6 give 2, 5 and 7 give 5, any other 9
    } cases[] = {{0, 1, 4, 1, 2}, {1, 0, 5, 2, 5}, {1, 1, 10, 2, 9}, {0, 0, 6, 1, 2}};
    for (const auto& c : cases) {
        Own(service_)->SetInput(c.axis, c.factorGiven, c.type, &block, window.get());
        const codefw::ADJOIN_Input& input = Own(service_)->Computation().input;
        EXPECT_EQ(input.sway, c.factorGiven) << c.type;
        EXPECT_EQ(input.bucklingType, c.type);
        EXPECT_EQ(Own(service_)->Computation().GetAdjoinData(), nullptr);
        LONG axis = 0;
        LONG kind = 0;
        EXPECT_EQ(service_->GetAxis(&axis), S_OK);
        EXPECT_EQ(service_->GetDiagramKind(&kind), S_OK);
        EXPECT_EQ(axis, c.hostAxis) << c.type;
        EXPECT_EQ(kind, c.kind) << c.type;
    }
}

// Slot 14 describes the bound axis to the host's tool: the variant's first out 5, the kind of the
// axis's type (4 and 6: 6, 12: 8, any other 7) and whether the definition gives its factor.
TEST_F(VariantHostComputedService, SlotFourteenDescribesTheBoundAxis)
{
    codefw::BuckAxisBlock block;
    const struct {
        int factorGiven;
        SHORT type;
        LONG kind;
    } cases[] = {{1, 4, 6}, {0, 6, 6}, {0, 12, 8}, {1, 5, 7}, {0, 1000, 7}};
    for (const auto& c : cases) {
        Own(service_)->SetInput(1, c.factorGiven, c.type, &block, nullptr);
        LONG can = -1, kind = -1, given = -1;
        EXPECT_EQ(service_->GetCanCompute(&can, &kind, &given), S_OK);
        EXPECT_EQ(can, 5);
        EXPECT_EQ(kind, c.kind) << c.type;
        EXPECT_EQ(given, c.factorGiven) << c.type;
    }
    LONG out = 0;
    EXPECT_EQ(service_->GetCanCompute(&out, &out, nullptr), E_POINTER);
    EXPECT_EQ(service_->GetCanCompute(nullptr, &out, &out), E_POINTER);
}

// The host keeps the factor it computed; the service's answer never stands for it.
TEST_F(VariantHostComputedService, TheFactorIsAlwaysOne)
{
    tool_->ItemAt(1).value1 = 2.5;
    double factor = 0.0;
    EXPECT_EQ(service_->GetLengthFactor(&factor), S_OK);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(service_->PutValue1(6.0), S_OK);
    EXPECT_EQ(service_->GetLengthFactor(&factor), S_OK);
    EXPECT_EQ(factor, 1.0);
}

}  // namespace

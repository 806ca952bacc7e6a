// steelru's adjoin service object as the host creates it by its class, before any calculation has
// bound it to an axis: the first axis, the diagram kind of a type outside 8 and 9, null pointers,
// and the host slots without the host's buckling-data tool.
#include "hostapi/iqdsn_adjoin_service.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

using platform::ComPtr;

class SteelruAdjoinService : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(CoCreateInstance(steelru::CLSID_NormAdjoinService, nullptr, CLSCTX_INPROC_SERVER,
                                   IQDsnAdjoinService::iid, adjoin_.OutVoid()),
                  S_OK);
    }
    void TearDown() override
    {
        adjoin_.Reset();
        CodeServiceTest::TearDown();
    }

    ComPtr<IQDsnAdjoinService> adjoin_;
};

TEST_F(SteelruAdjoinService, UnboundItAnswersTheFirstAxisAndKindEleven)
{
    LONG axis = 0, kind = 0;
    EXPECT_EQ(adjoin_->GetAxis(&axis), S_OK);
    EXPECT_EQ(adjoin_->GetDiagramKind(&kind), S_OK);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(adjoin_->GetDiagramKind(nullptr), E_POINTER);
    EXPECT_EQ(adjoin_->GetAxis(nullptr), E_POINTER);
    EXPECT_EQ(adjoin_->GetLengthFactor(nullptr), E_POINTER);
}

TEST_F(SteelruAdjoinService, WithoutTheHostToolTheHostSlotsFail)
{
    ComPtr<HostBucklingData> data;
    double factor = -1.0;
    EXPECT_EQ(adjoin_->GetBucklingData(data.Out()), E_FAIL);
    EXPECT_FALSE(data);
    EXPECT_EQ(adjoin_->GetLengthFactor(&factor), E_FAIL);
    EXPECT_EQ(factor, -1.0);
}

}  // namespace
}  // namespace steelru_test

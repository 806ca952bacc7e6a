// The module's adjoin service object as the host creates it by its class: its defaults, the
// factor from the host tool's data, the failures without the tool, and the framework's question
// whether it is a caller's own.
#include "common/codefw/adjoin_service_access.h"
#include "host/objects/buckling_data.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "platform/com/cocreate.h"

namespace steeljp_test {
namespace {

using platform::ComPtr;

class AdjoinServiceModule : public CodeServiceTest {
protected:
    void TearDown() override
    {
        service_.Reset();
        CodeServiceTest::TearDown();
    }

    ComPtr<IQDsnAdjoinService> MakeService()
    {
        ComPtr<IQDsnAdjoinService> made;
        EXPECT_EQ(CoCreateInstance(steeljp::CLSID_NormAdjoinService, nullptr, CLSCTX_INPROC_SERVER,
                                   IQDsnAdjoinService::iid, made.OutVoid()),
                  S_OK);
        return made;
    }

    ComPtr<IQDsnAdjoinService> service_;
    ComPtr<host::BucklingData> buckling_ = host::CreateHostObject<host::BucklingData>();
};

TEST_F(AdjoinServiceModule, CreatedUnboundWithItsDefaults)
{
    service_ = MakeService();
    ASSERT_TRUE(service_);
    LONG axis = 0;
    LONG kind = 0;
    LONG can = 0;
    EXPECT_EQ(service_->GetAxis(&axis), S_OK);
    EXPECT_EQ(service_->GetDiagramKind(&kind), S_OK);
    EXPECT_EQ(service_->GetCanCompute(&can, nullptr, nullptr), S_OK);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(can, 1);
}

// Unbound: braced, the first axis, a type that leaves the second end's ratio as it is. A beam
// at the first end, far end fixed, 8 m, I = 7.21e-5: s0 = 3.605e-5; the member 4 m with
// Iy = 7.21e-5: kc = 1.8025e-5, rA = 2, rB = 0: ChartBraced(0, 2) = 0.81 + 0.9999 · 0.06 =
// 0.869994, the same again while the host's data stay.
TEST_F(AdjoinServiceModule, LengthFactorFromTheToolsData)
{
    site_->SetBucklingData(buckling_.Get());
    service_ = MakeService();
    ASSERT_TRUE(service_);
    ASSERT_EQ(service_->PutValue1(4.0), S_OK);
    ASSERT_EQ(service_->PutValue2(7.21e-5), S_OK);
    ASSERT_EQ(service_->PutValue3(5.08e-6), S_OK);
    buckling_->ItemAt(1).kindB = 2;
    buckling_->ItemAt(1).value1 = 8.0;
    buckling_->ItemAt(1).value2 = 7.21e-5;
    double first = 0.0;
    double second = 0.0;
    EXPECT_EQ(service_->GetLengthFactor(&first), S_OK);
    EXPECT_EQ(service_->GetLengthFactor(&second), S_OK);
    EXPECT_NEAR(first, 0.869994, 1e-6);
    EXPECT_EQ(second, first);
}

// The host client offers no buckling-data object: slots 9 and 15 fail.
TEST_F(AdjoinServiceModule, WithoutTheHostToolTheHostSlotsFail)
{
    service_ = MakeService();
    ASSERT_TRUE(service_);
    ComPtr<HostBucklingData> data;
    double factor = -1.0;
    EXPECT_EQ(service_->GetBucklingData(data.Out()), E_FAIL);
    EXPECT_FALSE(data);
    EXPECT_EQ(service_->GetLengthFactor(&factor), E_FAIL);
    EXPECT_EQ(factor, -1.0);
}

// The module's service answers the framework's question, but only to its own module: this
// test program stands for another module.
TEST_F(AdjoinServiceModule, OwnOnlyToItsModule)
{
    service_ = MakeService();
    ASSERT_TRUE(service_);
    ComPtr<codefw::IAdjoinServiceAccess> access;
    EXPECT_EQ(service_->QueryInterface(codefw::IAdjoinServiceAccess::iid, access.OutVoid()), S_OK);
    ASSERT_TRUE(access);
    const int otherModule = 0;
    EXPECT_EQ(access->ServiceFor(&otherModule), nullptr);
    EXPECT_EQ(codefw::OwnAdjoinService(service_.Get(), &otherModule), nullptr);
}

}  // namespace
}  // namespace steeljp_test

// The fixed answers of steelru's objects where they differ from the first module's, through the
// registered module: the member calculation reports with 2.
#include <gtest/gtest.h>

#include "hostapi/iqdsn_memb_calc.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/tests/module_fixture.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

class SteelruAnswers : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
    }
};

TEST_F(SteelruAnswers, MemberCalculationCanReportWithTwo)
{
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(CoCreateInstance(steelru::CLSID_NormMembCalc, nullptr, CLSCTX_INPROC_SERVER, IQDsnMembCalc::iid,
                               calc.OutVoid()),
              S_OK);
    LONG can = 0;
    EXPECT_EQ(calc->CanReport(&can), S_OK);
    EXPECT_EQ(can, 2);
    EXPECT_EQ(calc->CanReport(nullptr), E_POINTER);
}

}  // namespace
}  // namespace steelru_test

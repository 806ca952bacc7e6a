// The host's first steps with the module: discovery through the registry, the code object, the
// host client and the units the module states, as every module's code object answers them
// (framework B: module kind 2); and the classes registered before their objects are built.
#include "common/modulecore/testing/code_object_contract.h"
#include "modules/woodeu/woodeu_classes.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"
#include "platform/com/classfactory.h"

namespace woodeu_test {
namespace {

struct WoodeuCode {
    static constexpr const char* kName = "woodeu";
    static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 - Kelvast 2000";
    static constexpr LONG kModuleKind = 2;
};

using CodeObject = moduletest::CodeObjectTest<WoodeuCode>;

// The results class is made by its class factory and answers as the results of a member that
// was not calculated: passed, ratio 0.
TEST_F(CodeObject, TheResultsClassIsCreatable)
{
    platform::ComPtr<IClassFactory> factory;
    ASSERT_EQ(getClassObject_(woodeu::CLSID_Eu5MembRes, IClassFactory::iid, factory.OutVoid()), S_OK);
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnMembRes::iid, results.OutVoid()), S_OK);
    ASSERT_NE(results.Get(), nullptr);
    LONG has = 0;
    EXPECT_EQ(results->HasDetails(&has), S_OK);
    EXPECT_EQ(has, 1);
    LONG status = 99;
    EXPECT_EQ(results->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, 1);
    results.Reset();
    factory.Reset();
    code_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

// The code object hands out the code service, which makes calculation objects through the
// registered class.
TEST_F(CodeObject, TheCodeServiceMakesMemberCalculations)
{
    platform::ComPtr<IQDsnCodeService> service;
    ASSERT_EQ(code_->CreateCodeService(service.Out()), S_OK);
    ASSERT_NE(service.Get(), nullptr);
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(service->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_NE(calc.Get(), nullptr);
    LONG can = 0;
    EXPECT_EQ(calc->CanCalculate(&can), S_OK);
    EXPECT_EQ(can, 1);
    calc.Reset();
    service.Reset();
    code_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

// The member definition is made by its class factory and carries the module's code identifier.
TEST_F(CodeObject, TheMemberDefinitionIsCreatable)
{
    platform::ComPtr<IClassFactory> factory;
    ASSERT_EQ(getClassObject_(woodeu::CLSID_Eu5MembDef, IClassFactory::iid, factory.OutVoid()), S_OK);
    platform::ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnMembDef::iid, def.OutVoid()), S_OK);
    ASSERT_NE(def.Get(), nullptr);
    platform::BStr guid;
    ASSERT_EQ(def->GetCodeGuid(guid.Out()), S_OK);
    EXPECT_EQ(guid.ToUtf8(), "{8DD0B324-F193-11d2-999C-00201888053E}");
    def.Reset();
    factory.Reset();
    code_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

// The calculation object is made by its class factory and hands over its results in an object
// of the module's results class.
TEST_F(CodeObject, TheMemberCalculationIsCreatable)
{
    platform::ComPtr<IClassFactory> factory;
    ASSERT_EQ(getClassObject_(woodeu::CLSID_Eu5MembCalc, IClassFactory::iid, factory.OutVoid()), S_OK);
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnMembCalc::iid, calc.OutVoid()), S_OK);
    ASSERT_NE(calc.Get(), nullptr);
    LONG can = 0;
    EXPECT_EQ(calc->CanCalculate(&can), S_OK);
    EXPECT_EQ(can, 1);
    platform::ComPtr<IQDsnMembRes> results;
    EXPECT_EQ(calc->CreateResults(results.Out()), S_OK);
    ASSERT_NE(results.Get(), nullptr);
    double limit = 0.0;
    EXPECT_EQ(results->GetResultValue(3, &limit), S_OK);
    EXPECT_EQ(limit, 1.0);  // the record's ratio limit before any run
    results.Reset();
    calc.Reset();
    factory.Reset();
    code_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

}  // namespace
}  // namespace woodeu_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Woodeu, CodeObjectContract, woodeu_test::WoodeuCode);
}  // namespace moduletest

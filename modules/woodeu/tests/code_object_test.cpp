// The host's first steps with the module: discovery through the registry, the code object, the
// host client and the units the module states, as every module's code object answers them
// (framework B: module kind 2); and the classes registered before their objects are built.
#include "common/modulecore/testing/code_object_contract.h"
#include "modules/woodeu/woodeu_classes.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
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

// The results class answers E_NOTIMPL until it is built, and leaves no object behind.
TEST_F(CodeObject, ClassesNotBuiltYetAnswerNotImplemented)
{
    for (const CLSID* clsid : {&woodeu::CLSID_Eu5MembRes}) {
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(getClassObject_(*clsid, IClassFactory::iid, factory.OutVoid()), S_OK);
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, &object), E_NOTIMPL)
            << platform::GuidToString(*clsid);
        EXPECT_EQ(object, nullptr);
    }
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

// The calculation object is made by its class factory; without a creatable results class its
// results object cannot be had: E_FAIL and a null out value.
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
    IQDsnMembRes* results = reinterpret_cast<IQDsnMembRes*>(1);
    EXPECT_EQ(calc->CreateResults(&results), E_FAIL);
    EXPECT_EQ(results, nullptr);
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

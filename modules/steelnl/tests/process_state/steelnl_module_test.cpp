// The built steelnl.dll, loaded by name from the module folder as the host loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "hostapi/fwc/calc_interface.h"
#include "hostapi/fwc/results_presentation.h"
#include "modules/steelnl/tests/member_records.h"
#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/dynlib/dynlib.h"

namespace {

using CreateFun = COCAL_CalcInterface* (*)();
using ReleaseFun = float (*)();
using VersionFun = void (*)();
using NoArgumentFun = HRESULT (*)();
using ClassObjectFun = HRESULT (*)(REFCLSID, REFIID, void**);

struct LibraryRelease {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Library = std::unique_ptr<HINSTANCE__, LibraryRelease>;

class SteelnlModule : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module) << platform::LastLoadError(); }

    template <class Fn>
    Fn Export(const char* name)
    {
        auto fn = platform::GetProc<Fn>(module.get(), name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }

    std::unique_ptr<COCAL_CalcInterface> NewCalc()
    {
        auto create = Export<CreateFun>("CodeCalcCreateFun");
        return std::unique_ptr<COCAL_CalcInterface>(create ? create() : nullptr);
    }

    Library module{LoadLibrary("steelnl.dll")};
};

TEST_F(SteelnlModule, ExportsItsEntryPoints)
{
    for (const char* name : {"CodeCalcCreateFun", "Rel_Info_STEELNL", "Rel_Info_KelvastVersion_STEELNL",
                             "DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_NE(GetProcAddress(module.get(), name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(module.get(), "RunCheckLibrary"), nullptr);
}

TEST_F(SteelnlModule, AnswersItsReleaseAndKeepsBothMarkersInTheFile)
{
    EXPECT_EQ(Export<ReleaseFun>("Rel_Info_STEELNL")(), 4.04f);
    Export<VersionFun>("Rel_Info_KelvastVersion_STEELNL")();

    char path[4096] = {};
    ASSERT_GT(GetModuleFileName(module.get(), path, sizeof path), 0u);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const std::string marker : {"%STEELNL_4.04%", "%KELVAST_STEELNLxxx__v21,0,1,2810"})
        EXPECT_NE(bytes.find(marker + '\0'), std::string::npos) << marker;
}

TEST_F(SteelnlModule, ComEntryPointsAreStubs)
{
    EXPECT_EQ(Export<NoArgumentFun>("DllCanUnloadNow")(), S_OK);
    EXPECT_EQ(Export<NoArgumentFun>("DllRegisterServer")(), S_FALSE);
    EXPECT_EQ(Export<NoArgumentFun>("DllUnregisterServer")(), S_OK);
    void* object = &object;
    EXPECT_EQ(Export<ClassObjectFun>("DllGetClassObject")(GUID{}, GUID{}, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(Export<ClassObjectFun>("DllGetClassObject")(GUID{}, GUID{}, nullptr), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(SteelnlModule, CalculatesAnAcceptedMemberAsTheHostCallsIt)
{
    auto calc = NewCalc();
    ASSERT_TRUE(calc);
    MemberRecords records;
    records.HandTo(*calc);
    EXPECT_EQ(calc->CalculMember(), 1);  // flexural buckling about z governs: 0.253952 (worked in nen_calc_test)
    EXPECT_EQ(records.State.ResultCode, 1);
    EXPECT_EQ(records.State.Flags, 0);
    EXPECT_NEAR(calc->MaxPointRatio(), 0.253952, 0.253952 * 1e-5);
    const std::unique_ptr<CALC_ResultsPresentationInterface> results(calc->CreateDetailedResults());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->Warnings(), 0);
    EXPECT_EQ(results->IsLimitStateUltimate(), 1);
}

// The host reads "not checkable" in ResultCode and no ratio of the previous member.
TEST_F(SteelnlModule, RefusesEachExcludedShapeWithNothingOfThePreviousVerdict)
{
    auto calc = NewCalc();
    ASSERT_TRUE(calc);
    for (SHORT shape : kExcludedShapeCodes) {
        MemberRecords records;
        records.State.Flags = 0x4;
        records.HandTo(*calc);
        ASSERT_EQ(calc->CalculMember(), 1);
        const CALC_ResultsState previous = records.State;
        records.Param.Profile.ShapeCode = shape;
        EXPECT_EQ(calc->CalculMember(), -2) << shape;
        EXPECT_EQ(records.State.Flags, 0x8000) << shape;
        EXPECT_EQ(records.State.Unsupported, 1) << shape;
        EXPECT_EQ(records.State.ResultCode, -2) << shape;
        EXPECT_EQ(calc->MaxPointRatio(), 0.0) << shape;
        EXPECT_EQ(records.State.CalcStatus, previous.CalcStatus) << shape;
        EXPECT_EQ(records.State.ResultKind, previous.ResultKind) << shape;
    }
}

TEST_F(SteelnlModule, FailedProfileTestOfTheHostAnswersMinus2WithoutFlags)
{
    auto calc = NewCalc();
    ASSERT_TRUE(calc);
    MemberRecords records;
    records.State.Flags = 0x8004;
    records.HandTo(*calc);
    const ForcedProfileTestFailure forced;
    EXPECT_EQ(calc->CalculMember(), -2);
    EXPECT_EQ(records.State.Flags, 0);
    EXPECT_EQ(records.State.Unsupported, 0);
    EXPECT_EQ(records.State.ResultCode, -2);
}

}  // namespace

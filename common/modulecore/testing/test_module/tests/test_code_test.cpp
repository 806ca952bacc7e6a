// The test module's code object through the module's real file and exports.
#include <gtest/gtest.h>

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/test_module/test_module_classes.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"

namespace {

using platform::ComPtr;

// Each test loads the module file, takes the class factory straight from its exported function and
// creates the code object from it, so no registration is needed. code_ is declared after module_
// and so is destroyed before it.
class TestCodeObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module_.Load(test_paths::BinDir() + "testmodule.dll")) << platform::LastLoadError();
        // A local, so its reference is released at the end of SetUp and code_ is the only
        // interface the fixture holds.
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(module_.Exports().getClassObject(testmodule::CLSID_TestCode, IClassFactory::iid, factory.OutVoid()),
                  S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, code_.OutVoid()), S_OK);
    }
    // The object's code lies in the library, so its last reference must go while the module is
    // still loaded.
    void TearDown() override { code_.Reset(); }

    moduletest::LoadedModule module_;
    ComPtr<IQDsnClient> code_;
};

// The module states every value in SI units; a kind outside 1 to 9 has no name and factor 1.
TEST_F(TestCodeObject, AnswersItsSiUnits)
{
    // Kinds 0, 10 and -1 lie just outside the table. They still return S_OK, so a caller sees an
    // unknown kind by its empty name, not by the result.
    const struct {
        LONG kind;
        const char* name;
    } cases[] = {{0, ""}, {1, "m"}, {2, "m2"}, {3, "m3"}, {4, "m4"}, {5, "m"},
                 {6, "N"}, {7, "m"}, {8, "N*m"}, {9, "Pa"}, {10, ""}, {-1, ""}};
    for (const auto& c : cases) {
        platform::BStr name;
        EXPECT_EQ(code_->GetUnitName(c.kind, name.Out()), S_OK) << c.kind;
        EXPECT_EQ(name.ToUtf8(), c.name) << c.kind;
        // Starts at 0.0, so a factor that was never written would fail the comparison with 1.0.
        double factor = 0.0;
        EXPECT_EQ(code_->GetUnitFactor(c.kind, &factor), S_OK) << c.kind;
        EXPECT_EQ(factor, 1.0) << c.kind;
    }
    EXPECT_EQ(code_->GetUnitName(1, nullptr), E_POINTER);
    EXPECT_EQ(code_->GetUnitFactor(1, nullptr), E_POINTER);
}

TEST_F(TestCodeObject, IsAModuleOfNoFrameworkWithoutACodeServiceYet)
{
    // The expected answers are 0, so the variables start at -1 to show that the calls wrote them.
    LONG kind = -1, flag = -1;
    EXPECT_EQ(code_->GetModuleKind(&kind), S_OK);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(code_->GetSpecialFlag(&flag), S_OK);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(code_->GetSpecialFlag(nullptr), E_POINTER);

    // A non-null marker that is never dereferenced: it shows that the failing call itself sets the
    // out pointer to null.
    IQDsnCodeService* service = reinterpret_cast<IQDsnCodeService*>(1);
    EXPECT_TRUE(FAILED(code_->CreateCodeService(&service)));
    EXPECT_EQ(service, nullptr);
    EXPECT_EQ(code_->CreateCodeService(nullptr), E_POINTER);
    EXPECT_EQ(code_->SetHost(nullptr), E_POINTER);
}

}  // namespace

// The code object of a module as the host first meets it, through the module's own exports on a
// fresh registry file each test: registered, found by the "GUID" of its discovery entry, created
// through the COM runtime and handed the host client. The same contract for every module; a
// module's tests instantiate it with a type that names the module file, its discovery entry and
// its module kind:
//     struct SteeljpCode {
//         static constexpr const char* kName = "steeljp";
//         static constexpr const char* kEntry = "SOFTWARE\\Kelvast\\COM Services\\...";
//         static constexpr LONG kModuleKind = 1;
//         static constexpr LONG kSpecialFlag = 1;  // where the module's flag is not 0
//     };
//     namespace moduletest {
//     INSTANTIATE_TYPED_TEST_SUITE_P(Steeljp, CodeObjectContract, SteeljpCode);
//     }
// CodeObjectTest is the fixture alone, for a module's own tests of its code object.
#pragma once

#include "common/modulecore/testing/code_object_checks.h"
#include "common/modulecore/testing/module_file_test.h"
#include "common/modulecore/testing/registry_reader.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "platform/com/comptr.h"

namespace moduletest {

inline ULONG ReferencesOn(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

template <class Module>
class CodeObjectTest : public ModuleFileTest<Module> {
protected:
    void SetUp() override
    {
        ModuleFileTest<Module>::SetUp();
        ASSERT_EQ(this->registerServer_(), S_OK);
        const auto guid = ReadString(HKEY_LOCAL_MACHINE, Module::kEntry, "GUID");
        ASSERT_TRUE(guid);
        ASSERT_TRUE(platform::ParseGuid(*guid, clsid_));
        ASSERT_EQ(CoCreateInstance(clsid_, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code_.OutVoid()), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
    }

    host::HostClasses hostClasses_;
    CLSID clsid_{};
    platform::ComPtr<IQDsnClient> code_;
    platform::ComPtr<host::ClientSite> site_;
};

template <class Module>
class CodeObjectContract : public CodeObjectTest<Module> {
protected:
    // The special flag the host reads once: 0 unless the module states its own.
    static constexpr LONG ExpectedSpecialFlag()
    {
        if constexpr (requires { Module::kSpecialFlag; })
            return Module::kSpecialFlag;
        else
            return 0;
    }
};

TYPED_TEST_SUITE_P(CodeObjectContract);

TYPED_TEST_P(CodeObjectContract, DiscoveryHandsTheCodeObjectTheHostClient)
{
    EXPECT_EQ(this->code_->SetHost(this->site_.Get()), S_OK);
    EXPECT_EQ(ReferencesOn(this->site_.Get()), 2u) << "the module holds one reference";
    EXPECT_EQ(this->code_->SetHost(nullptr), E_POINTER);
    EXPECT_EQ(ReferencesOn(this->site_.Get()), 2u) << "a null client keeps the one bound";
}

// The client is the module's, whichever code object handed it over.
TYPED_TEST_P(CodeObjectContract, ASecondClientReleasesTheFirstOnce)
{
    auto second = host::CreateHostObject<host::ClientSite>();
    ASSERT_TRUE(second);
    ASSERT_EQ(this->code_->SetHost(this->site_.Get()), S_OK);
    ASSERT_EQ(this->code_->SetHost(second.Get()), S_OK);
    EXPECT_EQ(ReferencesOn(this->site_.Get()), 1u);
    EXPECT_EQ(ReferencesOn(second.Get()), 2u);
    platform::ComPtr<IQDsnClient> other;
    ASSERT_EQ(CoCreateInstance(this->clsid_, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, other.OutVoid()), S_OK);
    ASSERT_EQ(other->SetHost(this->site_.Get()), S_OK);
    EXPECT_EQ(ReferencesOn(second.Get()), 1u);
    EXPECT_EQ(ReferencesOn(this->site_.Get()), 2u);
}

TYPED_TEST_P(CodeObjectContract, UnitTableAsTheModuleStatesIt)
{
    ExpectCodeUnitTable(this->code_.Get());
}

TYPED_TEST_P(CodeObjectContract, ModuleKindAndFlag)
{
    LONG kind = 0, flag = 7;
    EXPECT_EQ(this->code_->GetModuleKind(&kind), S_OK);
    EXPECT_EQ(kind, TypeParam::kModuleKind);
    EXPECT_EQ(this->code_->GetSpecialFlag(&flag), S_OK);
    EXPECT_EQ(flag, this->ExpectedSpecialFlag());
}

TYPED_TEST_P(CodeObjectContract, NullOutPointersAreRefused)
{
    ExpectNullOutPointersRefused(this->code_.Get());
}

REGISTER_TYPED_TEST_SUITE_P(CodeObjectContract, DiscoveryHandsTheCodeObjectTheHostClient,
                            ASecondClientReleasesTheFirstOnce, UnitTableAsTheModuleStatesIt, ModuleKindAndFlag,
                            NullOutPointersAreRefused);

}  // namespace moduletest

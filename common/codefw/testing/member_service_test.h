// A framework-A module's code service with the reference host's data objects of one column, and a
// member calculation and definition made by that service: the fixtures of the module COM tests.
// The module gives its file, its code class and its column.
#pragma once

#include <memory>

#include "common/modulecore/testing/code_service_test.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace codefwtest {

// One keyed value put as the host puts it: the value in the stream, then the name.
inline HRESULT PutLongKey(IQDsnMembDef* def, const char* key, LONG value)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteLong(value);
    return def->ParamByName(platform::BStr(key).Get(), 1, stream.Get());
}

inline HRESULT PutDoubleKey(IQDsnMembDef* def, const char* key, double value)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteDouble(value);
    return def->ParamByName(platform::BStr(key).Get(), 1, stream.Get());
}

// The record a definition (member definition or its data) saves, read back by the module's
// reader, read(stream, record, memberLength), with the lengths as stored.
template <class Record, class Definition, class Read>
Record SavedRecordOf(Definition* definition, Read read)
{
    Record record;
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(definition->Save(stream.Get()), S_OK);
    EXPECT_EQ(read(stream.Get(), record, -1.0), 1);
    return record;
}

// The definition loads record, written by the module's writer, write(record, stream).
template <class Record, class Definition, class Write>
HRESULT LoadRecordOf(Definition* definition, const Record& record, Write write)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(write(record, stream.Get()), 1);
    return definition->Load(stream.Get());
}

template <class Module, const CLSID& CodeClass, std::shared_ptr<host::MemberModel> (*MakeModel)()>
class MemberServiceTest : public moduletest::CodeServiceTest<Module, CodeClass> {
    using Base = moduletest::CodeServiceTest<Module, CodeClass>;

protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        model_ = MakeModel();
        objects_ = host::CreateMemberHostObjects(model_);
    }

    // Derived fixtures let go of their own objects first.
    void TearDown() override
    {
        objects_ = {};
        Base::TearDown();
    }

    // A definition of the model's member type with its name and length.
    platform::ComPtr<IQDsnMembDef> MakeDefinition()
    {
        platform::ComPtr<IQDsnMembDef> def;
        EXPECT_EQ(this->service_->CreateMemberDefinition(model_->definition.memberType, def.Out()), S_OK);
        if (!def) return def;
        EXPECT_EQ(def->PutName(platform::BStr(model_->definition.name).Get()), S_OK);
        EXPECT_EQ(def->PutMemberLength(model_->definition.memberLength), S_OK);
        return def;
    }

    void BindHostData(IQDsnMembCalc* calc, const host::MemberHostObjects& objects)
    {
        ASSERT_EQ(calc->BindMember(objects.member.Get()), S_OK);
        ASSERT_EQ(calc->BindSection(objects.section.Get()), S_OK);
        ASSERT_EQ(calc->BindForces(objects.forces.Get()), S_OK);
        if (objects.calcParams) {
            ASSERT_EQ(calc->BindCalcParams(objects.calcParams.Get()), S_OK);
        }
    }

    std::shared_ptr<host::MemberModel> model_;
    host::MemberHostObjects objects_;
};

// A member calculation and a definition of the column made by the code service; a class object
// the test registers in place of the module's is revoked at the end.
template <class ServiceTest>
class MemberCalcTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        if (this->HasFatalFailure()) return;
        ASSERT_EQ(this->service_->CreateMemberCalc(calc_.Out()), S_OK);
        def_ = this->MakeDefinition();
        ASSERT_TRUE(def_);
    }
    void TearDown() override
    {
        calc_.Reset();
        def_.Reset();
        RevokeClass();
        ServiceTest::TearDown();
    }

    void Bind()
    {
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_NO_FATAL_FAILURE(this->BindHostData(calc_.Get(), this->objects_));
    }

    void RegisterClass(REFCLSID clsid, IClassFactory* factory)
    {
        ASSERT_EQ(cookie_, 0u);
        ASSERT_EQ(CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
    }
    void RevokeClass()
    {
        if (cookie_ != 0) CoRevokeClassObject(cookie_);
        cookie_ = 0;
    }

    platform::ComPtr<IQDsnMembCalc> calc_;
    platform::ComPtr<IQDsnMembDef> def_;

private:
    DWORD cookie_ = 0;
};

}  // namespace codefwtest

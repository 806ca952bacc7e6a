// The registered steelno module with the reference host in place: the host's classes, its client
// handed to the code object, the code service, and the host's data objects of one column.
#pragma once

#include <memory>

#include "common/modulecore/testing/code_service_test.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "modules/steelno/definition/memb_def_stream.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steelno_test {

// Host item (point item 9) of the column, which the module lists in its messages.
inline constexpr LONG kColumnItem = 12;
// The admissible ratio of the column's calculation case (case real 2).
inline constexpr double kColumnRatioLimit = 0.9;

// A column of the reference host, 4 m, one point at its foot under N = 100 kN, with its
// calculation case; section and material as far as the tests need them.
inline std::shared_ptr<host::MemberModel> ColumnModel()
{
    auto model = std::make_shared<host::MemberModel>();
    model->definition.name = "C1";
    model->definition.memberLength = 4.0;
    model->definition.memberType = 3;
    model->memberNumber = 21;
    model->itemNumber = kColumnItem;
    model->section.shapeIndex = 10;
    model->section.properties[1] = {{21, 8.0e-5}, {22, 2.0e-5}, {23, 5.0e-3}};
    model->material.name = "S355";
    model->material.reals = {{2, 2.1e11}, {4, 3.55e8}, {7, 4.9e8}};
    model->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}}, {}};
    host::PointValues foot;
    foot.position = 0.0;
    foot.forces.axial = 1.0e5;
    model->points = {foot};
    return model;
}

// The record a definition (member definition or its data) saves.
template <class Definition>
steelno::MembDefRecord SavedRecord(Definition* definition)
{
    steelno::MembDefRecord record;
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(definition->Save(stream.Get()), S_OK);
    EXPECT_EQ(steelno::ReadMemberDefinition(stream.Get(), record, -1.0), 1);
    return record;
}

// The definition loads record.
template <class Definition>
HRESULT LoadRecord(Definition* definition, const steelno::MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(steelno::WriteMemberDefinition(record, stream.Get()), 1);
    return definition->Load(stream.Get());
}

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

class CodeServiceTest : public moduletest::CodeServiceTest<SteelnoFile, steelno::CLSID_NormCode> {
protected:
    void SetUp() override
    {
        moduletest::CodeServiceTest<SteelnoFile, steelno::CLSID_NormCode>::SetUp();
        if (HasFatalFailure()) return;
        model_ = ColumnModel();
        objects_ = host::CreateMemberHostObjects(model_);
    }

    // Derived fixtures let go of their own objects first.
    void TearDown() override
    {
        objects_ = {};
        moduletest::CodeServiceTest<SteelnoFile, steelno::CLSID_NormCode>::TearDown();
    }

    // A definition of the model's member type with its name and length.
    platform::ComPtr<IQDsnMembDef> MakeDefinition()
    {
        platform::ComPtr<IQDsnMembDef> def;
        EXPECT_EQ(service_->CreateMemberDefinition(model_->definition.memberType, def.Out()), S_OK);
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
        if (objects.calcParams) ASSERT_EQ(calc->BindCalcParams(objects.calcParams.Get()), S_OK);
    }

    std::shared_ptr<host::MemberModel> model_;
    host::MemberHostObjects objects_;
};

// A member calculation and a definition of the column made by the code service; a class object
// the test registers in place of the module's is revoked at the end.
class MembCalcTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
        def_ = MakeDefinition();
        ASSERT_TRUE(def_);
    }
    void TearDown() override
    {
        calc_.Reset();
        def_.Reset();
        RevokeClass();
        CodeServiceTest::TearDown();
    }

    void Bind()
    {
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), objects_));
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

}  // namespace steelno_test

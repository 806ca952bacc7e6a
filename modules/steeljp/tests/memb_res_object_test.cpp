// The member results object of the module over its results container: made by the member
// calculation or by the host itself, saved and loaded, bound to a definition, and asked for its
// language, template, items, tables and dialogs.
#include <filesystem>
#include <memory>

#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/fake_steeljp_memb_def.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using platform::BStr;
using platform::ComPtr;

// The head of beam_column_h300.json, N = 200 kN and My = 40 kN·m, worked by hand in
// memb_calc_end_to_end_test.cpp: ratio 0.968909, lamY 32.2198, lamZ 60.6916, passed.
constexpr double kRatioAtHead = 0.968909;

class MembResObject : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(service_->CreateMemberDefinition(2, def_.Out()), S_OK);
        ASSERT_EQ(def_->PutMemberLength(4.0), S_OK);
    }

    void TearDown() override
    {
        def_.Reset();
        CodeServiceTest::TearDown();
    }

    // The results of the member's head, as the calculation hands them over.
    ComPtr<IQDsnMembRes> CalculatedResults()
    {
        ComPtr<IQDsnMembCalc> calc;
        EXPECT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
        ComPtr<IQDsnMembRes> res;
        if (!calc) return res;
        EXPECT_EQ(def_->PutName(BStr(model_->definition.name).Get()), S_OK);
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        for (const auto& [key, value, whole, typed] : model_->definition.parameters) {
            stream->Reset();
            stream->WriteLong(static_cast<LONG>(value));
            EXPECT_EQ(def_->ParamByName(BStr(key).Get(), 1, stream.Get()), S_OK) << key;
        }
        calc->SetDefinition(def_.Get());
        calc->BindMember(objects_.member.Get());
        calc->BindSection(objects_.section.Get());
        calc->BindForces(objects_.forces.Get());
        calc->BindCalcParams(objects_.calcParams.Get());
        EXPECT_TRUE(objects_.forces->SelectPoint(2));
        LONG status = 0;
        EXPECT_EQ(calc->Calculate(&status), S_OK);
        EXPECT_EQ(calc->CreateResults(res.Out()), S_OK);
        return res;
    }

    // A results object as the host makes one for a stored record.
    ComPtr<IQDsnMembRes> NewResults()
    {
        ComPtr<IQDsnMembRes> res;
        EXPECT_EQ(CoCreateInstance(steeljp::CLSID_NormMembRes, nullptr, CLSCTX_INPROC_SERVER, IQDsnMembRes::iid,
                                   res.OutVoid()),
                  S_OK);
        return res;
    }

    ComPtr<IQDsnMembDef> def_;
};

TEST_F(MembResObject, SavedResultsLoadIntoANewObject)
{
    ComPtr<IQDsnMembRes> res = CalculatedResults();
    ASSERT_TRUE(res);
    ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(res->Save(stream.Get()), S_OK);

    ComPtr<IQDsnMembRes> stored = NewResults();
    ASSERT_TRUE(stored);
    double ratio = -1.0;
    EXPECT_EQ(stored->GetResultValue(2, &ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);  // empty until loaded
    ASSERT_EQ(stored->Load(stream.Get()), S_OK);
    EXPECT_EQ(stored->GetResultValue(2, &ratio), S_OK);
    EXPECT_NEAR(ratio, kRatioAtHead, 1e-6);
    LONG status = 0;
    EXPECT_EQ(stored->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, 1);

    // A stream without a record leaves the loaded one.
    ComPtr<host::DataStream> empty = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(stored->Load(empty.Get()), E_FAIL);
    EXPECT_EQ(stored->GetResultValue(2, &ratio), S_OK);
    EXPECT_NEAR(ratio, kRatioAtHead, 1e-6);
}

TEST_F(MembResObject, DefinitionIsHeldOnceItWasRead)
{
    ComPtr<IQDsnMembRes> res = NewResults();
    ASSERT_TRUE(res);
    IQDsnMembDef* held = reinterpret_cast<IQDsnMembDef*>(1);
    EXPECT_EQ(res->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, nullptr);
    ASSERT_EQ(res->SetDefinition(def_.Get()), S_OK);
    EXPECT_EQ(res->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, def_.Get());

    // A definition object of another implementation is read through a host stream: without one
    // it cannot be read, and the definition held stays. The module's own needs none.
    auto foreign = host::CreateHostObject<steeljp_test::FakeMembDef>();
    ComPtr<IQDsnMembDef> other;
    ASSERT_EQ(service_->CreateMemberDefinition(3, other.Out()), S_OK);
    hostClasses_.reset();
    EXPECT_EQ(res->SetDefinition(foreign.Get()), E_FAIL);
    EXPECT_EQ(res->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, def_.Get());
    EXPECT_EQ(res->SetDefinition(other.Get()), S_OK);
    EXPECT_EQ(res->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, other.Get());
    hostClasses_ = std::make_unique<host::HostClasses>();
    EXPECT_EQ(res->SetDefinition(foreign.Get()), S_OK);
    EXPECT_EQ(res->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, foreign.Get());
}

TEST_F(MembResObject, LanguageTemplateItemsTablesAndDialogs)
{
    ComPtr<IQDsnMembRes> res = CalculatedResults();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->SetLanguage(1), S_OK);
    BStr name;
    EXPECT_EQ(res->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "steeljp.rtf");
    LONG count = 0, rows = -1, columns = -1, window = -1;
    EXPECT_EQ(res->GetLineCount(&count), S_OK);
    EXPECT_EQ(count, 98);
    BStr title;
    EXPECT_EQ(res->GetLineText(0, 1, title.Out()), S_OK);
    EXPECT_FALSE(title.ToUtf8().empty());  // the column titles of the language library
    EXPECT_EQ(res->GetTableSize(1, &rows, &columns), S_OK);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(res->GetTableSize(3, &rows, &columns), E_FAIL);
    EXPECT_EQ(res->ShowDialog(1, 0, &window), E_FAIL);  // no serviceability results
    EXPECT_EQ(window, 0);
    LONG status = 0;
    EXPECT_EQ(res->GetStatus(2, &status), S_OK);
    EXPECT_EQ(status, -2);
}

}  // namespace
}  // namespace steeljp_test

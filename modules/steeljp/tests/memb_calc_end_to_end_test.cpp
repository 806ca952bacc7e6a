// One member checked as the host checks it: the code service makes the definition and the
// calculation, the reference host's data objects of beam_column_h300.json are bound, and each point
// is selected, calculated, its messages collected and its results object read.
//
// Hand-worked, AIJ-ASD 05, H-300x150x6.5x9 (A = 4.678e-3 m², Iy = 7.21e-5 m⁴, Iz = 5.08e-6 m⁴,
// ez = 0.15 m, It = 9.87e-8 m⁴), 4 m, F = 235 N/mm² (plates up to 16 mm), E = 205000 N/mm²,
// G = 79000 N/mm², ft = 156.667 N/mm², Lambda = sqrt(pi² E / (0.6 F)) = 119.789.
//   N = 200 kN at every point: sigC = 42.7533 N/mm².
//   About y, 4 m: iy = 0.124147 m, lamY = 32.2198, (lamY / Lambda)² = 0.0723449, nuY = 1.54823,
//   fcY = 147.394 N/mm². About z, 2 m between the braces: iz = 0.0329535 m, lamZ = 60.6916,
//   (lamZ / Lambda)² = 0.256700, nuZ = 1.67113, fcZ = 126.184 N/mm² = fc.
//   Lateral buckling ("LaterBuck" 0 switches it on), upper flange in compression, lb = 2 m (the
//   flange's segment, factor 1), load type 1: C = 1, pLamB = 0.3. Iw = Iz (h - tf)² / 4
//   = 1.07545e-7 m⁶; pi⁴ E Iz E Iw / lb⁴ = 1.39779e11, pi² E Iz G It / lb² = 2.00356e10,
//   Me = sqrt(1.59814e11) = 399768 N·m. Wy = Iy / ez = 4.80667e-4 m³, F Wy = 112957 N·m,
//   lamB = sqrt(112957 / 399768) = 0.531560, eLamB = 1.29099,
//   nuB = 1.5 + 2/3 (0.531560 / 1.29099)² = 1.61302,
//   fbY = (1 - 0.4 · 0.231560 / 0.990994) · 235 / 1.61302 = 132.072 N/mm².
//   Point 1, My = 0: ufbN = 42.7533 / 126.184 = 0.338817; lateral buckling is not checked there
//   (message list 1 for item 12).
//   Point 2, My = 20 kN·m: sigBy = 20e3 · 0.15 / 7.21e-5 = 41.6089 N/mm²;
//   ufbNcMy1 = 0.338817 + 41.6089 / 132.072 = 0.653863 (section (42.7533 + 41.6089) / 156.667
//   = 0.538482).
//   Point 3, My = 40 kN·m: sigBy = 83.2178 N/mm²; ufbNcMy1 = 0.338817 + 0.630092 = 0.968909
//   (section 0.804071). Every point passes the admissible ratio 1.0.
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
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {
namespace {

using platform::BStr;
using platform::ComPtr;

const fs::path kExampleMembers = fs::path(test_paths::FromBin(STEELJP_EXAMPLES_DIR));

constexpr double kLamY = 32.2198;
constexpr double kLamZ = 60.6916;

struct PointExpected {
    double ratio;
};
constexpr PointExpected kPoints[] = {{0.338817}, {0.653863}, {0.968909}};

class MembCalcEndToEnd : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        hostClasses_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(hostClasses_->Status(), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        site_->SetLanguageDirectory(test_paths::BinDir());
    }
    void TearDown() override
    {
        hostClasses_.reset();
        ModuleTest::TearDown();
    }

    // Discovery as the host does it: the code object by its class, the host client, the service.
    ComPtr<IQDsnCodeService> CodeService()
    {
        ComPtr<IQDsnClient> code;
        EXPECT_EQ(
            CoCreateInstance(steeljp::CLSID_NormCode, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code.OutVoid()),
            S_OK);
        ComPtr<IQDsnCodeService> service;
        if (!code) return service;
        EXPECT_EQ(code->SetHost(site_.Get()), S_OK);
        EXPECT_EQ(code->CreateCodeService(service.Out()), S_OK);
        return service;
    }

    // The file's definition values put into a definition of its member type.
    static void PutDefinitionValues(IQDsnMembDef* def, const host::DefinitionValues& values)
    {
        ASSERT_EQ(def->PutName(BStr(values.name).Get()), S_OK);
        ASSERT_EQ(def->PutMemberLength(values.memberLength), S_OK);
        ASSERT_EQ(def->PutLengthFactor(1, values.bucklingLengthY), S_OK);
        ASSERT_EQ(def->PutLengthFactor(2, values.bucklingLengthZ), S_OK);
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        for (const auto& [key, value, whole, typed] : values.parameters) {
            stream->Reset();
            stream->WriteLong(static_cast<LONG>(value));
            ASSERT_EQ(def->ParamByName(BStr(key).Get(), 1, stream.Get()), S_OK) << key;
        }
    }

    std::unique_ptr<host::HostClasses> hostClasses_;
    ComPtr<host::ClientSite> site_;
};

TEST_F(MembCalcEndToEnd, BeamColumnAtEachPoint)
{
    const auto model =
        std::make_shared<const host::MemberModel>(host::LoadMemberFile(kExampleMembers / "beam_column_h300.json"));
    const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
    ComPtr<IQDsnCodeService> service = CodeService();
    ASSERT_TRUE(service);

    ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(service->CreateMemberDefinition(model->definition.memberType, def.Out()), S_OK);
    ASSERT_NO_FATAL_FAILURE(PutDefinitionValues(def.Get(), model->definition));
    ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(service->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_EQ(calc->SetDefinition(def.Get()), S_OK);
    ASSERT_EQ(calc->BindMember(objects.member.Get()), S_OK);
    ASSERT_EQ(calc->BindSection(objects.section.Get()), S_OK);
    ASSERT_EQ(calc->BindForces(objects.forces.Get()), S_OK);
    ASSERT_EQ(calc->BindCalcParams(objects.calcParams.Get()), S_OK);

    for (std::size_t i = 0; i < std::size(kPoints); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(objects.forces->SelectPoint(i));
        ASSERT_EQ(calc->SelectPoint(static_cast<LONG>(i + 1), 1, 0, 0), S_OK);
        LONG status = 99;
        ASSERT_EQ(calc->Calculate(&status), S_OK);
        EXPECT_EQ(status, 1);
        double ratio = -1.0;
        ASSERT_EQ(calc->GetRatio(&ratio), S_OK);
        EXPECT_NEAR(ratio, kPoints[i].ratio, 1e-6);
        ASSERT_EQ(calc->UpdateMessages(1), S_OK);

        ComPtr<IQDsnMembRes> res;
        ASSERT_EQ(calc->CreateResults(res.Out()), S_OK);
        ASSERT_TRUE(res);
        LONG resStatus = 99;
        EXPECT_EQ(res->GetStatus(0, &resStatus), S_OK);
        EXPECT_EQ(resStatus, 1);
        double values[4] = {-1.0, -1.0, -1.0, -1.0};
        for (LONG which = 0; which < 4; ++which)
            EXPECT_EQ(res->GetResultValue(which, &values[which]), S_OK);
        EXPECT_NEAR(values[0], kLamY, 1e-4);
        EXPECT_NEAR(values[1], kLamZ, 1e-4);
        EXPECT_NEAR(values[2], kPoints[i].ratio, 1e-6);
        EXPECT_EQ(values[3], 1.0);
    }

    // Only the foot raised a message: lateral buckling not checked for host item 12.
    LONG count = 0;
    ASSERT_EQ(calc->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    BStr text;
    ASSERT_EQ(calc->GetMessageText(1, 1, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "Lateral-torsional buckling was not checked for: 12");
    LONG kind = 0;
    EXPECT_EQ(calc->GetMessageKind(1, &kind), S_OK);
    EXPECT_EQ(kind, 1);
}

}  // namespace
}  // namespace steeljp_test

// The member calculation's buckling length factors from adjoining members (slot 17) through the
// loaded module: the factor of a chart type and of type 13 worked by hand, the failures, and the
// host objects given back. The member is beam_column_h300.json at its foot with a definition
// of the test; the host offers no length factor of its own about y, so the check takes the
// record's: lamY = factor · 4 m / iy, iy = sqrt(7.21e-5 / 4.678e-3) = 0.1241474 m, that is
// lamY = 32.21977 · factor.
#include <memory>

#include "common/codefw/adjoin_service_access.h"
#include "common/codefw/testing/fake_adjoin_model.h"
#include "common/codefw/tests/adjoin_foreign_service.h"
#include "host/objects/buckling_data.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/adjoining_factors.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/fake_steeljp_memb_def.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/testing/ref_count.h"

namespace steeljp_test {
namespace {

using adjointest::FakeAdjoinModel;
using codefw::AdjoinChain;
using codefw::AdjoinElement;
using platform::ComPtr;

constexpr double kLamYPerFactor = 32.21977;
constexpr SHORT kNoFlexuralBuckling = 11;

using comtest::RefCount;

// The calls a client site received for the adjoining-members tools.
int ToolCalls(host::ClientSite& site)
{
    return site.Log().CountOf(host::ClientSite::SlotGetBucklingData) +
           site.Log().CountOf(host::ClientSite::SlotGetAdjoinModel);
}

// A class object that makes nothing, standing in for a module whose service cannot be made.
class FailingFactory : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;
    HRESULT CreateInstance(IUnknown*, REFIID, void** object) override
    {
        if (object) *object = nullptr;
        return E_OUTOFMEMORY;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

class MembCalcAdjoin : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
        host::MemberModel model = *model_;
        model.subjects[1].at(0).factor = 0.0;
        objects_ = host::CreateMemberHostObjects(std::make_shared<const host::MemberModel>(model));
        def_->record.name = "C1";
        def_->record.buckTypeZ = kNoFlexuralBuckling;
        site_->SetBucklingData(buckling_.Get());
        adjoinModel_ = adjointest::CreateFake<FakeAdjoinModel>(adjoinModelHolder_);
    }
    void TearDown() override
    {
        calc_.Reset();
        if (cookie_ != 0) CoRevokeClassObject(cookie_);
        CodeServiceTest::TearDown();
    }

    void Bind()
    {
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(calc_->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(calc_->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(calc_->BindForces(objects_.forces.Get()), S_OK);
        ASSERT_EQ(calc_->BindCalcParams(objects_.calcParams.Get()), S_OK);
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
    }

    // The slenderness about y of a calculation of the foot.
    double LamY()
    {
        LONG status = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        EXPECT_EQ(status, 1);
        ComPtr<IQDsnMembRes> res;
        EXPECT_EQ(calc_->CreateResults(res.Out()), S_OK);
        double lamY = -1.0;
        if (res) {
            EXPECT_EQ(res->GetResultValue(0, &lamY), S_OK);
        }
        return lamY;
    }

    // Type 13 about y: the column (0, 0)-(0, 4) fixed at its foot, and at its head a beam to
    // (6, 4), Ib = Iy, with its far end held in both directions (pinned). kc = 7.21e-5 / 4,
    // beam 3 · 7.21e-5 / 6 = 2 kc: rStart fixed (1000), rEnd = 2.
    void FrameAboutY(SHORT braced)
    {
        def_->record.buckTypeY = 13;
        def_->record.paramShort1 = braced;
        AdjoinElement beam;
        beam.chainEnd = 1;
        beam.modulus = 2.05e11;
        beam.x = 6.0;
        beam.y = 4.0;
        beam.inertia = 7.21e-5;
        beam.supportX = 1;
        beam.supportY = 1;
        adjoinModel_->data.endY = 4.0;
        adjoinModel_->data.startRelease = 0;
        adjoinModel_->data.endRelease = 0;
        adjoinModel_->data.startSupport = 2;
        adjoinModel_->data.endMembers = {AdjoinChain{beam}};
        site_->SetAdjoinModel(adjoinModel_);
    }

    void RegisterServiceClass(IClassFactory* factory)
    {
        ASSERT_EQ(CoRegisterClassObject(steeljp::CLSID_NormAdjoinService, factory, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_),
                  S_OK);
    }

    ComPtr<IQDsnMembCalc> calc_;
    ComPtr<steeljp_test::FakeMembDef> def_ = host::CreateHostObject<steeljp_test::FakeMembDef>();
    ComPtr<host::BucklingData> buckling_ = host::CreateHostObject<host::BucklingData>();
    ComPtr<HostAdjoinModel> adjoinModelHolder_;
    FakeAdjoinModel* adjoinModel_ = nullptr;
    DWORD cookie_ = 0;
};

// Type 5 about y in a sway frame: a beam at the first end, far end fixed, 8 m long with
// I = 7.21e-5: s0 = 4 · 7.21e-5 / 8 = 3.605e-5, kc = Iy / 4 = 1.8025e-5, rA = 2 and
// ChartSwayPinned(0, 2) = 2.15 + 0.9999 · 0.75 = 2.899925. With mode1 3 and factor1 2 the
// member's stiffness doubles: rA = 1, halfway-and-a-third between the rows 0.5 (2.999962) and
// 2 (2.899925): 2.966616.
TEST_F(MembCalcAdjoin, ChartTypeFactorWorkedByHand)
{
    const struct {
        LONG mode1;
        double factor1;
        double factor;
    } cases[] = {{2, 1.0, 2.899925}, {3, 2.0, 2.966616}};
    ASSERT_NO_FATAL_FAILURE(Bind());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode1);
        def_->record.name = c.mode1 == 2 ? "C1" : "C2";  // read whole again
        def_->record.buckTypeY = 5;
        def_->record.paramShort1 = 0;
        codefw::BuckAxisBlock& block = def_->record.buckAxisY;
        block.itemHasValues[0] = 1;
        block.itemKindB[0] = 2;
        block.itemValue1[0] = 8.0;
        block.itemValue2[0] = 7.21e-5;
        block.settings.mode1 = c.mode1;
        block.settings.factor1 = c.factor1;
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
        EXPECT_NEAR(LamY(), c.factor * kLamYPerFactor, 1e-4);
        // The tool's data are the record's block of that axis.
        EXPECT_EQ(buckling_->ItemAt(1).value1, 8.0);
        EXPECT_EQ(buckling_->ItemAt(1).kindB, 2);
    }
}

// Braced: ChartBraced(1000, 2) = 0.63 (rows 2 and 5 of the last two columns, 0.64 and 0.63,
// at the column ceiling); sway: ChartSwayFixed(0, 2) = 1.29 + 0.9999 · 0.09 = 1.379991.
TEST_F(MembCalcAdjoin, ModelFactorWorkedByHand)
{
    const struct {
        SHORT braced;
        double factor;
    } cases[] = {{1, 0.63}, {0, 1.379991}};
    ASSERT_NO_FATAL_FAILURE(Bind());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.braced);
        FrameAboutY(c.braced);
        def_->record.name = c.braced ? "C1" : "C2";
        const ULONG before = RefCount(adjoinModel_);
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
        EXPECT_NEAR(LamY(), c.factor * kLamYPerFactor, 1e-4);
        EXPECT_EQ(adjoinModel_->selectedAxis, 1);
        EXPECT_EQ(adjoinModel_->selectedMember, 12);
        EXPECT_EQ(*adjoinModel_->liveChains, 0);
        EXPECT_EQ(RefCount(adjoinModel_), before);
    }
}

// The service holds the host's buckling data until the calculation lets it go; nothing else
// obtained from the host stays held, whatever the path.
TEST_F(MembCalcAdjoin, HostObjectsAreGivenBack)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    FrameAboutY(1);
    const ULONG buckling = RefCount(buckling_.Get());
    const ULONG model = RefCount(adjoinModel_);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_EQ(RefCount(buckling_.Get()), buckling + 1);
    adjoinModel_->failSlot = 9;  // a failed read
    def_->record.name = "C2";
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_EQ(RefCount(adjoinModel_), model);
    EXPECT_EQ(RefCount(buckling_.Get()), buckling + 1);
    calc_.Reset();
    EXPECT_EQ(RefCount(buckling_.Get()), buckling);
    EXPECT_EQ(RefCount(adjoinModel_), model);
}

// An axis that needs the service fails the slot when the service, the host's buckling data or
// the host's model cannot be had, or the model cannot be read; the record's factor stays.
TEST_F(MembCalcAdjoin, FailuresOfAnAxisThatNeedsTheService)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    FrameAboutY(1);
    site_->SetAdjoinModel(nullptr);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    site_->SetAdjoinModel(adjoinModel_);
    adjoinModel_->failSlot = 18;
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_NEAR(LamY(), kLamYPerFactor, 1e-4);
    adjoinModel_->failSlot = 0;
    site_->SetBucklingData(nullptr);
    calc_.Reset();
    ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
}

// The module's service cannot be made, or what is made is not this module's own: an axis that
// needs it fails, a member without such an axis has nothing to do.
TEST_F(MembCalcAdjoin, ServiceThatCannotBeHad)
{
    const ComPtr<FailingFactory> failing = host::CreateHostObject<FailingFactory>();
    ComPtr<IClassFactory> foreign;
    ASSERT_EQ(platform::CreateHostClassFactory<adjointest::ForeignService>(foreign.Out()), S_OK);
    IClassFactory* const factories[] = {failing.Get(), foreign.Get()};
    for (IClassFactory* factory : factories) {
        ASSERT_NO_FATAL_FAILURE(RegisterServiceClass(factory));
        calc_.Reset();
        ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
        def_->record.buckTypeY = 5;
        ASSERT_NO_FATAL_FAILURE(Bind());
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
        def_->record.buckTypeY = kNoFlexuralBuckling;
        def_->record.name = def_->record.name == "C1" ? "C2" : "C1";
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
        CoRevokeClassObject(cookie_);
        cookie_ = 0;
    }
}


// A host that binds each member's adjoining-members tools with its member data has the
// calculation reach that member's own, whatever tools its client (the module's, which another
// thread may have set) offers: the model's braced factor about y (0.63, above) from the member's
// model, its block in the member's buckling data, nothing asked of the client. A member bound
// with no tools of its own fails the slot, the client's tools notwithstanding.
TEST_F(MembCalcAdjoin, ToolsAreThoseOfTheBoundMember)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    FrameAboutY(1);
    const ComPtr<host::BucklingData> memberBuckling = host::CreateHostObject<host::BucklingData>();
    objects_.member->SetTools(memberBuckling.Get(), adjoinModel_);
    site_->SetAdjoinModel(nullptr);
    site_->Log().Clear();

    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_NEAR(LamY(), 0.63 * kLamYPerFactor, 1e-4);
    EXPECT_EQ(adjoinModel_->selectedMember, 12);
    EXPECT_EQ(memberBuckling->Log().CountOf(host::BucklingData::SlotClear), 1);
    EXPECT_TRUE(buckling_->Log().Calls().empty());
    EXPECT_EQ(ToolCalls(*site_.Get()), 0);

    site_->SetAdjoinModel(adjoinModel_);
    objects_.member->SetTools(nullptr, nullptr);
    calc_.Reset();
    ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_EQ(ToolCalls(*site_.Get()), 0);
}

// The factors of the last slot 17, as the calculation reports them beside the host's interface:
// none before it, the model's braced factor about y after it (0.63, above), none about z (no
// flexural buckling), and none after a slot 17 that failed.
TEST_F(MembCalcAdjoin, ReportsTheFactorsOfItsLastComputation)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    ComPtr<IAdjoiningFactors> factors;
    ASSERT_EQ(calc_.As(factors), S_OK);
    double factor = -1.0;
    EXPECT_EQ(factors->GetAdjoiningFactor(1, &factor), S_FALSE);
    EXPECT_EQ(factor, 0.0);

    FrameAboutY(1);
    ASSERT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_EQ(factors->GetAdjoiningFactor(1, &factor), S_OK);
    EXPECT_NEAR(factor, 0.63, 1e-6);
    factor = -1.0;
    EXPECT_EQ(factors->GetAdjoiningFactor(2, &factor), S_FALSE);
    EXPECT_EQ(factor, 0.0);
    for (LONG axis : {0, 3}) EXPECT_EQ(factors->GetAdjoiningFactor(axis, &factor), E_INVALIDARG) << axis;
    EXPECT_EQ(factors->GetAdjoiningFactor(1, nullptr), E_POINTER);

    adjoinModel_->failSlot = 9;
    def_->record.name = "C2";
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_EQ(factors->GetAdjoiningFactor(1, &factor), S_FALSE);
}

}  // namespace
}  // namespace steeljp_test

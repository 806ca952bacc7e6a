// steelru's member calculation computing the buckling length factor from adjoining members (slot
// 17), as the host runs it before the points: the types from the buckling-axis block (8, 9, 10)
// and the type from the host's model of the frame (14), the sway flag each axis takes from its
// factor as the definition was read (-1.0: braced), and the failures.
//
// The column of the fixture: 4 m, Iy = 8e-5 m⁴, so its stiffness c = Iy / L = 2e-5 m³. Each
// block item's stiffness is its second moment over its length. The factor of a computation the
// host reads back from the module's adjoin service, which keeps the input of the axis it
// computed last; the check that uses it comes with the SNiP checks.
#include <memory>
#include <string>
#include <vector>

#include "host/objects/adjoin_model.h"
#include "host/objects/buckling_data.h"
#include "host/objects/host_object.h"
#include "host/objects/member_data.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

using platform::ComPtr;

// The module's own adjoin service class, made through the loaded module's class object and kept,
// so that the test reads the service the calculation used.
class KeepingServiceFactory : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;
    void SetModuleFactory(IClassFactory* factory) { module_ = ComPtr<IClassFactory>(factory); }
    IQDsnAdjoinService* Made() const { return made_.Get(); }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!made_) {
            const HRESULT hr = module_->CreateInstance(outer, IQDsnAdjoinService::iid, made_.OutVoid());
            if (FAILED(hr)) return hr;
        }
        return made_->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<IClassFactory> module_;
    ComPtr<IQDsnAdjoinService> made_;
};

// Host support conditions of the adjoining types.
constexpr LONG kType8 = 12;
constexpr LONG kType9 = 13;
constexpr LONG kType10 = 14;
constexpr LONG kType14 = 29;
constexpr LONG kType13 = 28;

class SteelruMembCalcAdjoin : public MembCalcTest {
protected:
    void SetUp() override
    {
        MembCalcTest::SetUp();
        if (HasFatalFailure()) return;
        // The stiffness of the column alike in every view of the section.
        for (LONG mode = 2; mode <= host::kSectionModeCount; ++mode)
            model_->section.properties[mode] = model_->section.properties[1];
        model_->frame = Frame();
        objects_ = host::CreateMemberHostObjects(model_);
        adjoin_->SetModel(model_);
        site_->SetBucklingData(buckling_.Get());
        site_->SetAdjoinModel(adjoin_.Get());

        ComPtr<IClassFactory> moduleFactory;
        ASSERT_EQ(getClassObject_(steelru::CLSID_NormAdjoinService, IClassFactory::iid, moduleFactory.OutVoid()), S_OK);
        keeping_->SetModuleFactory(moduleFactory.Get());
        ASSERT_NO_FATAL_FAILURE(RegisterClass(steelru::CLSID_NormAdjoinService, keeping_.Get()));
    }
    void TearDown() override
    {
        calc_.Reset();
        RevokeClass();
        keeping_.Reset();
        site_->SetAdjoinModel(nullptr);
        site_->SetBucklingData(nullptr);
        MembCalcTest::TearDown();
    }

    // About y: the foot (0, 0) fixed by its support, at the head (0, 4) one beam to (6, 4),
    // I = 1.2e-4 m⁴ and the column's modulus, pinned at its far end: 1.2e-4 / 6 = 2e-5 = c.
    static host::AdjoinFrameValues Frame()
    {
        host::AdjoinElementValues beam;
        beam.x = 6.0;
        beam.y = 4.0;
        beam.modulus = 2.06e11;
        beam.inertia = 1.2e-4;
        beam.chainEnd = 1;
        beam.support = {1, 1, 0};
        host::AdjoinPlaneValues plane;
        plane.start.support = 2;
        plane.end.y = 4.0;
        plane.end.members = {{beam}};
        host::AdjoinFrameValues frame;
        frame.planes[1] = plane;
        return frame;
    }

    // The definition's y axis of the given host condition and factor, z without buckling; the
    // block of y from the host's tool, items (length, second moment) from 1 on.
    void DefineY(LONG condition, double factorY, const std::vector<std::pair<double, double>>& items = {},
                 LONG mode1 = 2, double factor1 = 1.0)
    {
        ASSERT_EQ(PutLongKey(def_.Get(), "SuppCondY", condition), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "SuppCondZ", kType13), S_OK);
        ASSERT_EQ(PutDoubleKey(def_.Get(), "CoefY", factorY), S_OK);
        auto block = host::CreateHostObject<host::BucklingData>();
        for (std::size_t i = 0; i < items.size(); ++i) {
            block->ItemAt(static_cast<LONG>(i + 1)).value1 = items[i].first;
            block->ItemAt(static_cast<LONG>(i + 1)).value2 = items[i].second;
        }
        block->AxisSettings().mode1 = mode1;
        block->AxisSettings().factor1 = factor1;
        ASSERT_EQ(def_->ImportBuckling(1, block.Get()), S_OK);
    }

    // The factor of the axis the service computed last, as the service gives it again.
    double ServiceFactor()
    {
        double factor = -1.0;
        EXPECT_NE(keeping_->Made(), nullptr);
        if (keeping_->Made()) {
            EXPECT_EQ(keeping_->Made()->GetLengthFactor(&factor), S_OK);
        }
        return factor;
    }

    LONG ServiceDiagramKind()
    {
        LONG kind = -1;
        if (keeping_->Made()) {
            EXPECT_EQ(keeping_->Made()->GetDiagramKind(&kind), S_OK);
        }
        return kind;
    }

    ComPtr<host::AdjoinModel> adjoin_ = host::CreateHostObject<host::AdjoinModel>();
    ComPtr<host::BucklingData> buckling_ = host::CreateHostObject<host::BucklingData>();
    ComPtr<KeepingServiceFactory> keeping_ = host::CreateHostObject<KeepingServiceFactory>();
};

// Item 1 a beam of 6 m with 1.2e-4 m⁴ at the first end: n = 2e-5 / 2e-5 = 1; item 4 a beam of
// 8 m with 1.2e-4 m⁴ at the second end: 1.5e-5 / 2e-5 = 0.75. One frame, one span, end code 0.
//   Type 8 (far end pinned, p = 0): braced sqrt((1 + 0.46) / (1 + 0.93)) = 0.8697567;
//     sway 2 sqrt(1 + 0.38 / 1) = 2.3494680.
//   Type 9 (far end fixed, p = 50): braced sqrt((1 + 0.46 * 51 + 0.18 * 50) /
//     (1 + 0.93 * 51 + 0.71 * 50)) = sqrt(33.46 / 83.93) = 0.6313997; sway
//     sqrt((1 + 0.56) / (1 + 0.14)) = 1.1697953.
//   Type 10 (both ends from the items): braced, n = 1, p = 0.75:
//     sqrt((1 + 0.46 * 1.75 + 0.18 * 0.75) / (1 + 0.93 * 1.75 + 0.71 * 0.75)) = sqrt(1.94 / 3.16)
//     = 0.7835331; sway, the first end halved to n = 0.5 (> 0.2):
//     sqrt(0.78) * 1.38 / sqrt(0.5 * 0.75 * 1.65 + 0.05) = 1.4903713.
// The factor -1.0 read with the definition makes the axis braced; any other sways.
// The axis settings' mode 3 scales the column's second moment by their first factor: with 2.0,
// c = 4e-5 and n = 0.5; type 8 braced: sqrt((1 + 0.23) / (1 + 0.465)) = 0.9162917. Modes 2 and 4
// take it as it is.
TEST_F(SteelruMembCalcAdjoin, FactorsOfTheBlockTypesWorkedByHand)
{
    const struct {
        LONG condition;
        double givenFactor;
        double factor;
        LONG diagramKind;
        LONG mode1 = 2;
        double factor1 = 1.0;
    } cases[] = {
        {kType8, -1.0, 0.8697567, 7},        {kType8, 1.0, 2.3494680, 7},   {kType9, -1.0, 0.6313997, 7},
        {kType9, 0.7, 1.1697953, 7},         {kType10, -1.0, 0.7835331, 11}, {kType10, 2.0, 1.4903713, 11},
        {kType8, -1.0, 0.9162917, 7, 3, 2.0}, {kType8, -1.0, 0.8697567, 7, 4, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("condition " + std::to_string(c.condition) + ", factor " + std::to_string(c.givenFactor) +
                     ", mode " + std::to_string(c.mode1));
        def_ = MakeDefinition();
        ASSERT_NO_FATAL_FAILURE(
            DefineY(c.condition, c.givenFactor, {{6.0, 1.2e-4}, {0, 0}, {0, 0}, {8.0, 1.2e-4}}, c.mode1, c.factor1));
        ASSERT_NO_FATAL_FAILURE(Bind());
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
        EXPECT_NEAR(ServiceFactor(), c.factor, 5e-8);
        EXPECT_EQ(ServiceDiagramKind(), c.diagramKind);
        // The tool holds the y block as the definition gave it.
        EXPECT_EQ(buckling_->ItemAt(1).value1, 6.0);
        EXPECT_EQ(buckling_->ItemAt(4).value2, 1.2e-4);
        // Types 8, 9 and 10 need no model of the frame.
        EXPECT_TRUE(adjoin_->Log().Calls().empty());
    }
}

// The flag is the definition's as read: a second computation of the same definition stays
// braced although the held factor is now the computed one, and so does one after a full read.
TEST_F(SteelruMembCalcAdjoin, TheSwayFlagComesFromTheDefinitionAsRead)
{
    ASSERT_NO_FATAL_FAILURE(DefineY(kType8, -1.0, {{6.0, 1.2e-4}}));
    ASSERT_NO_FATAL_FAILURE(Bind());
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK) << run;
        EXPECT_NEAR(ServiceFactor(), 0.8697567, 5e-8) << run;
    }
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);  // the next computation reads the definition whole
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_NEAR(ServiceFactor(), 0.8697567, 5e-8);
    // Given a factor, the axis sways from the next full read on.
    ASSERT_EQ(PutDoubleKey(def_.Get(), "CoefY", 1.0), S_OK);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_NEAR(ServiceFactor(), 2.3494680, 5e-8);
}

// Type 14 reads the frame about y from the host's model: the member's plane, its ends, the span
// count and the beam; the member's modulus is asked for the beam's stiffness (same modulus:
// unscaled).
TEST_F(SteelruMembCalcAdjoin, TypeFourteenReadsTheHostsModel)
{
    ASSERT_NO_FATAL_FAILURE(DefineY(kType14, -1.0));
    ASSERT_NO_FATAL_FAILURE(Bind());
    objects_.member->Log().Clear();
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    const std::vector<std::string> selected = adjoin_->Log().ArgsOf(host::AdjoinModel::SlotSelectMember);
    EXPECT_EQ(selected, std::vector<std::string>{"1, 21"});
    EXPECT_EQ(adjoin_->Log().CountOf(host::AdjoinModel::SlotGetSpanCount), 1);
    EXPECT_EQ(adjoin_->Log().ArgsOf(host::AdjoinModel::SlotGetEndMember), std::vector<std::string>{"1"});
    EXPECT_EQ(objects_.member->Log().ArgsOf(host::MemberData::SlotGetMaterialReal), std::vector<std::string>{"2"});
    EXPECT_EQ(ServiceDiagramKind(), 11);
    LONG axis = -1;
    ASSERT_NE(keeping_->Made(), nullptr);
    EXPECT_EQ(keeping_->Made()->GetAxis(&axis), S_OK);
    EXPECT_EQ(axis, 1);
}

// Type 14 about z reads the plane of z; a frame that models only y then fails the slot.
TEST_F(SteelruMembCalcAdjoin, TypeFourteenAboutZReadsThePlaneOfZ)
{
    ASSERT_EQ(PutLongKey(def_.Get(), "SuppCondZ", kType14), S_OK);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_EQ(adjoin_->Log().ArgsOf(host::AdjoinModel::SlotSelectMember), std::vector<std::string>{"2, 21"});
}

// Without the host's model of the frame, or with one whose call fails, type 14 fails the slot;
// the types from the block do not need it.
TEST_F(SteelruMembCalcAdjoin, TypeFourteenFailsWithoutAModel)
{
    ASSERT_NO_FATAL_FAILURE(DefineY(kType14, -1.0));
    ASSERT_NO_FATAL_FAILURE(Bind());
    site_->SetAdjoinModel(nullptr);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    site_->SetAdjoinModel(adjoin_.Get());
    adjoin_->Log().FailCall(host::AdjoinModel::SlotGetSpanCount, 1, E_FAIL);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    adjoin_->Log().ClearFaults();
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);

    def_ = MakeDefinition();
    ASSERT_EQ(def_->PutName(platform::BStr("C2").Get()), S_OK);
    ASSERT_NO_FATAL_FAILURE(DefineY(kType9, -1.0, {{6.0, 1.2e-4}}));
    ASSERT_NO_FATAL_FAILURE(Bind());
    site_->SetAdjoinModel(nullptr);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
}

// A member whose axes take no adjoining members has nothing to compute and asks for no service.
TEST_F(SteelruMembCalcAdjoin, NoAdjoiningTypeNoService)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    EXPECT_EQ(keeping_->Made(), nullptr);
    EXPECT_TRUE(buckling_->Log().Calls().empty());
}

// Without the host's buckling-data tool an axis that needs the service fails the slot.
TEST_F(SteelruMembCalcAdjoin, NoToolNoFactor)
{
    site_->SetBucklingData(nullptr);
    ASSERT_NO_FATAL_FAILURE(DefineY(kType8, -1.0, {{6.0, 1.2e-4}}));
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
}

}  // namespace
}  // namespace steelru_test

/*
 * Drives the host's COM object for the frame around a member as a module would: SelectMember picks
 * a plane by axis and member number, the getters then answer for that plane, and GetStartMember or
 * GetEndMember hands out a chain whose elements are selected in the same way. The tests fix the
 * results for a missing selection, a bad index and a null pointer, and that a failed selection
 * drops the one before. They also cover reference counts and the call log with its injected
 * faults. Model() supplies the frame that the expected numbers come from.
 */
#include "host/objects/adjoin_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/host_object.h"

using host::AdjoinChain;
using host::AdjoinModel;

namespace {

// The slot numbers the module calls by.
static_assert(AdjoinModel::SlotSelectMember == 7 && AdjoinModel::SlotGetAngle == 13);
// A slot number is a position in the interface's function table, so moving a method would make a
// caller reach another one; these checks stop the build instead.
static_assert(AdjoinModel::SlotGetStartMemberCount == 18 && AdjoinModel::SlotGetEndMember == 22);
static_assert(AdjoinModel::SlotGetSpanCount == 20);
// The chain counts its slots for itself. Both interfaces start at 7 because IUnknown's three
// methods and IDispatch's four take 0 to 6.
static_assert(AdjoinChain::SlotGetElementCount == 7 && AdjoinChain::SlotGetSupport == 18);

// The one member number the model answers to; kMember + 1 serves as an unknown member, and the log
// test expects this value as the text "21".
constexpr LONG kMember = 21;

// Fields not set here keep their defaults, so a test can set just those it reads back.
host::AdjoinElementValues Element(double x, double y, double inertia)
{
    host::AdjoinElementValues e;
    e.x = x;
    e.y = y;
    e.modulus = 2.05e11;
    e.inertia = inertia;
    return e;
}

// About y: a column from (0, 0) to (0, 4) with two beams at its start and one two-element
// column above its end; about z: the same nodes, hinged and pinned, nothing adjoining.
std::shared_ptr<host::MemberModel> Model()
{
    auto model = std::make_shared<host::MemberModel>();
    model->memberNumber = kMember;
    host::AdjoinPlaneValues y;
    // These three differ from what plane z is left with, so an answer taken from the wrong plane
    // shows.
    y.aligned = 0;
    y.angle = 0.25;
    y.spans = 3;
    // The order is x, y, release, support, members: the 2 here is the start support that
    // GetStartSupport must answer.
    y.start = {0.0, 0.0, 0, 2, {}};
    y.end = {0.0, 4.0, 0, 0, {}};
    host::AdjoinElementValues left = Element(-6.0, 0.0, 4.0e-4);
    left.chainEnd = 1;
    left.endFixity = 2;
    host::AdjoinElementValues right = Element(6.0, 0.0, 3.0e-4);
    right.chainEnd = 1;
    right.support = {1, 1, 0};
    // The order gives the indices the tests ask by: left is start member 1 and right is 2, as the
    // interface counts from 1.
    y.start.members = {{left}, {right}};
    host::AdjoinElementValues top = Element(0.0, 8.0, 1.0e-4);
    top.auxCode = 5;
    top.startRelease = 1;
    top.endRelease = 1;
    y.end.members = {{Element(0.0, 6.0, 1.0e-4), top}};  // no end mark
    host::AdjoinPlaneValues z;
    z.start = {0.0, 0.0, 1, 1, {}};
    z.end = {0.0, 4.0, 1, 1, {}};
    // The planes are keyed by host axis, 1 for y and 2 for z, the same number SelectMember takes.
    model->frame = host::AdjoinFrameValues{{{1, y}, {2, z}}};
    return model;
}

// The reference count an object holds now.
ULONG CountOf(IUnknown* object)
{
    // Release returns the count left after it, so adding one reference and dropping it again reads
    // the count without changing it. The object must be alive when this is called.
    object->AddRef();
    return object->Release();
}

// Each test gets a model object of its own with the frame set but no plane selected, so a test
// that reads values has to call SelectMember first.
class HostAdjoinModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on a null model_.
        ASSERT_TRUE(model_);
        model_->SetModel(Model());
    }

    // Takes the 1-based index of a member at the start or end node of the selected plane. A failed
    // call is recorded as a test failure and the pointer returned may be empty.
    platform::ComPtr<HostAdjoinChain> Chain(bool start, LONG index)
    {
        platform::ComPtr<HostAdjoinChain> chain;
        EXPECT_EQ(start ? model_->GetStartMember(index, chain.Out()) : model_->GetEndMember(index, chain.Out()), S_OK);
        return chain;
    }

    platform::ComPtr<AdjoinModel> model_ = host::CreateHostObject<AdjoinModel>();
};

TEST_F(HostAdjoinModelTest, SelectedPlaneAnswersItsNodesReleasesSupportsAndCounts)
{
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    // The out values start at -1, which no getter here should answer, so one that returns S_OK
    // without writing is caught.
    LONG n = -1;
    double v = -1.0;
    EXPECT_EQ(model_->GetAligned(&n), S_OK);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(model_->GetAngle(&v), S_OK);
    EXPECT_EQ(v, 0.25);
    EXPECT_EQ(model_->GetEndY(&v), S_OK);
    EXPECT_EQ(v, 4.0);
    EXPECT_EQ(model_->GetStartSupport(&n), S_OK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(model_->GetStartMemberCount(&n), S_OK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(model_->GetEndMemberCount(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(model_->GetSpanCount(&n), S_OK);
    EXPECT_EQ(n, 3);

    // A second selection on the same object replaces the first: the answers below are those of
    // plane z.
    ASSERT_EQ(model_->SelectMember(2, kMember), S_OK);
    EXPECT_EQ(model_->GetSpanCount(&n), S_OK);
    EXPECT_EQ(n, 1);  // a plane that gives none: one span
    EXPECT_EQ(model_->GetEndRelease(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(model_->GetEndSupport(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(model_->GetStartMemberCount(&n), S_OK);
    EXPECT_EQ(n, 0);
    platform::ComPtr<HostAdjoinChain> none;
    // Plane z has no adjoining members, so even index 1 is out of range, and the out pointer stays
    // empty.
    EXPECT_EQ(model_->GetStartMember(1, none.Out()), E_INVALIDARG);
    EXPECT_FALSE(none);
}

TEST_F(HostAdjoinModelTest, UnknownMemberOrAxisFailsAndForgetsTheSelection)
{
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    // The failed call must also clear the earlier selection. Otherwise GetAligned would go on
    // answering for plane y though the caller had asked for another member.
    EXPECT_EQ(model_->SelectMember(1, kMember + 1), E_FAIL);
    LONG n = -1;
    EXPECT_EQ(model_->GetAligned(&n), E_FAIL);
    EXPECT_EQ(n, -1);
    // An axis other than 1 or 2 is a bad argument; a valid axis without data, as in the cases
    // below, gives E_FAIL.
    for (LONG axis : {0, 3, -1}) EXPECT_EQ(model_->SelectMember(axis, kMember), E_INVALIDARG) << axis;

    auto yOnly = Model();
    yOnly->frame->planes.erase(2);
    model_->SetModel(yOnly);
    EXPECT_EQ(model_->SelectMember(2, kMember), E_FAIL);  // a plane the frame does not model
    auto noFrame = Model();
    noFrame->frame.reset();
    model_->SetModel(noFrame);
    EXPECT_EQ(model_->SelectMember(1, kMember), E_FAIL);
    // A null model is accepted and behaves as one without a frame.
    model_->SetModel(nullptr);
    EXPECT_EQ(model_->SelectMember(1, kMember), E_FAIL);
}

TEST_F(HostAdjoinModelTest, SlotsWithoutSelectionFailAndNullOutPointersGiveEPointer)
{
    LONG n = 0;
    double v = 0.0;
    platform::ComPtr<HostAdjoinChain> chain;
    EXPECT_EQ(model_->GetStartX(&v), E_FAIL);
    EXPECT_EQ(model_->GetEndMemberCount(&n), E_FAIL);
    EXPECT_EQ(model_->GetSpanCount(&n), E_FAIL);
    EXPECT_EQ(model_->GetEndMember(1, chain.Out()), E_FAIL);
    // With a plane selected, the null pointer is the one thing wrong in the calls below, so
    // E_POINTER cannot be confused with the E_FAIL of a missing selection.
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    const std::vector<std::function<HRESULT()>> calls = {
        [&] { return model_->GetAligned(nullptr); },       [&] { return model_->GetStartY(nullptr); },
        [&] { return model_->GetAngle(nullptr); },         [&] { return model_->GetStartRelease(nullptr); },
        [&] { return model_->GetEndSupport(nullptr); },    [&] { return model_->GetStartMemberCount(nullptr); },
        [&] { return model_->GetStartMember(1, nullptr); }, [&] { return model_->GetSpanCount(nullptr); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_POINTER) << "call " << i;
}

TEST_F(HostAdjoinModelTest, ChainsAnswerTheirElementsAsWritten)
{
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    platform::ComPtr<HostAdjoinChain> column = Chain(false, 1);
    ASSERT_TRUE(column);
    LONG n = -1;
    double v = -1.0;
    EXPECT_EQ(column->GetElementCount(&n), S_OK);
    EXPECT_EQ(n, 2);  // the real count, though no element carries an end mark
    EXPECT_EQ(column->GetChainEnd(&n), E_FAIL);  // nothing selected yet
    ASSERT_EQ(column->SelectElement(2), S_OK);
    EXPECT_EQ(column->GetChainEnd(&n), S_OK);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(column->GetAuxCode(&n), S_OK);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(column->GetY(&v), S_OK);
    EXPECT_EQ(v, 8.0);
    EXPECT_EQ(column->GetStartRelease(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(column->GetEndRelease(&n), S_OK);
    EXPECT_EQ(n, 1);
    // Elements count from 1, so for a chain of two both 3 and 0 are refused.
    EXPECT_EQ(column->SelectElement(3), E_INVALIDARG);
    EXPECT_EQ(column->SelectElement(0), E_INVALIDARG);

    platform::ComPtr<HostAdjoinChain> right = Chain(true, 2);
    ASSERT_EQ(right->SelectElement(1), S_OK);
    EXPECT_EQ(right->GetInertia(&v), S_OK);
    EXPECT_EQ(v, 3.0e-4);
    EXPECT_EQ(right->GetModulus(&v), S_OK);
    EXPECT_EQ(v, 2.05e11);
    const LONG expected[] = {1, 1, 0};
    // Directions run from 1 to 3 over the support array {1, 1, 0} set in Model(), hence the index
    // direction - 1.
    for (LONG direction = 1; direction <= 3; ++direction) {
        EXPECT_EQ(right->GetSupport(direction, &n), S_OK);
        EXPECT_EQ(n, expected[direction - 1]) << direction;
    }
    EXPECT_EQ(right->GetSupport(4, &n), E_INVALIDARG);
    EXPECT_EQ(right->GetSupport(1, nullptr), E_POINTER);
    platform::ComPtr<HostAdjoinChain> left = Chain(true, 1);
    ASSERT_EQ(left->SelectElement(1), S_OK);
    EXPECT_EQ(left->GetEndFixity(&n), S_OK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(left->GetX(&v), S_OK);
    EXPECT_EQ(v, -6.0);
}

TEST_F(HostAdjoinModelTest, ChainHandedOutCarriesOneReferenceOfItsOwn)
{
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    AdjoinChain* held = model_->ChainAt(1, AdjoinModel::End::Start, 2);
    ASSERT_NE(held, nullptr);
    // The count is taken with the raw pointer already in hand, so the checks below measure just
    // what the handed-out pointers add.
    const ULONG before = CountOf(held);
    {
        platform::ComPtr<HostAdjoinChain> first = Chain(true, 2);
        platform::ComPtr<HostAdjoinChain> second = Chain(true, 2);
        EXPECT_EQ(first.Get(), static_cast<HostAdjoinChain*>(held));
        // Both calls give the same chain object, each with a reference of its own: two more while
        // the pointers live, and none once the block has ended.
        EXPECT_EQ(CountOf(held), before + 2);
    }
    EXPECT_EQ(CountOf(held), before);
    // A chain the caller still holds outlives a new model.
    platform::ComPtr<HostAdjoinChain> kept = Chain(true, 2);
    // The model lets go of its frame here, and the reference in kept must be enough to keep the
    // chain and its one element alive.
    model_->SetModel(nullptr);
    LONG n = 0;
    EXPECT_EQ(kept->GetElementCount(&n), S_OK);
    EXPECT_EQ(n, 1);
}

TEST_F(HostAdjoinModelTest, InjectedFaultsAnswerAndCallsAreLogged)
{
    // Makes the first call of this slot fail; the second goes through and answers 0.0.
    model_->Log().FailCall(AdjoinModel::SlotGetEndX, 1, E_FAIL);
    ASSERT_EQ(model_->SelectMember(1, kMember), S_OK);
    double v = -1.0;
    EXPECT_EQ(model_->GetEndX(&v), E_FAIL);
    EXPECT_EQ(v, -1.0);
    EXPECT_EQ(model_->GetEndX(&v), S_OK);
    EXPECT_EQ(v, 0.0);
    platform::ComPtr<HostAdjoinChain> chain = Chain(false, 1);
    // The failed call is logged like the others. Arguments passed in are written as text, "1, 21"
    // for axis and member, while out pointers leave no trace. Calls made on a chain go to the
    // chain's own log.
    EXPECT_EQ(model_->Log().Calls(), (std::vector<host::Call>{{AdjoinModel::SlotSelectMember, "1, 21"},
                                                              {AdjoinModel::SlotGetEndX, ""},
                                                              {AdjoinModel::SlotGetEndX, ""},
                                                              {AdjoinModel::SlotGetEndMember, "1"}}));

    // ChainAt reaches the object that chain already points to, so the fault set through column
    // strikes calls made through chain.
    AdjoinChain* column = model_->ChainAt(1, AdjoinModel::End::End, 1);
    // Calls are counted per slot, not per element: GetInertia succeeds on element 1 as the first
    // call and fails on element 2 as the second.
    column->Log().FailCall(AdjoinChain::SlotGetInertia, 2, E_FAIL);
    ASSERT_EQ(chain->SelectElement(1), S_OK);
    EXPECT_EQ(chain->GetInertia(&v), S_OK);
    ASSERT_EQ(chain->SelectElement(2), S_OK);
    EXPECT_EQ(chain->GetInertia(&v), E_FAIL);
    EXPECT_EQ(column->Log().ArgsOf(AdjoinChain::SlotSelectElement), (std::vector<std::string>{"1", "2"}));
}

TEST_F(HostAdjoinModelTest, AnswersItsInterfacesAndItsBases)
{
    for (const IID& iid : {HostAdjoinModel::iid, IDispatch::iid, IUnknown::iid}) {
        // Declared inside the loop so that the reference from each query is released before the
        // next.
        platform::ComPtr<IUnknown> found;
        EXPECT_EQ(model_->QueryInterface(iid, found.OutVoid()), S_OK);
    }
    platform::ComPtr<IUnknown> found;
    // ChainAt is given the axis itself and needs no SelectMember before it.
    EXPECT_EQ(model_->ChainAt(1, AdjoinModel::End::Start, 1)->QueryInterface(HostAdjoinChain::iid, found.OutVoid()),
              S_OK);
}

}  // namespace

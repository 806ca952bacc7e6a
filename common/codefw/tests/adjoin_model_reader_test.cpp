// Reading the host's model of the adjoining members: the calls in slot order, the values they
// fill, the stiffness about the axis, and the first failed call ending the read.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/codefw/adjoin_model_reader.h"
#include "common/codefw/testing/fake_adjoin_model.h"

namespace {

using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;
using codefw::AdjoinMemberSection;
using codefw::ReadAdjoinData;
using codefw::ReadAdjoinElements;
using adjointest::CreateFake;
using adjointest::FakeAdjoinChain;
using adjointest::FakeAdjoinModel;

constexpr double kE = 2e11;
const AdjoinMemberSection kReaderSection{42, 8e-5, 2e-5};

AdjoinElement ReaderElement(double x, double y, double inertia)
{
    AdjoinElement e;
    e.chainEnd = 1;
    e.auxCode = 17;
    e.modulus = kE;
    e.x = x;
    e.y = y;
    e.inertia = inertia;
    e.supportX = 1;
    e.supportY = 1;
    return e;
}

// The column from (0, 0) to (0, 4), fixed at the bottom, with a pinned beam at the top.
void SetReaderFrame(FakeAdjoinModel& model)
{
    model.data.endY = 4.0;
    model.data.startRelease = 0;
    model.data.endRelease = 0;
    model.data.startSupport = 2;
    model.data.endSupport = 0;
    model.data.endMembers = {AdjoinChain{ReaderElement(6.0, 4.0, 1.2e-4)}};
}

// Two members at the start (a beam of two elements and a column), one at the end.
void SetThreeMembers(FakeAdjoinModel& model)
{
    SetReaderFrame(model);
    AdjoinElement first = ReaderElement(3.0, 0.0, 1.2e-4);
    first.chainEnd = 0;
    first.endFixity = 2;
    first.startRelease = 1;
    first.endRelease = 1;
    AdjoinElement second = ReaderElement(6.0, 0.0, 1.2e-4);
    second.supportRotation = 1;
    model.data.startMembers = {AdjoinChain{first, second}, AdjoinChain{ReaderElement(0.0, -4.0, 8e-5)}};
}

TEST(AdjoinModelReader, ReadsEveryValueInSlotOrder)
{
    platform::ComPtr<HostAdjoinModel> holder;
    FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
    SetThreeMembers(*model);
    model->data.startX = 1.5;
    model->data.startY = -2.5;
    model->data.endX = 3.5;
    model->data.endY = 7.5;

    AdjoinData d;
    ASSERT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 1);
    EXPECT_EQ(model->selectedAxis, 1);
    EXPECT_EQ(model->selectedMember, 42);
    const std::vector<int> expected{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 21, 19, 22};
    EXPECT_EQ(model->calls, expected);

    EXPECT_EQ(d.startX, 1.5);
    EXPECT_EQ(d.startY, -2.5);
    EXPECT_EQ(d.endX, 3.5);
    EXPECT_EQ(d.endY, 7.5);
    EXPECT_EQ(d.startRelease, 0);
    EXPECT_EQ(d.endRelease, 0);
    EXPECT_EQ(d.startSupport, 2);
    EXPECT_EQ(d.endSupport, 0);
    EXPECT_EQ(d.stiffness, 8e-5);
    EXPECT_EQ(d.modulus, 0.0);  // the caller's to set
    EXPECT_EQ(d.startMembers, model->data.startMembers);
    EXPECT_EQ(d.endMembers, model->data.endMembers);
    EXPECT_EQ(*model->liveChains, 0);
}

TEST(AdjoinModelReader, ReadsEachElementInSlotOrder)
{
    platform::ComPtr<HostAdjoinChain> holder;
    FakeAdjoinChain* chain = CreateFake<FakeAdjoinChain>(holder);
    AdjoinElement e = ReaderElement(6.0, 0.5, 1.2e-4);
    e.startRelease = 1;
    e.endRelease = 1;
    e.endFixity = 2;
    e.supportX = 0;
    e.supportRotation = 5;
    chain->elements = {e, ReaderElement(1.0, 2.0, 3.0)};
    AdjoinChain read{ReaderElement(9.0, 9.0, 9.0)};  // replaced
    ASSERT_EQ(ReadAdjoinElements(chain, read), 1);
    EXPECT_EQ(read, chain->elements);
    const std::vector<int> one{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 18, 18};
    std::vector<int> expected{7};
    expected.insert(expected.end(), one.begin(), one.end());
    expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(chain->calls, expected);
}

// Second axis: axis code 2. Aligned: I22. Not aligned at 30 degrees, for either axis:
// 8e-5·cos²30 + 2e-5·sin²30 = 6e-5 + 0.5e-5 = 6.5e-5.
TEST(AdjoinModelReader, StiffnessAboutTheAxis)
{
    struct StiffnessCase {
        int axis;
        LONG aligned;
        double angle;
        LONG hostAxis;
        double stiffness;
    };
    const double deg30 = std::acos(-1.0) / 6.0;
    const StiffnessCase cases[] = {
        {0, 1, deg30, 1, 8e-5},
        {1, 1, deg30, 2, 2e-5},
        {0, 0, deg30, 1, 6.5e-5},
        {1, 0, deg30, 2, 6.5e-5},
        {0, 0, 0.0, 1, 8e-5},
        {1, 0, deg30 * 3.0, 2, 2e-5},
    };
    for (const StiffnessCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis << " aligned " << c.aligned);
        platform::ComPtr<HostAdjoinModel> holder;
        FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
        model->aligned = c.aligned;
        model->angle = c.angle;
        AdjoinData d;
        ASSERT_EQ(ReadAdjoinData(c.axis, kReaderSection, model, d), 1);
        EXPECT_EQ(model->selectedAxis, c.hostAxis);
        EXPECT_NEAR(d.stiffness, c.stiffness, 1e-17);
    }
}
// The span count is asked for (slot 20, after the end nodes) only by a reader that wants it;
// otherwise it stays at one, whatever the host holds; a failed slot 20 fails the read.
TEST(AdjoinModelReader, SpanCountOnlyWhenAsked)
{
    const struct {
        const char* what;
        bool readSpans;
        int failSlot;
        int result;
        int spans;
        std::vector<int> calls;
    } cases[] = {
        {"not asked", false, 0, 1, 1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 21, 19, 22}},
        {"asked", true, 0, 1, 3, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 18, 21, 21, 19, 22}},
        {"asked, failing", true, 20, 0, 1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ComPtr<HostAdjoinModel> holder;
        FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
        SetThreeMembers(*model);
        model->data.spans = 3;
        model->failSlot = c.failSlot;
        AdjoinData d;
        d.spans = 7;  // cleared by the read
        EXPECT_EQ(ReadAdjoinData(0, kReaderSection, model, d, c.readSpans), c.result);
        EXPECT_EQ(d.spans, c.spans);
        EXPECT_EQ(model->calls, c.calls);
    }
}

TEST(AdjoinModelReader, NoAdjoiningMembersReadsEmptyLists)
{
    platform::ComPtr<HostAdjoinModel> holder;
    FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
    AdjoinData d;
    d.startMembers.push_back({});
    d.endMembers.push_back({});
    ASSERT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 1);
    EXPECT_TRUE(d.startMembers.empty());
    EXPECT_TRUE(d.endMembers.empty());
    EXPECT_EQ(model->calls, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// Every failed model call ends the read at once with 0.
TEST(AdjoinModelReader, AnyFailedModelCallFails)
{
    for (int slot : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22}) {
        SCOPED_TRACE(slot);
        platform::ComPtr<HostAdjoinModel> holder;
        FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
        SetThreeMembers(*model);
        model->failSlot = slot;
        AdjoinData d;
        EXPECT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 0);
        EXPECT_EQ(model->calls.back(), slot);
        EXPECT_EQ(*model->liveChains, 0);
    }
}

// Every failed chain call fails the read; the members read before stay, the failing one is not
// added.
TEST(AdjoinModelReader, FailedElementKeepsTheMembersBefore)
{
    for (int slot : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(slot);
        platform::ComPtr<HostAdjoinModel> holder;
        FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
        SetThreeMembers(*model);
        model->chainFailEnd = 21;
        model->chainFailMember = 2;
        model->chainFailSlot = slot;
        AdjoinData d;
        EXPECT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 0);
        ASSERT_EQ(d.startMembers.size(), 1u);
        EXPECT_EQ(d.startMembers[0], model->data.startMembers[0]);
        EXPECT_TRUE(d.endMembers.empty());
        EXPECT_EQ(*model->liveChains, 0);
    }
}

// The second element of the first member fails: nothing is added.
TEST(AdjoinModelReader, FailedSecondElementAddsNothing)
{
    platform::ComPtr<HostAdjoinModel> holder;
    FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
    SetThreeMembers(*model);
    model->chainFailEnd = 21;
    model->chainFailMember = 1;
    model->chainFailSlot = 14;
    model->chainFailElement = 2;
    AdjoinData d;
    EXPECT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 0);
    EXPECT_TRUE(d.startMembers.empty());
    EXPECT_EQ(d.startSupport, 2);  // what was read before stays
}

TEST(AdjoinModelReader, NullChainOrModelFails)
{
    platform::ComPtr<HostAdjoinModel> holder;
    FakeAdjoinModel* model = CreateFake<FakeAdjoinModel>(holder);
    SetThreeMembers(*model);
    model->nullMember = 1;
    AdjoinData d;
    EXPECT_EQ(ReadAdjoinData(0, kReaderSection, model, d), 0);
    EXPECT_TRUE(d.startMembers.empty());

    AdjoinData cleared;
    cleared.stiffness = 1.0;
    EXPECT_EQ(ReadAdjoinData(0, kReaderSection, nullptr, cleared), 0);
    EXPECT_EQ(cleared, AdjoinData{});

    AdjoinChain elements{ReaderElement(1.0, 1.0, 1.0)};
    EXPECT_EQ(ReadAdjoinElements(nullptr, elements), 0);
    EXPECT_TRUE(elements.empty());
}

// A negative count reads as no element; a count beyond the elements fails at the first
// element the chain cannot select.
TEST(AdjoinModelReader, ElementCountFromTheHost)
{
    platform::ComPtr<HostAdjoinChain> holder;
    FakeAdjoinChain* chain = CreateFake<FakeAdjoinChain>(holder);
    chain->elements = {ReaderElement(1.0, 0.0, 1.0)};
    chain->overrideCount = true;
    AdjoinChain read;

    chain->reportedCount = -3;
    EXPECT_EQ(ReadAdjoinElements(chain, read), 1);
    EXPECT_TRUE(read.empty());

    chain->reportedCount = 0;
    EXPECT_EQ(ReadAdjoinElements(chain, read), 1);
    EXPECT_TRUE(read.empty());

    chain->reportedCount = 2;
    EXPECT_EQ(ReadAdjoinElements(chain, read), 0);
}

}  // namespace

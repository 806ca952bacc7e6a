/*
 * Runs the driver MCAL_Norm with a stub in place of a real code check, so that each test decides
 * what the check answers and which values it reads. Calculate calls the stub, and the tests look
 * at the status that comes out, at the reason the driver writes back into the stub and at the
 * message lists that CollectMessages fills from the stub's flags and reason. Host data comes from
 * small member models bound through the driver's setters. The binding has to come before the reads
 * that need it, while the stub keeps its settings from one call to the next until a test changes
 * them.
 */
#include "common/codefw/mcal_norm.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/modulecore/tests/host_exchange_fixture.h"
#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/tests/test_message_lists.h"
#include "common/codefw/tests/test_host_values.h"
#include "common/codefw/not_checkable.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "host/objects/forces_data.h"

namespace {

using codefw::CheckAccessors;
using codefw::MCAL_Norm;
using codefwtest::kTestHostValues;
using codefwtest::kTestMessageLists;

// A check that answers what the test sets.
class StubCheck final : public codefw::CodeCheck {
public:
    // Keeps a reference, so the accessor object has to outlive the stub. The driver passes itself
    // here, which SelectionAndRatioGoToTheCheck confirms by address.
    explicit StubCheck(CheckAccessors& accessors) : accessors(accessors) {}
    int CheckMember() override
    {
        // Thrown before the reason is cleared or a value is read, so a throwing run leaves the
        // stub's state as it was.
        if (throws) throw std::runtime_error("check failed");
        // Cleared on each run; otherwise a reason marked by an earlier Calculate would still be
        // there when a test looks at the next one.
        reason = 0;
        // The values are dropped on purpose. The reads matter for their effect on the driver,
        // which notes a failed read and then overrides the result returned below.
        for (int id : reads) accessors.GetValue(id);
        return result;
    }
    double GoverningRatio() const override { return ratio; }
    LONG MessageFlags() const override { return flags; }
    LONG NotCheckableText() const override { return reason; }
    int MarkNotCheckable(LONG why) override
    {
        reason = why;
        // The same code a check returns for a point it cannot check; the driver turns it into
        // status 0.
        return -2;
    }
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override
    {
        selection = {first, second, third, fourth};
    }
    int WriteResults(HostDataStream*) const override { return 1; }

    CheckAccessors& accessors;
    int result = 1;
    bool throws = false;
    double ratio = 0.0;
    LONG flags = 0;
    LONG reason = 0;
    std::array<LONG, 4> selection{};
    // Values the check reads, by value id.
    std::vector<int> reads;
};

std::unique_ptr<codefw::CodeCheck> CreateStub(CheckAccessors& accessors)
{
    return std::make_unique<StubCheck>(accessors);
}

// The cast is not checked at run time. It holds only for a driver built with CreateStub; one built
// without a factory has a null check, which must not be dereferenced here.
StubCheck& Stub(MCAL_Norm& driver)
{
    return static_cast<StubCheck&>(*driver.GetCheck());
}

class McalNormTest : public hostexchange::HostExchangeTest {
protected:
    // The driver makes its own stream at construction: after the host's classes are there.
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        driver_ = std::make_unique<MCAL_Norm>(&CreateStub, &variantmodule::CreateVariantRecord, kTestMessageLists,
                                              kTestHostValues);
    }
    // Binds a new one-point model carrying the given item number. The previous host objects are
    // replaced, so a call failure set up on them does not reach the next binding.
    void BindItem(LONG itemNumber)
    {
        auto model = inttest::OnePointAt(0.0);
        model->itemNumber = itemNumber;
        host_ = inttest::HostOver(model);
        driver_->SetPointData(host_.forces.Get());
    }

    // Held by pointer because a direct member would be constructed together with the fixture,
    // before SetUp has run.
    std::unique_ptr<MCAL_Norm> driver_;
    host::MemberHostObjects host_;
};

TEST_F(McalNormTest, CheckResultsMapToDriverStatuses)
{
    const struct {
        int check;
        SHORT status;
    } cases[] = {{-2, 0}, {-1, 1}, {0, 2}, {1, 3}, {2, 0}, {-3, 0}};
    for (const auto& c : cases) {
        Stub(*driver_).result = c.check;
        EXPECT_EQ(driver_->Calculate(), c.status) << c.check;
    }
    // An exception from the check must not leave Calculate; it ends as status 0 too.
    Stub(*driver_).throws = true;
    EXPECT_EQ(driver_->Calculate(), 0);
}

TEST_F(McalNormTest, SelectionAndRatioGoToTheCheck)
{
    // The cast takes the address of the accessor base inside the driver, which need not equal the
    // address of the driver itself.
    EXPECT_EQ(&Stub(*driver_).accessors, static_cast<CheckAccessors*>(driver_.get()));
    driver_->SelectPoint(3, -1, 7, 2);
    EXPECT_EQ(Stub(*driver_).selection, (std::array<LONG, 4>{3, -1, 7, 2}));
    Stub(*driver_).ratio = 0.83;
    EXPECT_EQ(driver_->GetRatio(), 0.83);
}

TEST_F(McalNormTest, WithoutChecksNothingIsCheckable)
{
    // With a null factory there is no check to ask, so every call below has to cope with a null
    // check and answer its neutral value.
    MCAL_Norm driver(nullptr, &variantmodule::CreateVariantRecord, kTestMessageLists, kTestHostValues);
    EXPECT_EQ(driver.GetCheck(), nullptr);
    EXPECT_EQ(driver.Calculate(), 0);
    EXPECT_EQ(driver.GetRatio(), 0.0);
    driver.SelectPoint(1, 2, 3, 4);
    driver.CollectMessages();
    EXPECT_EQ(driver.GetMessageCount(), 0);
}

TEST_F(McalNormTest, CollectedItemsAreKeptOnceInEachRaisedList)
{
    BindItem(40);
    Stub(*driver_).flags = 0x2 | 0x100;  // the test table's lists 1 and 3
    driver_->CollectMessages();
    // The same item again: the lists compared below must still hold 40 only once.
    driver_->CollectMessages();
    BindItem(41);
    driver_->CollectMessages();
    const codefw::MessageLists& lists = driver_->GetMessageLists();
    EXPECT_EQ(lists[0], (std::vector<LONG>{40, 41}));
    EXPECT_EQ(lists[2], (std::vector<LONG>{40, 41}));
    // Counts the lists that have entries, not the items: four entries in two lists give 2.
    EXPECT_EQ(driver_->GetMessageCount(), 2);
    EXPECT_EQ(driver_->FindMessageList(1), 0);
    // The argument is a position, from 1, among the lists with entries, and the answer is an index
    // from 0 in the whole table. The second list is empty and skipped, so position 2 gives index
    // 2; positions 0 and 3 match nothing and give -1.
    EXPECT_EQ(driver_->FindMessageList(2), 2);
    EXPECT_EQ(driver_->FindMessageList(3), -1);
    EXPECT_EQ(driver_->FindMessageList(0), -1);
}

TEST_F(McalNormTest, FlagsWithoutListsAddNothing)
{
    BindItem(40);
    // None of these bits belongs to a list of the test table, whose bits are 0x2, 0x4 and 0x100.
    Stub(*driver_).flags = 0x9 | 0x10 | 0x8000;
    driver_->CollectMessages();
    EXPECT_EQ(driver_->GetMessageCount(), 0);
    Stub(*driver_).flags = 0x106;  // every list bit
    driver_->CollectMessages();
    EXPECT_EQ(driver_->GetMessageCount(), 3);
    for (const std::vector<LONG>& list : driver_->GetMessageLists()) EXPECT_EQ(list, (std::vector<LONG>{40}));
}

// The lists, their rules and the walk are the module's table: here a "set" list that drops an
// item whose later point no longer raises it, and a walk that compares after empty lists too
// and falls back to the last list.
TEST_F(McalNormTest, TheModulesTableDecidesTheListsRulesAndWalk)
{
    constexpr modulecore::MessageListKind kinds[] = {
        {0x8, 910, modulecore::MessageRule::kSet}, {0x20, 911}, {0x40, 912}};
    const codefw::MessageListTable table{.lists = kinds, .walk = {.compareAfterEmptyLists = true, .fallback = 2}};
    MCAL_Norm driver(&CreateStub, &variantmodule::CreateVariantRecord, table, kTestHostValues);
    auto model = inttest::OnePointAt(0.0);
    model->itemNumber = 40;
    host_ = inttest::HostOver(model);
    driver.SetPointData(host_.forces.Get());
    // 0x2 raises a list in the shared test table but has no entry in this one, so it must add
    // nothing here.
    Stub(driver).flags = 0x8 | 0x20 | 0x2;
    driver.CollectMessages();
    EXPECT_EQ(driver.GetMessageLists(), (codefw::MessageLists{{40}, {40}, {}}));
    // Same item, now without 0x8: the kSet list drops 40, while the second list, raised again,
    // keeps its single entry.
    Stub(driver).flags = 0x20;
    driver.CollectMessages();
    EXPECT_EQ(driver.GetMessageLists(), (codefw::MessageLists{{}, {40}, {}}));
    EXPECT_EQ(driver.GetMessageCount(), 1);
    EXPECT_EQ(driver.FindMessageList(0), 0);  // compared after the empty first list
    EXPECT_EQ(driver.FindMessageList(1), 1);
    EXPECT_EQ(driver.FindMessageList(5), 2);  // the fallback
}

TEST_F(McalNormTest, AFailedItemReadCollectsZero)
{
    BindItem(40);
    host_.forces->Log().FailCall(host::ForcesData::SlotGetPointInfo, 0, E_FAIL);
    Stub(*driver_).flags = 0x2;
    driver_->CollectMessages();
    // The message is not lost when the item number cannot be read; it is filed under item 0 and
    // the error flag is set.
    EXPECT_EQ(driver_->GetMessageLists()[0], (std::vector<LONG>{0}));
    EXPECT_EQ(driver_->GetError(), 1);
}

TEST_F(McalNormTest, AccessorsForwardToTheHostDataAccess)
{
    auto model = inttest::OnePointAt(0.0);
    model->points[0].forces.axial = 2.0e5;
    model->points[0].forces.momentY = 3.0e4;
    model->section.kind = 1;
    model->section.properties[2][23] = 0.011;  // A at the start of a variable section
    model->section.properties[3][23] = 0.013;  // A at its start, flag 1
    model->material.reals[4] = 2.35e8;
    model->calcParams = host::CaseValues{1, {{1, 1}, {2, 4}}, {{1, -250.0}, {2, 0.95}}, {{6, 8}, {}}};
    host_ = inttest::HostOver(model);
    driver_->SetPointData(host_.forces.Get());
    driver_->SetSection(host_.section.Get());
    driver_->SetMaterial(host_.member.Get());
    driver_->SetCaseData(host_.calcParams.Get());
    driver_->SetMemberLength(4.5);
    (*driver_->DefinitionParts().pointLists)[0] = {{0.5, 1.0}, {-1.0, 1.0}};

    CheckAccessors& a = Stub(*driver_).accessors;
    EXPECT_EQ(a.GetDefinition(), driver_->Definition());
    EXPECT_EQ(a.GetValue(0), 2.0e5);
    EXPECT_EQ(a.GetValue2(), 3.0e4);
    // An id with no value behind it answers 0 and does not count as a failed read: the error flag
    // is still 0 at the end of the test.
    EXPECT_EQ(a.GetValue(-1), 0.0);
    EXPECT_EQ(a.GetSectionKind(), 1);
    EXPECT_EQ(a.GetSectionValue(23, 0), 0.011);
    EXPECT_EQ(a.GetSectionValue(23, 1), 0.013);
    EXPECT_EQ(a.GetMaterialValue(3), 2.35e8);
    // The accessors answer the second number of each pair in the case values: {1, -250.0} gives
    // -250.0 and {2, 4} gives 4.
    EXPECT_EQ(a.GetCaseReal1(), -250.0);
    EXPECT_EQ(a.GetCaseReal2(), 0.95);
    EXPECT_EQ(a.GetCaseInt1(), 1);
    EXPECT_EQ(a.GetCaseInt2(), 4);
    EXPECT_EQ(a.IsCaseKind1(), 1);
    EXPECT_EQ(a.GetConfigInt0(), 6);
    EXPECT_EQ(a.GetConfigInt1(), 8);
    // The list was given two entries, but the one that starts with -1.0 is not counted as a point.
    EXPECT_EQ(a.GetPointListCount(1), 1);
    EXPECT_EQ(a.IsPointListValid(1), 0);
    EXPECT_EQ(a.GetSegmentLength(), 4.5);
    EXPECT_EQ(a.GetMemberLength(), 4.5);
    EXPECT_EQ(driver_->GetError(), 0);
}

}  // namespace

namespace {

// A point whose data the host failed to give is not checkable whatever the check found, and
// the reason names the data.
TEST_F(McalNormTest, AFailedReadMakesThePointNotCheckableWithItsReason)
{
    const struct {
        const char* name;
        int slot;
        int read;  // value id the check asks
        LONG reason;
    } cases[] = {
        {"axial force", host::ForcesData::SlotGetAxialForce, 0, codefw::kReasonUnreadForces},
        {"system length about z", host::ForcesData::SlotGetSegment, 5, codefw::kReasonUnreadSegment},
        {"lateral-buckling factor", host::ForcesData::SlotGetSegment, 7, codefw::kReasonUnreadSegment},
    };
    for (const auto& c : cases) {
        BindItem(40);
        host_.forces->Log().FailCall(c.slot, 0, E_FAIL);
        // On its own this result would give status 3. The failed read has to win over it and turn
        // the status into 0.
        Stub(*driver_).result = 1;
        Stub(*driver_).reads = {c.read};
        EXPECT_EQ(driver_->Calculate(), 0) << c.name;
        EXPECT_EQ(Stub(*driver_).reason, c.reason) << c.name;
    }
}

TEST_F(McalNormTest, TheErrorOfAnEarlierCallDoesNotReachTheNextPoint)
{
    BindItem(40);
    host_.forces->Log().FailCall(host::ForcesData::SlotGetPointInfo, 0, E_FAIL);
    driver_->CollectMessages();  // item 9 fails: the flag is set
    ASSERT_EQ(driver_->GetError(), 1);
    Stub(*driver_).result = 1;
    // Calculate must start from a cleared error flag. The stub reads nothing here, so a flag left
    // by CollectMessages would be the only cause for a status other than 3.
    EXPECT_EQ(driver_->Calculate(), 3);
    EXPECT_EQ(Stub(*driver_).reason, codefw::kReasonNone);
}

TEST_F(McalNormTest, AnUnreadDefinitionIsNotChecked)
{
    Stub(*driver_).result = 1;
    // The argument tells the driver that the definition was not read; the stub's passing result
    // must then not count.
    EXPECT_EQ(driver_->Calculate(false), 0);
    EXPECT_EQ(Stub(*driver_).reason, codefw::kReasonUnreadDefinition);
}

// -1 (the member length) of a member without length is no length: its system length is no value.
TEST_F(McalNormTest, ARelativeLengthOnAMemberWithoutLengthIsNotCheckable)
{
    // 1e-12 stands beside 0.0 because a length this small has to be treated as none, so a
    // comparison with exact zero would not be enough.
    for (double memberLength : {0.0, 1e-12}) {
        BindItem(40);
        driver_->SetMemberLength(memberLength);
        *driver_->DefinitionParts().lengths[0] = -1.0;
        *driver_->DefinitionParts().lengths[1] = 3.0;
        Stub(*driver_).result = 1;
        // Value 5 uses the second length, 3.0, which does not depend on the member length. The
        // -1.0 in the first length does no harm until the check asks for value 4.
        Stub(*driver_).reads = {5};
        EXPECT_EQ(driver_->Calculate(), 3) << "z has its own length";
        Stub(*driver_).reads = {4};
        EXPECT_EQ(driver_->Calculate(), 0) << memberLength;
        EXPECT_EQ(Stub(*driver_).reason, codefw::kReasonRelativeLength);
    }
}

TEST_F(McalNormTest, PointsNotCheckedAreListedByReasonAfterTheFlagLists)
{
    BindItem(40);
    Stub(*driver_).flags = 0x2;  // list 1
    // A point can have a flag and a reason at once; this collect files item 40 under both.
    Stub(*driver_).reason = codefw::kReasonUnreadSection;
    driver_->CollectMessages();
    Stub(*driver_).flags = 0;
    Stub(*driver_).reason = codefw::kReasonUnreadForces;
    driver_->CollectMessages();
    BindItem(41);
    Stub(*driver_).reason = codefw::kReasonUnreadSection;
    driver_->CollectMessages();
    Stub(*driver_).reason = codefw::kReasonNone;
    // Without a flag or a reason the collect adds nothing, so the lists below stay as the first
    // three collects left them.
    driver_->CollectMessages();

    const std::vector<codefw::ReasonMessages>& reasons = driver_->GetReasonMessages();
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0].reason, codefw::kReasonUnreadSection);
    EXPECT_EQ(reasons[0].items, (std::vector<LONG>{40, 41}));
    EXPECT_EQ(reasons[1].reason, codefw::kReasonUnreadForces);
    EXPECT_EQ(reasons[1].items, (std::vector<LONG>{40}));
    // One flag list with entries plus two reason lists. Positions run on from the flag lists to
    // the reason lists, whose indexes start behind all three table lists, empty ones included:
    // position 2 gives index 3.
    EXPECT_EQ(driver_->GetMessageCount(), 3);
    EXPECT_EQ(driver_->FindMessageList(1), 0);
    EXPECT_EQ(driver_->FindMessageList(2), 3);  // after the test table's three lists
    EXPECT_EQ(driver_->FindMessageList(3), 4);
    EXPECT_EQ(driver_->FindMessageList(4), -1);
}

TEST_F(McalNormTest, CaseDataIsThereOnlyWhenBound)
{
    CheckAccessors& a = Stub(*driver_).accessors;
    EXPECT_FALSE(a.HasCaseData());
    auto model = inttest::OnePointAt(0.0);
    // Default case values are enough: what counts is that a case data object is bound, not what it
    // holds.
    model->calcParams = host::CaseValues{};
    host_ = inttest::HostOver(model);
    driver_->SetCaseData(host_.calcParams.Get());
    EXPECT_TRUE(a.HasCaseData());
}

}  // namespace

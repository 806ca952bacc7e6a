/*
 * Runs the service's manual verification on host objects held in memory, with a script answering
 * in the dialog's place. Prepare builds the verification, its definition, forces and
 * configuration. Verify then hands them to the service, which shows their data to the script,
 * takes its end code and writes the data back. The tests compare the host objects with what the
 * script did, or with the copy of the record that Prepare keeps for ExpectDefinitionKept. Tests
 * that run several verifications on changed objects call Prepare again between them, which
 * replaces all of these objects.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/code_service_manual.h"
#include "common/timberfw/tests/code_service_fixture.h"
#include "host/objects/host_object.h"
#include "host/objects/manual_verification.h"
#include "platform/ui/ui_records.h"

namespace timberfw_test {
namespace {

using host::libs::ManualVerifRun;
using host::libs::ScopedManualVerifScript;

class ManualVerificationTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        Prepare();
    }

    // A fresh verification of the definition "beam 7" (tag 3, 6 m). Its record already holds
    // what a verification writes into it (kind 4, length, code 433), so that a verification
    // that changes nothing leaves it equal.
    void Prepare()
    {
        verification_ = host::CreateHostObject<host::ManualVerification>();
        // ASSERT_ macros return from the function they stand in, so Prepare has to stay a void
        // function.
        ASSERT_TRUE(verification_);
        definition_ = NewDefinition();
        // A reference into the definition object, so the assignments below edit the record the
        // service will read.
        MEMB_Definition& record = RecordOf(definition_.Get());
        record.Name = "beam 7";
        record.TimbClass = 2;
        record.MemberKind = 4;
        record.MemberLength = 6.0;
        record.CodeId = 433;
        // Tag 3 is the host's number for member kind 4, since the kind map swaps 3 and 4; the two
        // values must be changed together.
        ASSERT_EQ(definition_->PutTag(3), S_OK);
        ASSERT_EQ(definition_->PutMemberLength(6.0), S_OK);
        // The verification gets the same object that definition_ points to, so the tests can see
        // through definition_ what was written back.
        verification_->SetDefinitionData(platform::ComPtr<IQDsnMembDefData>(definition_.Get()));
        verification_->Current() = 42;
        // Six different values, so that a mixed-up component shows. The dialog's order differs
        // from the host's: section[0] = 1.0 arrives as SectionForces[5], and section[3] = 4.0 as
        // SectionForces[0].
        verification_->Forces()->Data().section = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
        verification_->Config()->Data().longs[0] = 101;
        verification_->Config()->Data().points = {0.5};
        // Copied last, once the record is complete, because ExpectDefinitionKept compares against
        // this copy.
        held_ = record;
    }

    // Returns the call's HRESULT; the dialog's outcome goes to result, which a failed call leaves
    // as the caller set it.
    HRESULT Verify(LONG& result) { return service_->ManualVerification(0, verification_.Get(), &result); }

    // The host's definition is as Prepare left it.
    void ExpectDefinitionKept()
    {
        EXPECT_EQ(RecordOf(definition_.Get()), held_);
        // The tag and the length have their own accessors besides the record, so equal records
        // alone would not show that they were kept.
        LONG tag = 0;
        EXPECT_EQ(definition_->GetTag(&tag), S_OK);
        EXPECT_EQ(tag, 3);
        // MemberLength() belongs to the module's own class, so definition_ must hold such an
        // object for this cast.
        EXPECT_EQ(static_cast<timberfw::CoEu5MembDef*>(definition_.Get())->MemberLength(), 6.0);
    }

    platform::ComPtr<host::ManualVerification> verification_;
    platform::ComPtr<IQDsnMembDef> definition_;
    MEMB_Definition held_;
};

// The dialog sees the host's data, with code 433, in group 2; its end code gives the result.
TEST_F(ManualVerificationTest, TheDialogsEndCodeGivesTheResult)
{
    // Pairs of end code and result: 1 gives 1 and 10101 gives 3, while 0, 2 and -1 all read as 2.
    const INT cases[][2] = {{1, 1}, {10101, 3}, {0, 2}, {2, 2}, {-1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        DSNQ_ManualDataType seen;
        SHORT group = 0;
        const ScopedManualVerifScript script([&](ManualVerifRun& run) {
            // Copied out during the run, so the checks after the call see what the dialog was
            // given and not what was written back.
            seen = run.Data();
            group = run.Group();
            return c[0];
        });
        LONG result = 0;
        ASSERT_EQ(Verify(result), S_OK);
        EXPECT_EQ(result, c[1]);
        EXPECT_EQ(group, 2);
        EXPECT_EQ(seen.Definition.Name, "beam 7");
        EXPECT_EQ(seen.Definition.CodeId, 433);
        EXPECT_EQ(seen.Definition.MemberKind, 4);
        EXPECT_EQ(seen.Definition.MemberLength, 6.0);
        EXPECT_EQ(seen.HostObjectLong, 42);
        EXPECT_EQ(seen.SectionForces[5], 1.0);  // N
        EXPECT_EQ(seen.SectionForces[0], 4.0);  // Mx
        EXPECT_EQ(seen.ConfigLong1, 101);
        ExpectDefinitionKept();
    }
}

TEST_F(ManualVerificationTest, WhatTheDialogChangesGoesBackToTheHost)
{
    const ScopedManualVerifScript script([](ManualVerifRun& run) {
        DSNQ_ManualDataType& data = run.Data();
        // Each value set here differs from the one Prepare gave, so a field that is not written
        // back fails its check.
        data.Definition.TimbClass = 3;
        data.Definition.MemberKind = 3;
        data.Definition.MemberLength = 8.0;
        data.SectionForces[0] = 40.0;
        data.HostObjectLong = 43;
        data.ConfigLong1 = 201;
        return 1;
    });
    LONG result = 0;
    ASSERT_EQ(Verify(result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(RecordOf(definition_.Get()).TimbClass, 3);
    LONG tag = 0;
    EXPECT_EQ(definition_->GetTag(&tag), S_OK);
    // Kind 3 goes back through the kind map as tag 4.
    EXPECT_EQ(tag, 4);
    EXPECT_EQ(static_cast<timberfw::CoEu5MembDef*>(definition_.Get())->MemberLength(), 8.0);
    EXPECT_EQ(verification_->Forces()->Data().section[3], 40.0);  // Mx
    EXPECT_EQ(verification_->Current(), 43);
    EXPECT_EQ(verification_->Config()->Data().longs[0], 201);
    // The script leaves the points alone, but writing back clears and appends them, so 0.5 must
    // come out exactly once.
    EXPECT_EQ(verification_->Config()->Data().points, (std::vector<double>{0.5}));
}

// A definition the user picks in the dialog arrives packed; the module unpacks it into the
// data, and it goes back to the host.
TEST_F(ManualVerificationTest, AStoredDefinitionChosenInTheDialogReachesTheHost)
{
    MEMB_Definition stored;
    stored.Name = "stored beam";
    stored.TimbClass = 3;
    const std::vector<BYTE> block = PackedBlockOf(stored);
    const ScopedManualVerifScript script([&](ManualVerifRun& run) {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // lambda must return the end code.
        EXPECT_TRUE(run.LoadPackedBlock(block));
        return 1;
    });
    LONG result = 0;
    ASSERT_EQ(Verify(result), S_OK);
    EXPECT_EQ(RecordOf(definition_.Get()).Name, "stored beam");
    EXPECT_EQ(RecordOf(definition_.Get()).TimbClass, 3);
    // The stored definition sets no code above, yet the host's record must still end with 433.
    EXPECT_EQ(RecordOf(definition_.Get()).CodeId, 433);
}

// Without the dialog's library or its export the data goes back as it was read: result 2.
TEST_F(ManualVerificationTest, AMissingDialogReadsAsNotConfirmed)
{
    const timberfw::HostLibraryNames noExport{.dsnq2 = "dsn.dll"};
    const timberfw::HostLibraryNames noLibrary{.dsnq2 = "missing_dsnq2.dll"};
    // This script would confirm with 1, so a result of 2 shows that it never ran.
    const ScopedManualVerifScript script([](ManualVerifRun&) { return 1; });
    for (const timberfw::HostLibraryNames* names : {&noExport, &noLibrary}) {
        Prepare();
        timberfw::QDSN_Interface gateway(*names);
        LONG result = 0;
        // Called directly instead of through the service, because this function takes the gateway
        // with the changed library names.
        ASSERT_EQ(timberfw::RunManualVerification(0, verification_.Get(), &result, gateway), S_OK);
        EXPECT_EQ(result, 2);
        ExpectDefinitionKept();
        EXPECT_EQ(verification_->Forces()->Data().section, (std::array<double, 6>{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
        EXPECT_EQ(verification_->Current(), 42);
    }
    // Two runs but one message: a library without the export is passed over silently.
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);  // the missing library's message
}

TEST_F(ManualVerificationTest, NoVerificationOrNoResultFails)
{
    LONG result = 0;
    EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), nullptr), E_POINTER);
    EXPECT_EQ(service_->ManualVerification(0, nullptr, &result), E_FAIL);
    // The forces are a valid host object but not a verification, so they are refused like null.
    EXPECT_EQ(service_->ManualVerification(0, verification_->Forces(), &result), E_FAIL);
}

// One failed call of a host object, anywhere before or after the dialog, fails the verification
// and leaves the host's definition as it was, whatever the dialog did to the data.
TEST_F(ManualVerificationTest, EachFailedHostCallLeavesTheDefinition)
{
    using V = host::ManualVerification;
    using F = host::ManualForces;
    using C = host::CalcConfig;
    // Functions instead of stored references, because Prepare replaces verification_ in each round
    // and a reference would still name the old object's log.
    const std::vector<std::function<host::CallLog&()>> logs = {
        [this]() -> host::CallLog& { return verification_->Log(); },
        [this]() -> host::CallLog& { return verification_->Forces()->Log(); },
        [this]() -> host::CallLog& { return verification_->Config()->Log(); },
    };
    struct Fault {
        // Index into logs: 0 is the verification, 1 its forces, 2 its configuration.
        int object;
        int slot;
    };
    // Slots that write are listed too. A failed write must still leave the definition alone, so
    // the definition may not be changed for good before these calls have succeeded.
    const Fault faults[] = {
        {0, V::SlotGetDefinitionData}, {0, V::SlotGetForces},          {0, V::SlotGetCalcConfig},
        {0, V::SlotGetCurrentDefinition}, {0, V::SlotPutCurrentDefinition},
        {1, F::SlotGetSectionForces},  {1, F::SlotGetDirectionTriple}, {1, F::SlotGetDirectionQuintuple},
        {1, F::SlotPutSectionForces},  {1, F::SlotPutDirectionTriple}, {1, F::SlotPutDirectionQuintuple},
        {2, C::SlotGetLong},           {2, C::SlotGetPointCount},      {2, C::SlotGetDouble},
        {2, C::SlotGetPointListCount}, {2, C::SlotGetModuleData},      {2, C::SlotGetPoint},
        {2, C::SlotPutLong},           {2, C::SlotPutPointCount},      {2, C::SlotPutDouble},
        {2, C::SlotClearPoints},       {2, C::SlotAppendPoint},
    };
    // Changes the definition and confirms, so that a definition written despite the failure would
    // differ from held_.
    const ScopedManualVerifScript script([](ManualVerifRun& run) {
        run.Data().Definition.TimbClass = 3;
        run.Data().Definition.Name = "changed";
        return 1;
    });
    for (const Fault& fault : faults) {
        SCOPED_TRACE(testing::Message() << "object " << fault.object << " slot " << fault.slot);
        Prepare();
        // Set after Prepare, since the fault belongs to the log of the newly made object; it makes
        // the first call of the slot fail.
        logs[fault.object]().FailCall(fault.slot, 1, E_FAIL);
        LONG result = 99;
        EXPECT_EQ(Verify(result), E_FAIL);
        EXPECT_EQ(result, 99);
        ExpectDefinitionKept();
    }
}

TEST_F(ManualVerificationTest, AnObjectTheHostDoesNotHaveFails)
{
    // Takes away one object at a time; Prepare restores the others in between, so each failure has
    // a single cause.
    verification_->SetForces(nullptr);
    LONG result = 99;
    EXPECT_EQ(Verify(result), E_FAIL);
    Prepare();
    verification_->SetCalcConfig(nullptr);
    EXPECT_EQ(Verify(result), E_FAIL);
    Prepare();
    verification_->SetDefinitionData(nullptr);
    EXPECT_EQ(Verify(result), E_FAIL);
    // Nothing resets result between the three calls, so this one check covers them all.
    EXPECT_EQ(result, 99);
}

}  // namespace
}  // namespace timberfw_test

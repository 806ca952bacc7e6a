// A module's manual verification as the host runs it over the code service: the host's
// verification object, member definitions made by the service from records, and no window left
// behind once the test is over.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/member_service_test.h"
#include "common/codefw/testing/scripted_dialogs.h"
#include "host/objects/host_object.h"
#include "host/objects/manual_forces.h"
#include "host/objects/manual_verification.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/comptr.h"

namespace codefwtest {

// Nothing reached the host's verification: its forces are still forces and no definition was
// made current (the last step of what OK writes).
inline void ExpectVerificationUntouched(host::ManualVerification& verification,
                                        const host::ManualForces::Values& forces)
{
    EXPECT_EQ(verification.Forces()->Data(), forces);
    EXPECT_EQ(verification.Log().CountOf(host::ManualVerification::SlotPutCurrentDefinition), 0);
}

// LoadRecord puts a record into a definition the service made.
template <class ServiceTest, class Record, HRESULT (*LoadRecord)(IQDsnMembDef*, const Record&)>
class ManualVerificationTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        verification_ = host::CreateHostObject<host::ManualVerification>();
        ASSERT_TRUE(verification_);
    }

    void TearDown() override
    {
        ExpectNoWindowsLeft(windowsBefore_);
        verification_.Reset();
        ServiceTest::TearDown();
    }

    // The windows open once the verification is filled, which the test must leave so.
    void CountWindows() { windowsBefore_ = StartWindowCount(); }

    // Slot 10 with the dialogs shown playing scripts in turn; the host's result. shown_ counts
    // the dialogs shown.
    LONG Verify(std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        LONG result = -7;
        EXPECT_EQ(this->service_->ManualVerification(0, verification_.Get(), &result), S_OK);
        shown_ = user.Shown();
        return result;
    }

    host::ManualForces::Values& Forces() { return verification_->Forces()->Data(); }

    // The verification's own definition as the dialog left it, read by the module's reader,
    // read(stream, record, memberLength).
    template <class Read>
    Record StoredOwn(Read read)
    {
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
        return SavedRecordOf<Record>(data.Get(), read);
    }

    // A member definition (type 3) of the service holding record.
    platform::ComPtr<IQDsnMembDefData> DefinitionData(const Record& record)
    {
        platform::ComPtr<IQDsnMembDef> created;
        EXPECT_EQ(this->service_->CreateMemberDefinition(3, created.Out()), S_OK);
        LoadRecord(created.Get(), record);
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(created.As(data), S_OK);
        return data;
    }

    platform::ComPtr<host::ManualVerification> verification_;
    std::size_t shown_ = 0;

private:
    std::size_t windowsBefore_ = 0;
};

}  // namespace codefwtest

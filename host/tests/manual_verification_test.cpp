// The host's manual verification and its forces: values kept by position, the offered
// definitions by id, references handed out, and the refusals of bad arguments.
#include "host/objects/manual_verification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using host::ManualForces;
using host::ManualVerification;

// Logged calls and injected failures are addressed by slot number, so a shifted slot should stop
// the build instead of misdirecting them.
static_assert(ManualForces::SlotPutSectionForces == 8 && ManualForces::SlotGetDirectionQuintuple == 13);
static_assert(ManualVerification::SlotGetDefinitionData == 10 && ManualVerification::SlotGetForces == 12);
static_assert(ManualVerification::SlotGetCalcConfig == 14 && ManualVerification::SlotGetDefinition == 19);

TEST(HostManualForces, ValuesComeBackByPositionAndDirection)
{
    // Stands before the object is made; the ArgsOf check at the end needs the calls below to be
    // logged.
    const host::CallLogging logging;
    platform::ComPtr<ManualForces> forces = host::CreateHostObject<ManualForces>();
    ASSERT_EQ(forces->PutSectionForces(1, 2, 3, 4, 5, 6), S_OK);
    ASSERT_EQ(forces->PutDirectionTriple(2, 7, 8, 9), S_OK);
    ASSERT_EQ(forces->PutDirectionQuintuple(1, 10, 11, 12, 13, 14), S_OK);
    // The buffer is reused by each getter, so a check compares only as many leading entries as
    // that getter writes.
    double v[6] = {};
    ASSERT_EQ(forces->GetSectionForces(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), S_OK);
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(forces->GetDirectionTriple(2, &v[0], &v[1], &v[2]), S_OK);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{7, 8, 9}));
    // Direction 1 was given a quintuple but no triple. Zeros here show that the two kinds are
    // stored apart, and that direction 2's triple has not leaked over.
    ASSERT_EQ(forces->GetDirectionTriple(1, &v[0], &v[1], &v[2]), S_OK);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{0, 0, 0}));
    ASSERT_EQ(forces->GetDirectionQuintuple(1, &v[0], &v[1], &v[2], &v[3], &v[4]), S_OK);
    EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{10, 11, 12, 13, 14}));
    EXPECT_EQ(forces->Log().ArgsOf(ManualForces::SlotPutDirectionTriple), std::vector<std::string>{"2, 7, 8, 9"});
}

TEST(HostManualForces, RefusesOtherDirectionsAndNullOuts)
{
    platform::ComPtr<ManualForces> forces = host::CreateHostObject<ManualForces>();
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    // Directions are 1 and 2, so these are the neighbours on both sides and a negative value.
    for (LONG direction : {0, 3, -1}) {
        EXPECT_EQ(forces->PutDirectionTriple(direction, 1, 2, 3), E_INVALIDARG) << direction;
        EXPECT_EQ(forces->GetDirectionQuintuple(direction, &a, &b, &c, &d, &e), E_INVALIDARG) << direction;
    }
    EXPECT_EQ(forces->GetDirectionTriple(1, &a, nullptr, &c), E_POINTER);
    EXPECT_EQ(forces->GetSectionForces(&a, &b, &c, &d, &e, nullptr), E_POINTER);
    EXPECT_EQ(forces->Reserved7(), E_NOTIMPL);
    forces->Log().FailCall(ManualForces::SlotPutSectionForces, 1, E_FAIL);
    EXPECT_EQ(forces->PutSectionForces(1, 1, 1, 1, 1, 1), E_FAIL);
    // Neither the refused triples nor the failed put has changed anything: the data still equals a
    // newly made Values.
    EXPECT_EQ(forces->Data(), ManualForces::Values{});
}

class HostManualVerification : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use the pointer unchecked.
        ASSERT_TRUE(verification_);
        // Each entry is an id, a number, a name and an empty data object. Id, number and position
        // differ within each entry, so a lookup by the wrong one shows: the entry at position 2
        // has id 9 and number 3.
        verification_->Definitions() = {{4, 1, "Beam", {}}, {9, 3, "Column", {}}};
    }

    platform::ComPtr<ManualVerification> verification_ = host::CreateHostObject<ManualVerification>();
};

TEST_F(HostManualVerification, OffersItsDefinitionsByPositionAndId)
{
    LONG count = 0, id = 0, number = 0;
    ASSERT_EQ(verification_->GetDefinitionCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    // Positions count from 1, while number and name are asked for by id.
    ASSERT_EQ(verification_->GetDefinitionId(2, &id), S_OK);
    EXPECT_EQ(id, 9);
    ASSERT_EQ(verification_->GetDefinitionNumber(9, &number), S_OK);
    EXPECT_EQ(number, 3);
    platform::BStr name;
    ASSERT_EQ(verification_->GetDefinitionName(4, name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "Beam");
    for (LONG index : {0, 3}) EXPECT_EQ(verification_->GetDefinitionId(index, &id), E_INVALIDARG) << index;
    EXPECT_EQ(verification_->GetDefinitionNumber(5, &number), E_INVALIDARG);
    EXPECT_EQ(verification_->GetDefinitionName(5, name.Out()), E_INVALIDARG);
    // The current definition is set and read back as an id, not as a position.
    ASSERT_EQ(verification_->PutCurrentDefinition(9), S_OK);
    ASSERT_EQ(verification_->GetCurrentDefinition(&id), S_OK);
    EXPECT_EQ(id, 9);
}

// Its forces and configuration are its own objects, each handed out with a new reference.
TEST_F(HostManualVerification, HandsOutItsObjectsWithAReference)
{
    platform::ComPtr<HostManualForces> forces;
    ASSERT_EQ(verification_->GetForces(forces.Out()), S_OK);
    // The cast brings both sides to the same interface type, so the comparison is between pointers
    // to the same subobject.
    EXPECT_EQ(forces.Get(), static_cast<HostManualForces*>(verification_->Forces()));
    platform::ComPtr<HostCalcConfig> config;
    ASSERT_EQ(verification_->GetCalcConfig(config.Out()), S_OK);
    EXPECT_EQ(config.Get(), static_cast<HostCalcConfig*>(verification_->Config()));
    // Drops the fixture's reference to the owner. The forces must outlive it through the reference
    // that GetForces added; without that, the next call would use a destroyed object.
    verification_.Reset();
    EXPECT_EQ(forces->PutSectionForces(1, 2, 3, 4, 5, 6), S_OK);  // still alive
}

TEST_F(HostManualVerification, ObjectsItHasNoneOfAreNull)
{
    // Takes the forces away, so GetForces has nothing to hand out. That is S_OK with a null
    // pointer, and callers must test the pointer as well as the result.
    verification_->SetForces({});
    platform::ComPtr<HostManualForces> forces;
    EXPECT_EQ(verification_->GetForces(forces.Out()), S_OK);
    EXPECT_FALSE(forces);
    platform::ComPtr<IQDsnMembDefData> data;
    EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
    EXPECT_FALSE(data);
    // Id 4 exists but its data is empty, which gives null with S_OK; the unknown id 5 below is an
    // error instead.
    EXPECT_EQ(verification_->GetDefinition(4, data.Out()), S_OK);
    EXPECT_FALSE(data);
    EXPECT_EQ(verification_->GetDefinition(5, data.Out()), E_INVALIDARG);
    EXPECT_EQ(verification_->GetForces(nullptr), E_POINTER);
    EXPECT_EQ(verification_->Reserved9(), E_NOTIMPL);
}

}  // namespace

/*
 * Tests the copying of members, forces and calculation settings between the host's objects and the
 * module's own records, in both directions. Each fixture fills the host's side with values that
 * differ from one another, so a value that lands in the wrong field shows at once. The tests then
 * read into a record, write back, and make one host call after another fail. The functions answer
 * 1 for success and 0 for failure; a failed member exchange also has to leave its target as it
 * was.
 */
#include <array>

#include <gtest/gtest.h>

#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/tests/code_service_fixture.h"
#include "host/objects/calc_config.h"
#include "host/objects/host_object.h"
#include "host/objects/manual_forces.h"

namespace timberfw_test {
namespace {

using timberfw::CodeService_ReadCalcConfig;
using timberfw::CodeService_ReadForces;
using timberfw::CodeService_ReadMember;
using timberfw::CodeService_WriteCalcConfig;
using timberfw::CodeService_WriteForces;
using timberfw::CodeService_WriteMember;

// A definition object whose named operation fails every time.
enum class Failing { None, Save, Load, GetTag, PutTag, PutMemberLength };

// Fails the chosen operation on every call until failing is set back to None and passes the others
// to the real object. The tests can therefore switch faults on one object without creating it
// anew.
class FaultyMembDef : public timberfw::CoEu5MembDef {
public:
    Failing failing = Failing::None;

    HRESULT Save(HostDataStream* stream) override
    {
        return failing == Failing::Save ? E_FAIL : CoEu5MembDef::Save(stream);
    }
    HRESULT Load(HostDataStream* stream) override
    {
        return failing == Failing::Load ? E_FAIL : CoEu5MembDef::Load(stream);
    }
    HRESULT GetTag(LONG* tag) override { return failing == Failing::GetTag ? E_FAIL : CoEu5MembDef::GetTag(tag); }
    HRESULT PutTag(LONG tag) override { return failing == Failing::PutTag ? E_FAIL : CoEu5MembDef::PutTag(tag); }
    HRESULT PutMemberLength(double length) override
    {
        return failing == Failing::PutMemberLength ? E_FAIL : CoEu5MembDef::PutMemberLength(length);
    }
};

class CodeServiceExchangeTest : public CodeServiceTest {
protected:
    // Tag 3 and length 4.5 are set through the object's interface, apart from the definition's
    // fields, because the exchange carries them by calls of their own.
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        ASSERT_EQ(platform::ComObject<FaultyMembDef>::Create(nullptr, object_.Out()), S_OK);
        Faulty().Definition().Name = "held";
        Faulty().Definition().TimbClass = 2;
        ASSERT_EQ(object_->PutTag(3), S_OK);
        ASSERT_EQ(object_->PutMemberLength(4.5), S_OK);
    }
    // The cast holds because SetUp creates the object as a FaultyMembDef.
    FaultyMembDef& Faulty() { return *static_cast<FaultyMembDef*>(object_.Get()); }
    // Goes through GetTag, so it works only while that operation is not set to fail.
    LONG Tag()
    {
        LONG tag = 0;
        EXPECT_EQ(object_->GetTag(&tag), S_OK);
        return tag;
    }

    platform::ComPtr<IQDsnMembDef> object_;
};

// The record's name and class come from the saved definition, its kind from the tag and its length
// from the member. Tag and kind are different numberings: tag 3 is kind 4.
TEST_F(CodeServiceExchangeTest, ReadingGivesTheDefinitionItsKindAndItsLength)
{
    MEMB_Definition record;
    ASSERT_EQ(CodeService_ReadMember(object_.Get(), record), 1);
    EXPECT_EQ(record.Name, "held");
    EXPECT_EQ(record.TimbClass, 2);
    EXPECT_EQ(record.MemberKind, 4);  // tag 3
    EXPECT_EQ(record.MemberLength, 4.5);
}

// A failed save keeps the record; a failed tag only leaves the member kind as it was.
TEST_F(CodeServiceExchangeTest, AFailedReadKeepsTheRecord)
{
    MEMB_Definition before;
    before.Name = "mine";
    before.MemberKind = 2;
    MEMB_Definition record = before;
    Faulty().failing = Failing::Save;
    EXPECT_EQ(CodeService_ReadMember(object_.Get(), record), 0);
    EXPECT_EQ(record, before);
    // A null object is refused in the same way, and the record stays untouched.
    EXPECT_EQ(CodeService_ReadMember(nullptr, record), 0);
    EXPECT_EQ(record, before);

    Faulty().failing = Failing::GetTag;
    ASSERT_EQ(CodeService_ReadMember(object_.Get(), record), 1);
    EXPECT_EQ(record.Name, "held");
    // The read still succeeds and takes the new name, but the kind stays at the 2 the record had
    // before.
    EXPECT_EQ(record.MemberKind, 2);
}

// The way back translates the kind again: kind 3 becomes tag 4, so copying the number unchanged
// would fail here.
TEST_F(CodeServiceExchangeTest, WritingSetsTheDefinitionItsTagAndItsLength)
{
    MEMB_Definition record;
    record.Name = "written";
    record.MemberKind = 3;
    record.MemberLength = 7.25;
    ASSERT_EQ(CodeService_WriteMember(record, object_.Get()), 1);
    EXPECT_EQ(Faulty().Definition().Name, "written");
    EXPECT_EQ(Tag(), 4);
    EXPECT_EQ(Faulty().MemberLength(), 7.25);
}

// Whichever call fails, the object keeps its definition, tag and length.
TEST_F(CodeServiceExchangeTest, AFailedWriteLeavesTheObjectAsItWas)
{
    MEMB_Definition record;
    record.Name = "written";
    record.MemberKind = 2;
    record.MemberLength = 7.25;
    // A copy, not a reference, so that it still holds the old definition if a write changes the
    // object.
    const MEMB_Definition held = Faulty().Definition();
    // Save and GetTag are in the list although they only read: a write also has to stop when one
    // of them fails.
    for (Failing failing : {Failing::Save, Failing::Load, Failing::GetTag, Failing::PutTag, Failing::PutMemberLength}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Faulty().failing = failing;
        EXPECT_EQ(CodeService_WriteMember(record, object_.Get()), 0);
        // Has to come before the checks, since Tag() calls GetTag and would fail in that case.
        Faulty().failing = Failing::None;
        EXPECT_EQ(Faulty().Definition(), held);
        EXPECT_EQ(Tag(), 3);
        EXPECT_EQ(Faulty().MemberLength(), 4.5);
    }
    EXPECT_EQ(CodeService_WriteMember(record, nullptr), 0);
}

// In the triples and quintuples the tens digit is the direction and the units digit the number of
// the value, so 24 is value 4 of the second direction. The section forces simply count from 1 to
// 6.
class ForcesExchangeTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        host::ManualForces::Values& v = forces_->Data();
        v.section = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};  // N, Vy, Vz, Mx, My, Mz
        v.triples = {{{11.0, 12.0, 13.0}, {21.0, 22.0, 23.0}}};
        v.quintuples = {{{14.0, 15.0, 16.0, 17.0, 19.0}, {24.0, 25.0, 26.0, 27.0, 29.0}}};
        // Index 7 is value 8, which the exchange leaves out. The negative markers must still be
        // there after a read.
        data_.ExtMs.EFF_ExtY::Values[7] = -8.0;
        data_.ExtMs.EFF_ExtZ::Values[7] = -9.0;
    }

    platform::ComPtr<host::ManualForces> forces_ = host::CreateHostObject<host::ManualForces>();
    DSNQ_ManualDataType data_;
};

// N, Vy, Vz, Mx, My, Mz are F6, F4, F5, F1, F2, F3; the triple is values 1 to 3 of its
// direction, the quintuple values 4 to 7 and 9; value 8 is not exchanged.
TEST_F(ForcesExchangeTest, EachHostValueReachesItsField)
{
    ASSERT_EQ(CodeService_ReadForces(forces_.Get(), data_), 1);
    EXPECT_EQ(data_.SectionForces, (std::array<double, 6>{4.0, 5.0, 6.0, 2.0, 3.0, 1.0}));
    // ExtMs has a Values array for each of the two directions, so the qualified name picks the one
    // that is meant.
    EXPECT_EQ(data_.ExtMs.EFF_ExtY::Values,
              (std::array<double, 9>{11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, -8.0, 19.0}));
    EXPECT_EQ(data_.ExtMs.EFF_ExtZ::Values,
              (std::array<double, 9>{21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0, -9.0, 29.0}));
}

// The host's object is emptied between reading and writing, so values that are equal afterwards
// can only have come from data_.
TEST_F(ForcesExchangeTest, WritingBackGivesTheHostItsValuesAgain)
{
    const host::ManualForces::Values sent = forces_->Data();
    ASSERT_EQ(CodeService_ReadForces(forces_.Get(), data_), 1);
    forces_->Data() = {};
    ASSERT_EQ(CodeService_WriteForces(data_, forces_.Get()), 1);
    EXPECT_EQ(forces_->Data(), sent);
}

// Failing each kind of call in turn shows that no result is ignored. The faults are cleared first
// in each pass, or an earlier one could stop the exchange before the call under test.
TEST_F(ForcesExchangeTest, TheFirstFailedCallEndsTheExchange)
{
    using F = host::ManualForces;
    for (int slot : {F::SlotGetSectionForces, F::SlotGetDirectionTriple, F::SlotGetDirectionQuintuple}) {
        forces_->Log().ClearFaults();
        forces_->Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(CodeService_ReadForces(forces_.Get(), data_), 0) << slot;
    }
    for (int slot : {F::SlotPutSectionForces, F::SlotPutDirectionTriple, F::SlotPutDirectionQuintuple}) {
        forces_->Log().ClearFaults();
        forces_->Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(CodeService_WriteForces(data_, forces_.Get()), 0) << slot;
    }
    EXPECT_EQ(CodeService_ReadForces(nullptr, data_), 0);
    EXPECT_EQ(CodeService_WriteForces(data_, nullptr), 0);
}

// Long n holds 100 + n, so the expected number tells which index was read. The image starts with
// old contents to show that a read replaces it instead of adding to it.
class ConfigExchangeTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        host::CalcConfig::State& s = config_->Data();
        for (LONG i = 0; i < host::CalcConfig::kLongCount; ++i) s.longs[i] = 101 + i;  // index 1 is 101
        // Differs on purpose from the three entries in points: the count and the length of the
        // list are separate values of the host.
        s.pointCount = 7;
        s.doubles = {2.5, 3.5};
        s.points = {0.25, 0.5, 1.0};
        s.own = {{5, 6}, {7.5}};
        data_.ConfigImage = {{9}, {9.0}, {"old"}};
    }

    platform::ComPtr<host::CalcConfig> config_ = host::CreateHostObject<host::CalcConfig>();
    DSNQ_CalcConfigData data_;
};

// Longs 1 to 4 and 13 are the data's own, 5 to 11 the point settings' options and 12 their
// absolute-positions switch; long 14 is not read. The image holds the host's own data only.
TEST_F(ConfigExchangeTest, EachHostValueReachesItsField)
{
    ASSERT_EQ(CodeService_ReadCalcConfig(config_.Get(), data_), 1);
    EXPECT_EQ(data_.ConfigLong1, 101);
    EXPECT_EQ(data_.ConfigLong2, 102);
    EXPECT_EQ(data_.ConfigLong3, 103);
    EXPECT_EQ(data_.ConfigLong4, 104);
    EXPECT_EQ(data_.PointsSettings.options, (std::array<LONG, 7>{105, 106, 107, 108, 109, 110, 111}));
    EXPECT_EQ(data_.PointsSettings.absolutePositions, 112);
    EXPECT_EQ(data_.ConfigLong13, 113);
    EXPECT_EQ(data_.ConfigCount, 7);
    EXPECT_EQ(data_.ConfigDouble1, 2.5);
    EXPECT_EQ(data_.ConfigDouble2, 3.5);
    EXPECT_EQ(data_.PointsSettings.positions, (std::vector<double>{0.25, 0.5, 1.0}));
    // The host's two lists fill the first two parts of the image, and the old text is gone.
    EXPECT_EQ(data_.ConfigImage, (DataStreamImage{{5, 6}, {7.5}, {}}));
}

// The host's point list comes back as long as it went out.
TEST_F(ConfigExchangeTest, WritingBackGivesTheHostItsValuesAgain)
{
    const host::CalcConfig::State sent = config_->Data();
    ASSERT_EQ(CodeService_ReadCalcConfig(config_.Get(), data_), 1);
    // The point list is not emptied here, so the write itself has to clear it: appending to the
    // old three points would give six.
    config_->Data().longs = {};
    config_->Data().pointCount = 0;
    config_->Data().doubles = {};
    ASSERT_EQ(CodeService_WriteCalcConfig(data_, config_.Get()), 1);
    const host::CalcConfig::State& back = config_->Data();
    for (LONG i = 0; i < 13; ++i) EXPECT_EQ(back.longs[i], sent.longs[i]) << i + 1;
    // Long 14 is not written either, so it keeps the zero set above.
    EXPECT_EQ(back.longs[13], 0);
    EXPECT_EQ(back.pointCount, 7);
    EXPECT_EQ(back.doubles, sent.doubles);
    EXPECT_EQ(back.points, sent.points);
}

TEST_F(ConfigExchangeTest, TheFirstFailedCallEndsTheExchange)
{
    using C = host::CalcConfig;
    for (int slot : {C::SlotGetLong, C::SlotGetPointCount, C::SlotGetDouble, C::SlotGetPointListCount,
                     C::SlotGetModuleData, C::SlotGetPoint}) {
        config_->Log().ClearFaults();
        config_->Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(CodeService_ReadCalcConfig(config_.Get(), data_), 0) << slot;
    }
    // Gives the write one point to append; with an empty list AppendPoint would not be called and
    // its fault would go unnoticed.
    data_.PointsSettings.positions = {0.5};
    for (int slot : {C::SlotPutLong, C::SlotPutPointCount, C::SlotPutDouble, C::SlotClearPoints, C::SlotAppendPoint}) {
        config_->Log().ClearFaults();
        config_->Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(CodeService_WriteCalcConfig(data_, config_.Get()), 0) << slot;
    }
    EXPECT_EQ(CodeService_ReadCalcConfig(nullptr, data_), 0);
    EXPECT_EQ(CodeService_WriteCalcConfig(data_, nullptr), 0);
}

}  // namespace
}  // namespace timberfw_test

/*
 * Drives a member-definition object through the slots of its interface and checks the effect in
 * the record behind it, which Definition() exposes. Puts and gets take a subject number counted
 * from 1 and turn it into a field, a list index or a bit, so many tests write through a slot and
 * look at the raw field, or the other way round. Point lists also travel to and from a points
 * editor, and the whole record goes through a data stream in Save and Load. Tests of refused calls
 * compare the record with a copy taken before, because a failed call must leave it as it was.
 */
#include "common/timberfw/co_eu5_memb_def.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/memb_def_object_fixture.h"
#include "host/objects/points_editor.h"
#include "platform/com/bstr.h"

namespace {

using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using timberfw::CoEu5MembDef;

using MembDefObject = timberfw_test::MembDefObjectTest;

TEST_F(MembDefObject, FreshObjectAnswersTheFixedSlots)
{
    // The outputs start from values the slots do not return, here -9 and later 9 or 0, so a slot
    // that answers S_OK without writing would be noticed.
    LONG value = -9;
    double first = 0.0, second = 0.0;
    EXPECT_EQ(def_->GetTag(&value), S_OK);
    EXPECT_EQ(value, 2);
    double length = 0.0;
    EXPECT_EQ(def_->GetMemberLength(&length), S_OK);
    EXPECT_EQ(length, 1.0);  // no member length set
    EXPECT_EQ(def_->GetDefinitionVersion(&value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(def_->GetMaterialKind(&value), S_OK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(def_->GetNonDefaultLoad(&value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(def_->GetDefaultPointPositions(&first, &second), S_OK);
    EXPECT_EQ(first, -1.0);
    EXPECT_EQ(second, -1.0);
    for (LONG which = 1; which <= 4; ++which) {
        value = 0;
        EXPECT_EQ(def_->GetAxisApplies(which, &value), S_OK);
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(def_->GetAxisApplies(0, &value), E_FAIL);
    EXPECT_EQ(def_->GetAxisApplies(5, &value), E_FAIL);
    // Both slots share one signature, so a pointer to the interface member lets one loop call them
    // on the same object.
    for (auto slot : {&IQDsnMembDef::GetSupportsLoadLevel, &IQDsnMembDef::GetUsesAdjoining}) {
        value = 9;
        EXPECT_EQ((def_.Get()->*slot)(1, &value), S_OK);
        EXPECT_EQ(value, 0);
    }
    value = 9;
    EXPECT_EQ(def_->Reserved44(3, &value), S_OK);
    EXPECT_EQ(value, 0);
    value = 9;
    EXPECT_EQ(def_->Reserved59(3, &value, 4), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(def_->Reserved43(1, 2), S_OK);
    EXPECT_EQ(def_->Reserved57(nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(def_->Reserved58(1, 2, 3), S_OK);
    // The two buckling slots accept a null object and answer S_OK, while ExportPoints and
    // ImportPoints answer E_POINTER for one.
    EXPECT_EQ(def_->ExportBuckling(1, nullptr), S_OK);
    EXPECT_EQ(def_->ImportBuckling(2, nullptr), S_OK);
    // A non-null start value shows that the failing call still clears its out pointer. A caller
    // that released what it got back would otherwise use a stray address.
    IDispatch* params = reinterpret_cast<IDispatch*>(0x1);
    EXPECT_EQ(def_->GetCodeParams(&params), E_FAIL);
    EXPECT_EQ(params, nullptr);
    EXPECT_EQ(def_->PutCodeParams(nullptr), E_FAIL);
    platform::BStr guid;
    EXPECT_EQ(def_->GetCodeGuid(guid.Out()), S_OK);
    EXPECT_EQ(guid.ToUtf8(), "{8DD0B324-F193-11d2-999C-00201888053E}");
}

// The subject numbers used here are within their slots' ranges, 3 for a flange and 1 elsewhere, so
// E_POINTER cannot be confused with the E_FAIL of a bad subject.
TEST_F(MembDefObject, NullOutPointersAnswerEPointer)
{
    double value = 0.0;
    EXPECT_EQ(def_->GetTag(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetName(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetLengthFactor(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetAxisFlag(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetFlangeFlag(3, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetCheckMode(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetModeValue(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetPointCount(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetPoint(1, 1, nullptr, &value), E_POINTER);
    EXPECT_EQ(def_->GetPointFlag(1, 1, nullptr), E_POINTER);
    EXPECT_EQ(def_->ExportPoints(nullptr), E_POINTER);
    EXPECT_EQ(def_->ImportPoints(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetNonDefaultLoad(nullptr), E_POINTER);
    // With two out pointers, either one being null is enough to fail, so both positions are tried.
    EXPECT_EQ(def_->GetDefaultPointPositions(&value, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetDefaultPointPositions(nullptr, &value), E_POINTER);
    EXPECT_EQ(def_->Reserved59(0, nullptr, 0), E_POINTER);
    EXPECT_EQ(def_->GetMemberLength(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetCodeGuid(nullptr), E_POINTER);
}

TEST_F(MembDefObject, MemberLengthReadsOneWhileNegative)
{
    const struct {
        double put;
        // Zero is kept as a real length; a negative one reads as 1.0, the same answer a fresh
        // object gives. The row before the negative one stores 0.0, so the 1.0 cannot be a
        // leftover.
        double get;
    } cases[] = {{6.5, 6.5}, {0.0, 0.0}, {-2.0, 1.0}};
    for (const auto& c : cases) {
        double length = -7.0;
        EXPECT_EQ(def_->PutMemberLength(c.put), S_OK);
        EXPECT_EQ(def_->GetMemberLength(&length), S_OK);
        EXPECT_EQ(length, c.get);
    }
}

// The accepted subjects differ by slot: 1 to 4 for length factors and point lists, 1 and 2 for
// axes and mode values, 3 and 4 for flanges. The values tried lie just outside those ranges, with
// -1 added for the length factors.
TEST_F(MembDefObject, SubjectsOutsideASlotsRangeFailAndChangeNothing)
{
    const MEMB_Definition before = Definition();
    double value = 0.0;
    LONG flag = 0;
    for (LONG which : {0, 5, -1}) {
        EXPECT_EQ(def_->PutLengthFactor(which, 2.0), E_FAIL);
        EXPECT_EQ(def_->GetLengthFactor(which, &value), E_FAIL);
    }
    for (LONG which : {0, 3}) {
        EXPECT_EQ(def_->PutAxisFlag(which, 1), E_FAIL);
        EXPECT_EQ(def_->GetAxisFlag(which, &flag), E_FAIL);
        EXPECT_EQ(def_->PutAxisValue(which, 2.0), E_FAIL);
        EXPECT_EQ(def_->GetAxisValue(which, &value), E_FAIL);
        EXPECT_EQ(def_->PutModeValue(which, 2.0), E_FAIL);
        EXPECT_EQ(def_->GetModeValue(which, &value), E_FAIL);
    }
    for (LONG which : {2, 5}) {
        EXPECT_EQ(def_->PutFlangeFlag(which, 1), E_FAIL);
        EXPECT_EQ(def_->GetFlangeFlag(which, &flag), E_FAIL);
        EXPECT_EQ(def_->PutFlangeValue(which, 2.0), E_FAIL);
        EXPECT_EQ(def_->GetFlangeValue(which, &value), E_FAIL);
    }
    for (LONG which : {0, 5}) {
        EXPECT_EQ(def_->ClearPoints(which), E_FAIL);
        EXPECT_EQ(def_->PutPointsEnabled(which, 1), E_FAIL);
        EXPECT_EQ(def_->PutPoint(which, 1, 0.5, 1.0), E_FAIL);
        EXPECT_EQ(def_->PutPointFlag(which, 1, 1), E_FAIL);
    }
    // List 1 is valid here and the flag number is not: a list has three flags, numbered from 1.
    EXPECT_EQ(def_->PutPointFlag(1, 0, 1), E_FAIL);
    EXPECT_EQ(def_->PutPointFlag(1, 4, 1), E_FAIL);
    // Check modes run from 1 to 3, so 0 and 4 are the nearest values to refuse.
    EXPECT_EQ(def_->PutCheckMode(0), E_FAIL);
    EXPECT_EQ(def_->PutCheckMode(4), E_FAIL);
    EXPECT_TRUE(Definition() == before);
}

TEST_F(MembDefObject, FieldsOfEachSubject)
{
    ASSERT_EQ(def_->PutLengthFactor(4, -0.5), S_OK);
    ASSERT_EQ(def_->PutAxisValue(2, 250.0), S_OK);
    ASSERT_EQ(def_->PutFlangeValue(3, 300.0), S_OK);
    ASSERT_EQ(def_->PutModeValue(2, 0.015), S_OK);
    // Subject 4 is element 3, as subjects count from 1 and the array from 0. The negative factor
    // is stored unchanged, so its sign must survive the put.
    EXPECT_EQ(Definition().LengthFactor[3], -0.5);
    EXPECT_EQ(Definition().DispLimitY, 250.0);
    EXPECT_EQ(Definition().FinLimitY, 300.0);
    EXPECT_EQ(Definition().CodeData.InitDeflZ, 0.015);
    double value = 0.0;
    EXPECT_EQ(def_->GetModeValue(2, &value), S_OK);
    EXPECT_EQ(value, 0.015);
}

// A precamber beyond any length of a member (1e12 m) or no number at all is refused where it
// enters, and the one held stays; any sign within it is taken.
TEST_F(MembDefObject, APrecamberBeyondAnyLengthIsRefused)
{
    ASSERT_EQ(def_->PutModeValue(1, -0.005), S_OK);
    // NaN needs its own care, because a test such as "magnitude greater than the limit" is false
    // for it and would let it through. E_INVALIDARG separates a bad value from a bad subject,
    // which answers E_FAIL.
    for (double made : {1.0e13, -1.0e308, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(def_->PutModeValue(1, made), E_INVALIDARG) << made;
    EXPECT_EQ(Definition().CodeData.InitDeflY, -0.005);
    // The bound itself is still accepted, so the comparison must not refuse equality.
    EXPECT_EQ(def_->PutModeValue(1, 1.0e12), S_OK);
}

// Axis flags are the displacement bit 0x2, flange flags the final-deflection bit 0x1; a flange
// flag reads as on when the instantaneous-deflection bit 0x4 is set too.
TEST_F(MembDefObject, DeflectionFlagBits)
{
    // Start from 0x7: clearing the flange flag removes 0x1 and leaves 0x6, then clearing the axis
    // flag removes 0x2 and leaves 0x4. Bit 0x4 belongs to neither slot and has to survive both.
    Definition().DeflFlagsZ = 0x7;
    ASSERT_EQ(def_->PutFlangeFlag(4, 0), S_OK);
    EXPECT_EQ(Definition().DeflFlagsZ, 0x6);
    LONG flag = -1;
    EXPECT_EQ(def_->GetFlangeFlag(4, &flag), S_OK);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(def_->GetAxisFlag(2, &flag), S_OK);
    // The axis flag answers with its bit, 2, whereas the flange flag answers 1. Callers should
    // test for non-zero rather than compare with 1.
    EXPECT_EQ(flag, 2);
    ASSERT_EQ(def_->PutAxisFlag(2, 0), S_OK);
    EXPECT_EQ(Definition().DeflFlagsZ, 0x4);
    // A non-zero value other than 1 also sets the bit: 5 gives 0x2, and the flange flag adds 0x1
    // to make 0x3.
    ASSERT_EQ(def_->PutAxisFlag(1, 5), S_OK);
    ASSERT_EQ(def_->PutFlangeFlag(3, 1), S_OK);
    EXPECT_EQ(Definition().DeflFlagsY, 0x3);
    Definition().DeflFlagsY = 0;
    EXPECT_EQ(def_->GetFlangeFlag(3, &flag), S_OK);
    EXPECT_EQ(flag, 0);
}

TEST_F(MembDefObject, CheckModes)
{
    const struct {
        LONG put;
        LONG checkSwitch;
        SHORT option2;
        // The row order matters because mode 1 changes just CheckSwitch. After mode 3 it leaves
        // CheckOption2 at 1, after mode 2 it leaves it at 0, and it reads back as 1 both times.
        LONG get;
    } cases[] = {{3, 1, 1, 3}, {1, 0, 1, 1}, {2, 1, 0, 2}, {1, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.put);
        ASSERT_EQ(def_->PutCheckMode(c.put), S_OK);
        EXPECT_EQ(Definition().CodeData.CheckSwitch, c.checkSwitch);
        EXPECT_EQ(Definition().CodeData.CheckOption2, c.option2);
        LONG mode = 0;
        EXPECT_EQ(def_->GetCheckMode(&mode), S_OK);
        EXPECT_EQ(mode, c.get);
    }
}

TEST_F(MembDefObject, OptionWords)
{
    ASSERT_EQ(def_->PutOption1(-17), S_OK);
    EXPECT_EQ(Definition().CodeData.Option1, -17);
    // Option 2 is read from IsPipe. The put answers S_OK but must not write, or the 0 would
    // replace this 1.
    Definition().CodeData.IsPipe = 1;
    ASSERT_EQ(def_->PutOption2(0), S_OK);  // ignored
    LONG value = 0;
    EXPECT_EQ(def_->GetOption2(&value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(def_->GetOption1(&value), S_OK);
    EXPECT_EQ(value, -17);
}

TEST_F(MembDefObject, PointsAppendOnlyAfterTheLast)
{
    ASSERT_EQ(def_->PutPoint(2, 1, 0.5, 2.0), S_OK);
    // A position of -1.0 marks the end of the list. It takes up an element, so the size is 2, but
    // GetPointCount leaves it out and answers 1.
    ASSERT_EQ(def_->PutPoint(2, 2, -1.0, 3.0), S_OK);
    // With two elements held, index 3 would be the next append; 4 would leave a gap and is
    // refused.
    EXPECT_EQ(def_->PutPoint(2, 4, 0.9, 1.0), E_FAIL);
    EXPECT_EQ(def_->PutPoint(2, 0, 0.9, 1.0), E_FAIL);
    EXPECT_EQ(Definition().CodeData.PointLists[1].size(), 2u);
    // Writing to an index already in use replaces that point without growing the list, which is
    // why reading index 3 still fails below.
    ASSERT_EQ(def_->PutPoint(2, 1, 0.25, 2.5), S_OK);
    double position = 0.0, value = 0.0;
    EXPECT_EQ(def_->GetPoint(2, 2, &position, &value), S_OK);  // the end marker
    EXPECT_EQ(position, -1.0);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(def_->GetPoint(2, 3, &position, &value), E_FAIL);
    LONG count = -1;
    EXPECT_EQ(def_->GetPointCount(2, &count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(def_->ClearPoints(2), S_OK);
    EXPECT_TRUE(Definition().CodeData.PointLists[1].empty());
}

TEST_F(MembDefObject, PointFlagsAnswerTheirBit)
{
    ASSERT_EQ(def_->PutPointFlag(2, 2, 1), S_OK);
    ASSERT_EQ(def_->PutPointFlag(4, 3, 7), S_OK);
    ASSERT_EQ(def_->PutPointsEnabled(3, 1), S_OK);
    // Enable bits take the low four bits, list n at bit n - 1, so list 3 gives 0x4. Flag k of list
    // n is bit 4 * k + n - 1: flag 2 of list 2 is bit 9, 0x200, and flag 3 of list 4 is bit 15,
    // 0x8000. The cast is needed because the field is a signed SHORT and bit 15 makes it negative.
    EXPECT_EQ(static_cast<USHORT>(Definition().CodeData.PointFlags), 0x8204);
    LONG flag = 0;
    EXPECT_EQ(def_->GetPointFlag(2, 2, &flag), S_OK);
    EXPECT_EQ(flag, 0x200);
    EXPECT_EQ(def_->GetPointFlag(4, 3, &flag), S_OK);
    // The bit comes back as a positive 0x8000. Widening the signed field to LONG without a mask
    // would carry the sign into the upper bits.
    EXPECT_EQ(flag, 0x8000);
    EXPECT_EQ(def_->GetPointFlag(1, 1, &flag), S_OK);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(def_->GetPointsEnabled(3, &flag), S_OK);
    // The enable flag reads as 1 although its bit is 0x4, unlike the point flags, which answer
    // with the bit itself.
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(def_->PutPointFlag(2, 2, 0), S_OK);
    ASSERT_EQ(def_->PutPointsEnabled(3, 0), S_OK);
    EXPECT_EQ(static_cast<USHORT>(Definition().CodeData.PointFlags), 0x8000);
}

class MembDefPoints : public MembDefObject {
protected:
    // gtest builds a new fixture object for each test, so each one starts with its own editor.
    platform::ComPtr<host::PointsEditor> editor_ = host::CreateHostObject<host::PointsEditor>();
};

// Points at positions not above 0 are left out; the list closes with the value after the last.
TEST_F(MembDefPoints, ImportKeepsPointsAbove0AndTheEditorsFlags)
{
    host::PointsEditor::List& list = editor_->ListAt(1);
    // The points at 2.0 and 5.0 are kept and the first 0.0 entry is dropped. The entry after the
    // last kept point supplies the value 2.5 of the closing {-1.0, 2.5}.
    list.entries = {{2.0, 1.0}, {0.0, 1.5}, {5.0, 2.0}, {0.0, 2.5}};
    list.enabled = 1;
    list.options = {1, 0, 1};
    editor_->ListAt(4).options = {0, 1, 0};
    // Old state that the import must replace, not merge: the four enable bits shrink to 0x1, and
    // the point in list 3 goes because the editor's list 3 is empty.
    Definition().CodeData.PointFlags = 0x0F;
    Definition().CodeData.PointLists[2] = {{0.5, 1.0}};
    ASSERT_EQ(def_->ImportPoints(editor_.Get()), S_OK);
    EXPECT_EQ(Definition().CodeData.PointLists[0], (hostapi::PointList{{2.0, 1.0}, {5.0, 2.0}, {-1.0, 2.5}}));
    EXPECT_TRUE(Definition().CodeData.PointLists[2].empty());
    // 0x1 enables list 1, 0x10 and 0x1000 are its flags 1 and 3, and 0x800 is flag 2 of list 4.
    EXPECT_EQ(Definition().CodeData.PointFlags, 0x1 | 0x10 | 0x1000 | 0x800);
    LONG count = 0;
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 2);
}

TEST_F(MembDefPoints, ImportFailsWhenAnOptionCannotBeReadAndChangesNothing)
{
    // The failure comes after several options have been read successfully, so the import has to
    // gather flags and lists aside and store them once everything has been read.
    editor_->Log().FailCall(host::PointsEditor::SlotGetOption, 7, E_FAIL);
    Definition().CodeData.PointFlags = 0x21;
    Definition().CodeData.PointLists[0] = {{0.5, 1.0}, {-1.0, 2.0}};
    const MEMB_Definition before = Definition();
    EXPECT_EQ(def_->ImportPoints(editor_.Get()), E_FAIL);
    EXPECT_TRUE(Definition() == before);
}

TEST_F(MembDefPoints, ExportSendsFlagsAndLists)
{
    // The cast is needed because 0x8022 does not fit a positive SHORT.
    Definition().CodeData.PointFlags = static_cast<SHORT>(0x8000 | 0x20 | 0x2);
    Definition().CodeData.PointLists[1] = {{0.5, 1.0}, {-1.0, 2.0}};
    ASSERT_EQ(def_->ExportPoints(editor_.Get()), S_OK);
    // The enabled state is sent as the bit, 0x2 for list 2, not as 1, and the options are sent as
    // their bits too.
    EXPECT_EQ(editor_->ListAt(2).enabled, 0x2);
    EXPECT_EQ(editor_->ListAt(2).options[0], 0x20);
    EXPECT_EQ(editor_->ListAt(4).options[2], 0x8000);
    // The end marker is sent to the editor as an ordinary entry, so the editor's list is as long
    // as the stored one.
    EXPECT_EQ(editor_->ListAt(2).entries, (std::vector<host::PointsEditor::Entry>{{0.5, 1.0}, {-1.0, 2.0}}));
}

TEST_F(MembDefPoints, AnObjectWithoutTheEditorFails)
{
    // A data stream is a valid object that lacks the editor's interface. The slots report that as
    // E_FAIL, while a null argument gives E_POINTER.
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(def_->ExportPoints(stream.Get()), E_FAIL);
    EXPECT_EQ(def_->ImportPoints(stream.Get()), E_FAIL);
}

TEST_F(MembDefObject, SaveAndLoadThroughTheStreamForm)
{
    // Member type 4, the name and a brace position make the saved record differ from a new
    // object's, so the comparison at the end cannot pass without a real load.
    timberfw::BuildMemberDefinition(4, Definition());
    Definition().Name = "purlin";
    Definition().CodeData.IntBracesY = {1.2};
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->Save(stream.Get()), S_OK);

    platform::ComPtr<IQDsnMembDef> other;
    ASSERT_EQ(platform::ComObject<CoEu5MembDef>::Create(nullptr, other.Out()), S_OK);
    ASSERT_EQ(other->Load(stream.Get()), S_OK);
    // The cast down from the interface is valid because the object was created as a CoEu5MembDef a
    // few lines above.
    EXPECT_TRUE(static_cast<CoEu5MembDef*>(other.Get())->Definition() == Definition());
}

TEST_F(MembDefObject, FailedLoadKeepsTheDefinition)
{
    // The lambda returns the stream by value, and that temporary lives until the end of the full
    // expression, long enough for ContentsOf to read it.
    Channels contents = ContentsOf([] {
        auto stream = host::CreateHostObject<host::DataStream>();
        MEMB_Definition record;
        timberfw::BuildMemberDefinition(2, record);
        timberfw::MemberDataToHost(record, stream.Get());
        return stream;
    }().Get());
    // Cutting the doubles to ten makes the data run out during the load, after it has begun
    // reading, so a load that filled the live record directly would leave it half changed.
    contents.doubles.resize(10);
    Definition().Name = "kept";
    const MEMB_Definition before = Definition();
    EXPECT_EQ(def_->Load(StreamWith(contents).Get()), E_FAIL);
    EXPECT_EQ(def_->Load(nullptr), E_FAIL);
    EXPECT_EQ(def_->Save(nullptr), E_FAIL);
    EXPECT_TRUE(Definition() == before);
}

// A host member library that cannot be loaded throws out of the default definition; the load
// answers E_FAIL inside the module.
void UnloadableHostLibrary(SHORT, MEMB_Definition&)
{
    throw std::runtime_error("dsn.dll");
}

TEST_F(MembDefObject, HostLibraryFailureStopsTheLoadAtTheSlot)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // The save runs before the failing source is installed, so the stream holds a complete record
    // and the default definition is what makes the load fail.
    ASSERT_EQ(def_->Save(stream.Get()), S_OK);
    Definition().Name = "kept";
    const MEMB_Definition before = Definition();
    // The replacement lasts as long as this object, so it must stay in scope across the load, and
    // later tests get the usual source back.
    const timberfw::ScopedHostDefaultSource failing(&UnloadableHostLibrary);
    EXPECT_EQ(def_->Load(stream.Get()), E_FAIL);
    EXPECT_TRUE(Definition() == before);
}

}  // namespace

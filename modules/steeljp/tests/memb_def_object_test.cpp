// The member definition object through the module's own class factory, over the reference
// host's data stream, points editor and buckling-data objects.
#include <cfloat>
#include <utility>

#include "common/modulecore/testing/key_docs.h"
#include "host/objects/buckling_data.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_memb_def.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using platform::ComPtr;

class MembDefObject : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(getClassObject_(steeljp::CLSID_NormMembDef, IClassFactory::iid, factory.OutVoid()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnMembDef::iid, def_.OutVoid()), S_OK);
        stream_ = host::CreateHostObject<host::DataStream>();
    }

    // Puts one keyed long value, as the host does: the value in the stream, then the name.
    HRESULT PutKey(const char* name, LONG value)
    {
        stream_->Reset();
        stream_->WriteLong(value);
        return def_->ParamByName(platform::BStr(name).Get(), 1, stream_.Get());
    }

    // buckFactorY as the definition saves it: the seventh double of the stream, after the two
    // buckling lengths and the four limit values.
    double SavedBuckFactorY()
    {
        EXPECT_EQ(def_->Save(stream_.Get()), S_OK);
        stream_->Seek(STREAM_CHANNEL_DOUBLES, 6);
        double value = 0.0;
        EXPECT_EQ(stream_->ReadDouble(&value), S_OK);
        return value;
    }

    // Gets one keyed long as the host does; -99999 when the get fails.
    LONG GetKey(const char* name)
    {
        stream_->Reset();
        if (FAILED(def_->ParamByName(platform::BStr(name).Get(), 0, stream_.Get()))) return moduletest::kNoLong;
        return moduletest::FirstLong(*stream_.Get());
    }

    // Saves the definition and loads it back with buckFactorY replaced: a factor of the user's
    // that no keyed put has marked for recomputing.
    void LoadWithBuckFactorY(double factor)
    {
        ASSERT_EQ(def_->Save(stream_.Get()), S_OK);
        auto copy = host::CreateHostObject<host::DataStream>();
        LONG count = 0;
        stream_->GetCount(STREAM_CHANNEL_LONGS, &count);
        stream_->Seek(STREAM_CHANNEL_LONGS, 0);
        for (LONG i = 0, value = 0; i < count && SUCCEEDED(stream_->ReadLong(&value)); ++i) copy->WriteLong(value);
        stream_->GetCount(STREAM_CHANNEL_DOUBLES, &count);
        stream_->Seek(STREAM_CHANNEL_DOUBLES, 0);
        double value = 0.0;
        for (LONG i = 0; i < count && SUCCEEDED(stream_->ReadDouble(&value)); ++i)
            copy->WriteDouble(i == 6 ? factor : value);
        stream_->GetCount(STREAM_CHANNEL_STRINGS, &count);
        stream_->Seek(STREAM_CHANNEL_STRINGS, 0);
        for (LONG i = 0; i < count; ++i) {
            platform::BStr text;
            stream_->ReadString(text.Out());
            copy->WriteString(text.Get());
        }
        ASSERT_EQ(def_->Load(copy.Get()), S_OK);
    }

    ComPtr<IQDsnMembDef> Create()
    {
        ComPtr<IClassFactory> factory;
        getClassObject_(steeljp::CLSID_NormMembDef, IClassFactory::iid, factory.OutVoid());
        ComPtr<IQDsnMembDef> def;
        factory->CreateInstance(nullptr, IQDsnMembDef::iid, def.OutVoid());
        return def;
    }

    ComPtr<IQDsnMembDef> def_;
    ComPtr<host::DataStream> stream_;
};

TEST_F(MembDefObject, BothInterfaceIdentifiersReachOneObject)
{
    ComPtr<IQDsnMembDefData> data;
    ASSERT_EQ(def_.As(data), S_OK);
    EXPECT_EQ(static_cast<void*>(data.Get()), static_cast<void*>(def_.Get()));
}

TEST_F(MembDefObject, SubjectsOutOfRangeFail)
{
    double d = 0.0;
    LONG l = 0;
    // Lengths: subjects 3 and 4 have none but are accepted; 5 is no subject.
    EXPECT_EQ(def_->PutLengthFactor(3, 9.0), S_OK);
    EXPECT_EQ(def_->GetLengthFactor(4, &d), S_OK);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(def_->PutLengthFactor(5, 9.0), E_FAIL);
    EXPECT_EQ(def_->GetLengthFactor(0, &d), E_FAIL);
    // Axis slots take 1 and 2 only, flange slots 3 and 4 only.
    const struct {
        HRESULT hr;
        HRESULT expected;
    } cases[] = {
        {def_->PutAxisFlag(3, 1), E_FAIL},      {def_->GetAxisFlag(0, &l), E_FAIL},
        {def_->PutAxisValue(4, 1.0), E_FAIL},   {def_->GetAxisValue(2, &d), S_OK},
        {def_->PutFlangeFlag(2, 1), E_FAIL},    {def_->GetFlangeFlag(5, &l), E_FAIL},
        {def_->PutFlangeValue(1, 1.0), E_FAIL}, {def_->GetFlangeValue(3, &d), S_OK},
        {def_->PutCheckMode(0), E_FAIL},        {def_->PutCheckMode(4), E_FAIL},
        {def_->PutModeValue(3, 1.0), E_FAIL},   {def_->GetModeValue(0, &d), E_FAIL},
        {def_->ClearPoints(0), E_FAIL},         {def_->ClearPoints(5), E_FAIL},
        {def_->GetPointCount(5, &l), E_FAIL},   {def_->PutPointsEnabled(0, 1), E_FAIL},
        {def_->PutPointFlag(1, 4, 1), E_FAIL},  {def_->GetPointFlag(5, 1, &l), E_FAIL},
        {def_->GetAxisApplies(5, &l), E_FAIL},  {def_->GetUsesAdjoining(0, &l), E_FAIL},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].hr, cases[i].expected) << "case " << i;
}

TEST_F(MembDefObject, NullOutPointersAreRefused)
{
    EXPECT_EQ(def_->GetTag(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetName(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetLengthFactor(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetCheckMode(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetModeValue(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetPoint(1, 1, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetPointFlag(1, 1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetNonDefaultLoad(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetDefaultPointPositions(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(def_->Reserved44(0, nullptr), E_POINTER);
    EXPECT_EQ(def_->Reserved59(0, nullptr, 0), E_POINTER);
    EXPECT_EQ(def_->GetCodeGuid(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetMemberLength(nullptr), E_POINTER);
    EXPECT_EQ(def_->ExportPoints(nullptr), E_POINTER);
    EXPECT_EQ(def_->ExportBuckling(1, nullptr), E_POINTER);
}

TEST_F(MembDefObject, TagKeepsSixteenBitsSignExtended)
{
    LONG tag = 0;
    def_->PutTag(0x18001);  // low 16 bits 0x8001 = -32767
    EXPECT_EQ(def_->GetTag(&tag), S_OK);
    EXPECT_EQ(tag, -32767);
}

TEST_F(MembDefObject, CheckModesMapOntoTheTwoSwitches)
{
    for (LONG mode : {1, 2, 3, 1}) {
        LONG read = 0;
        ASSERT_EQ(def_->PutCheckMode(mode), S_OK);
        EXPECT_EQ(def_->GetCheckMode(&read), S_OK);
        EXPECT_EQ(read, mode);
    }
}

TEST_F(MembDefObject, PointsCountOnlyUnderTheirType)
{
    // Three internal points and the closing entry.
    for (LONG i = 1; i <= 4; ++i) ASSERT_EQ(def_->PutPoint(1, i, i < 4 ? 0.25 * i : -1.0, 1.0), S_OK);
    LONG count = -1;
    // The default buckling type about y is 7: the list is held but not counted.
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 0);
    // "SuppCondY" 30 is buckling type 14, lengths from the points of list 1.
    ASSERT_EQ(PutKey("SuppCondY", 30), S_OK);
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(def_->GetPointCount(2, &count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST_F(MembDefObject, PutPointAppendsOnlyAtTheEnd)
{
    double position = 0.0, value = 0.0;
    EXPECT_EQ(def_->PutPoint(2, 1, 0.5, 3.0), S_OK);  // empty list: index 1 appends
    EXPECT_EQ(def_->GetPoint(2, 1, &position, &value), S_OK);
    EXPECT_EQ(position, 0.5);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(def_->PutPoint(2, 3, 0.7, 1.0), E_FAIL);  // one entry: index 3 is past the end
    EXPECT_EQ(def_->PutPoint(2, 0, 0.7, 1.0), E_FAIL);
    EXPECT_EQ(def_->GetPoint(2, 2, &position, &value), E_FAIL);
    EXPECT_EQ(def_->ClearPoints(2), S_OK);
    EXPECT_EQ(def_->GetPoint(2, 1, &position, &value), E_FAIL);
}

TEST_F(MembDefObject, PointFlagGivesTheBitValue)
{
    // Default pointFlags 0xFF; option 2 of list 2 is bit 8 + 1 = 0x200.
    LONG flag = -1;
    EXPECT_EQ(def_->PutPointFlag(2, 2, 1), S_OK);
    EXPECT_EQ(def_->GetPointFlag(2, 2, &flag), S_OK);
    EXPECT_EQ(flag, 0x200);
    EXPECT_EQ(def_->PutPointFlag(2, 2, 0), S_OK);
    EXPECT_EQ(def_->GetPointFlag(2, 2, &flag), S_OK);
    EXPECT_EQ(flag, 0);
    LONG enabled = -1;
    EXPECT_EQ(def_->PutPointsEnabled(3, 0), S_OK);
    EXPECT_EQ(def_->GetPointsEnabled(3, &enabled), S_OK);
    EXPECT_EQ(enabled, 0);
}

TEST_F(MembDefObject, KeyedPutMarksTheDefinitionForNewFactors)
{
    // A save without a keyed put keeps the default factor 1.0 of buckling type 7.
    EXPECT_EQ(SavedBuckFactorY(), 1.0);
    // "SuppCondY" 10 is buckling type 5, whose picture has no fixed factor (-1.0): kept.
    ASSERT_EQ(PutKey("SuppCondY", 10), S_OK);
    EXPECT_EQ(SavedBuckFactorY(), 1.0);
    // "SuppCondY" 2 is buckling type 2, whose picture stands for the factor 0.7.
    ASSERT_EQ(PutKey("SuppCondY", 2), S_OK);
    EXPECT_EQ(SavedBuckFactorY(), 0.7);
    EXPECT_EQ(SavedBuckFactorY(), 0.7);
}

TEST_F(MembDefObject, FlangeFactorsSkipTheMarkerChoices)
{
    // lowFlangeFactor is the eleventh double: lengths 2, limits 4, buckling factors 2,
    // paramDouble1, uppFlangeFactor.
    auto savedLowFlangeFactor = [&] {
        EXPECT_EQ(def_->Save(stream_.Get()), S_OK);
        stream_->Seek(STREAM_CHANNEL_DOUBLES, 10);
        double value = 0.0;
        stream_->ReadDouble(&value);
        return value;
    };
    // "LowFlange" 4 is length type 2, the factor 0.5.
    ASSERT_EQ(PutKey("LowFlange", 4), S_OK);
    EXPECT_EQ(savedLowFlangeFactor(), 0.5);
    // "LowFlange" 1 is length type 4, the choice whose factor the user types: 0.5 stays.
    ASSERT_EQ(PutKey("LowFlange", 1), S_OK);
    EXPECT_EQ(savedLowFlangeFactor(), 0.5);
}

TEST_F(MembDefObject, UnknownKeyFailsAndKnownUnsupportedKeyChangesNothing)
{
    EXPECT_EQ(PutKey("suppcondy", 10), E_FAIL);
    EXPECT_EQ(PutKey("NoSuchKey", 1), E_FAIL);
    EXPECT_EQ(PutKey("CurveY", 1), S_OK);
    EXPECT_EQ(SavedBuckFactorY(), 1.0);  // nothing changed, so no new factors either
}

TEST_F(MembDefObject, ValuesOutsideAKeysCodesAreInvalidArgumentsAndStoreNothing)
{
    // Each inside value reads back as itself; the outside one, stored by the key's fallback,
    // would read back as another value.
    const struct {
        const char* key;
        LONG inside;
        LONG outside;
    } cases[] = {
        {"SuppCondY", 2, 32}, {"SuppCondZ", 30, -1}, {"LaterBuck", 0, 7},
        {"LoadY", 1, 12},     {"LowFlange", 7, 8},   {"UppFlange", 0, -1},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(PutKey(c.key, c.inside), S_OK) << c.key;
        EXPECT_EQ(GetKey(c.key), c.inside) << c.key;
        EXPECT_EQ(PutKey(c.key, c.outside), E_INVALIDARG) << c.key << " " << c.outside;
        EXPECT_EQ(GetKey(c.key), c.inside) << c.key << " after " << c.outside;
    }
    // A long key given no long is a failed read, not a value outside its codes.
    stream_->Reset();
    stream_->WriteDouble(2.5);
    EXPECT_EQ(def_->ParamByName(platform::BStr("LaterBuck").Get(), 1, stream_.Get()), E_FAIL);
    EXPECT_EQ(GetKey("LaterBuck"), 0);
}

TEST_F(MembDefObject, ARefusedPutDoesNotMarkTheDefinitionForNewFactors)
{
    ASSERT_EQ(PutKey("SuppCondY", 2), S_OK);  // buckling type 2, whose picture stands for 0.7
    LoadWithBuckFactorY(0.9);
    EXPECT_EQ(PutKey("SuppCondY", 99), E_INVALIDARG);
    EXPECT_EQ(PutKey("LaterBuck", 7), E_INVALIDARG);
    EXPECT_EQ(SavedBuckFactorY(), 0.9);
    ASSERT_EQ(PutKey("SuppCondY", 2), S_OK);
    EXPECT_EQ(SavedBuckFactorY(), 0.7);
}

TEST_F(MembDefObject, ParamNamesListTheSupportedKeys)
{
    ASSERT_EQ(def_->GetParamNames(stream_.Get()), S_OK);
    LONG count = 0;
    stream_->GetCount(STREAM_CHANNEL_STRINGS, &count);
    EXPECT_EQ(count, 15);
    EXPECT_EQ(def_->GetParamNames(nullptr), E_FAIL);
}

TEST_F(MembDefObject, SaveAndLoadRoundTrip)
{
    def_->PutName(platform::BStr("Stütze C1").Get());
    def_->PutLengthFactor(1, -0.7);
    def_->PutAxisFlag(2, 1);
    def_->PutFlangeValue(4, 300.0);
    ASSERT_EQ(def_->Save(stream_.Get()), S_OK);
    ComPtr<IQDsnMembDef> copy = Create();
    ASSERT_EQ(copy->Load(stream_.Get()), S_OK);
    platform::BStr name;
    double length = 0.0, limit = 0.0;
    LONG on = 0;
    copy->GetName(name.Out());
    copy->GetLengthFactor(1, &length);
    copy->GetAxisFlag(2, &on);
    copy->GetFlangeValue(4, &limit);
    EXPECT_EQ(name.ToUtf8(), "Stütze C1");
    EXPECT_EQ(length, -0.7);  // loading converts no length
    EXPECT_EQ(on, 1);
    EXPECT_EQ(limit, 300.0);
}

TEST_F(MembDefObject, TruncatedStreamLeavesTheDefinitionUnchanged)
{
    def_->PutName(platform::BStr("kept").Get());
    auto other = host::CreateHostObject<host::DataStream>();
    other->WriteLong(2);
    other->WriteLong(7);
    EXPECT_EQ(def_->Load(other.Get()), E_FAIL);
    platform::BStr name;
    def_->GetName(name.Out());
    EXPECT_EQ(name.ToUtf8(), "kept");
}

TEST_F(MembDefObject, WholeDefinitionAnswers)
{
    LONG l = -1;
    double a = 0, b = 0;
    platform::BStr guid;
    EXPECT_EQ(def_->GetDefinitionVersion(&l), S_OK);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(def_->GetMaterialKind(&l), S_OK);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(def_->GetCodeGuid(guid.Out()), S_OK);
    EXPECT_EQ(guid.ToUtf8(), "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
    EXPECT_EQ(def_->GetDefaultPointPositions(&a, &b), S_OK);
    EXPECT_DOUBLE_EQ(a, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(b, 2.0 / 3.0);
    EXPECT_EQ(def_->PutMemberLength(6.5), S_OK);
    EXPECT_EQ(def_->GetMemberLength(&a), S_OK);
    EXPECT_EQ(a, 6.5);
    IDispatch* params = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(def_->GetCodeParams(&params), E_FAIL);
    EXPECT_EQ(params, nullptr);
    // Default load types 0 and 0 are not the default load (both 1).
    EXPECT_EQ(def_->GetNonDefaultLoad(&l), S_OK);
    EXPECT_EQ(l, 1);
    // Default buckling type 7 takes its factor from adjoining members.
    EXPECT_EQ(def_->GetUsesAdjoining(1, &l), S_OK);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(def_->GetAxisApplies(1, &l), S_OK);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(def_->GetUsesAdjoining(3, &l), S_OK);
    EXPECT_EQ(l, 0);
}

TEST_F(MembDefObject, ExchangesWithHostTools)
{
    const host::CallLogging logging;
    auto buckling = host::CreateHostObject<host::BucklingData>();
    EXPECT_EQ(def_->ExportBuckling(3, buckling.Get()), E_FAIL);
    EXPECT_TRUE(buckling->Log().Calls().empty());  // which 3 fails before touching the object
    EXPECT_EQ(def_->ExportBuckling(1, buckling.Get()), S_OK);
    EXPECT_FALSE(buckling->Log().Calls().empty());
    EXPECT_EQ(def_->ImportBuckling(2, buckling.Get()), S_OK);
    // An object that is not the tool asked for.
    EXPECT_EQ(def_->ExportBuckling(1, stream_.Get()), E_FAIL);
    EXPECT_EQ(def_->ExportPoints(stream_.Get()), E_FAIL);

    auto editor = host::CreateHostObject<host::PointsEditor>();
    EXPECT_EQ(def_->ExportPoints(editor.Get()), S_OK);
    EXPECT_EQ(def_->ImportPoints(editor.Get()), S_OK);
}

TEST_F(MembDefObject, BucklingSubject1IsTheYBlockAndAnyOtherTheZBlock)
{
    const host::CallLogging logging;
    auto imported = host::CreateHostObject<host::BucklingData>();
    ASSERT_EQ(def_->ExportBuckling(1, imported.Get()), S_OK);
    ASSERT_EQ(imported->PutMode1(3), S_OK);
    ASSERT_EQ(def_->ImportBuckling(2, imported.Get()), S_OK);
    // Mode 1 is 2 by default; 3 only in the z block imported above.
    for (auto [which, mode] : {std::pair{1, "2"}, std::pair{2, "3"}, std::pair{5, "3"}}) {
        auto exported = host::CreateHostObject<host::BucklingData>();
        ASSERT_EQ(def_->ExportBuckling(which, exported.Get()), S_OK) << which;
        EXPECT_EQ(exported->Log().ArgsOf(host::BucklingData::SlotPutMode1), std::vector<std::string>{mode}) << which;
    }
}

}  // namespace
}  // namespace steeljp_test

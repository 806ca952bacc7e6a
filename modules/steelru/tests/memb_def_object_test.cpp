// steelru's member definition object as the host uses it, made by the module's code service: its
// point counts, the axes that take their length from adjoining members, its code class, its keys,
// the factors Save takes from the buckling and flange cases, and a stream cut short.
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_memb_def.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

using platform::BStr;
using platform::ComPtr;

// Host support conditions: each type's code as a get gives it back, and one without picture.
constexpr LONG kSupportCodeOfType[] = {0, 2, 5, 8, 20, 22, 1, 9, 12, 13, 14, 15, 17, 28, 29, 30};
// The host's flange code whose flange type is the index.
constexpr LONG kFlangeCodeOfType[] = {3, 5, 6, 7};
// A host support condition without a picture: buckling type 1000.
constexpr LONG kSupportWithoutPicture = 23;

class SteelruMembDef : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        def_ = MakeDefinition();
        ASSERT_TRUE(def_);
    }
    void TearDown() override
    {
        def_.Reset();
        CodeServiceTest::TearDown();
    }

    ComPtr<IQDsnMembDef> Fresh()
    {
        ComPtr<IQDsnMembDef> def;
        EXPECT_EQ(service_->CreateMemberDefinition(2, def.Out()), S_OK);
        return def;
    }

    // A keyed value read back as the host reads it, from the channel of its kind; -99999 when
    // the get fails.
    template <class T>
    T GetKey(const char* key)
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        T value = T(-99999);
        if (FAILED(def_->ParamByName(BStr(key).Get(), 0, stream.Get()))) return value;
        if constexpr (std::is_same_v<T, LONG>) {
            stream->Seek(STREAM_CHANNEL_LONGS, 0);
            stream->ReadLong(&value);
        } else {
            stream->Seek(STREAM_CHANNEL_DOUBLES, 0);
            stream->ReadDouble(&value);
        }
        return value;
    }
    LONG GetLong(const char* key) { return GetKey<LONG>(key); }
    double GetDouble(const char* key) { return GetKey<double>(key); }

    // n points put into list `which` (positions 0.1, 0.2, ...).
    void PutPoints(LONG which, int n)
    {
        for (LONG i = 1; i <= n; ++i) ASSERT_EQ(def_->PutPoint(which, i, 0.1 * i, 1.0), S_OK);
    }

    ComPtr<IQDsnMembDef> def_;
};

// Points count only under the type that takes the lengths from them: buckling type 15 (the
// host's 30) for the axes, flange type 3 (the host's 7) for the flanges; the list's closing
// entry is not counted, and a list of one entry counts none.
TEST_F(SteelruMembDef, PointCountsOnlyUnderTheTypeThatUsesThePoints)
{
    struct Case {
        const char* what;
        const char* key;
        LONG code;
        LONG which;
        int points;
        LONG count;
    };
    const Case cases[] = {
        {"y type 15, four points", "SuppCondY", 30, 1, 4, 3},
        {"y type 13, four points", "SuppCondY", 28, 1, 4, 0},
        {"y type 14, four points", "SuppCondY", 29, 1, 4, 0},
        {"z type 15, three points", "SuppCondZ", 30, 2, 3, 2},
        {"z type 0, three points", "SuppCondZ", 0, 2, 3, 0},
        {"upper flange type 3, five points", "UppFlange", 7, 3, 5, 4},
        {"upper flange type 2, five points", "UppFlange", 6, 3, 5, 0},
        {"lower flange type 3, two points", "LowFlange", 7, 4, 2, 1},
        {"lower flange type 3, one point", "LowFlange", 7, 4, 1, 0},
        {"lower flange type 3, no point", "LowFlange", 7, 4, 0, 0},
        {"lower flange type 0, two points", "LowFlange", 3, 4, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        def_ = Fresh();
        ASSERT_TRUE(def_);
        ASSERT_EQ(PutLongKey(def_.Get(), c.key, c.code), S_OK);
        ASSERT_NO_FATAL_FAILURE(PutPoints(c.which, c.points));
        LONG count = -1;
        EXPECT_EQ(def_->GetPointCount(c.which, &count), S_OK);
        EXPECT_EQ(count, c.count);
        // The other axis or flange of the pair keeps its default type and an empty list.
        const LONG other = c.which % 2 == 1 ? c.which + 1 : c.which - 1;
        EXPECT_EQ(def_->GetPointCount(other, &count), S_OK);
        EXPECT_EQ(count, 0);
    }
    LONG count = 7;
    for (LONG which : {0L, 5L, -1L}) EXPECT_EQ(def_->GetPointCount(which, &count), E_FAIL) << which;
    EXPECT_EQ(count, 7);
    EXPECT_EQ(def_->GetPointCount(1, nullptr), E_POINTER);
}

// Types 8, 9, 10 and 14 take the axis's length from the adjoining members; every other type,
// the type of a host condition without picture included, applies the axis itself. The flanges
// always apply and never take adjoining members.
TEST_F(SteelruMembDef, AxesOfTheAdjoiningTypesUseAdjoiningMembers)
{
    std::vector<LONG> codes(std::begin(kSupportCodeOfType), std::end(kSupportCodeOfType));
    codes.push_back(kSupportWithoutPicture);
    for (LONG code : codes) {
        const bool adjoining = code == 12 || code == 13 || code == 14 || code == 29;
        for (auto [key, which] : {std::pair{"SuppCondY", 1L}, std::pair{"SuppCondZ", 2L}}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(code));
            def_ = Fresh();
            ASSERT_EQ(PutLongKey(def_.Get(), key, code), S_OK);
            LONG uses = -1, applies = -1, otherUses = -1, otherApplies = -1;
            const LONG other = 3 - which;
            EXPECT_EQ(def_->GetUsesAdjoining(which, &uses), S_OK);
            EXPECT_EQ(def_->GetAxisApplies(which, &applies), S_OK);
            EXPECT_EQ(def_->GetUsesAdjoining(other, &otherUses), S_OK);
            EXPECT_EQ(def_->GetAxisApplies(other, &otherApplies), S_OK);
            EXPECT_EQ(uses, adjoining ? 1 : 0);
            EXPECT_EQ(applies, adjoining ? 0 : 1);
            EXPECT_EQ(otherUses, 0);  // the default type 13
            EXPECT_EQ(otherApplies, 1);
        }
    }
    ASSERT_EQ(PutLongKey(def_.Get(), "UppFlange", 7), S_OK);
    for (LONG which : {3L, 4L}) {
        LONG uses = -1, applies = -1;
        EXPECT_EQ(def_->GetUsesAdjoining(which, &uses), S_OK);
        EXPECT_EQ(def_->GetAxisApplies(which, &applies), S_OK);
        EXPECT_EQ(uses, 0) << which;
        EXPECT_EQ(applies, 1) << which;
    }
    LONG value = 7;
    for (LONG which : {0L, 5L, -2L}) {
        EXPECT_EQ(def_->GetUsesAdjoining(which, &value), E_FAIL) << which;
        EXPECT_EQ(def_->GetAxisApplies(which, &value), E_FAIL) << which;
    }
    EXPECT_EQ(value, 7);
    EXPECT_EQ(def_->GetUsesAdjoining(1, nullptr), E_POINTER);
    EXPECT_EQ(def_->GetAxisApplies(1, nullptr), E_POINTER);
}

TEST_F(SteelruMembDef, CodeGuidIsTheCodeObjectsClass)
{
    BStr guid;
    EXPECT_EQ(def_->GetCodeGuid(guid.Out()), S_OK);
    EXPECT_EQ(guid.ToUtf8(), "{ED255D50-C06F-467E-9940-1DABE64BF608}");
    EXPECT_EQ(def_->GetCodeGuid(nullptr), E_POINTER);
}

TEST_F(SteelruMembDef, ParamNamesAreTheSeventeenKeysInOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteString(BStr("left over").Get());
    ASSERT_EQ(def_->GetParamNames(stream.Get()), S_OK);
    const std::vector<std::string> expected = {
        "Anetto",    "IsPipe",        "CoefY",     "CoefZ",         "SuppCondY", "SuppCondZ",
        "LaterBuck", "LoadLevel",     "LoadY",     "LowFlange",     "LowFlangeCoef", "UppFlange",
        "UppFlangeCoef", "ShearAlfa", "CoeffNoY", "CoeffNoZ", "Stiffeners"};
    std::vector<std::string> names;
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    stream->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        BStr name;
        ASSERT_EQ(stream->ReadString(name.Out()), S_OK);
        names.push_back(name.ToUtf8());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(def_->GetParamNames(nullptr), E_FAIL);
}

// Each whole-number key put and read back through the object, with the field it stored: the
// host's code maps onto the record's code and back, which is not always the code put.
TEST_F(SteelruMembDef, WholeNumberKeysRoundTripThroughTheirMaps)
{
    struct Case {
        const char* key;
        LONG put;
        SHORT steelru::MembDefRecord::*field;
        SHORT stored;
        LONG read;
    };
    using R = steelru::MembDefRecord;
    const Case cases[] = {
        {"SuppCondY", 6, &R::BuckTypeY, 2, 5},     {"SuppCondY", 29, &R::BuckTypeY, 14, 29},
        {"SuppCondY", 1, &R::BuckTypeY, 0, 0},     {"SuppCondY", 23, &R::BuckTypeY, 1000, 31},
        {"SuppCondZ", 30, &R::BuckTypeZ, 15, 30},  {"SuppCondZ", 12, &R::BuckTypeZ, 8, 12},
        {"SuppCondZ", 21, &R::BuckTypeZ, 4, 20},   {"LaterBuck", 2, &R::LaterBuck, 1, 0},
        {"LaterBuck", 3, &R::LaterBuck, 0, 3},     {"LoadLevel", 3, &R::LoadLevel, 1, 4},
        {"LoadLevel", 2, &R::LoadLevel, 0, 0},     {"LoadY", 4, &R::LoadY, 5, 4},
        {"LoadY", 7, &R::LoadY, 2, 7},             {"LoadY", 3, &R::LoadY, 1, 2},
        {"LoadY", 9, &R::LoadY, 0, 0},             {"LowFlange", 7, &R::LowFlange, 3, 7},
        {"LowFlange", 0, &R::LowFlange, 1, 5},     {"UppFlange", 3, &R::UppFlange, 0, 3},
        {"UppFlange", 6, &R::UppFlange, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.put));
        def_ = Fresh();
        ASSERT_EQ(PutLongKey(def_.Get(), c.key, c.put), S_OK);
        EXPECT_EQ(SavedRecord(def_.Get()).*c.field, c.stored);
        EXPECT_EQ(GetLong(c.key), c.read);
    }
    ASSERT_EQ(PutLongKey(def_.Get(), "IsPipe", 1), S_OK);
    EXPECT_EQ(SavedRecord(def_.Get()).IsPipe, 1);
    EXPECT_EQ(GetLong("IsPipe"), 1);
}

// Number keys keep the value; the moment-diagram codes keep its whole part; the working-condition
// factors are keys the host may use although they are not listed. The length factors are put
// under types that keep them on Save (buckling type 14, flange type 1).
TEST_F(SteelruMembDef, NumberKeysRoundTrip)
{
    struct Case {
        const char* key;
        double put;
        double steelru::MembDefRecord::*field;
        double read;
    };
    using R = steelru::MembDefRecord;
    const Case cases[] = {
        {"Anetto", 0.85, &R::Anetto, 0.85},           {"CoefY", 0.7, &R::CoefY, 0.7},
        {"CoefZ", 2.5, &R::CoefZ, 2.5},               {"LowFlangeCoef", 0.6, &R::LowFlangeCoef, 0.6},
        {"UppFlangeCoef", 0.8, &R::UppFlangeCoef, 0.8}, {"ShearAlfa", 1.3, &R::ShearAlfa, 1.3},
        {"gammaM0", 0.95, &R::gammaM0, 0.95},         {"gammaM1", 0.9, &R::gammaM1, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        def_ = Fresh();
        for (const char* key : {"SuppCondY", "SuppCondZ"}) ASSERT_EQ(PutLongKey(def_.Get(), key, 29), S_OK);
        for (const char* key : {"UppFlange", "LowFlange"}) ASSERT_EQ(PutLongKey(def_.Get(), key, 5), S_OK);
        ASSERT_EQ(PutDoubleKey(def_.Get(), c.key, c.put), S_OK);
        EXPECT_EQ(GetDouble(c.key), c.read);
        EXPECT_EQ(SavedRecord(def_.Get()).*c.field, c.put);
        EXPECT_EQ(GetDouble(c.key), c.read);
    }
    ASSERT_EQ(PutDoubleKey(def_.Get(), "CoeffNoY", 3.7), S_OK);
    ASSERT_EQ(PutDoubleKey(def_.Get(), "CoeffNoZ", 4.0), S_OK);
    const steelru::MembDefRecord saved = SavedRecord(def_.Get());
    EXPECT_EQ(saved.CoeffNoY, 3);
    EXPECT_EQ(saved.CoeffNoZ, 4);
    EXPECT_EQ(GetDouble("CoeffNoY"), 3.0);
    EXPECT_EQ(GetDouble("CoeffNoZ"), 4.0);
}

TEST_F(SteelruMembDef, StiffenersTravelAsCountPositionsAndCode)
{
    auto in = host::CreateHostObject<host::DataStream>();
    in->WriteLong(2);
    in->WriteDouble(0.25);
    in->WriteDouble(0.75);
    in->WriteLong(1);
    ASSERT_EQ(def_->ParamByName(BStr("Stiffeners").Get(), 1, in.Get()), S_OK);
    const steelru::MembDefRecord saved = SavedRecord(def_.Get());
    EXPECT_EQ(saved.StiffenerList, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(saved.StiffenerCode, 1);

    auto out = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->ParamByName(BStr("Stiffeners").Get(), 0, out.Get()), S_OK);
    LONG count = 0, code = 0;
    double first = 0.0, second = 0.0;
    out->Seek(STREAM_CHANNEL_LONGS, 0);
    out->Seek(STREAM_CHANNEL_DOUBLES, 0);
    out->ReadLong(&count);
    out->ReadLong(&code);
    out->ReadDouble(&first);
    out->ReadDouble(&second);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(first, 0.25);
    EXPECT_EQ(second, 0.75);
}

// A value outside a key's codes is refused and stores nothing; a name the module does not know
// fails.
TEST_F(SteelruMembDef, ValuesOutsideTheCodesAreRefused)
{
    const steelru::MembDefRecord before = SavedRecord(def_.Get());
    const struct {
        const char* key;
        LONG value;
    } longs[] = {{"SuppCondY", 32}, {"SuppCondY", -1}, {"SuppCondZ", 100}, {"LaterBuck", 4},
                 {"LoadLevel", 5},  {"LoadY", 12},      {"LowFlange", 8},    {"UppFlange", -1}};
    for (const auto& c : longs) EXPECT_EQ(PutLongKey(def_.Get(), c.key, c.value), E_INVALIDARG) << c.key << c.value;
    for (double code : {5.0, -1.0, 4.9999e9})
        EXPECT_EQ(PutDoubleKey(def_.Get(), "CoeffNoY", code), E_INVALIDARG) << code;
    EXPECT_EQ(PutLongKey(def_.Get(), "suppcondy", 2), E_FAIL);
    EXPECT_EQ(PutLongKey(def_.Get(), "NoSuchKey", 2), E_FAIL);
    EXPECT_EQ(GetLong("NoSuchKey"), -99999);
    EXPECT_TRUE(SavedRecord(def_.Get()) == before);
}

// Save after a keyed put takes the factor of each axis's buckling case from the picture table;
// the cases without a fixed factor (8, 9, 10, 14) and a host condition without picture (1000)
// keep the one stored. Type 6 has no host code of its own: the types come with a loaded record.
TEST_F(SteelruMembDef, SaveTakesTheFactorOfEachBucklingType)
{
    constexpr double kKept = -2.0;
    const double expected[] = {1.0, 0.7, 0.5, 2.0, 1.0, 2.0, 0.725, 1.12,
                               kKept, kKept, kKept, 0.85, 0.75, 1.0, kKept, 1.0};
    for (int type = 0; type <= 16; ++type) {
        const SHORT stored = type == 16 ? steelru::kUnknownBuckType : static_cast<SHORT>(type);
        const double factor = type == 16 ? kKept : expected[type];
        SCOPED_TRACE("type " + std::to_string(stored));
        steelru::MembDefRecord record;
        record.BuckTypeY = stored;
        record.CoefY = 0.33;
        record.BuckTypeZ = stored;
        record.CoefZ = 0.44;
        ASSERT_EQ(LoadRecord(def_.Get(), record), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "LoadY", 0), S_OK);  // any keyed put marks the change
        const steelru::MembDefRecord saved = SavedRecord(def_.Get());
        EXPECT_EQ(saved.CoefY, factor == kKept ? 0.33 : factor);
        EXPECT_EQ(saved.CoefZ, factor == kKept ? 0.44 : factor);
    }
    // Through the key: the host's condition 30 is type 15, whose factor is 1.0; the other axis
    // keeps its type 14 and its factor.
    steelru::MembDefRecord record;
    record.BuckTypeY = 14;
    record.CoefY = 0.33;
    record.BuckTypeZ = 14;
    record.CoefZ = 0.44;
    ASSERT_EQ(LoadRecord(def_.Get(), record), S_OK);
    ASSERT_EQ(PutLongKey(def_.Get(), "SuppCondY", 30), S_OK);
    const steelru::MembDefRecord saved = SavedRecord(def_.Get());
    EXPECT_EQ(saved.CoefY, 1.0);
    EXPECT_EQ(saved.CoefZ, 0.44);
}

// Flange type 0 takes the factor 1.0; 1 (typed by the user), 2 (unbounded) and 3 (from the
// points) keep the stored one.
TEST_F(SteelruMembDef, SaveTakesTheFactorOfFlangeTypeZeroOnly)
{
    for (int type = 0; type <= 3; ++type) {
        SCOPED_TRACE(type);
        def_ = Fresh();
        ASSERT_EQ(PutDoubleKey(def_.Get(), "UppFlangeCoef", 0.33), S_OK);
        ASSERT_EQ(PutDoubleKey(def_.Get(), "LowFlangeCoef", 0.44), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "UppFlange", kFlangeCodeOfType[type]), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "LowFlange", kFlangeCodeOfType[type]), S_OK);
        const steelru::MembDefRecord saved = SavedRecord(def_.Get());
        EXPECT_EQ(saved.UppFlange, type);
        EXPECT_EQ(saved.UppFlangeCoef, type == 0 ? 1.0 : 0.33);
        EXPECT_EQ(saved.LowFlangeCoef, type == 0 ? 1.0 : 0.44);
    }
}

// A loaded definition is saved as loaded until a keyed put marks it changed: a factor the user
// typed for a case with a fixed factor stays.
TEST_F(SteelruMembDef, OnlyAKeyedPutMarksTheFactorsForRecomputing)
{
    steelru::MembDefRecord record;
    record.BuckTypeY = 3;  // the case of the factor 2.0
    record.CoefY = 2.2;
    record.LowFlange = 0;
    record.LowFlangeCoef = 0.9;
    ASSERT_EQ(LoadRecord(def_.Get(), record), S_OK);
    steelru::MembDefRecord saved = SavedRecord(def_.Get());
    EXPECT_EQ(saved.CoefY, 2.2);
    EXPECT_EQ(saved.LowFlangeCoef, 0.9);
    EXPECT_EQ(PutLongKey(def_.Get(), "SuppCondY", 99), E_INVALIDARG);  // refused: no mark
    EXPECT_EQ(SavedRecord(def_.Get()).CoefY, 2.2);
    ASSERT_EQ(PutLongKey(def_.Get(), "LoadY", 0), S_OK);
    saved = SavedRecord(def_.Get());
    EXPECT_EQ(saved.CoefY, 2.0);
    EXPECT_EQ(saved.LowFlangeCoef, 1.0);
}

// The first n values of each channel of a stream.
ComPtr<host::DataStream> CutCopy(host::DataStream& whole, LONG longs, LONG doubles, LONG strings)
{
    auto cut = host::CreateHostObject<host::DataStream>();
    whole.Seek(STREAM_CHANNEL_LONGS, 0);
    whole.Seek(STREAM_CHANNEL_DOUBLES, 0);
    whole.Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0, value = 0; i < longs && SUCCEEDED(whole.ReadLong(&value)); ++i) cut->WriteLong(value);
    double d = 0.0;
    for (LONG i = 0; i < doubles && SUCCEEDED(whole.ReadDouble(&d)); ++i) cut->WriteDouble(d);
    for (LONG i = 0; i < strings; ++i) {
        BStr text;
        if (FAILED(whole.ReadString(text.Out()))) break;
        cut->WriteString(text.Get());
    }
    return cut;
}

// A stream that breaks off anywhere before its end leaves the loaded definition whole; the whole
// stream replaces it.
TEST_F(SteelruMembDef, LoadOfAStreamCutShortKeepsTheDefinition)
{
    steelru::MembDefRecord kept;
    kept.Name = "kept";
    kept.BuckTypeY = 15;
    kept.CoefY = 0.9;
    kept.Points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
    ASSERT_EQ(LoadRecord(def_.Get(), kept), S_OK);

    steelru::MembDefRecord other;
    other.Name = "other";
    other.BuckTypeZ = 3;
    other.Anetto = 0.8;
    other.SupportsY = {0.5};
    auto whole = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(steelru::WriteMembDefRecord(other, whole.Get()), 1);
    LONG longs = 0, doubles = 0;
    whole->GetCount(STREAM_CHANNEL_LONGS, &longs);
    whole->GetCount(STREAM_CHANNEL_DOUBLES, &doubles);
    const struct {
        LONG longs, doubles, strings;
    } cuts[] = {{0, 0, 0},          {2, 0, 0},      {1, doubles, 1},          {20, doubles, 1},
                {longs - 1, doubles, 1}, {longs, 10, 1}, {longs, doubles - 1, 1}, {longs, doubles, 0}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(std::to_string(c.longs) + " longs, " + std::to_string(c.doubles) + " doubles, " +
                     std::to_string(c.strings) + " strings");
        const ComPtr<host::DataStream> cut = CutCopy(*whole.Get(), c.longs, c.doubles, c.strings);
        EXPECT_EQ(def_->Load(cut.Get()), E_FAIL);
        EXPECT_TRUE(SavedRecord(def_.Get()) == kept);
    }
    const ComPtr<host::DataStream> full = CutCopy(*whole.Get(), longs, doubles, 1);
    EXPECT_EQ(def_->Load(full.Get()), S_OK);
    EXPECT_TRUE(SavedRecord(def_.Get()) == other);
}

}  // namespace
}  // namespace steelru_test

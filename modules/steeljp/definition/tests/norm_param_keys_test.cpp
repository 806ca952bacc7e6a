/*
 * Checks the key table through which a host puts single parameters into a member definition
 * record, or gets them out, by name. A value crosses in a data stream as one long or one double;
 * some long keys are converted between the host's codes and the stored ones, the other keys pass
 * unchanged. The case lists pair the codes for each direction, and the fixture's PutLong and
 * GetLong run them through a shared stream and record. A put gives 1 when accepted, 0 for an
 * unknown name or unusable stream, and kParamPutRefused for a value outside the key's codes.
 */
#include "modules/steeljp/definition/norm_param_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/modulecore/testing/key_docs.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using steeljp::MembDefRecord;
using host::DataStream;

modulecore::ParamPutResult SetByKey(std::string_view name, HostDataStream* stream, MembDefRecord& record)
{
    return steeljp::MembDefKeys().SetByKey(name, stream, record);
}

int GetByKey(std::string_view name, HostDataStream* stream, const MembDefRecord& record)
{
    return steeljp::MembDefKeys().GetByKey(name, stream, record);
}

constexpr LONG kMin = std::numeric_limits<LONG>::min();
constexpr LONG kMax = std::numeric_limits<LONG>::max();

// A long-valued key and its field, for building the record a put should leave.
struct LongKey {
    const char* name;
    // Stores the code straight into the field without the key table, so expected records do not
    // depend on the conversion being tested. Codes for SHORT fields are narrowed, so cases must
    // use codes that fit.
    void (*store)(MembDefRecord&, LONG);
};

const LongKey kSuppCondY{"SuppCondY", [](MembDefRecord& r, LONG v) { r.buckTypeY = static_cast<SHORT>(v); }};
const LongKey kSuppCondZ{"SuppCondZ", [](MembDefRecord& r, LONG v) { r.buckTypeZ = static_cast<SHORT>(v); }};
const LongKey kLaterBuck{"LaterBuck", [](MembDefRecord& r, LONG v) { r.latBuckType = static_cast<SHORT>(v); }};
const LongKey kLoadY{"LoadY", [](MembDefRecord& r, LONG v) { r.loadType = static_cast<SHORT>(v); }};
const LongKey kLowFlange{"LowFlange", [](MembDefRecord& r, LONG v) { r.lowFlangeType = static_cast<SHORT>(v); }};
const LongKey kUppFlange{"UppFlange", [](MembDefRecord& r, LONG v) { r.uppFlangeType = static_cast<SHORT>(v); }};
const LongKey kIsPipe{"IsPipe", [](MembDefRecord& r, LONG v) { r.isPipe = v; }};
const LongKey kExcenticity{"Excenticity", [](MembDefRecord& r, LONG v) { r.eccentricity = v; }};

struct DoubleKey {
    const char* name;
    double MembDefRecord::*field;
};

const DoubleKey kDoubleKeys[] = {
    {"Anetto", &MembDefRecord::netAreaFactor},           {"CoefY", &MembDefRecord::buckFactorY},
    {"CoefZ", &MembDefRecord::buckFactorZ},              {"LowFlangeCoef", &MembDefRecord::lowFlangeFactor},
    {"UppFlangeCoef", &MembDefRecord::uppFlangeFactor},  {"Wynb", &MembDefRecord::netModulusFactorY},
    {"Wznb", &MembDefRecord::netModulusFactorZ},
};

// put: the host's value and the code stored; get: the code in the record and the value written.
struct Conversion {
    LongKey key;
    LONG from;
    LONG to;
};

// Gives the same rows to two keys, as the Y and Z supports and the lower and upper flange each
// share one conversion.
std::vector<Conversion> Both(const LongKey& a, const LongKey& b, std::vector<std::pair<LONG, LONG>> rows)
{
    std::vector<Conversion> cases;
    for (const LongKey& key : {a, b})
        for (auto [from, to] : rows) cases.push_back({key, from, to});
    return cases;
}

std::vector<Conversion> One(const LongKey& key, std::vector<std::pair<LONG, LONG>> rows)
{
    std::vector<Conversion> cases;
    for (auto [from, to] : rows) cases.push_back({key, from, to});
    return cases;
}

// Covers each accepted host code: 0 to 31 for the supports, 0 to 7 for the flanges, 0 to 3 for
// LaterBuck and 0 to 11 for LoadY. Several can share a stored code: 22 to 27 and 31 all become
// 1000.
std::vector<Conversion> PutCases()
{
    std::vector<Conversion> all;
    auto add = [&all](std::vector<Conversion> cases) { all.insert(all.end(), cases.begin(), cases.end()); };
    add(Both(kSuppCondY, kSuppCondZ,
             {{0, 0},     {1, 0},     {2, 2},     {3, 2},     {4, 2},     {5, 1},     {6, 1},     {7, 1},
              {8, 4},     {9, 4},     {10, 5},    {11, 6},    {12, 7},    {13, 8},    {14, 9},    {15, 10},
              {16, 10},   {17, 11},   {18, 11},   {19, 3},    {20, 3},    {21, 3},    {22, 1000}, {23, 1000},
              {24, 1000}, {25, 1000}, {26, 1000}, {27, 1000}, {28, 12},   {29, 13},   {30, 14},   {31, 1000}}));
    add(Both(kLowFlange, kUppFlange, {{0, 3}, {1, 4}, {2, 4}, {3, 0}, {4, 2}, {5, 4}, {6, 5}, {7, 6}}));
    add(One(kLaterBuck, {{0, 1}, {1, 1}, {2, 1}, {3, 0}}));
    add(One(kLoadY, {{0, 1}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 0}, {11, 1}}));
    // These two keys have no conversion and no range check, so even the ends of the LONG range
    // pass as they are.
    for (LONG v : {0, 1, -7, kMin, kMax}) {
        add(One(kIsPipe, {{v, v}}));
        add(One(kExcenticity, {{v, v}}));
    }
    return all;
}

// Host values just outside each key's vocabulary, and far outside it.
struct Refusal {
    LongKey key;
    LONG value;
};

// -1 and the first number past each range (32, 8, 4 and 12) test the edges. The supports refuse
// 1000 although the record can hold it, because it is a stored code and not a host code.
std::vector<Refusal> RefusedCases()
{
    std::vector<Refusal> all;
    const std::pair<std::vector<LongKey>, std::vector<LONG>> groups[] = {
        {{kSuppCondY, kSuppCondZ}, {-1, 32, 99, 1000, kMin, kMax}},
        {{kLowFlange, kUppFlange}, {-1, 8, 1000, kMin, kMax}},
        {{kLaterBuck}, {-1, 4, 7, 1000, kMin, kMax}},
        {{kLoadY}, {-1, 12, kMin, kMax}},
    };
    for (const auto& [keys, values] : groups)
        for (const LongKey& key : keys)
            for (LONG value : values) all.push_back({key, value});
    return all;
}

// Unlike a put, a get also answers for codes outside its map: -1 gives 31 for the supports, 6 for
// the flanges, 3 for LaterBuck and 11 for LoadY. The two directions are not inverses: host 11 put
// through LoadY is stored as 1, which reads back as 8.
std::vector<Conversion> GetCases()
{
    std::vector<Conversion> all;
    auto add = [&all](std::vector<Conversion> cases) { all.insert(all.end(), cases.begin(), cases.end()); };
    add(Both(kSuppCondY, kSuppCondZ,
             {{0, 0},   {1, 5},   {2, 2},   {3, 20},  {4, 8},   {5, 10},   {6, 11},  {7, 12},  {8, 13},
              {9, 14},  {10, 16}, {11, 18}, {12, 28}, {13, 29}, {14, 30},  {15, 31}, {1000, 31}, {-1, 31}}));
    add(Both(kLowFlange, kUppFlange,
             {{0, 3}, {1, 5}, {2, 4}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 6}, {1000, 6}, {-1, 6}}));
    add(One(kLaterBuck, {{1, 0}, {0, 3}, {2, 3}, {3, 3}, {-1, 3}}));
    add(One(kLoadY, {{0, 1}, {1, 8}, {2, 11}, {11, 11}, {-1, 11}}));
    for (LONG v : {0, 1, -7, kMin, kMax}) {
        add(One(kIsPipe, {{v, v}}));
        add(One(kExcenticity, {{v, v}}));
    }
    return all;
}

class NormParamKeys : public ::testing::Test {
protected:
    LONG Count(LONG channel)
    {
        // Starts at -1 so that a call which sets nothing is not taken for an empty channel.
        LONG count = -1;
        stream->GetCount(channel, &count);
        return count;
    }

    // Puts one long through a fresh stream.
    modulecore::ParamPutResult PutLong(const char* name, LONG value)
    {
        stream->Reset();
        stream->WriteLong(value);
        return SetByKey(name, stream.Get(), record);
    }

    // Gets a long-valued key; -99999 when nothing was written.
    LONG GetLong(const char* name)
    {
        stream->Reset();
        EXPECT_EQ(GetByKey(name, stream.Get(), record), 1) << name;
        return moduletest::FirstLong(*stream.Get());
    }

    // googletest builds a new fixture for each test, so these start fresh there, but the cases
    // looped over inside one test share them and must reset what they use.
    platform::ComPtr<DataStream> stream = host::CreateHostObject<DataStream>();
    MembDefRecord record;
};

TEST_F(NormParamKeys, ListsTheFifteenSupportedNamesInTableOrder)
{
    ASSERT_EQ(steeljp::MembDefKeys().ListKeys(stream.Get()), 1);
    std::vector<std::string> names;
    for (LONG i = 0; i < Count(STREAM_CHANNEL_STRINGS); ++i) {
        platform::BStr name;
        stream->ReadString(name.Out());
        names.push_back(name.ToUtf8());
    }
    // Order and spelling both count. The names are the lookup keys themselves, Excenticity
    // included, so a respelled one would no longer be found.
    EXPECT_EQ(names, (std::vector<std::string>{"Anetto", "IsPipe", "CoefY", "CoefZ", "SuppCondY", "SuppCondZ",
                                               "LaterBuck", "LoadY", "LowFlange", "LowFlangeCoef", "UppFlange",
                                               "UppFlangeCoef", "Excenticity", "Wynb", "Wznb"}));
}

TEST_F(NormParamKeys, SupportsExactlyItsFifteenIds)
{
    const std::vector<LONG> supported{4, 6, 8, 9, 11, 12, 15, 18, 24, 25, 26, 27, 98, 170, 171};
    // Runs past the supported ids on both sides, so an extra id is caught as well as a missing
    // one.
    for (LONG id = -1; id <= 227; ++id) {
        const bool expected = std::find(supported.begin(), supported.end(), id) != supported.end();
        EXPECT_EQ(steeljp::MembDefKeys().IsKeySupported(id), expected ? 1 : 0) << id;
    }
}

TEST_F(NormParamKeys, PutConvertsTheHostValueAndSetsOnlyItsField)
{
    for (const Conversion& c : PutCases()) {
        record = MembDefRecord{};
        ASSERT_EQ(PutLong(c.key.name, c.from), 1) << c.key.name << " " << c.from;
        MembDefRecord expected;
        c.key.store(expected, c.to);
        // Comparing whole records also catches a put that changes a second field.
        EXPECT_EQ(record, expected) << c.key.name << " put " << c.from << " should store " << c.to;
    }
}

TEST_F(NormParamKeys, ValuesOutsideAKeysCodesAreRefusedAndStoreNothing)
{
    for (const Refusal& c : RefusedCases()) {
        record = MembDefRecord{};
        c.key.store(record, 555);  // no map stores this code
        const MembDefRecord before = record;
        EXPECT_EQ(PutLong(c.key.name, c.value), modulecore::kParamPutRefused) << c.key.name << " " << c.value;
        EXPECT_EQ(record, before) << c.key.name << " put " << c.value;
    }
}

TEST_F(NormParamKeys, GetWritesOneConvertedLong)
{
    for (const Conversion& c : GetCases()) {
        record = MembDefRecord{};
        c.key.store(record, c.from);
        EXPECT_EQ(GetLong(c.key.name), c.to) << c.key.name << " holding " << c.from;
        EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 1);
        EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES) + Count(STREAM_CHANNEL_STRINGS), 0);
    }
}

TEST_F(NormParamKeys, DoubleKeysPassTheirValueUnchanged)
{
    for (const DoubleKey& key : kDoubleKeys) {
        // -2.0 shows that no range is enforced, and 1e-300 would become 0 if the value passed
        // through a float.
        for (double value : {0.85, -2.0, 0.0, 1e-300}) {
            record = MembDefRecord{};
            stream->Reset();
            stream->WriteDouble(value);
            ASSERT_EQ(SetByKey(key.name, stream.Get(), record), 1) << key.name;
            MembDefRecord expected;
            expected.*key.field = value;
            EXPECT_EQ(record, expected) << key.name << " " << value;

            stream->Reset();
            ASSERT_EQ(GetByKey(key.name, stream.Get(), record), 1);
            double written = 0.0;
            stream->ReadDouble(&written);
            EXPECT_EQ(written, value) << key.name;
            EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), 1);
            EXPECT_EQ(Count(STREAM_CHANNEL_LONGS) + Count(STREAM_CHANNEL_STRINGS), 0);
        }
    }
}

// Follows codes through a put and a get. Host 6 is stored as 1 and comes back as 5, which is
// itself stored as 1, so another round changes nothing. Likewise 25 is stored as 1000 and comes
// back as 31, which is stored as 1000 again.
TEST_F(NormParamKeys, ValuesFoldOntoOneRepresentative)
{
    ASSERT_EQ(PutLong("SuppCondY", 6), 1);
    EXPECT_EQ(record.buckTypeY, 1);
    EXPECT_EQ(GetLong("SuppCondY"), 5);

    ASSERT_EQ(PutLong("SuppCondY", 25), 1);
    EXPECT_EQ(record.buckTypeY, 1000);
    EXPECT_EQ(GetLong("SuppCondY"), 31);
    ASSERT_EQ(PutLong("SuppCondY", 31), 1);
    EXPECT_EQ(record.buckTypeY, 1000);

    ASSERT_EQ(PutLong("LaterBuck", 2), 1);
    EXPECT_EQ(GetLong("LaterBuck"), 0);
    ASSERT_EQ(PutLong("LaterBuck", 3), 1);
    EXPECT_EQ(GetLong("LaterBuck"), 3);

    // Host codes 1, 2 and 5 are all stored as 4, and the get answers 5 for it.
    ASSERT_EQ(PutLong("LowFlange", 5), 1);
    EXPECT_EQ(record.lowFlangeType, 4);
    EXPECT_EQ(GetLong("LowFlange"), 5);
}

TEST_F(NormParamKeys, AKnownUnsupportedKeyIsAcceptedAndChangesNothing)
{
    record.buckTypeY = 3;
    const MembDefRecord before = record;
    // Both a long and a double are at hand, so a put that wrongly used either one would have a
    // value to store.
    stream->WriteLong(4);
    stream->WriteDouble(4.0);
    EXPECT_EQ(SetByKey("CurveY", stream.Get(), record), 1);
    EXPECT_EQ(SetByKey("LEffectZ", stream.Get(), record), 1);
    EXPECT_EQ(record, before);

    stream->Reset();
    EXPECT_EQ(GetByKey("CurveY", stream.Get(), record), 1);
    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS) + Count(STREAM_CHANNEL_DOUBLES) + Count(STREAM_CHANNEL_STRINGS), 0);
}

// Names must match exactly, in case and trailing space. The stream holds a usable double and long,
// so the 0 comes from the name and not from missing data.
TEST_F(NormParamKeys, UnknownOrMiscasedNamesFail)
{
    const MembDefRecord before = record;
    for (const char* name : {"coefy", "COEFY", "Coefy", "CoefY ", "suppCondY", "Thermal", ""}) {
        stream->Reset();
        stream->WriteDouble(0.5);
        stream->WriteLong(2);
        EXPECT_EQ(SetByKey(name, stream.Get(), record), 0) << name;
        EXPECT_EQ(record, before) << name;
        stream->Reset();
        EXPECT_EQ(GetByKey(name, stream.Get(), record), 0) << name;
        EXPECT_EQ(Count(STREAM_CHANNEL_LONGS) + Count(STREAM_CHANNEL_DOUBLES), 0) << name;
    }
}

TEST_F(NormParamKeys, AFailingStreamLeavesTheRecordUnchanged)
{
    // Neither value is a default or equals the 8 offered below, so a store in any step would show
    // in the comparison at the end.
    record.buckFactorY = 0.7;
    record.buckTypeY = 2;
    const MembDefRecord before = record;

    EXPECT_EQ(SetByKey("CoefY", stream.Get(), record), 0);  // empty stream
    stream->WriteLong(8);
    EXPECT_EQ(SetByKey("CoefY", stream.Get(), record), 0);  // a long, no double
    stream->Reset();
    stream->WriteDouble(8.0);
    EXPECT_EQ(SetByKey("SuppCondY", stream.Get(), record), 0);  // a double, no long
    stream->WriteLong(8);
    // Clears the calls of the steps above, so that call 1 means the next ReadLong. The long is
    // present this time, and 8 is a valid support code, so only the failing call explains the 0.
    stream->Log().Clear();
    stream->Log().FailCall(DataStream::SlotReadLong, 1, E_FAIL);
    EXPECT_EQ(SetByKey("SuppCondY", stream.Get(), record), 0);
    stream->Log().FailCall(DataStream::SlotSeek, 0, E_FAIL);
    EXPECT_EQ(SetByKey("SuppCondY", stream.Get(), record), 0);
    EXPECT_EQ(GetByKey("SuppCondY", stream.Get(), record), 0);
    EXPECT_EQ(SetByKey("SuppCondY", nullptr, record), 0);
    EXPECT_EQ(GetByKey("SuppCondY", nullptr, record), 0);
    EXPECT_EQ(steeljp::MembDefKeys().ListKeys(nullptr), 0);
    EXPECT_EQ(record, before);
}

TEST_F(NormParamKeys, AFailedWriteFailsTheGet)
{
    // For a supported key, 1 means that the value is in the stream, so a failed write has to turn
    // the result into 0.
    stream->Log().FailCall(DataStream::SlotWriteLong, 1, E_FAIL);
    EXPECT_EQ(GetByKey("SuppCondY", stream.Get(), record), 0);
    stream->Log().FailCall(DataStream::SlotWriteDouble, 1, E_FAIL);
    EXPECT_EQ(GetByKey("CoefY", stream.Get(), record), 0);
}

}  // namespace

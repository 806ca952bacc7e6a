/*
 * Tests steelru's key table through a real host stream. A put writes a value, sets the key by name
 * and compares the whole record with one built by hand; a get lets the key write to the stream and
 * checks the value and how many entries each channel holds. Hand-written conversion rows drive the
 * put, get and refusal tests. The same stream carries arguments and answers, so it has to be reset
 * before an exchange whose contents are counted or read back.
 */
#include "modules/steelru/definition/norm_param_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

using host::DataStream;
using steelru::MembDefRecord;

constexpr LONG kRuMin = std::numeric_limits<LONG>::min();
constexpr LONG kRuMax = std::numeric_limits<LONG>::max();

// A long-valued key and its field, for building the record a put should leave.
struct RuLongKey {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. Those for
    // SHORT fields narrow the value, so a row's code must fit a SHORT to be compared faithfully.
    void (*store)(MembDefRecord&, LONG);
};

const RuLongKey kSuppCondY{"SuppCondY", [](MembDefRecord& r, LONG v) { r.BuckTypeY = static_cast<SHORT>(v); }};
const RuLongKey kSuppCondZ{"SuppCondZ", [](MembDefRecord& r, LONG v) { r.BuckTypeZ = static_cast<SHORT>(v); }};
const RuLongKey kLaterBuck{"LaterBuck", [](MembDefRecord& r, LONG v) { r.LaterBuck = static_cast<SHORT>(v); }};
const RuLongKey kLoadLevel{"LoadLevel", [](MembDefRecord& r, LONG v) { r.LoadLevel = static_cast<SHORT>(v); }};
const RuLongKey kLoadY{"LoadY", [](MembDefRecord& r, LONG v) { r.LoadY = static_cast<SHORT>(v); }};
const RuLongKey kLowFlange{"LowFlange", [](MembDefRecord& r, LONG v) { r.LowFlange = static_cast<SHORT>(v); }};
const RuLongKey kUppFlange{"UppFlange", [](MembDefRecord& r, LONG v) { r.UppFlange = static_cast<SHORT>(v); }};
// No narrowing here: the rows with kRuMin and kRuMax need the full LONG range.
const RuLongKey kIsPipe{"IsPipe", [](MembDefRecord& r, LONG v) { r.IsPipe = v; }};

// The host value and the code it stores (put), or the code held and the value written (get).
struct RuConversion {
    RuLongKey key;
    LONG from;
    LONG to;
};

// Crosses keys with rows, so fields that share a vocabulary share one table: two keys and 32
// support conditions give 64 cases.
void AddRows(std::vector<RuConversion>& all, std::vector<RuLongKey> keys, std::vector<std::pair<LONG, LONG>> rows)
{
    for (const RuLongKey& key : keys)
        for (auto [from, to] : rows) all.push_back({key, from, to});
}

// Every host value of each key's vocabulary, mapped by hand from the key's table.
std::vector<RuConversion> PutCases()
{
    std::vector<RuConversion> all;
    // Many host values fold onto one code: 2, 3 and 4 store 1, while 23 to 27 and 31 store 1000.
    // The host's exact choice is therefore lost once stored. No host value stores code 6 or 16.
    AddRows(all, {kSuppCondY, kSuppCondZ},
            {{0, 0},     {1, 0},     {2, 1},     {3, 1},     {4, 1},     {5, 2},     {6, 2},     {7, 2},
             {8, 3},     {9, 7},     {10, 8},    {11, 9},    {12, 8},    {13, 9},    {14, 10},   {15, 11},
             {16, 11},   {17, 12},   {18, 12},   {19, 4},    {20, 4},    {21, 4},    {22, 5},    {23, 1000},
             {24, 1000}, {25, 1000}, {26, 1000}, {27, 1000}, {28, 13},   {29, 14},   {30, 15},   {31, 1000}});
    AddRows(all, {kLowFlange, kUppFlange}, {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 3}});
    AddRows(all, {kLaterBuck}, {{0, 1}, {1, 1}, {2, 1}, {3, 0}});
    AddRows(all, {kLoadLevel}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}});
    // Host values without a code of their own store 0, for example 5, 6 and 8 to 11.
    AddRows(all, {kLoadY},
            {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 5}, {5, 0}, {6, 0}, {7, 2}, {8, 0}, {9, 0}, {10, 0}, {11, 0}});
    // IsPipe has no vocabulary: a long passes through as it is, which is why RefusedCases has no
    // group for it.
    AddRows(all, {kIsPipe}, {{0, 0}, {1, 1}, {-7, -7}, {kRuMin, kRuMin}, {kRuMax, kRuMax}});
    return all;
}

// Every code a record may hold, and some it should not.
std::vector<RuConversion> GetCases()
{
    std::vector<RuConversion> all;
    // A folded code answers with one representative, so code 2 gives 5 although 6 and 7 store it
    // too. Codes outside the table, such as 16 and -1, give 31. Code 6 gives 1, and putting 1 back
    // stores 0, so that code does not survive a round trip.
    AddRows(all, {kSuppCondY, kSuppCondZ},
            {{0, 0},   {1, 2},   {2, 5},   {3, 8},   {4, 20},  {5, 22},  {6, 1},     {7, 9},  {8, 12},
             {9, 13},  {10, 14}, {11, 15}, {12, 17}, {13, 28}, {14, 29}, {15, 30},   {16, 31}, {1000, 31},
             {-1, 31}});
    // Code 2 and codes outside the table share the answer 6, so reading 6 does not tell which was
    // held.
    AddRows(all, {kLowFlange, kUppFlange}, {{0, 3}, {1, 5}, {2, 6}, {3, 7}, {4, 6}, {1000, 6}, {-1, 6}});
    AddRows(all, {kLaterBuck}, {{1, 0}, {0, 3}, {2, 3}, {-1, 3}});
    AddRows(all, {kLoadLevel}, {{0, 0}, {1, 4}, {2, 2}, {-1, 2}});
    // Codes 3, 4 and -1 give the fallback 11; put back, 11 stores 0.
    AddRows(all, {kLoadY}, {{0, 0}, {1, 2}, {2, 7}, {5, 4}, {3, 11}, {4, 11}, {-1, 11}});
    AddRows(all, {kIsPipe}, {{0, 0}, {1, 1}, {-7, -7}, {kRuMin, kRuMin}, {kRuMax, kRuMax}});
    return all;
}

// Host values just outside each key's vocabulary, and far outside it.
struct RuRefusal {
    RuLongKey key;
    LONG value;
};

std::vector<RuRefusal> RefusedCases()
{
    std::vector<RuRefusal> all;
    // The first values on either side of a range catch an off-by-one bound, and the extremes catch
    // wrapping when a value is narrowed. 1000 is a code the support conditions store, yet as a
    // host value it must be refused.
    const std::pair<std::vector<RuLongKey>, std::vector<LONG>> groups[] = {
        {{kSuppCondY, kSuppCondZ}, {-1, 32, 1000, kRuMin, kRuMax}},
        {{kLowFlange, kUppFlange}, {-1, 8, kRuMin, kRuMax}},
        {{kLaterBuck}, {-1, 4, kRuMin, kRuMax}},
        {{kLoadLevel}, {-1, 5, kRuMin, kRuMax}},
        {{kLoadY}, {-1, 12, kRuMin, kRuMax}},
    };
    for (const auto& [keys, values] : groups)
        for (const RuLongKey& key : keys)
            for (LONG value : values) all.push_back({key, value});
    return all;
}

struct RuDoubleKey {
    const char* name;
    // A member pointer lets one loop put a value by name and set the same field in the expected
    // record.
    double MembDefRecord::*field;
};

const RuDoubleKey kRuDoubleKeys[] = {
    {"Anetto", &MembDefRecord::Anetto},   {"CoefY", &MembDefRecord::CoefY},
    {"CoefZ", &MembDefRecord::CoefZ},     {"LowFlangeCoef", &MembDefRecord::LowFlangeCoef},
    {"UppFlangeCoef", &MembDefRecord::UppFlangeCoef}, {"ShearAlfa", &MembDefRecord::ShearAlfa},
    {"gammaM0", &MembDefRecord::gammaM0}, {"gammaM1", &MembDefRecord::gammaM1},
};

// gtest builds a new fixture for each test, so stream and record start fresh there. Within a test
// they carry over, and loops have to restore them.
class SteelruKeys : public ::testing::Test {
protected:
    LONG Count(LONG channel)
    {
        // Starting at -1 keeps a count that was never filled in from looking like an empty
        // channel.
        LONG count = -1;
        stream->GetCount(channel, &count);
        return count;
    }

    modulecore::ParamPutResult Set(std::string_view name) { return steelru::MembDefKeys().SetByKey(name, stream.Get(), record); }
    int Get(std::string_view name) { return steelru::MembDefKeys().GetByKey(name, stream.Get(), record); }

    modulecore::ParamPutResult PutLong(const char* name, LONG value)
    {
        stream->Reset();
        stream->WriteLong(value);
        return Set(name);
    }

    modulecore::ParamPutResult PutDouble(const char* name, double value)
    {
        stream->Reset();
        stream->WriteDouble(value);
        return Set(name);
    }

    LONG GetLong(const char* name)
    {
        // Without the reset, a value left by an earlier put would come first and be taken for the
        // answer.
        stream->Reset();
        // EXPECT rather than ASSERT, since ASSERT may only be used in functions returning void.
        EXPECT_EQ(Get(name), 1) << name;
        return moduletest::FirstLong(*stream.Get());
    }

    platform::ComPtr<DataStream> stream = host::CreateHostObject<DataStream>();
    MembDefRecord record;
};

TEST_F(SteelruKeys, ListsTheSeventeenNamesInTableOrder)
{
    ASSERT_EQ(steelru::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::ListedKeyNames(*stream.Get()),
              (std::vector<std::string>{"Anetto", "IsPipe", "CoefY", "CoefZ", "SuppCondY", "SuppCondZ", "LaterBuck",
                                        "LoadLevel", "LoadY", "LowFlange", "LowFlangeCoef", "UppFlange",
                                        "UppFlangeCoef", "ShearAlfa", "CoeffNoY", "CoeffNoZ", "Stiffeners"}));
    // Equal to the number of names, so the string channel holds nothing besides them.
    EXPECT_EQ(Count(STREAM_CHANNEL_STRINGS), 17);
}

TEST_F(SteelruKeys, SupportsExactlyTheListedIds)
{
    const std::vector<LONG> supported{4, 6, 8, 9, 11, 12, 15, 16, 18, 24, 25, 26, 27, 204, 205, 206, 207};
    // The sweep also covers the gaps between supported ids, such as 5, 19 to 23 and the keyed but
    // unlisted 50 and 51, which must answer 0.
    for (LONG id = -1; id <= 227; ++id) {
        const bool expected = std::find(supported.begin(), supported.end(), id) != supported.end();
        EXPECT_EQ(steelru::MembDefKeys().IsKeySupported(id), expected ? 1 : 0) << id;
    }
}

TEST_F(SteelruKeys, PutConvertsTheHostValueAndSetsOnlyItsField)
{
    for (const RuConversion& c : PutCases()) {
        record = MembDefRecord{};
        ASSERT_EQ(PutLong(c.key.name, c.from), 1) << c.key.name << " " << c.from;
        MembDefRecord expected;
        c.key.store(expected, c.to);
        // Comparing the whole record also exposes a key that writes to a neighbouring field, such
        // as z instead of y.
        EXPECT_EQ(record, expected) << c.key.name << " put " << c.from << " should store " << c.to;
    }
}

TEST_F(SteelruKeys, GetWritesOneConvertedLong)
{
    for (const RuConversion& c : GetCases()) {
        record = MembDefRecord{};
        // The code goes straight into the field, not through a put, so codes that no put can
        // store, such as 6 or 16, are read as well.
        c.key.store(record, c.from);
        EXPECT_EQ(GetLong(c.key.name), c.to) << c.key.name << " holding " << c.from;
        EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 1);
        EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES) + Count(STREAM_CHANNEL_STRINGS), 0);
    }
}

TEST_F(SteelruKeys, ValuesOutsideAKeysVocabularyAreRefusedAndStoreNothing)
{
    for (const RuRefusal& c : RefusedCases()) {
        record = MembDefRecord{};
        // Holding an unusual code tells a field left alone from one overwritten with 0 or a
        // fallback such as 1000.
        c.key.store(record, 555);  // no map stores this code
        const MembDefRecord before = record;
        EXPECT_EQ(PutLong(c.key.name, c.value), modulecore::kParamPutRefused) << c.key.name << " " << c.value;
        EXPECT_EQ(record, before) << c.key.name << " put " << c.value;
    }
}

TEST_F(SteelruKeys, SupportConditionsRoundTripThroughTheirType)
{
    // 29 is type 14 and reads back as 29; 6 folds onto type 2, which reads back as 5.
    ASSERT_EQ(PutLong("SuppCondY", 29), 1);
    EXPECT_EQ(record.BuckTypeY, 14);
    EXPECT_EQ(GetLong("SuppCondY"), 29);
    ASSERT_EQ(PutLong("SuppCondY", 6), 1);
    EXPECT_EQ(record.BuckTypeY, 2);
    EXPECT_EQ(GetLong("SuppCondY"), 5);
    // 25 stores 1000, which reads as 31; 31 itself stores 1000, so putting the answer back changes
    // nothing.
    ASSERT_EQ(PutLong("SuppCondZ", 25), 1);
    EXPECT_EQ(record.BuckTypeZ, 1000);
    EXPECT_EQ(GetLong("SuppCondZ"), 31);
}

TEST_F(SteelruKeys, DoubleKeysPassTheirValueUnchanged)
{
    for (const RuDoubleKey& key : kRuDoubleKeys) {
        // Negative, zero and tiny values show that these keys apply no range check. The comparison
        // is exact because the value is copied, not computed; a detour through float would alter
        // 0.85 and turn 1e-300 into 0.
        for (double value : {0.85, -2.0, 0.0, 1e-300}) {
            record = MembDefRecord{};
            ASSERT_EQ(PutDouble(key.name, value), 1) << key.name;
            MembDefRecord expected;
            expected.*key.field = value;
            EXPECT_EQ(record, expected) << key.name << " " << value;

            // The put's own double is still in the stream; left there, it would make the count 2.
            stream->Reset();
            ASSERT_EQ(Get(key.name), 1);
            double written = 0.0;
            stream->ReadDouble(&written);
            EXPECT_EQ(written, value) << key.name;
            EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), 1);
            EXPECT_EQ(Count(STREAM_CHANNEL_LONGS) + Count(STREAM_CHANNEL_STRINGS), 0);
        }
    }
}

TEST_F(SteelruKeys, NumbersThatAreNotFiniteAreNeverStored)
{
    for (const char* name : {"CoefY", "gammaM0", "CoeffNoY"}) {
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            record = MembDefRecord{};
            // CoeffNoY has a range check too, but infinity must fail rather than be refused,
            // whereas the finite 1e300 in the next test is refused.
            EXPECT_EQ(PutDouble(name, value), modulecore::kParamPutFailed) << name;
            EXPECT_EQ(record, MembDefRecord{}) << name;
        }
    }
}

// The fraction is dropped towards zero before the range counts: 4.99 becomes 4 and -0.5 becomes 0,
// both accepted, while 5.0 and -1.0 are refused. Converting a double such as 1e300 to an integer
// type that cannot hold it is undefined in C++, so its size has to be tested first.
TEST_F(SteelruKeys, MomentDiagramCodesAreTruncatedAndRefusedOutsideZeroToFour)
{
    struct Case {
        double put;
        SHORT stored;  // -1: refused
    };
    const Case cases[] = {
        {0.0, 0}, {2.0, 2}, {2.9, 2}, {4.0, 4}, {4.99, 4}, {-0.5, 0},
        {5.0, -1}, {-1.0, -1}, {70000.0, -1}, {-32768.0, -1}, {1e300, -1},
    };
    for (const char* name : {"CoeffNoY", "CoeffNoZ"}) {
        for (const Case& c : cases) {
            record = MembDefRecord{};
            // No accepted case stores 3, so both a missed store and a store on refusal show up.
            record.CoeffNoY = record.CoeffNoZ = 3;
            const modulecore::ParamPutResult result = PutDouble(name, c.put);
            const SHORT held = std::string_view(name) == "CoeffNoY" ? record.CoeffNoY : record.CoeffNoZ;
            if (c.stored < 0) {
                EXPECT_EQ(result, modulecore::kParamPutRefused) << name << " " << c.put;
                EXPECT_EQ(held, 3) << name << " " << c.put;
                continue;
            }
            EXPECT_EQ(result, modulecore::kParamPutDone) << name << " " << c.put;
            EXPECT_EQ(held, c.stored) << name << " " << c.put;
            stream->Reset();
            ASSERT_EQ(Get(name), 1);
            // The answer comes back as a double although the field is a SHORT; -1.0 cannot be
            // mistaken for a valid code if nothing is read.
            double written = -1.0;
            stream->ReadDouble(&written);
            EXPECT_EQ(written, static_cast<double>(c.stored)) << name;
        }
    }
}

TEST_F(SteelruKeys, StiffenersAreACountedListThenTheirCode)
{
    // This old position must disappear, which shows that a put replaces the list instead of adding
    // to it.
    record.StiffenerList = {0.3};
    record.StiffenerCode = 0;
    // Longs and doubles travel in separate channels: the long channel holds 3 then 1, the double
    // channel the three positions. Only the order within a channel matters.
    stream->WriteLong(3);
    for (double x : {0.25, 0.5, 0.75}) stream->WriteDouble(x);
    stream->WriteLong(1);
    ASSERT_EQ(Set("Stiffeners"), 1);
    EXPECT_EQ(record.StiffenerList, (std::vector<double>{0.25, 0.5, 0.75}));
    EXPECT_EQ(record.StiffenerCode, 1);

    stream->Reset();
    ASSERT_EQ(Get("Stiffeners"), 1);
    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 2);
    EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), 3);
    LONG count = 0, code = 0;
    double first = 0.0;
    stream->ReadLong(&count);
    stream->ReadLong(&code);
    stream->ReadDouble(&first);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(first, 0.25);

    // A count of 0 (or below) empties the list, reads no code and keeps the one held.
    for (LONG none : {0, -4}) {
        stream->Reset();
        stream->WriteLong(none);
        // If the code were read after an empty count, 7 would replace the 1 held from the first
        // put.
        stream->WriteLong(7);
        ASSERT_EQ(Set("Stiffeners"), 1) << none;
        EXPECT_TRUE(record.StiffenerList.empty());
        EXPECT_EQ(record.StiffenerCode, 1);
    }
    stream->Reset();
    ASSERT_EQ(Get("Stiffeners"), 1);
    // An empty list is written as its count alone, mirroring the put, so a reader must not expect
    // a code after 0.
    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 1);
    EXPECT_EQ(moduletest::FirstLong(*stream.Get()), 0);

    // A list cut short stores nothing.
    const MembDefRecord before = record;
    stream->Reset();
    // The count promises two positions but one follows. The key must read the complete list before
    // touching the record, or 0.5 would remain in it.
    stream->WriteLong(2);
    stream->WriteDouble(0.5);
    EXPECT_EQ(Set("Stiffeners"), modulecore::kParamPutFailed);
    EXPECT_EQ(record, before);
}

TEST_F(SteelruKeys, WorkingConditionFactorsAreKeyedButNotListed)
{
    // Asking by id and setting by name are separate paths: ids 50 and 51 answer 0 here, yet the
    // puts below succeed.
    EXPECT_EQ(steelru::MembDefKeys().IsKeySupported(50), 0);
    EXPECT_EQ(steelru::MembDefKeys().IsKeySupported(51), 0);
    ASSERT_EQ(PutDouble("gammaM0", 0.9), 1);
    ASSERT_EQ(PutDouble("gammaM1", 0.75), 1);
    EXPECT_EQ(record.gammaM0, 0.9);
    EXPECT_EQ(record.gammaM1, 0.75);
    stream->Reset();
    ASSERT_EQ(Get("gammaM1"), 1);
    double written = 0.0;
    stream->ReadDouble(&written);
    EXPECT_EQ(written, 0.75);
}

TEST_F(SteelruKeys, AKnownUnsupportedKeyIsAcceptedAndChangesNothing)
{
    record.BuckTypeY = 3;
    const MembDefRecord before = record;
    // With both a long and a double waiting, a key that did read its argument would find one and
    // could change the record.
    stream->WriteLong(4);
    stream->WriteDouble(4.0);
    for (const char* name : {"CurveY", "Excenticity", "Wynb", "LoadZ", "gammaM2"}) {
        EXPECT_EQ(Set(name), 1) << name;
        EXPECT_EQ(record, before) << name;
    }
    stream->Reset();
    // Success with nothing written: a caller has to look at the channel counts, not just the
    // result, before reading a value.
    EXPECT_EQ(Get("Excenticity"), 1);
    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS) + Count(STREAM_CHANNEL_DOUBLES) + Count(STREAM_CHANNEL_STRINGS), 0);
}

TEST_F(SteelruKeys, UnknownNamesAndFailingStreamsChangeNothing)
{
    record.CoefY = 0.7;
    const MembDefRecord before = record;
    // Names must match exactly, including case and the last letter. Unlike the known unsupported
    // keys above, these answer 0.
    for (const char* name : {"coefy", "SuppCondy", "Stiffener", ""}) {
        stream->Reset();
        // Values in both channels leave the name as the only reason for the put to fail.
        stream->WriteDouble(0.5);
        stream->WriteLong(2);
        EXPECT_EQ(Set(name), 0) << name;
        EXPECT_EQ(Get(name), 0) << name;
    }
    stream->Reset();
    EXPECT_EQ(Set("CoefY"), 0);      // empty stream
    stream->WriteDouble(8.0);
    EXPECT_EQ(Set("LoadLevel"), 0);  // a double, no long
    // 8.0 is still in the double channel, so the put below would find a value if its seek worked.
    // The get fails the same way, so both directions depend on seeking.
    stream->Log().FailCall(DataStream::SlotSeek, 0, E_FAIL);
    EXPECT_EQ(Set("CoefY"), 0);
    EXPECT_EQ(Get("CoefY"), 0);
    EXPECT_EQ(steelru::MembDefKeys().SetByKey("CoefY", nullptr, record), 0);
    EXPECT_EQ(steelru::MembDefKeys().ListKeys(nullptr), 0);
    // One comparison at the end covers every step above: 0.7 differs from the 0.5 and 8.0 offered,
    // so a stray store to CoefY would show.
    EXPECT_EQ(record, before);
}

}  // namespace

/*
 * Checks keyed access to a member definition record, where values travel in a host data stream and
 * the host's numbers differ from the stored codes. SetByKey turns a host value into a code and
 * reports done, refused or failed; GetByKey turns the code back and writes the host value. Two
 * conversion tables drive the mapping tests, with small helpers that build a record and move one
 * long through a stream. LaterBuck in the record must be set before a flange key is used, since it
 * chooses the table that converts it. Later tests cover doubles, the stiffener list, the key
 * listing and names that are unsupported or unknown.
 */
#include "modules/steeluk/definition/norm_param_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/modulecore/testing/key_docs.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using moduletest::FirstLong;
using moduletest::kNoLong;
using moduletest::StreamWithLong;
using steeluk::MembDefKeys;
using steeluk::MembDefRecord;

// The value lies outside the 16-bit range, so it cannot be confused with a code a field could
// hold.
constexpr LONG kBsRefused = -77777;  // a put the key refuses: the field keeps its start value

// Joins a key's name to the 16-bit field it stores into. Thermique is a LONG field and does not
// fit this type, so it is tested separately.
struct BsLongKey {
    const char* name;
    SHORT steeluk::BS59_MembParams::*field;
};

constexpr BsLongKey kCurveY{"CurveY", &steeluk::BS59_MembParams::CurveY};
constexpr BsLongKey kCurveZ{"CurveZ", &steeluk::BS59_MembParams::CurveZ};
constexpr BsLongKey kSuppCondY{"SuppCondY", &steeluk::BS59_MembParams::SuppCondY};
constexpr BsLongKey kSuppCondZ{"SuppCondZ", &steeluk::BS59_MembParams::SuppCondZ};
constexpr BsLongKey kLaterBuck{"LaterBuck", &steeluk::BS59_MembParams::LaterBuck};
constexpr BsLongKey kTypCoefmLT{"TypCoefmLT", &steeluk::BS59_MembParams::TypCoefmLT};
constexpr BsLongKey kTypCoefmY{"TypCoefmY", &steeluk::BS59_MembParams::TypCoefmY};
constexpr BsLongKey kTypCoefmZ{"TypCoefmZ", &steeluk::BS59_MembParams::TypCoefmZ};
constexpr BsLongKey kLowFlange{"LowFlange", &steeluk::BS59_MembParams::LowFlange};
constexpr BsLongKey kUppFlange{"UppFlange", &steeluk::BS59_MembParams::UppFlange};

// One row applies to each key in its list. In kPutCases, from is the host value and to the stored
// code; in kGetCases it is the other way round. Rows that leave out the last member get LaterBuck
// 0, the beam table.
struct BsConversion {
    std::vector<BsLongKey> keys;
    LONG from;
    LONG to;
    SHORT laterBuck = 0;  // the record's, which chooses the flange table
};

// These lists must stay above the conversion tables. Objects in one source file are initialised in
// the order they are defined, and the tables copy the lists while they are being built, so a list
// defined later would still be empty.
const std::vector<BsLongKey> kCurves{kCurveY, kCurveZ};
const std::vector<BsLongKey> kSupports{kSuppCondY, kSuppCondZ};
const std::vector<BsLongKey> kMomentCases{kTypCoefmLT, kTypCoefmY, kTypCoefmZ};
const std::vector<BsLongKey> kFlanges{kLowFlange, kUppFlange};

// Host value -> stored code, from the key tables of the definition record; values outside the
// host's vocabulary of the key are refused (the start value -5 stays).
const BsConversion kPutCases[] = {
    {kCurves, 0, 1}, {kCurves, 1, 1}, {kCurves, 2, 2}, {kCurves, 4, 4}, {kCurves, 5, 0}, {kCurves, 6, 0},
    {kCurves, 7, kBsRefused}, {kCurves, -1, kBsRefused},
    {kSupports, 0, 0}, {kSupports, 1, 0}, {kSupports, 2, 1}, {kSupports, 4, 1}, {kSupports, 5, 3},
    {kSupports, 7, 3}, {kSupports, 8, 1000}, {kSupports, 9, 1000}, {kSupports, 10, 4}, {kSupports, 11, 5},
    {kSupports, 12, 4}, {kSupports, 13, 5}, {kSupports, 14, 6}, {kSupports, 15, 7}, {kSupports, 16, 7},
    {kSupports, 17, 8}, {kSupports, 18, 8}, {kSupports, 19, 1000}, {kSupports, 27, 1000}, {kSupports, 28, 9},
    {kSupports, 29, 10}, {kSupports, 30, 11}, {kSupports, 31, 1000}, {kSupports, 32, kBsRefused},
    {kSupports, -1, kBsRefused},
    {{kLaterBuck}, 0, 0}, {{kLaterBuck}, 1, 0}, {{kLaterBuck}, 2, 1}, {{kLaterBuck}, 3, 2},
    {{kLaterBuck}, 4, kBsRefused}, {{kLaterBuck}, -1, kBsRefused},
    {kMomentCases, 0, 1}, {kMomentCases, 1, 0}, {kMomentCases, 2, 2}, {kMomentCases, 3, 2}, {kMomentCases, 4, 1},
    {kMomentCases, 5, 1}, {kMomentCases, 6, 3}, {kMomentCases, 7, 4}, {kMomentCases, 8, 5}, {kMomentCases, 9, 5},
    {kMomentCases, 10, 0}, {kMomentCases, 11, 1000}, {kMomentCases, 12, kBsRefused},
    {kMomentCases, -1, kBsRefused},
    // The beam table (LaterBuck 0): codes 8..21 are cases 0..13, 3 is case 2, 7 the internal
    // points (14), every other code the user factor (15).
    {kFlanges, 8, 0}, {kFlanges, 12, 4}, {kFlanges, 21, 13}, {kFlanges, 22, 15}, {kFlanges, 30, 15},
    {kFlanges, 39, 15}, {kFlanges, 3, 2}, {kFlanges, 7, 14}, {kFlanges, 0, 15}, {kFlanges, 5, 15},
    {kFlanges, 40, kBsRefused}, {kFlanges, -1, kBsRefused},
    // The cantilever table (LaterBuck 1 or 2): codes 8..39 are cases 0..31, 7 the internal points
    // (32), the user factor 33.
    {kFlanges, 8, 0, 1}, {kFlanges, 12, 4, 1}, {kFlanges, 30, 22, 1}, {kFlanges, 39, 31, 1}, {kFlanges, 3, 2, 1},
    {kFlanges, 7, 32, 1}, {kFlanges, 0, 33, 1}, {kFlanges, 5, 33, 1}, {kFlanges, 30, 22, 2},
    {kFlanges, 40, kBsRefused, 1}, {kFlanges, -1, kBsRefused, 2},
};

// Stored code -> host value written.
const BsConversion kGetCases[] = {
    {kCurves, 0, 6}, {kCurves, 1, 1}, {kCurves, 4, 4}, {kCurves, 5, 6},
    {kSupports, 0, 0}, {kSupports, 1, 4}, {kSupports, 2, 19}, {kSupports, 3, 7}, {kSupports, 4, 12},
    {kSupports, 5, 13}, {kSupports, 6, 14}, {kSupports, 7, 15}, {kSupports, 8, 17}, {kSupports, 9, 28},
    {kSupports, 10, 29}, {kSupports, 11, 30}, {kSupports, 12, 31}, {kSupports, 1000, 31},
    {{kLaterBuck}, 0, 0}, {{kLaterBuck}, 1, 2}, {{kLaterBuck}, 2, 3},
    {kMomentCases, 0, 1}, {kMomentCases, 1, 0}, {kMomentCases, 2, 2}, {kMomentCases, 3, 6}, {kMomentCases, 4, 7},
    {kMomentCases, 5, 8}, {kMomentCases, 1000, 8},
    {kFlanges, 0, 8}, {kFlanges, 4, 12}, {kFlanges, 13, 21}, {kFlanges, 14, 7}, {kFlanges, 15, 5}, {kFlanges, 33, 5},
    {kFlanges, 0, 8, 1}, {kFlanges, 22, 30, 1}, {kFlanges, 31, 39, 1}, {kFlanges, 32, 7, 1}, {kFlanges, 33, 5, 1},
    {kFlanges, 14, 22, 2},
};

MembDefRecord RecordWith(const BsLongKey& key, SHORT value, SHORT laterBuck)
{
    MembDefRecord record;
    // LaterBuck is written before the key's own field because the key may be LaterBuck itself. In
    // the other order the value under test would be overwritten by the table choice.
    record.params.LaterBuck = laterBuck;
    record.params.*key.field = value;
    return record;
}

// Reads one key through a new stream, so the long returned can only come from this call. EXPECT_EQ
// is used because the function returns a value; if the key wrote no long, the caller gets kNoLong.
LONG GetLong(const char* name, const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(MembDefKeys().GetByKey(name, stream.Get(), record), 1) << name;
    return FirstLong(*stream.Get());
}

// Hands the result back unchecked, since callers expect different outcomes: done, refused or
// failed.
modulecore::ParamPutResult PutLong(const char* name, LONG value, MembDefRecord& record)
{
    auto stream = StreamWithLong(value);
    return MembDefKeys().SetByKey(name, stream.Get(), record);
}

TEST(SteelukKeysTest, PutMapsHostValuesOntoCodes)
{
    for (const BsConversion& c : kPutCases)
        for (const BsLongKey& key : c.keys) {
            // The start value -5 is not a result of any row in the table, so a put that stores
            // nothing cannot pass for a successful one. For example, flange value 30 must turn -5
            // into 22 with LaterBuck 1 (30 - 8), but into 15 with LaterBuck 0.
            MembDefRecord record = RecordWith(key, -5, c.laterBuck);
            const auto result = PutLong(key.name, c.from, record);
            if (c.to == kBsRefused) {
                // A refused put must do both things: report the refusal and leave the field
                // untouched.
                EXPECT_EQ(result, modulecore::kParamPutRefused) << key.name << " = " << c.from;
                EXPECT_EQ(record.params.*key.field, -5) << key.name << " = " << c.from;
            } else {
                EXPECT_EQ(result, modulecore::kParamPutDone) << key.name << " = " << c.from;
                EXPECT_EQ(record.params.*key.field, c.to) << key.name << " = " << c.from << " by " << c.laterBuck;
            }
        }
}

TEST(SteelukKeysTest, GetMapsCodesOntoHostValues)
{
    for (const BsConversion& c : kGetCases)
        for (const BsLongKey& key : c.keys) {
            // The cast loses nothing, as the largest code in the table is 1000. A flange code
            // depends on LaterBuck in this direction too: 14 gives 7 under the beam table but 22
            // (14 + 8) with LaterBuck 2.
            const MembDefRecord record = RecordWith(key, static_cast<SHORT>(c.from), c.laterBuck);
            EXPECT_EQ(GetLong(key.name, record), c.to) << key.name << " holding " << c.from << " by " << c.laterBuck;
        }
}

// Kept as the host has them: support picture 2 reads back as 19, which has no picture, and a
// moment factor without a case (1000) reads back as 8, which is case 5.
TEST(SteelukKeysTest, TwoCodesDoNotSurviveARoundTrip)
{
    MembDefRecord record;
    record.params.SuppCondY = 2;
    // The inner get is evaluated before the put starts, so the old code is read before it is
    // replaced. Here 2 gives 19, and 19 stores 1000.
    ASSERT_EQ(PutLong("SuppCondY", GetLong("SuppCondY", record), record), modulecore::kParamPutDone);
    EXPECT_EQ(record.params.SuppCondY, 1000);
    record.params.TypCoefmLT = 1000;
    // The same path for a moment factor: 1000 gives 8, and 8 stores 5.
    ASSERT_EQ(PutLong("TypCoefmLT", GetLong("TypCoefmLT", record), record), modulecore::kParamPutDone);
    EXPECT_EQ(record.params.TypCoefmLT, 5);
    // Every other code of the two maps comes back as it was.
    for (SHORT code : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000}) {
        record.params.SuppCondZ = code;
        ASSERT_EQ(PutLong("SuppCondZ", GetLong("SuppCondZ", record), record), modulecore::kParamPutDone);
        EXPECT_EQ(record.params.SuppCondZ, code);
    }
    // The host numbers are not the codes even where the trip succeeds: 0 is written as 1 and 1
    // stores 0.
    for (SHORT code : {0, 1, 2, 3, 4, 5}) {
        record.params.TypCoefmZ = code;
        ASSERT_EQ(PutLong("TypCoefmZ", GetLong("TypCoefmZ", record), record), modulecore::kParamPutDone);
        EXPECT_EQ(record.params.TypCoefmZ, code);
    }
}

// One moment-factor key sets its own case only.
TEST(SteelukKeysTest, UnmappedMomentCodeSetsItsOwnCaseOnly)
{
    MembDefRecord record;
    // A value other than the default is placed in the y case, so a put that set all three moment
    // cases would be noticed.
    record.params.TypCoefmY = 3;
    ASSERT_EQ(PutLong("TypCoefmLT", 11, record), modulecore::kParamPutDone);
    EXPECT_EQ(record.params.TypCoefmLT, 1000);
    EXPECT_EQ(record.params.TypCoefmY, 3);
    EXPECT_EQ(record.params.TypCoefmZ, 0);
}

TEST(SteelukKeysTest, DoubleAndPlainKeysMoveTheirField)
{
    struct Case {
        const char* name;
        double steeluk::BS59_MembParams::*field;
    };
    using P = steeluk::BS59_MembParams;
    const Case cases[] = {
        {"Anetto", &P::Anetto},   {"Avnetto", &P::Avnetto},           {"CoefY", &P::CoefY},
        {"CoefZ", &P::CoefZ},     {"LowFlangeCoef", &P::LowFlangeCoef}, {"UppFlangeCoef", &P::UppFlangeCoef},
        {"CoefmLT", &P::CoefmLT}, {"CoefmY", &P::CoefmY},             {"CoefmZ", &P::CoefmZ},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        // Separate streams are used for the put and the get, so the double read back cannot be the
        // one that was put in.
        auto in = host::CreateHostObject<host::DataStream>();
        in->WriteDouble(0.625);
        ASSERT_EQ(MembDefKeys().SetByKey(c.name, in.Get(), record), modulecore::kParamPutDone) << c.name;
        EXPECT_EQ(record.params.*c.field, 0.625) << c.name;
        auto out = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(MembDefKeys().GetByKey(c.name, out.Get(), record), 1) << c.name;
        double written = 0.0;
        // Reading begins at the first double of that channel, whatever position the write left
        // behind.
        out->Seek(STREAM_CHANNEL_DOUBLES, 0);
        EXPECT_EQ(out->ReadDouble(&written), S_OK) << c.name;
        EXPECT_EQ(written, 0.625) << c.name;
    }
    MembDefRecord record;
    // A new record holds 1 in Thermique, so putting 0 shows that the value was really stored.
    ASSERT_EQ(PutLong("Thermique", 0, record), modulecore::kParamPutDone);
    EXPECT_EQ(record.params.Thermique, 0);
    EXPECT_EQ(GetLong("Thermique", record), 0);
}

TEST(SteelukKeysTest, StiffenersKeyTakesCountPositionsAndMode)
{
    MembDefRecord record;
    auto in = host::CreateHostObject<host::DataStream>();
    // Longs and doubles are kept in separate channels, as the contents checked below show. The
    // longs are therefore the count and then the mode (2, 1), and the doubles are the positions
    // (0.3, 0.6). Order matters within a channel.
    in->WriteLong(2);
    in->WriteDouble(0.3);
    in->WriteDouble(0.6);
    in->WriteLong(1);
    ASSERT_EQ(MembDefKeys().SetByKey("Stiffeners", in.Get(), record), modulecore::kParamPutDone);
    EXPECT_EQ(record.StiffenerPositions, (std::vector<double>{0.3, 0.6}));
    EXPECT_EQ(record.StiffenersMode, 1);

    auto out = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(MembDefKeys().GetByKey("Stiffeners", out.Get(), record), 1);
    const hostexchange::Channels written = hostexchange::ContentsOf(out.Get());
    EXPECT_EQ(written.longs, (std::vector<LONG>{2, 1}));
    EXPECT_EQ(written.doubles, (std::vector<double>{0.3, 0.6}));

    // A count of 0 or below empties the positions and leaves the mode.
    for (LONG count : {0, -4}) {
        // Each count works on its own copy, so both start with two positions and mode 1. The
        // stream holds only the count, so the put must succeed without a mode.
        MembDefRecord emptied = record;
        ASSERT_EQ(PutLong("Stiffeners", count, emptied), modulecore::kParamPutDone) << count;
        EXPECT_TRUE(emptied.StiffenerPositions.empty()) << count;
        EXPECT_EQ(emptied.StiffenersMode, 1) << count;
    }
    // A count beyond the doubles there is a failed put that stores nothing.
    MembDefRecord kept = record;
    // The stream announces three positions but holds no doubles. Comparing the whole record shows
    // that neither the positions nor the mode was changed before the failure.
    ASSERT_EQ(PutLong("Stiffeners", 3, kept), modulecore::kParamPutFailed);
    EXPECT_EQ(kept, record);
}

TEST(SteelukKeysTest, ListsItsKeysInTableOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(MembDefKeys().ListKeys(stream.Get()), 1);
    const std::vector<std::string> expected = {
        "CurveY",  "CurveZ",        "Anetto",    "Avnetto",       "Thermique", "CoefY",  "CoefZ",
        "SuppCondY", "SuppCondZ",   "LaterBuck", "LowFlange",     "LowFlangeCoef", "UppFlange", "UppFlangeCoef",
        "CoefmLT", "CoefmY",        "CoefmZ",    "TypCoefmLT",    "TypCoefmY", "TypCoefmZ", "Stiffeners",
    };
    // Comparing vectors checks the order as well as the names, so moving a key in the listing
    // fails here.
    EXPECT_EQ(hostexchange::ContentsOf(stream.Get()).strings, expected);

    // There are 21 ids for the 21 names above. They have gaps, so an id cannot be taken as a
    // position in that list.
    const std::vector<LONG> supported = {0, 1, 4, 5, 7, 8, 9, 11, 12, 15, 24, 25, 26, 27, 29, 30, 31, 33, 34, 35, 207};
    // The range starts below the first id and runs past the last one, 207, so the gaps and both
    // ends are checked for a 0 answer.
    for (LONG id = -1; id <= 227; ++id) {
        const bool listed = std::find(supported.begin(), supported.end(), id) != supported.end();
        EXPECT_EQ(MembDefKeys().IsKeySupported(id), listed ? 1 : 0) << id;
    }
}

TEST(SteelukKeysTest, UnsupportedOrUnknownNames)
{
    // A table key the module does not keep: accepted, nothing written or stored.
    MembDefRecord record;
    const MembDefRecord before = record;
    auto out = host::CreateHostObject<host::DataStream>();
    // The answer 1 means that the name is known, not that a value was written, so a caller has to
    // look at the stream as well.
    EXPECT_EQ(MembDefKeys().GetByKey("LoadY", out.Get(), record), 1);
    EXPECT_EQ(FirstLong(*out.Get()), kNoLong);
    EXPECT_EQ(PutLong("LoadY", 3, record), modulecore::kParamPutDone);
    EXPECT_EQ(record, before);
    // A name not in the table (letter case counts), and a put without its value.
    EXPECT_EQ(MembDefKeys().GetByKey("suppCondY", out.Get(), record), 0);
    auto empty = host::CreateHostObject<host::DataStream>();
    // A missing value is reported as failed, while a value outside the key's vocabulary is
    // reported as refused. In both cases the record stays as it was.
    EXPECT_EQ(MembDefKeys().SetByKey("SuppCondY", empty.Get(), record), modulecore::kParamPutFailed);
    EXPECT_EQ(record, before);
}

}  // namespace

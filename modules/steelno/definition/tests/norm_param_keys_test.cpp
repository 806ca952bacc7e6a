/*
 * Runs steelno's key table in both directions: MembDefKeys().SetByKey reads a host value from a
 * stream into a MembDefRecord field, and GetByKey writes the field back to a stream as a host
 * value. Coded keys go through two conversion tables, one for each direction, because several host
 * values can share one stored code. Keys without conversion are checked by moving a value in and
 * out. The last test covers the edges: supported ids, keys that are accepted but not kept, unknown
 * names and a stream without a value.
 */
#include "modules/steelno/definition/norm_param_keys.h"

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
using steelno::MembDefKeys;
using steelno::MembDefRecord;

// Lies outside the range of SHORT, the type of the tested fields, so it cannot be mistaken for a
// stored code in the tables.
constexpr LONG kNsRefused = -77777;  // a put the key refuses: the field keeps its start value

// Pairs the name the key table looks up with a pointer to the member it must reach, so one loop
// can check the right field in each fresh record. The stream carries a LONG while the field is a
// SHORT.
struct NsLongKey {
    const char* name;
    SHORT steelno::NS_MembParams::*field;
};

constexpr NsLongKey kSuppCondY{"SuppCondY", &steelno::NS_MembParams::SuppCondY};
constexpr NsLongKey kSuppCondZ{"SuppCondZ", &steelno::NS_MembParams::SuppCondZ};
constexpr NsLongKey kLaterBuck{"LaterBuck", &steelno::NS_MembParams::LaterBuck};
constexpr NsLongKey kLoadLevel{"LoadLevel", &steelno::NS_MembParams::LoadLevel};
constexpr NsLongKey kLoadY{"LoadY", &steelno::NS_MembParams::LoadY};
constexpr NsLongKey kLoadZ{"LoadZ", &steelno::NS_MembParams::LoadZ};
constexpr NsLongKey kLowFlange{"LowFlange", &steelno::NS_MembParams::LowFlange};
constexpr NsLongKey kUppFlange{"UppFlange", &steelno::NS_MembParams::UppFlange};

// One row serves both directions: for a put, from is the host value and to the stored code; for a
// get, from is the stored code and to the host value.
struct NsConversion {
    // Keys that must convert alike share a row, such as the y and z keys, and the row is run once
    // for each of them.
    std::vector<NsLongKey> keys;
    LONG from;
    LONG to;
};

// Host value -> stored code, from the key tables; values outside the host's vocabulary of the
// key are refused (the start value -5 stays).
const NsConversion kPutCases[] = {
    {{kSuppCondY, kSuppCondZ}, 0, 0},    {{kSuppCondY, kSuppCondZ}, 1, 0},    {{kSuppCondY, kSuppCondZ}, 4, 2},
    {{kSuppCondY, kSuppCondZ}, 5, 1},    {{kSuppCondY, kSuppCondZ}, 7, 1},    {{kSuppCondY, kSuppCondZ}, 9, 3},
    {{kSuppCondY, kSuppCondZ}, 10, 4},   {{kSuppCondY, kSuppCondZ}, 11, 5},   {{kSuppCondY, kSuppCondZ}, 12, 6},
    {{kSuppCondY, kSuppCondZ}, 13, 7},   {{kSuppCondY, kSuppCondZ}, 14, 8},   {{kSuppCondY, kSuppCondZ}, 16, 9},
    {{kSuppCondY, kSuppCondZ}, 18, 10},  {{kSuppCondY, kSuppCondZ}, 19, 1000}, {{kSuppCondY, kSuppCondZ}, 27, 1000},
    {{kSuppCondY, kSuppCondZ}, 28, 11},  {{kSuppCondY, kSuppCondZ}, 29, 12},  {{kSuppCondY, kSuppCondZ}, 30, 13},
    {{kSuppCondY, kSuppCondZ}, 31, 1000}, {{kSuppCondY, kSuppCondZ}, 40, kNsRefused},
    {{kSuppCondY, kSuppCondZ}, -1, kNsRefused},
    {{kLaterBuck}, 0, 1},  {{kLaterBuck}, 2, 1},  {{kLaterBuck}, 3, 0},  {{kLaterBuck}, 4, kNsRefused},
    {{kLoadLevel}, 0, 0},  {{kLoadLevel}, 4, 4},  {{kLoadLevel}, 5, kNsRefused},
    {{kLoadY, kLoadZ}, 0, 1},  {{kLoadY, kLoadZ}, 1, 0},  {{kLoadY, kLoadZ}, 3, 2},  {{kLoadY, kLoadZ}, 6, 3},
    {{kLoadY, kLoadZ}, 10, 0}, {{kLoadY, kLoadZ}, 11, 1}, {{kLoadY, kLoadZ}, 12, kNsRefused},
    {{kLowFlange, kUppFlange}, 0, 0}, {{kLowFlange, kUppFlange}, 2, 3}, {{kLowFlange, kUppFlange}, 3, 1},
    {{kLowFlange, kUppFlange}, 4, 2}, {{kLowFlange, kUppFlange}, 5, 3}, {{kLowFlange, kUppFlange}, 6, 4},
    {{kLowFlange, kUppFlange}, 7, 5}, {{kLowFlange, kUppFlange}, 8, kNsRefused},
};

// Stored code -> host value written.
const NsConversion kGetCases[] = {
    {{kSuppCondY, kSuppCondZ}, 0, 0},   {{kSuppCondY, kSuppCondZ}, 1, 5},   {{kSuppCondY, kSuppCondZ}, 3, 8},
    {{kSuppCondY, kSuppCondZ}, 9, 15},  {{kSuppCondY, kSuppCondZ}, 10, 17}, {{kSuppCondY, kSuppCondZ}, 11, 28},
    {{kSuppCondY, kSuppCondZ}, 12, 29}, {{kSuppCondY, kSuppCondZ}, 13, 30}, {{kSuppCondY, kSuppCondZ}, 1000, 31},
    {{kLaterBuck}, 1, 0},  {{kLaterBuck}, 0, 3},  {{kLaterBuck}, 2, 3},
    {{kLoadLevel}, 3, 3},  {{kLoadLevel}, 5, 2},
    {{kLoadY, kLoadZ}, 0, 1},  {{kLoadY, kLoadZ}, 1, 0},  {{kLoadY, kLoadZ}, 2, 2},  {{kLoadY, kLoadZ}, 3, 6},
    {{kLoadY, kLoadZ}, 4, 11},
    {{kLowFlange, kUppFlange}, 0, 0}, {{kLowFlange, kUppFlange}, 1, 3}, {{kLowFlange, kUppFlange}, 5, 7},
    {{kLowFlange, kUppFlange}, 6, 6},
};

// Both the returned status and the field are checked, since either could be wrong alone. For
// example, host value 4 for SuppCondY must give kParamPutDone and store 2, while 40 must give
// kParamPutRefused and store nothing.
TEST(SteelnoKeysTest, PutMapsHostValuesOntoCodes)
{
    for (const NsConversion& c : kPutCases)
        for (const NsLongKey& key : c.keys) {
            MembDefRecord record;
            // No row expects -5 as a code, so finding it afterwards proves that the put did not
            // touch the field.
            record.params.*key.field = -5;
            auto stream = StreamWithLong(c.from);
            const auto result = MembDefKeys().SetByKey(key.name, stream.Get(), record);
            if (c.to == kNsRefused) {
                EXPECT_EQ(result, modulecore::kParamPutRefused) << key.name << " = " << c.from;
                EXPECT_EQ(record.params.*key.field, -5) << key.name << " = " << c.from;
            } else {
                EXPECT_EQ(result, modulecore::kParamPutDone) << key.name << " = " << c.from;
                EXPECT_EQ(record.params.*key.field, c.to) << key.name << " = " << c.from;
            }
        }
}

// Get is not the inverse of put: putting 7 into SuppCondY stores 1, and getting that 1 writes 5.
// Codes that no put row stores still produce a value, as with LoadLevel 5, which is written as 2.
TEST(SteelnoKeysTest, GetMapsCodesOntoHostValues)
{
    for (const NsConversion& c : kGetCases)
        for (const NsLongKey& key : c.keys) {
            MembDefRecord record;
            // Sets the field directly rather than through SetByKey, so that codes no put row
            // produces can be tested too.
            record.params.*key.field = static_cast<SHORT>(c.from);
            auto stream = host::CreateHostObject<host::DataStream>();
            ASSERT_EQ(MembDefKeys().GetByKey(key.name, stream.Get(), record), 1) << key.name;
            EXPECT_EQ(FirstLong(*stream.Get()), c.to) << key.name << " holding " << c.from;
        }
}

// These keys have no conversion, so the number put in must be the number stored and the number
// written out.
TEST(SteelnoKeysTest, DoubleAndPlainKeysMoveTheirField)
{
    struct Case {
        const char* name;
        double steelno::NS_MembParams::*field;
    };
    const Case cases[] = {
        {"Anetto", &steelno::NS_MembParams::Anetto},           {"CoefY", &steelno::NS_MembParams::CoefY},
        {"CoefZ", &steelno::NS_MembParams::CoefZ},             {"LoadLevelValue", &steelno::NS_MembParams::LoadLevelValue},
        {"LowFlangeCoef", &steelno::NS_MembParams::LowFlangeCoef},
        {"UppFlangeCoef", &steelno::NS_MembParams::UppFlangeCoef},
        {"gammaM1", &steelno::NS_MembParams::gammaM1},         {"gammaM2", &steelno::NS_MembParams::gammaM2},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        auto in = host::CreateHostObject<host::DataStream>();
        // 0.625 is 5/8 and exact in binary, so the comparisons below can ask for equality without
        // a tolerance.
        in->WriteDouble(0.625);
        ASSERT_EQ(MembDefKeys().SetByKey(c.name, in.Get(), record), modulecore::kParamPutDone) << c.name;
        EXPECT_EQ(record.params.*c.field, 0.625) << c.name;
        auto out = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(MembDefKeys().GetByKey(c.name, out.Get(), record), 1) << c.name;
        double written = 0.0;
        // Places the doubles channel at its first value, so that ReadDouble returns what GetByKey
        // wrote there.
        out->Seek(STREAM_CHANNEL_DOUBLES, 0);
        EXPECT_EQ(out->ReadDouble(&written), S_OK) << c.name;
        EXPECT_EQ(written, 0.625) << c.name;
    }
    // Thermique is a LONG, so it fits neither the SHORT pointers of NsLongKey nor the double
    // pointers above and is checked by itself.
    MembDefRecord record;
    auto in = StreamWithLong(1);
    ASSERT_EQ(MembDefKeys().SetByKey("Thermique", in.Get(), record), modulecore::kParamPutDone);
    EXPECT_EQ(record.params.Thermique, 1);
}

TEST(SteelnoKeysTest, SupportedIdsAndUnsupportedOrUnknownNames)
{
    // Seventeen ids, as many as the keys whose fields the tests above move. A change in the set of
    // kept keys has to be matched here.
    const std::vector<LONG> supported = {4, 7, 8, 9, 11, 12, 15, 16, 17, 18, 19, 24, 25, 26, 27, 51, 52};
    // The range starts below zero and runs well past the largest supported id, 52, so that ids
    // outside the list are also shown to answer 0.
    for (LONG id = -1; id <= 227; ++id) {
        const bool expected = std::find(supported.begin(), supported.end(), id) != supported.end();
        EXPECT_EQ(MembDefKeys().IsKeySupported(id), expected ? 1 : 0) << id;
    }
    // A table key the module does not keep: accepted, nothing written or stored.
    MembDefRecord record;
    const MembDefRecord before = record;
    auto out = host::CreateHostObject<host::DataStream>();
    // A return of 1 does not prove that a value was written: here the stream stays without a long.
    // A caller has to look at the stream as well.
    EXPECT_EQ(MembDefKeys().GetByKey("CurveY", out.Get(), record), 1);
    EXPECT_EQ(FirstLong(*out.Get()), kNoLong);
    auto in = StreamWithLong(3);
    EXPECT_EQ(MembDefKeys().SetByKey("CurveY", in.Get(), record), modulecore::kParamPutDone);
    EXPECT_EQ(record, before);
    // A name not in the table (letter case counts), and a put without its value.
    EXPECT_EQ(MembDefKeys().GetByKey("suppCondY", out.Get(), record), 0);
    auto empty = host::CreateHostObject<host::DataStream>();
    // The key is known but the stream holds no value, which gives kParamPutFailed;
    // kParamPutRefused is kept for a value that is present but outside the key's vocabulary.
    EXPECT_EQ(MembDefKeys().SetByKey("SuppCondY", empty.Get(), record), modulecore::kParamPutFailed);
    EXPECT_EQ(record, before);
}

}  // namespace

#include "modules/woodpol/definition/pn_param_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"

namespace {

using hostexchange::Channels;
using modulecore::kParamPutDone;
using modulecore::kParamPutFailed;
using modulecore::kParamPutRefused;
using modulecore::ParamPutResult;
using woodpol::MembDefKeys;
using woodpol::MembDefRecord;

ParamPutResult Put(const char* name, MembDefRecord& record, const Channels& value)
{
    auto stream = hostexchange::StreamWith(value);
    return MembDefKeys().SetByKey(name, stream.Get(), record);
}

ParamPutResult PutLong(const char* name, MembDefRecord& record, LONG value)
{
    return Put(name, record, {{value}, {}, {}});
}

Channels Get(const char* name, const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(MembDefKeys().GetByKey(name, stream.Get(), record), 1) << name;
    return hostexchange::ContentsOf(stream.Get());
}

TEST(PnParamKeysTest, ListsTheThirtySevenKeysWithLEffectZTwice)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(MembDefKeys().ListKeys(stream.Get()), 1);
    const std::vector<std::string> expected = {
        "Anetto", "IsPipe", "CoefY", "CoefZ", "SuppCondY", "SuppCondZ", "LaterBuck", "LoadLevel", "LowFlange",
        "LowFlangeCoef", "UppFlange", "UppFlangeCoef", "gammaM0", "ComposeY", "ComposeZ", "Fire_side1",
        "Fire_side2", "Fire_side3", "Fire_side4", "Fire_resist", "MoisFull", "DoVerify", "CurveType",
        "CurveAngle", "TimbClass", "Fire_method", "Fire_carbon", "Fire_speed", "Fire_speedval", "FourrTypeY",
        "FourrTypeZ", "LEffectY", "LEffectZ", "LEffectZ", "IntBracesY", "IntBracesZ", "DeflInstY", "DeflInstZ"};
    EXPECT_EQ(hostexchange::ContentsOf(stream.Get()).strings, expected);
    for (LONG id : {4, 6, 50, 147, 187, 191, 194, 209}) EXPECT_EQ(MembDefKeys().IsKeySupported(id), 1) << id;
    for (LONG id : {0, 5, 7, 17, 51, 192, 207, 210}) EXPECT_EQ(MembDefKeys().IsKeySupported(id), 0) << id;
}

// Host support conditions onto buckling types and back, condition by condition as the tables
// give them; the conditions without a type take the user's coefficient (1000), read back as 31.
TEST(PnParamKeysTest, SupportConditionsMapBothWays)
{
    const LONG typeOf[32] = {0, 0, 2, 2, 2, 1, 1, 1, 4, 4, 1000, 1000, 1000, 1000, 1000, 5,
                             5, 6, 6, 3, 3, 3, 1000, 1000, 1000, 1000, 1000, 1000, 7, 1000, 8, 1000};
    const LONG backOf[9] = {0, 7, 4, 21, 8, 16, 17, 28, 30};
    for (LONG code = 0; code < 32; ++code) {
        for (const char* key : {"SuppCondY", "SuppCondZ"}) {
            MembDefRecord record;
            ASSERT_EQ(PutLong(key, record, code), kParamPutDone) << key << " " << code;
            const SHORT stored = std::string(key) == "SuppCondY" ? record.SuppCondY : record.SuppCondZ;
            EXPECT_EQ(stored, typeOf[code]) << key << " " << code;
            const LONG back = stored == 1000 ? 31 : backOf[stored];
            EXPECT_EQ(Get(key, record).longs, std::vector<LONG>{back}) << key << " " << code;
        }
    }
    // Host code 12 stores the user's coefficient and reads back as 31.
    MembDefRecord record;
    ASSERT_EQ(PutLong("SuppCondY", record, 12), kParamPutDone);
    EXPECT_EQ(record.SuppCondY, 1000);
    EXPECT_EQ(Get("SuppCondY", record).longs, std::vector<LONG>{31});
    // A stored type outside the table reads back as 31 too.
    record.SuppCondZ = -4;
    EXPECT_EQ(Get("SuppCondZ", record).longs, std::vector<LONG>{31});
}

TEST(PnParamKeysTest, CodedKeysMapBothWays)
{
    struct Case {
        const char* key;
        LONG host;
        SHORT MembDefRecord::*field;
        SHORT stored;
        LONG readBack;
    };
    const Case cases[] = {
        {"LaterBuck", 0, &MembDefRecord::LaterBuck, 1, 0},   {"LaterBuck", 1, &MembDefRecord::LaterBuck, 1, 0},
        {"LaterBuck", 2, &MembDefRecord::LaterBuck, 1, 0},   {"LaterBuck", 3, &MembDefRecord::LaterBuck, 0, 3},
        {"LoadLevel", 0, &MembDefRecord::LoadLevel, 0, 0},   {"LoadLevel", 1, &MembDefRecord::LoadLevel, 0, 0},
        {"LoadLevel", 2, &MembDefRecord::LoadLevel, 1, 2},   {"LoadLevel", 3, &MembDefRecord::LoadLevel, 2, 4},
        {"LoadLevel", 4, &MembDefRecord::LoadLevel, 2, 4},
        {"UppFlange", 0, &MembDefRecord::UppFlange, 2, 0},   {"UppFlange", 1, &MembDefRecord::UppFlange, 2, 0},
        {"UppFlange", 2, &MembDefRecord::UppFlange, 1, 2},   {"UppFlange", 3, &MembDefRecord::UppFlange, 0, 3},
        {"UppFlange", 4, &MembDefRecord::UppFlange, 0, 3},   {"UppFlange", 5, &MembDefRecord::UppFlange, 3, 5},
        {"UppFlange", 6, &MembDefRecord::UppFlange, 4, 6},   {"UppFlange", 7, &MembDefRecord::UppFlange, 5, 7},
        {"LowFlange", 2, &MembDefRecord::LowFlange, 1, 2},   {"LowFlange", 7, &MembDefRecord::LowFlange, 5, 7},
        {"CurveType", 0, &MembDefRecord::CurveType, 0, 0},   {"CurveType", 1, &MembDefRecord::CurveType, 1, 1},
        {"CurveType", 2, &MembDefRecord::CurveType, 0, 0},   {"CurveType", 32767, &MembDefRecord::CurveType, 0, 0},
        {"TimbClass", 1, &MembDefRecord::TimbClass, 1, 1},   {"TimbClass", 3, &MembDefRecord::TimbClass, 3, 3},
        {"MoisFull", 1, &MembDefRecord::MoisFull, 1, 1},     {"DoVerify", 1, &MembDefRecord::DoVerify, 1, 1},
        {"DoVerify", 0, &MembDefRecord::DoVerify, 0, 0},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        record.CurveType = 1;  // so that a put of 0 shows
        ASSERT_EQ(PutLong(c.key, record, c.host), kParamPutDone) << c.key << " " << c.host;
        EXPECT_EQ(record.*c.field, c.stored) << c.key << " " << c.host;
        EXPECT_EQ(Get(c.key, record).longs, std::vector<LONG>{c.readBack}) << c.key << " " << c.host;
    }
    // Stored codes outside the tables read back as the fallback of their get maps.
    MembDefRecord odd;
    odd.LaterBuck = 5, odd.LoadLevel = 9, odd.UppFlange = 8;
    EXPECT_EQ(Get("LaterBuck", odd).longs, std::vector<LONG>{3});
    EXPECT_EQ(Get("LoadLevel", odd).longs, std::vector<LONG>{2});
    EXPECT_EQ(Get("UppFlange", odd).longs, std::vector<LONG>{6});
}

// A value outside the host's vocabulary of its key is refused and nothing is stored.
TEST(PnParamKeysTest, ValuesOutsideTheirVocabularyAreRefused)
{
    struct Case {
        const char* key;
        LONG value;
    };
    const Case cases[] = {
        {"SuppCondY", -1}, {"SuppCondY", 32}, {"SuppCondZ", 1000}, {"LaterBuck", -1}, {"LaterBuck", 4},
        {"LoadLevel", -1}, {"LoadLevel", 5}, {"UppFlange", 8}, {"LowFlange", -1}, {"CurveType", -1},
        {"CurveType", 32768}, {"TimbClass", 0}, {"TimbClass", 4}, {"MoisFull", 2}, {"DoVerify", -1},
        {"DoVerify", 65537}, {"LEffectY", 3}, {"LEffectZ", -1},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        EXPECT_EQ(PutLong(c.key, record, c.value), kParamPutRefused) << c.key << " " << c.value;
        EXPECT_EQ(record, MembDefRecord{}) << c.key << " " << c.value;
    }
    // A double that is not finite is no value either.
    MembDefRecord record;
    EXPECT_EQ(Put("gammaM0", record, {{}, {std::numeric_limits<double>::quiet_NaN()}, {}}), kParamPutFailed);
    EXPECT_EQ(record, MembDefRecord{});
}

// Bits of the flag words: any nonzero value sets the key's bit alone, 0 clears it.
TEST(PnParamKeysTest, BitKeysSetTheirBitAlone)
{
    struct Case {
        const char* key;
        SHORT MembDefRecord::*field;
        SHORT bit;
    };
    const Case cases[] = {
        {"Fire_speed", &MembDefRecord::FireFlags, 1},  {"Fire_carbon", &MembDefRecord::FireFlags, 2},
        {"Fire_method", &MembDefRecord::FireFlags, 4}, {"ComposeY", &MembDefRecord::FireFlags, 8},
        {"ComposeZ", &MembDefRecord::FireFlags, 16},   {"Fire_side1", &MembDefRecord::FireSides, 1},
        {"Fire_side2", &MembDefRecord::FireSides, 2},  {"Fire_side3", &MembDefRecord::FireSides, 4},
        {"Fire_side4", &MembDefRecord::FireSides, 8},  {"FourrTypeY", &MembDefRecord::FourrType, 1},
        {"FourrTypeZ", &MembDefRecord::FourrType, 2},
    };
    for (const Case& c : cases) {
        MembDefRecord record;
        record.*c.field = 0x40;
        ASSERT_EQ(PutLong(c.key, record, 5), kParamPutDone) << c.key;
        EXPECT_EQ(record.*c.field, 0x40 | c.bit) << c.key;
        EXPECT_EQ(Get(c.key, record).longs, std::vector<LONG>{1}) << c.key;
        ASSERT_EQ(PutLong(c.key, record, 0), kParamPutDone) << c.key;
        EXPECT_EQ(record.*c.field, 0x40) << c.key;
        EXPECT_EQ(Get(c.key, record).longs, std::vector<LONG>{0}) << c.key;
    }
}

// LEffect: y 1 bit 1, y 2 bit 4; z 1 bit 2, z 2 bit 8; 0 clears the axis's two bits.
TEST(PnParamKeysTest, ConnectorCodesUseTwoBitsPerAxis)
{
    MembDefRecord record;
    ASSERT_EQ(PutLong("LEffectY", record, 2), kParamPutDone);
    EXPECT_EQ(record.LEffect, 4);
    ASSERT_EQ(PutLong("LEffectZ", record, 1), kParamPutDone);
    EXPECT_EQ(record.LEffect, 4 | 2);
    ASSERT_EQ(PutLong("LEffectY", record, 1), kParamPutDone);
    EXPECT_EQ(record.LEffect, 1 | 2);
    EXPECT_EQ(Get("LEffectY", record).longs, std::vector<LONG>{1});
    ASSERT_EQ(PutLong("LEffectZ", record, 0), kParamPutDone);
    EXPECT_EQ(record.LEffect, 1);
    EXPECT_EQ(Get("LEffectZ", record).longs, std::vector<LONG>{0});
    // Bit 8 alone reads as 2; bit 1 reads before bit 4.
    record.LEffect = 8;
    EXPECT_EQ(Get("LEffectZ", record).longs, std::vector<LONG>{2});
    record.LEffect = 1 | 4;
    EXPECT_EQ(Get("LEffectY", record).longs, std::vector<LONG>{1});
}

TEST(PnParamKeysTest, PlainValuesRoundTrip)
{
    struct DoubleCase {
        const char* key;
        double MembDefRecord::*field;
    };
    const DoubleCase doubles[] = {
        {"Anetto", &MembDefRecord::Anetto},         {"CoefY", &MembDefRecord::CoefY},
        {"CoefZ", &MembDefRecord::CoefZ},           {"LowFlangeCoef", &MembDefRecord::LowFlangeCoef},
        {"UppFlangeCoef", &MembDefRecord::UppFlangeCoef}, {"gammaM0", &MembDefRecord::gammaM0},
        {"Fire_resist", &MembDefRecord::Fire_resist}, {"CurveAngle", &MembDefRecord::CurveAngle},
        {"Fire_speedval", &MembDefRecord::Fire_speedval},
    };
    for (const DoubleCase& c : doubles) {
        MembDefRecord record;
        ASSERT_EQ(Put(c.key, record, {{}, {0.625}, {}}), kParamPutDone) << c.key;
        EXPECT_EQ(record.*c.field, 0.625) << c.key;
        EXPECT_EQ(Get(c.key, record).doubles, std::vector<double>{0.625}) << c.key;
    }
    MembDefRecord record;
    ASSERT_EQ(PutLong("IsPipe", record, -7), kParamPutDone);
    EXPECT_EQ(record.IsPipe, -7);
    EXPECT_EQ(Get("IsPipe", record).longs, std::vector<LONG>{-7});
}

// The instantaneous deflections: the limit, then the switch as given.
TEST(PnParamKeysTest, InstantDeflectionKeysCarryLimitAndSwitch)
{
    MembDefRecord record;
    ASSERT_EQ(Put("DeflInstY", record, {{1}, {250.0}, {}}), kParamPutDone);
    EXPECT_EQ(record.DeflInstYLimit, 250.0);
    EXPECT_EQ(record.DeflInstYOn, 1);
    ASSERT_EQ(Put("DeflInstZ", record, {{1}, {350.0}, {}}), kParamPutDone);
    EXPECT_EQ(record.DeflInstZLimit, 350.0);
    EXPECT_EQ(record.DeflInstZOn, 1);
    const Channels got = Get("DeflInstZ", record);
    EXPECT_EQ(got.doubles, std::vector<double>{350.0});
    EXPECT_EQ(got.longs, std::vector<LONG>{1});
    EXPECT_EQ(Put("DeflInstY", record, {{}, {250.0}, {}}), kParamPutFailed);  // the switch missing
}

// The connector positions: count, positions, then the relative flag (exactly 1 sets it); a count
// below 1 empties the list and keeps the flag.
TEST(PnParamKeysTest, ConnectorPositionsCarryTheirRelativeFlag)
{
    MembDefRecord record;  // IntBracesFlags 3
    ASSERT_EQ(Put("IntBracesY", record, {{2, 0}, {0.25, 0.75}, {}}), kParamPutDone);
    EXPECT_EQ(record.IntBracesY, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(record.IntBracesFlags, 2);
    const Channels got = Get("IntBracesY", record);
    EXPECT_EQ(got.longs, (std::vector<LONG>{2, 0}));
    EXPECT_EQ(got.doubles, (std::vector<double>{0.25, 0.75}));

    ASSERT_EQ(Put("IntBracesZ", record, {{1, 7}, {1.5}, {}}), kParamPutDone);
    EXPECT_EQ(record.IntBracesZ, std::vector<double>{1.5});
    EXPECT_EQ(record.IntBracesFlags, 0);  // 7 is not 1: bit 2 cleared
    ASSERT_EQ(Put("IntBracesZ", record, {{1, 1}, {1.5}, {}}), kParamPutDone);
    EXPECT_EQ(record.IntBracesFlags, 2);

    ASSERT_EQ(Put("IntBracesY", record, {{0}, {}, {}}), kParamPutDone);
    EXPECT_TRUE(record.IntBracesY.empty());
    EXPECT_EQ(record.IntBracesFlags, 2);
    ASSERT_EQ(Put("IntBracesY", record, {{-4}, {}, {}}), kParamPutDone);
    EXPECT_TRUE(record.IntBracesY.empty());
}

// A known key that the module does not support is accepted and moves nothing; an unknown one
// (letter case counts) fails.
TEST(PnParamKeysTest, UnsupportedAndUnknownKeys)
{
    MembDefRecord record;
    EXPECT_EQ(PutLong("CurveY", record, 3), kParamPutDone);
    EXPECT_EQ(record, MembDefRecord{});
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(MembDefKeys().GetByKey("CurveY", stream.Get(), record), 1);
    EXPECT_TRUE(hostexchange::ContentsOf(stream.Get()).longs.empty());
    EXPECT_EQ(PutLong("gammam0", record, 1), kParamPutFailed);
    EXPECT_EQ(PutLong("NoSuchKey", record, 1), kParamPutFailed);
    EXPECT_EQ(MembDefKeys().GetByKey("NoSuchKey", stream.Get(), record), 0);
}

}  // namespace

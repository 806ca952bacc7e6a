// The made-up variant module's record through the framework's handle: defaults by member type,
// its own stream layout (marker after the name part's last integer, older data), and its own
// key table and codes.
#include "common/codefw/testing/variant_module/variant_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/codefw/module_record.h"
#include "common/codefw/tests/memb_def_test_support.h"
#include "common/modulecore/testing/key_docs.h"
#include "platform/com/bstr.h"

namespace {

using codefw::DefinitionRecord;
using codefw::RecordAs;
using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::StreamWith;
using variantmodule::VariantRecord;

// Turns the id that Initialise asks a name for into plain text, so an expected "type 203" in a
// test shows that id 203 was requested.
std::string NameOf(UINT id) { return "type " + std::to_string(id); }

// Every field away from its default, points in lists 1 and 3.
VariantRecord Sample()
{
    VariantRecord r;
    r.suppCondY = 13, r.suppCondZ = 4, r.coefY = 0.7, r.coefZ = 2.1;
    r.loadY = 3, r.loadZ = 2, r.loadLevel = 4, r.loadLevelValue = 0.5;
    r.laterBuck = 1, r.uppFlange = 3, r.uppFlangeCoef = 0.6, r.lowFlange = 5, r.lowFlangeCoef = 0.4;
    r.thermal = -3, r.extraFlag1 = 0, r.extraFlag2 = 7;
    r.netAreaFactor = 0.9, r.extraFactor = 0.8, r.gammaM1 = 1.15, r.gammaM2 = 1.3;
    r.optionFlag = 2, r.checkModeOn = 1, r.checkModeSecond = 5, r.modeValue1 = 300.0, r.modeValue2 = 250.0;
    // The flags have bits outside 0x00F0 only, so the older-data test can see those four bits
    // being added to what was stored.
    r.pointFlags = 0x0105, r.pointShorts = {1, 2, 3, 4};
    r.points[0] = {{0.25, 1.0}, {-1.0, 0.7}};
    r.points[2] = {{0.5, 0.6}};
    r.name = "Riegel 7";
    r.lengths = {-0.5, 4.5, -1.5, 2.0};
    r.deflCheck = {1, 0, 1, 0};
    r.deflLimit = {300.0, 250.0, 400.0, 500.0};
    r.lastInt = 42;
    membdeftest::FillBlock(r.buckAxisY, 1);
    membdeftest::FillBlock(r.buckAxisZ, 2);
    return r;
}

// Puts a whole struct value behind the framework's handle. RecordAs gives a reference to the
// struct inside the record, so the assignment overwrites each field of the freshly created record;
// the caller owns the result.
std::unique_ptr<DefinitionRecord> Handle(const VariantRecord& value)
{
    std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
    RecordAs<VariantRecord>(*record) = value;
    return record;
}

// Writes the value to an empty stream and returns what arrived, split into longs, doubles and
// strings. The result check is an EXPECT because an ASSERT can only be used in a function that
// returns void.
Channels Written(const VariantRecord& value)
{
    auto stream = StreamWith({});
    EXPECT_EQ(Handle(value)->Write(stream.Get()), 1);
    return ContentsOf(stream.Get());
}

// Reads into a newly created record, so a field the stream fails to supply shows the new record's
// value instead of the sample's. The struct is returned by value because the handle that owns it
// ends with this function. The default length of -1.0 leaves relative lengths as they were stored.
VariantRecord ReadBack(const Channels& contents, double memberLength = -1.0)
{
    auto stream = StreamWith(contents);
    std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
    EXPECT_EQ(record->Read(stream.Get(), memberLength, {}), 1);
    return RecordAs<VariantRecord>(*record);
}

TEST(VariantRecordTest, MemberTypesTakeTheirDefaults)
{
    struct Case {
        LONG memberType;
        std::string name;
        SHORT suppCond;
        SHORT load;
        SHORT laterBuck;
        std::array<LONG, 4> deflCheck;
    };
    // Types 4 and 3 have defaults of their own. Types 2 and 7 expect the same row, including the
    // name id 202, so 7 stands for a type without special defaults.
    const Case cases[] = {
        {4, "type 203", 0, 0, 0, {1, 1, 0, 0}},
        {3, "type 204", 11, 1, 1, {0, 0, 1, 1}},
        {2, "type 202", 11, 0, 0, {0, 0, 0, 0}},
        {7, "type 202", 11, 0, 0, {0, 0, 0, 0}},
    };
    // Each pass starts from the filled sample instead of a new record: Initialise has to replace
    // old values, such as the load level 4 by 2, and to empty the point list.
    for (const Case& c : cases) {
        std::unique_ptr<DefinitionRecord> record = Handle(Sample());
        record->Initialise(c.memberType, NameOf);
        const VariantRecord& r = RecordAs<VariantRecord>(*record);
        EXPECT_EQ(r.name, c.name) << c.memberType;
        EXPECT_EQ(r.suppCondY, c.suppCond) << c.memberType;
        EXPECT_EQ(r.suppCondZ, c.suppCond) << c.memberType;
        EXPECT_EQ(r.loadY, c.load) << c.memberType;
        EXPECT_EQ(r.laterBuck, c.laterBuck) << c.memberType;
        EXPECT_EQ(r.deflCheck, c.deflCheck) << c.memberType;
        EXPECT_EQ(r.loadLevel, 2) << c.memberType;
        EXPECT_EQ(r.deflLimit, (std::array<double, 4>{150.0, 150.0, 200.0, 200.0})) << c.memberType;
        EXPECT_TRUE(r.points[0].empty()) << c.memberType;
    }
}

TEST(VariantRecordTest, StreamHasTheNamePartThenTheMarkerThenTheParameters)
{
    const Channels written = Written(Sample());
    // The sizes must be checked before the slices are taken, because an iterator moved beyond the
    // end of a shorter vector is undefined behaviour. Only the first ten longs and doubles are
    // compared here; the values after them are covered by the round trip in the next test.
    ASSERT_GE(written.longs.size(), 10u);
    const std::vector<LONG> head(written.longs.begin(), written.longs.begin() + 10);
    // Version mark and 2, four deflection checks, the last integer, the marker, the types y, z.
    EXPECT_EQ(head, (std::vector<LONG>{static_cast<LONG>(0x80000000), 2, 1, 0, 1, 0, 42, 1919191, 13, 4}));
    ASSERT_GE(written.doubles.size(), 10u);
    const std::vector<double> doubles(written.doubles.begin(), written.doubles.begin() + 10);
    // Four lengths, four limits, then the factors y and z.
    EXPECT_EQ(doubles, (std::vector<double>{-0.5, 4.5, -1.5, 2.0, 300.0, 250.0, 400.0, 500.0, 0.7, 2.1}));
    // The name is the one string in the stream, so it can be compared as a whole channel.
    EXPECT_EQ(written.strings, (std::vector<std::string>{"Riegel 7"}));
}

TEST(VariantRecordTest, ReloadsWhatItSavedAndAFailedReadKeepsTheRecord)
{
    const Channels written = Written(Sample());
    EXPECT_EQ(ReadBack(written), Sample());

    // Only the longs are halved, while doubles and strings stay complete, so the read runs out of
    // longs partway. It must then return 0. The target is filled beforehand, so a read that fell
    // back to defaults on failure would be noticed.
    Channels cut = written;
    cut.longs.resize(cut.longs.size() / 2);
    auto broken = StreamWith(cut);
    std::unique_ptr<DefinitionRecord> kept = Handle(Sample());
    EXPECT_EQ(kept->Read(broken.Get(), -1.0, {}), 0);
    EXPECT_EQ(RecordAs<VariantRecord>(*kept), Sample());
}

TEST(VariantRecordTest, OlderDataWithoutMarkOrMarker)
{
    // Both axes get type 12 because that is the type whose meaning depends on the marker. The
    // sample's own types, 13 and 4, would not show the conversion on both axes.
    VariantRecord sample = Sample();
    sample.suppCondY = 12;
    sample.suppCondZ = 12;
    const Channels written = Written(sample);
    // Zero-based place of the marker among the longs: two for the version mark and its number,
    // four deflection checks and the last integer come before it, 2 + 4 + 1 = 7. The check below
    // stops the test if the layout moves, since the erase would then remove some other value.
    constexpr std::size_t kMarkerAt = 7;
    ASSERT_EQ(written.longs[kMarkerAt], 1919191);

    // Without the marker, type 12 reads as type 13 with factor 1.
    Channels unmarked = written;
    unmarked.longs.erase(unmarked.longs.begin() + kMarkerAt);
    VariantRecord expected = sample;
    expected.suppCondY = expected.suppCondZ = 13;
    // The stored factors 0.7 and 2.1 are given up together with the type. All other fields are
    // still expected as written, so removing the marker must not shift the values that follow it.
    expected.coefY = expected.coefZ = 1.0;
    EXPECT_EQ(ReadBack(unmarked), expected);

    // Without the version mark: the first layout, option 1 set on every point list
    // (0x0105 | 0x00F0 = 0x01F5); with the marker the types stay.
    Channels first = written;
    // Removes the mark and the number after it, which leaves the deflection checks as the first
    // longs. The marker is still present, so type 12 and the factors 0.7 and 2.1 are kept.
    first.longs.erase(first.longs.begin(), first.longs.begin() + 2);
    expected = sample;
    expected.pointFlags = 0x01F5;
    EXPECT_EQ(ReadBack(first), expected);
}

TEST(VariantRecordTest, MemberLengthResolvesEveryRelativeLength)
{
    // Of a 6 m member: -0.5 is 3 m, -1.5 is 9 m; 4.5 and 2.0 are lengths already.
    const Channels written = Written(Sample());
    // A negative entry is a share of the member length with its sign turned: -(-0.5) * 6.0 = 3.0
    // and -(-1.5) * 6.0 = 9.0, so a share may exceed 1. With a length of -1.0, the second check,
    // nothing is resolved and the negative entries survive.
    EXPECT_EQ(ReadBack(written, 6.0).lengths, (std::array<double, 4>{3.0, 4.5, 9.0, 2.0}));
    EXPECT_EQ(ReadBack(written, -1.0).lengths, Sample().lengths);
}

TEST(VariantRecordTest, ListsItsOwnKeysInTableOrder)
{
    std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(record->ListKeys(stream.Get()), 1);
    // The order is part of the expectation and is not alphabetical: Thermique stands before CoefY.
    // Sorting the keys would break this test.
    EXPECT_EQ(moduletest::ListedKeyNames(*stream.Get()),
              (std::vector<std::string>{"Anetto", "Thermique", "CoefY", "CoefZ", "SuppCondY", "SuppCondZ",
                                        "LaterBuck", "LoadLevel", "LoadLevelValue", "LoadY", "LoadZ", "LowFlange",
                                        "LowFlangeCoef", "UppFlange", "UppFlangeCoef", "gammaM1", "gammaM2"}));
    EXPECT_EQ(record->IsKeySupported(6), 0);  // the pipe flag is steeljp's
}

// A long key: the host's value put and the code stored; the code in the record and the value got.
struct LongCase {
    const char* key;
    // A pointer to member lets one table row name the field to inspect; the loops apply it to the
    // record's struct with ".*".
    SHORT VariantRecord::*field;
    LONG host;
    SHORT code;
};

TEST(VariantRecordTest, SetByKeyTakesTheModulesCodes)
{
    // The host's numbers and the stored codes are separate codings. Host 16 becomes support type
    // 9, and host 7 for the upper flange becomes 5, whereas load level 4 happens to be 4 on both
    // sides.
    const LongCase cases[] = {
        {"SuppCondY", &VariantRecord::suppCondY, 16, 9},   {"SuppCondY", &VariantRecord::suppCondY, 23, 1000},
        {"SuppCondZ", &VariantRecord::suppCondZ, 30, 13},  {"LaterBuck", &VariantRecord::laterBuck, 2, 1},
        {"LaterBuck", &VariantRecord::laterBuck, 3, 0},    {"LoadLevel", &VariantRecord::loadLevel, 4, 4},
        {"LoadY", &VariantRecord::loadY, 6, 3},            {"LoadZ", &VariantRecord::loadZ, 11, 1},
        {"LowFlange", &VariantRecord::lowFlange, 5, 3},    {"UppFlange", &VariantRecord::uppFlange, 7, 5},
    };
    for (const LongCase& c : cases) {
        std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
        EXPECT_EQ(record->SetByKey(c.key, moduletest::StreamWithLong(c.host).Get()), modulecore::kParamPutDone)
            << c.key << " " << c.host;
        EXPECT_EQ(RecordAs<VariantRecord>(*record).*c.field, c.code) << c.key << " " << c.host;
    }
}

// A host value outside the key's vocabulary is refused and leaves the record as it was.
TEST(VariantRecordTest, SetByKeyRefusesValuesOutsideTheHostsVocabulary)
{
    // Several values lie just past one that is accepted elsewhere in these tests: load level 4 is
    // taken and 5 refused, load 11 is taken and 12 refused. Negative values are covered as well.
    // The last column is only a filler, as the loop does not read it.
    const LongCase cases[] = {
        {"SuppCondY", &VariantRecord::suppCondY, 32, 0}, {"SuppCondZ", &VariantRecord::suppCondZ, -1, 0},
        {"LaterBuck", &VariantRecord::laterBuck, 4, 0},  {"LoadLevel", &VariantRecord::loadLevel, 5, 0},
        {"LoadY", &VariantRecord::loadY, 12, 0},         {"LowFlange", &VariantRecord::lowFlange, 8, 0},
        {"UppFlange", &VariantRecord::uppFlange, -3, 0},
    };
    for (const LongCase& c : cases) {
        std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
        // The clone is taken before the call so that the whole record can be compared afterwards,
        // which also catches a change to a field other than the one the key names.
        const std::unique_ptr<DefinitionRecord> before = record->Clone();
        EXPECT_EQ(record->SetByKey(c.key, moduletest::StreamWithLong(c.host).Get()), modulecore::kParamPutRefused)
            << c.key << " " << c.host;
        EXPECT_TRUE(record->Equals(*before)) << c.key << " " << c.host;
    }
}

TEST(VariantRecordTest, GetByKeyGivesTheHostsValues)
{
    // Getting is not the exact reverse of setting. Host 23 is stored as 1000 but 1000 is given
    // back as 31, and host 2 for LaterBuck is stored as 1 but 1 is given back as 0. Code 9 for the
    // load level still yields a host value, 2.
    const LongCase cases[] = {
        {"SuppCondY", &VariantRecord::suppCondY, 30, 13},  {"SuppCondZ", &VariantRecord::suppCondZ, 31, 1000},
        {"LaterBuck", &VariantRecord::laterBuck, 0, 1},    {"LaterBuck", &VariantRecord::laterBuck, 3, 0},
        {"LoadLevel", &VariantRecord::loadLevel, 2, 9},    {"LoadY", &VariantRecord::loadY, 6, 3},
        {"LowFlange", &VariantRecord::lowFlange, 7, 5},    {"UppFlange", &VariantRecord::uppFlange, 6, 9},
    };
    for (const LongCase& c : cases) {
        std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
        // The code goes straight into the struct, bypassing SetByKey, so the test can also store
        // codes that the key would not produce.
        RecordAs<VariantRecord>(*record).*c.field = c.code;
        auto stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(record->GetByKey(c.key, stream.Get()), 1) << c.key << " " << c.code;
        EXPECT_EQ(ContentsOf(stream.Get()).longs, std::vector<LONG>{c.host}) << c.key << " " << c.code;
    }
}

TEST(VariantRecordTest, DoubleKeysAndKeysTheModuleDoesNotKeep)
{
    std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
    auto value = host::CreateHostObject<host::DataStream>();
    value->WriteDouble(1.15);
    ASSERT_EQ(record->SetByKey("gammaM1", value.Get()), modulecore::kParamPutDone);
    // Exact comparison is fine here: the double is passed through without arithmetic.
    EXPECT_EQ(RecordAs<VariantRecord>(*record).gammaM1, 1.15);

    // A key of the table the module does not keep: done, nothing written.
    auto stream = host::CreateHostObject<host::DataStream>();
    // A result of 1 alone does not promise a value. A caller has to look at the stream as well,
    // since only a name outside the table gives 0.
    EXPECT_EQ(record->GetByKey("CurveY", stream.Get()), 1);
    const Channels nothing = ContentsOf(stream.Get());
    EXPECT_TRUE(nothing.longs.empty() && nothing.doubles.empty() && nothing.strings.empty());
    EXPECT_EQ(record->GetByKey("NoSuchKey", stream.Get()), 0);
}

TEST(VariantRecordTest, KnownCodesAreTheModulesDomains)
{
    struct Case {
        SHORT VariantRecord::*field;
        SHORT code;
        bool known;
    };
    // The rows probe the edges of each domain: 13 is known and 14 is not, yet 1000 is known, so
    // the support types are not one continuous range. Each row changes one field of a new record,
    // whose other codes must therefore be known for the true rows to pass.
    const Case cases[] = {
        {&VariantRecord::suppCondY, 13, true},  {&VariantRecord::suppCondY, 14, false},
        {&VariantRecord::suppCondZ, 1000, true}, {&VariantRecord::suppCondZ, -1, false},
        {&VariantRecord::loadY, 3, true},       {&VariantRecord::loadZ, 4, false},
        {&VariantRecord::loadLevel, 5, false},  {&VariantRecord::uppFlange, 5, true},
        {&VariantRecord::lowFlange, 6, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DefinitionRecord> record = variantmodule::CreateVariantRecord();
        RecordAs<VariantRecord>(*record).*c.field = c.code;
        EXPECT_EQ(record->HasKnownCodes(), c.known) << c.code;
    }
}

}  // namespace

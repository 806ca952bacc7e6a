// A results record laid out by another module's table: the fields it names travel in its orders,
// the others stay at their start; its starts apply on reset; woodeu's layout keeps the fields
// only other modules set out of its stream.
#include "common/timberfw/ec5_record_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"

namespace {

using timberfw::EC5_CalcRecord;
using timberfw::RecordBlock;
using timberfw::RecordField;
using R = EC5_CalcRecord;

// Shorthand for the descriptor of a direct member of the record. The text in the table below sits
// inside Messages, so it spells out both member steps instead.
template <auto Member>
constexpr RecordField F = modulecore::Field<R, Member>();

// Two shear stresses, two longs, the six fields woodeu does not stream, one text.
constexpr std::array<RecordField, 11> kVariantFields = {
    F<&R::TauYd>,    F<&R::TauZd>,  F<&R::ForceCase>, F<&R::CheckFlags>,
    F<&R::TauTorYd>, F<&R::TauTorZd>, F<&R::KlLength>, F<&R::KShape>, F<&R::KmAlf>, F<&R::RatioLatBuckComp>,
    modulecore::Field<R, &R::Messages, &timberfw::EC5_Messages::CaseTextFinY>(),
};
// A block is the index of its first field and a count. Chained by After, the four blocks take
// fields 0-1, 2-3, 4-9 and 10 of the eleven.
constexpr RecordBlock kShear{0, 2};
constexpr RecordBlock kLongs = timberfw::After(kShear, 2);
constexpr RecordBlock kAdded = timberfw::After(kLongs, 6);
constexpr RecordBlock kText = timberfw::After(kAdded, 1);
constexpr std::array kVariantWrite = {kShear, kLongs, kAdded, kText};
// Longs and doubles travel in separate channels, so taking the longs first moves no value. Within
// the double channel kShear must stay ahead of kAdded, as in the write order; otherwise TauTorYd
// would receive TauYd's value.
constexpr std::array kVariantRead = {kLongs, kShear, kAdded, kText};
// KShape is a streamed field, RatioLimit is not: a start may name a field that the table leaves
// out.
constexpr std::array kVariantStarts = {timberfw::RecordStart{&R::KShape, 1.5}, timberfw::RecordStart{&R::RatioLimit, 0.9}};
constexpr timberfw::RecordLayout kVariant{
    .fields = kVariantFields, .writeOrder = kVariantWrite, .readOrder = kVariantRead, .starts = kVariantStarts};

static_assert(timberfw::OneChannel(kVariantFields, kShear) && timberfw::OneChannel(kVariantFields, kLongs) &&
              timberfw::OneChannel(kVariantFields, kAdded) && timberfw::OneChannel(kVariantFields, kText));
static_assert(timberfw::BlocksCoverTheTable(kVariantFields, kVariantWrite));
// Blocks out of the table's order, one short of its end, and one across two channels.
static_assert(!timberfw::BlocksCoverTheTable(kVariantFields, kVariantRead));
static_assert(!timberfw::BlocksCoverTheTable(kVariantFields, std::array{kShear, kLongs, kAdded}));
// The counts add up to all eleven fields (3 + 8), so only the mixing of channels can reject this
// split: the first block holds two doubles and a long.
static_assert(!timberfw::BlocksCoverTheTable(kVariantFields, std::array{RecordBlock{0, 3}, RecordBlock{3, 8}}));

// Writes the record to a new stream and returns what each channel holds. The status is checked
// with EXPECT because ASSERT cannot be used in a function that returns a value.
fuzzing::StreamContents Written(const timberfw::RecordLayout& layout, const EC5_CalcRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(timberfw::WriteResultsRecord(layout, record, stream.Get()), 1);
    return fuzzing::ContentsOf(stream.Get());
}

// Sets just the six fields of kAdded, to values such as KShape 1.2 and KmAlf 0.8 that differ from
// their starts of 1.0, so a field that is streamed or reset shows up.
EC5_CalcRecord AddedFieldsSet()
{
    EC5_CalcRecord r;
    r.TauTorYd = 3.0, r.TauTorZd = 4.0, r.KlLength = 1.05, r.KShape = 1.2, r.KmAlf = 0.8, r.RatioLatBuckComp = 0.7;
    return r;
}

TEST(RecordLayout, AVariantTableStreamsItsFieldsInItsOrders)
{
    EC5_CalcRecord r = AddedFieldsSet();
    r.TauYd = 1.0, r.TauZd = 2.0, r.ForceCase = 5, r.CheckFlags = 0x40, r.Kc = 0.62;
    r.Messages.CaseTextFinY = "LC 2";
    const fuzzing::StreamContents written = Written(kVariant, r);
    EXPECT_EQ(written.longs, (std::vector<LONG>{5, 0x40}));
    // Compared bit for bit: the two shear stresses, then the six added fields, in write order.
    EXPECT_EQ(written.doubleBits, hostexchange::Bits(std::vector<double>{1.0, 2.0, 3.0, 4.0, 1.05, 1.2, 0.8, 0.7}));
    EXPECT_EQ(written.strings, (std::vector<std::string>{"LC 2"}));

    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(timberfw::WriteResultsRecord(kVariant, r, stream.Get()), 1);
    EC5_CalcRecord read;
    ASSERT_EQ(timberfw::ReadResultsRecord(kVariant, stream.Get(), read), 1);
    // Writing the read record again compares all eleven fields at once; a value read into the
    // wrong field would change the contents.
    EXPECT_EQ(Written(kVariant, read), written) << "the reader meets every field at its writer's position";
    EXPECT_EQ(read.KmAlf, 0.8);
    EXPECT_EQ(read.Kc, 1.0) << "a field the table does not name does not travel";
}

TEST(RecordLayout, WoodeusTableLeavesTheAddedFieldsOut)
{
    const timberfw::RecordLayout& eu5 = woodeu::Eu5RecordLayout();
    // Both sides use the same layout, so this alone would miss another field being dropped; the
    // count of doubles below pins the table's size.
    EXPECT_EQ(Written(eu5, AddedFieldsSet()), Written(eu5, EC5_CalcRecord{}));
    EXPECT_EQ(Written(eu5, EC5_CalcRecord{}).doubleBits.size(), 127u);
}

TEST(RecordLayout, ResetTakesTheRecordsStartsThenTheTables)
{
    EC5_CalcRecord r = AddedFieldsSet();
    r.MaxRatio = 1.3;
    // The order shows in KShape: the record's own start is 1.0 and the table's 1.5 must land after
    // it. KmAlf has no start in the table and goes back to 1.0.
    timberfw::ResetRecord(kVariant, r);
    EXPECT_EQ(r.KShape, 1.5);
    EXPECT_EQ(r.RatioLimit, 0.9);
    EXPECT_EQ(r.KmAlf, 1.0);
    EXPECT_EQ(r.TauTorYd, 0.0);
    EXPECT_EQ(r.MaxRatio, 0.0);

    // The same record still holds 1.5 and 0.9 from the variant's reset, and neither may survive a
    // reset by a layout without those starts.
    timberfw::ResetRecord(woodeu::Eu5RecordLayout(), r);
    EXPECT_EQ(r.KShape, 1.0) << "woodeu's record starts as the record's own";
    EXPECT_EQ(r.RatioLimit, 1.0);
}

// A kept double and a kept 16-bit field hold what they held, over a start of the same field too;
// every other field starts.
TEST(RecordLayout, ResetLeavesTheKeptFieldsAsTheyWere)
{
    // A double is kept through number, the 16-bit index through whole. KShape also has a start of
    // 1.5 in kVariant, so keeping has to win over it.
    constexpr std::array kKept = {timberfw::RecordKept{.number = &R::KShape},
                                  timberfw::RecordKept{.whole = &R::CombinedIndex}};
    timberfw::RecordLayout keeping = kVariant;
    keeping.kept = kKept;
    EC5_CalcRecord r = AddedFieldsSet();
    // CombinedBuckIndex is set but not kept, to show that keeping CombinedIndex spares only that
    // field.
    r.CombinedIndex = 3, r.CombinedBuckIndex = 4, r.MaxRatio = 1.3;
    timberfw::ResetRecord(keeping, r);
    EXPECT_EQ(r.KShape, 1.2);
    EXPECT_EQ(r.CombinedIndex, 3);
    EXPECT_EQ(r.CombinedBuckIndex, 0);
    EXPECT_EQ(r.RatioLimit, 0.9);
    EXPECT_EQ(r.KmAlf, 1.0);
    EXPECT_EQ(r.MaxRatio, 0.0);
}

}  // namespace

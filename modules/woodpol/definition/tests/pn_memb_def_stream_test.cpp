#include "modules/woodpol/definition/pn_memb_def_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "modules/woodpol/definition/tests/pn_sample_record.h"

namespace {

using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using woodpol::MembDefRecord;
using woodpol_test::kHeader;
using woodpol_test::kMarker;
using woodpol_test::SampleRecord;
using woodpol_test::TextOfId;

Channels Written(const MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(woodpol::WriteMemberDefinition(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

MembDefRecord ReadBack(const Channels& channels, double memberLength = -1.0, int expected = 1)
{
    auto stream = StreamWith(channels);
    MembDefRecord record;
    EXPECT_EQ(woodpol::ReadMemberDefinition(stream.Get(), record, memberLength, TextOfId), expected);
    return record;
}

// The longs of a written sample with the point lists and the braces replaced by other tails.
struct SampleLayout {
    Channels whole;
    std::size_t longsBeforeMarker;    // header included
    std::size_t doublesBeforeLists;
};

SampleLayout SampleWritten()
{
    // 2 header longs, 33 before the marker; 22 doubles before the lists.
    return {Written(SampleRecord()), 35, 22};
}

// Each member type's defaults, stream by stream: beam 3, column 4, any other type.
TEST(PnMembDefStreamTest, DefaultsOfEachMemberTypeWriteTheirStream)
{
    struct Case {
        LONG memberType;
        woodpol_test::TypeDefaults expected;
    };
    const Case cases[] = {
        {3, {{0, 0, 1, 1, 1, 0, 0}, 7, 0, 1, "text 24583"}},
        {4, {{1, 1, 0, 0, 0, 0, 0}, 0, 1, 0, "text 24582"}},
        {2, {{0, 0, 0, 0, 0, 0, 0}, 7, 1, 0, "text 24581"}},
        {0, {{0, 0, 0, 0, 0, 0, 0}, 7, 1, 0, "text 24581"}},
        {7, {{0, 0, 0, 0, 0, 0, 0}, 7, 1, 0, "text 24581"}},
    };
    for (const Case& c : cases) {
        MembDefRecord record = SampleRecord();
        woodpol::InitMembDefRecord(c.memberType, record, TextOfId);
        const Channels written = Written(record);
        const Channels expected = woodpol_test::DefaultChannels(c.expected);
        EXPECT_EQ(written.longs, expected.longs) << c.memberType;
        EXPECT_EQ(written.doubles, expected.doubles) << c.memberType;
        EXPECT_EQ(written.strings, expected.strings) << c.memberType;
        EXPECT_EQ(ReadBack(written), record) << c.memberType;
    }
}

// Without a language library the name stays empty.
TEST(PnMembDefStreamTest, DefaultNameIsEmptyWithoutTexts)
{
    MembDefRecord record = SampleRecord();
    woodpol::InitMembDefRecord(3, record, {});
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.LaterBuck, 1);
}

TEST(PnMembDefStreamTest, EveryFieldRoundTrips)
{
    const MembDefRecord sample = SampleRecord();
    const Channels written = Written(sample);
    // The counted lists after the marker: 2 pairs, none, 1 pair, none; then the braces.
    const std::vector<LONG> tail(written.longs.begin() + 35, written.longs.end());
    EXPECT_EQ(tail, (std::vector<LONG>{kMarker, 2, 0, 1, 0, 2, 2, 1}));
    EXPECT_EQ(std::vector<double>(written.doubles.begin() + 22, written.doubles.end()),
              (std::vector<double>{0.3, 1.0, -1.0, 0.7, 0.5, 0.85, 0.25, 0.5, 1.75}));
    EXPECT_EQ(ReadBack(written), sample);
}

// The member length turns a relative length -f into f times the length; an absolute one stays,
// and without a length both stay.
TEST(PnMembDefStreamTest, MemberLengthResolvesRelativeLengths)
{
    const Channels written = Written(SampleRecord());  // -0.7 and 4.0
    const MembDefRecord resolved = ReadBack(written, 5.0);
    EXPECT_DOUBLE_EQ(resolved.SystemLengthY, 3.5);
    EXPECT_EQ(resolved.SystemLengthZ, 4.0);
    for (double none : {-1.0, 0.0, 1e-13}) {
        const MembDefRecord kept = ReadBack(written, none);
        EXPECT_EQ(kept.SystemLengthY, -0.7) << none;
        EXPECT_EQ(kept.SystemLengthZ, 4.0) << none;
    }
}

// The older layouts: with or without the version mark, with or without the list marker.
TEST(PnMembDefStreamTest, OlderLayoutsRead)
{
    const SampleLayout s = SampleWritten();
    const std::vector<LONG> headed(s.whole.longs.begin(), s.whole.longs.begin() + s.longsBeforeMarker);
    const std::vector<LONG> unheaded(s.whole.longs.begin() + 2, s.whole.longs.begin() + s.longsBeforeMarker);
    const std::vector<double> before(s.whole.doubles.begin(), s.whole.doubles.begin() + s.doublesBeforeLists);
    const std::vector<LONG> countedTail(s.whole.longs.begin() + s.longsBeforeMarker, s.whole.longs.end());
    const std::vector<double> countedDoubles(s.whole.doubles.begin() + s.doublesBeforeLists, s.whole.doubles.end());

    // Eleven rounds of one pair to each list in turn, then the braces: flags 1, one y position.
    std::vector<double> rounds;
    for (int i = 0; i < 11 * 4; ++i) rounds.insert(rounds.end(), {0.01 * i, 10.0 + i});
    const std::vector<LONG> uncountedTail = {1, 1, 0};
    const std::vector<double> uncountedDoubles = hostexchange::Join<double>({rounds, {0.4}});

    struct Case {
        const char* what;
        bool header;
        bool marker;
        LONG version;
    };
    const Case cases[] = {
        {"version 2 with the marker", true, true, 2},
        {"no version mark, with the marker", false, true, 1},
        {"no version mark, no marker", false, false, 1},
        {"version 2 without the marker", true, false, 2},
        {"version 3 as version 2", true, true, 3},
    };
    const MembDefRecord sample = SampleRecord();
    for (const Case& c : cases) {
        Channels in;
        std::vector<LONG> head = c.header ? headed : unheaded;
        if (c.header) head[1] = c.version;
        in.longs = hostexchange::Join<LONG>({head, c.marker ? countedTail : uncountedTail});
        in.doubles = hostexchange::Join<double>({before, c.marker ? countedDoubles : uncountedDoubles});
        in.strings = s.whole.strings;
        const MembDefRecord read = ReadBack(in);

        MembDefRecord expected = sample;
        // 0x1234 with options 1 of the four lists (bits 0x10 to 0x80) for data before version 2.
        if (c.version == 1) expected.PointsFlags = 0x12F4;
        if (!c.marker) {
            expected.IntBracesFlags = 1;
            expected.IntBracesY = {0.4};
            expected.IntBracesZ.clear();
            for (int list = 0; list < 4; ++list) {
                expected.PointLists[list].clear();
                for (int round = 0; round < 11; ++round) {
                    const int i = 4 * round + list;
                    expected.PointLists[list].push_back({0.01 * i, 10.0 + i});
                }
            }
        }
        EXPECT_EQ(read, expected) << c.what;
    }
}

// A count from outside sizes nothing: a negative one reads no pairs, one without its data fails.
TEST(PnMembDefStreamTest, ListCountsReadOnlyWhatIsThere)
{
    const SampleLayout s = SampleWritten();
    const std::vector<LONG> head(s.whole.longs.begin(), s.whole.longs.begin() + s.longsBeforeMarker);
    const std::vector<double> before(s.whole.doubles.begin(), s.whole.doubles.begin() + s.doublesBeforeLists);

    Channels negative{hostexchange::Join<LONG>({head, {kMarker, -3, 1, 0, 0, 3, -5, 0}}),
                      hostexchange::Join<double>({before, {0.5, 0.7}}), s.whole.strings};
    const MembDefRecord read = ReadBack(negative);
    EXPECT_TRUE(read.PointLists[0].empty());
    ASSERT_EQ(read.PointLists[1].size(), 1u);
    EXPECT_EQ(read.PointLists[1][0].position, 0.5);
    EXPECT_EQ(read.PointLists[1][0].value, 0.7);
    EXPECT_TRUE(read.IntBracesY.empty());

    for (LONG count : {LONG{2}, std::numeric_limits<LONG>::max()}) {
        Channels missing{hostexchange::Join<LONG>({head, {kMarker, count, 0, 0, 0, 3, 0, 0}}),
                         hostexchange::Join<double>({before, {0.5, 0.7}}), s.whole.strings};
        ReadBack(missing, -1.0, 0);
    }
}

// A 16-bit field whose long does not fit 16 bits fails the read, never cut to a valid code.
TEST(PnMembDefStreamTest, SixteenBitFieldsRefuseWiderLongs)
{
    const SampleLayout s = SampleWritten();
    // SuppCondY is long 10 (after the header, seven switches and AuxFlag); 65536 + 7 would cut to 7.
    Channels wide = s.whole;
    wide.longs[10] = 65536 + 7;
    ReadBack(wide, -1.0, 0);
    // IntBracesFlags of the layout without the marker.
    Channels flags = s.whole;
    flags.longs.resize(s.longsBeforeMarker);
    flags.longs.push_back(70000);
    ReadBack(flags, -1.0, 0);
}

TEST(PnMembDefStreamTest, NullStreamFails)
{
    MembDefRecord record;
    EXPECT_EQ(woodpol::WriteMemberDefinition(record, nullptr), 0);
    EXPECT_EQ(woodpol::ReadMemberDefinition(nullptr, record, -1.0), 0);
}

}  // namespace

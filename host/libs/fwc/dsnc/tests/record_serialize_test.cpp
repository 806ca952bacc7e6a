/*
 * Stores host records in memory archives, loads them back and compares. A CArchive made without
 * arguments stores and one made from bytes loads, so the same Serialize call goes both ways. The
 * Filled functions give records with values away from the defaults, and the two Expect helpers run
 * them through a complete load and through loads cut short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "hostapi/fwc/calc_records.h"
#include "platform/text/archive.h"

namespace {

using Bytes = std::vector<BYTE>;

// Takes a non-const reference because Serialize, which also loads, can change the record. The
// check is an EXPECT, as gtest's ASSERT macros need a function that returns void.
template <class Record>
Bytes Stored(Record& record)
{
    CArchive archive;
    record.Serialize(archive);
    EXPECT_TRUE(archive.IsGood());
    return archive.Bytes();
}

// Sets the first and the last archived field, HostValue and Material.Nu, and the last of Profile
// and of Forces, so a list that is shifted or cut short gives other values.
CALC_Param FilledParam()
{
    CALC_Param param;
    param.HostValue = 7;
    param.Profile.SectionName = "I 300";
    param.Profile.ShapeCode = 20;
    param.Profile.Area = 5.38e-3;
    param.Profile.UnitWeight = 0.422;
    param.Forces.PointFx = 100.0;
    param.Forces.MzEnd = -3.5;
    param.Material.Name = "S235";
    param.Material.MaterialKind = 1;
    param.Material.Nu = 0.3;
    return param;
}

CALC_ResultsState FilledState()
{
    CALC_ResultsState state;
    state.VerifKind = CALC_ResultsState::kMembersVerification;
    state.SetStopOnLimit(true);
    state.ResultKind = 4;
    // Bit 15 is set, so the value must come back as 0x8015 and not as a negative 16-bit number.
    state.Flags = 0x8015;
    state.HostIntsB[20] = 9;
    state.LimitValue = 200.0;
    state.PointPosition = 0.25;
    state.Ranges[3].To = 0.5;
    state.HostPairs = {{1, 2}, {3, 4}};
    state.ClientData.Ints = {5};
    state.ClientData.Pairs = {{6, 7}};
    state.ClientData.Texts = {"a", "bc"};
    return state;
}

CALC_Servicibility FilledServicibility()
{
    CALC_Servicibility data;
    data.HostWords[25] = 11;
    data.Service.DeflectionLimitZ = 250.0;
    data.IntsA[3] = 12;
    data.Text = "L/250";
    data.IntsC[7] = 13;
    return data;
}

// A record loaded from its own archive archives to the same bytes.
template <class Record>
void ExpectRoundTrip(Record filled)
{
    // Comparing bytes covers the archived fields without an equality operator for each record. A
    // field absent from the list would not show here, which is why the tests below also compare
    // some fields directly.
    const Bytes bytes = Stored(filled);
    CArchive in(bytes);
    Record loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.IsGood());
    // A load that reads fewer bytes than were stored would leave some behind.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(Stored(loaded), bytes);
}

// Any cut of the archive leaves the record as it was.
template <class Record>
void ExpectTruncatedLoadKeepsTheRecord(Record filled)
{
    const Bytes bytes = Stored(filled);
    // Starts with the defaults, which differ from the filled values, so a partly applied load
    // would change its bytes.
    Record kept;
    const Bytes before = Stored(kept);
    // For the 16-byte range the cuts are 0, 8 and 15 bytes: nothing, the first double alone, and
    // all but the last byte. The last cut fails only after the earlier fields were read.
    for (std::size_t size : {std::size_t{0}, bytes.size() / 2, bytes.size() - 1}) {
        CArchive in(std::span<const BYTE>(bytes.data(), size));
        kept.Serialize(in);
        EXPECT_FALSE(in.IsGood()) << size;
        EXPECT_EQ(Stored(kept), before) << size;
    }
}

TEST(RecordSerialize, CalcParam)
{
    ExpectRoundTrip(FilledParam());
    ExpectTruncatedLoadKeepsTheRecord(FilledParam());
    CALC_Param loaded;
    // Stored needs an lvalue, which a returned record is not; the dereferenced pointer is one and
    // lives until the end of this statement.
    CArchive in(Stored(*std::make_unique<CALC_Param>(FilledParam())));
    loaded.Serialize(in);
    EXPECT_EQ(loaded.Profile, FilledParam().Profile);
    EXPECT_EQ(loaded.Forces, FilledParam().Forces);
    EXPECT_EQ(loaded.Material, FilledParam().Material);
}

TEST(RecordSerialize, CalcResultsState)
{
    ExpectRoundTrip(FilledState());
    ExpectTruncatedLoadKeepsTheRecord(FilledState());
    CALC_ResultsState loaded;
    CALC_ResultsState filled = FilledState();
    CArchive in(Stored(filled));
    loaded.Serialize(in);
    EXPECT_EQ(loaded.Flags, 0x8015);
    EXPECT_TRUE(loaded.StopOnLimit());
    EXPECT_EQ(loaded.Ranges[3].To, 0.5);
    EXPECT_EQ(loaded.HostPairs, filled.HostPairs);
    EXPECT_EQ(loaded.ClientData.Texts, filled.ClientData.Texts);
}

TEST(RecordSerialize, ServiceRecords)
{
    ExpectRoundTrip(FilledServicibility());
    ExpectTruncatedLoadKeepsTheRecord(FilledServicibility());
    CALC_ServData data;
    data.Service.DeflectionY = 0.01;
    ExpectRoundTrip(data);
    CALC_Servicibility loaded;
    CALC_Servicibility filled = FilledServicibility();
    CArchive in(Stored(filled));
    loaded.Serialize(in);
    EXPECT_EQ(loaded.Text, "L/250");
    // Service and HostWords belong to the CALC_ServData part, so these checks show that the base's
    // fields are loaded with the derived ones.
    EXPECT_EQ(loaded.Service, filled.Service);
    EXPECT_EQ(loaded.HostWords, filled.HostWords);
}

TEST(RecordSerialize, RangesAndClientData)
{
    DSNC_BipRange range;
    range.From = 0.25;
    ExpectRoundTrip(range);
    ExpectTruncatedLoadKeepsTheRecord(range);
    DSNC_StateClientData data;
    data.Texts = {"x"};
    data.Pairs = {{1, -1}};
    ExpectRoundTrip(data);
    ExpectTruncatedLoadKeepsTheRecord(data);
}

// A range is its two doubles; an empty client record is its three 32-bit counts.
TEST(RecordSerialize, SmallRecordsHaveTheirSizes)
{
    DSNC_BipRange range;
    EXPECT_EQ(Stored(range).size(), 16u);
    DSNC_StateClientData data;
    EXPECT_EQ(Stored(data).size(), 12u);
}

}  // namespace

/*
 * Pins down the archive layout of NEN_Data byte by byte, together with its reset, construction and
 * assignment. Filled gives the fields recognisable values, Stored serializes a copy into bytes,
 * and the tests either read those bytes at fixed offsets or load them into another record. Stored
 * data depends on this layout, so a field that is added, moved or resized breaks the size and
 * offset tests. PointLoadedFlags is the one field set that stays out of the archive.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "modules/steelnl/nen_results_data.h"
#include "platform/text/archive.h"

namespace {

using Bytes = std::vector<BYTE>;

// Shorts lie low byte first. A stored -2 is the bytes FE FF, which combine to 0xFFFE, and the cast
// makes that -2 again. at() throws if the offset runs past the end.
SHORT ShortAt(const Bytes& bytes, std::size_t offset)
{
    return static_cast<SHORT>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

double DoubleAt(const Bytes& bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    // Goes from the highest byte down to the lowest, so byte 7 ends in the top bits; i is already
    // decremented in the body and runs from 7 to 0.
    for (std::size_t i = 8; i-- > 0;) bits = (bits << 8) | bytes.at(offset + i);
    return std::bit_cast<double>(bits);
}

// Every field set, each to a value of its own.
NEN_Data Filled()
{
    NEN_Data data;
    // Steps of one from 1.5 are exact in a double, so equality can be used later. CriticalForceTF,
    // nineteenth in the list, gets 1.5 + 18 = 19.5.
    double next = 1.5;
    for (double* value : {&data.ForNtud, &data.ForNcud, &data.ForVyud, &data.ForVzud, &data.MomMyud,
                          &data.MomMzud, &data.MomMvyud, &data.MomMvzud, &data.MomMnvyud, &data.MomMnvzud,
                          &data.ForceExtraZ, &data.ForceExtraY, &data.LatBuckLengthLg, &data.LatBuckLengthL1,
                          &data.LatBuckOmegaBuc, &data.LatBuckC1, &data.LatBuckC2, &data.CriticalForceT,
                          &data.CriticalForceTF, &data.GoverningAxialForce, &data.BuckWybucValue,
                          &data.BuckWzbucValue, &data.BuckForceY, &data.BuckForceZ, &data.BuckNy, &data.BuckNz,
                          &data.ImperfectionY, &data.ImperfectionZ, &data.BuckMyequsd, &data.BuckMzequsd,
                          &data.BuckChiy, &data.BuckChiz, &data.LatBuckMke, &data.LatBuckC, &data.LatBuckKred,
                          &data.BuckFactorY, &data.BuckFactorZ, &data.LatBuckLaRel, &data.LambdaRelY,
                          &data.LambdaRelZ, &data.PlasticModulusY, &data.PlasticModulusZ})
        *value = next++;
    for (double& value : data.ArchivedValues1) value = next++;
    for (double& value : data.ArchivedValues2) value = next++;
    // Starts at 2 so that no field gets the 0 or 1 that a new or reset record may already hold.
    SHORT code = 2;
    for (SHORT* value : {&data.Initialized, &data.BucklingYChecked, &data.BucklingZChecked, &data.SectionClass,
                         &data.Reserved, &data.BuckCurveY, &data.BuckCurveZ, &data.LatBuckCase, &data.LtbInterval})
        *value = code++;
    for (SHORT& value : data.ActivityFlags) value = code++;
    for (SHORT& value : data.PointLoadedFlags) value = code++;
    // More than the 75 slots on purpose: the count is archived as it stands, while the loop below
    // fills only the slots that exist.
    data.LineCount = 80;
    for (std::size_t i = 0; i < NEN_Data::kMaxLines; ++i) {
        const auto n = static_cast<SHORT>(i);
        data.LinePoint[i] = n;
        // Each clause array has its own base, so two arrays swapped in the archive would show.
        data.LineClause1[i] = static_cast<SHORT>(26770 + n);
        data.LineClause2[i] = static_cast<SHORT>(100 + n);
        data.LineClause3[i] = static_cast<SHORT>(200 + n);
        // The alternating -2 takes negative values through the archive as well.
        data.LineStatus[i] = static_cast<SHORT>(i % 2 == 0 ? -2 : n);
        data.LineValue[i] = 0.25 * n;
        data.LineC1[i] = 1000.0 + n;
        data.LineC2[i] = 2000.0 + n;
        data.LineC3[i] = 3000.0 + n;
        data.LineRatio[i] = 0.01 * n;
    }
    return data;
}

// A default-built archive stores and one built on bytes loads; Serialize serves both. The record
// is taken by value, so the caller's stays as it is.
Bytes Stored(NEN_Data data)
{
    CArchive archive;
    data.Serialize(archive);
    EXPECT_TRUE(archive.IsGood());
    return archive.Bytes();
}

// 4 shorts, 19 doubles, 12 + 1 shorts, 3 doubles, 3 shorts, 41 doubles, 2 shorts, ten line
// arrays of 75 (six of shorts, four of doubles) and 2 doubles:
// 8 + 152 + 24 + 2 + 24 + 6 + 328 + 4 + 3750 + 16.
TEST(NenDataArchive, IsExactly4314Bytes)
{
    // An empty record and one with LineCount 80 take the same size, because all 75 slots of every
    // line array are written whatever the count is.
    EXPECT_EQ(Stored(NEN_Data{}).size(), 4314u);
    EXPECT_EQ(Stored(Filled()).size(), 4314u);
    EXPECT_EQ(NEN_Data::kArchiveSize, 4314u);
}

struct ShortAtOffset {
    const char* field;
    std::size_t offset;
    SHORT (*value)(const NEN_Data&);
};

struct DoubleAtOffset {
    const char* field;
    std::size_t offset;
    double (*value)(const NEN_Data&);
};

// Offsets summed by hand over the widths of the fields before each.
TEST(NenDataArchive, FieldsLieAtTheirOffsets)
{
    // The line arrays start at 548. Five arrays of SHORT take 150 bytes each and five of double
    // take 600 each, 3750 in all, so they end at 4298, where the two plastic moduli follow; the
    // second is at 4306.
    const NEN_Data data = Filled();
    const Bytes bytes = Stored(data);
    const ShortAtOffset shorts[] = {
        {"SectionClass", 6, [](const NEN_Data& d) { return d.SectionClass; }},
        {"ActivityFlags[11]", 160 + 22, [](const NEN_Data& d) { return d.ActivityFlags[11]; }},
        {"Reserved", 184, [](const NEN_Data& d) { return d.Reserved; }},
        {"LatBuckCase", 214, [](const NEN_Data& d) { return d.LatBuckCase; }},
        {"LineCount", 546, [](const NEN_Data& d) { return d.LineCount; }},
        {"LinePoint[74]", 548 + 148, [](const NEN_Data& d) { return d.LinePoint[74]; }},
        {"LineClause1[0]", 698, [](const NEN_Data& d) { return d.LineClause1[0]; }},
        {"LineStatus[1]", 1748 + 2, [](const NEN_Data& d) { return d.LineStatus[1]; }},
    };
    // The expected value is read from the same record that was stored, so the table has to hold
    // only offsets, not values.
    for (const auto& c : shorts) EXPECT_EQ(ShortAt(bytes, c.offset), c.value(data)) << c.field;
    const DoubleAtOffset doubles[] = {
        {"ForNtud", 8, [](const NEN_Data& d) { return d.ForNtud; }},
        {"CriticalForceTF", 8 + 18 * 8, [](const NEN_Data& d) { return d.CriticalForceTF; }},
        {"GoverningAxialForce", 186, [](const NEN_Data& d) { return d.GoverningAxialForce; }},
        {"BuckWzbucValue", 202, [](const NEN_Data& d) { return d.BuckWzbucValue; }},
        {"BuckForceY", 216, [](const NEN_Data& d) { return d.BuckForceY; }},
        {"ArchivedValues1[0]", 216 + 13 * 8, [](const NEN_Data& d) { return d.ArchivedValues1[0]; }},
        {"ArchivedValues2[4]", 216 + 38 * 8, [](const NEN_Data& d) { return d.ArchivedValues2[4]; }},
        {"LambdaRelZ", 216 + 40 * 8, [](const NEN_Data& d) { return d.LambdaRelZ; }},
        {"LineValue[0]", 1148, [](const NEN_Data& d) { return d.LineValue[0]; }},
        {"LineC1[0]", 1898, [](const NEN_Data& d) { return d.LineC1[0]; }},
        {"LineRatio[74]", 3698 + 74 * 8, [](const NEN_Data& d) { return d.LineRatio[74]; }},
        {"PlasticModulusZ", 4306, [](const NEN_Data& d) { return d.PlasticModulusZ; }},
    };
    for (const auto& c : doubles) EXPECT_EQ(DoubleAt(bytes, c.offset), c.value(data)) << c.field;
}

TEST(NenDataArchive, LoadRestoresEveryArchivedFieldButNotThePointFlags)
{
    const NEN_Data source = Filled();
    CArchive in(Stored(source));
    NEN_Data loaded;
    // A value that Filled never gives these flags, so loading leaves a visible trace if it touches
    // them.
    loaded.PointLoadedFlags.fill(-7);
    loaded.Serialize(in);
    EXPECT_TRUE(in.IsGood());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(loaded.PointLoadedFlags[0], -7);
    EXPECT_EQ(loaded.PointLoadedFlags[13], -7);
    // Once the flags are shown to be untouched, they are evened out so that one comparison covers
    // the other fields.
    loaded.PointLoadedFlags = source.PointLoadedFlags;
    EXPECT_TRUE(static_cast<const NEN_DataFields&>(loaded) == source);
    EXPECT_EQ(loaded.Reserved, source.Reserved);
}

TEST(NenDataArchive, TruncatedArchiveLeavesTheDataUnchanged)
{
    const Bytes bytes = Stored(Filled());
    // Cuts at nothing, in the middle of the first short, in the middle of LineCount at 546, and
    // one byte before the end. The last shows that no field is taken over until the whole record
    // has been read.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{547}, std::size_t{4313}}) {
        CArchive in(std::span<const BYTE>(bytes.data(), size));
        NEN_ResultsData kept;
        kept.SectionClass = 4;
        kept.LineRatio[3] = 0.75;
        const NEN_ResultsData before = kept;
        kept.Serialize(in);
        EXPECT_FALSE(in.IsGood()) << size;
        EXPECT_TRUE(static_cast<const NEN_DataFields&>(kept) == before) << size;
    }
}

TEST(NenData, ResetSetsBothBucklingFlagsAndClearsAllButInitializedAndReserved)
{
    NEN_Data data = Filled();
    data.Reset();
    NEN_DataFields expected;
    expected.Initialized = data.Initialized;
    expected.Reserved = data.Reserved;
    expected.BucklingYChecked = 1;
    expected.BucklingZChecked = 1;
    // expected took these two from data itself and would match whatever Reset did to them, so they
    // are compared with a fresh Filled record.
    EXPECT_EQ(data.Initialized, Filled().Initialized);
    EXPECT_EQ(data.Reserved, Filled().Reserved);
    EXPECT_TRUE(static_cast<const NEN_DataFields&>(data) == expected);
}

TEST(NenData, NewRecordsStartAsTheHostExpects)
{
    const NEN_Data plain;
    EXPECT_EQ(plain.Initialized, 1);
    EXPECT_EQ(plain.Reserved, 0);
    // Unlike the plain record, this type comes with both buckling flags already at 1 and no lines.
    const NEN_ResultsData results;  // reset by its constructor
    EXPECT_EQ(results.Initialized, 1);
    EXPECT_EQ(results.BucklingYChecked, 1);
    EXPECT_EQ(results.BucklingZChecked, 1);
    EXPECT_EQ(results.LineCount, 0);
    EXPECT_EQ(results.LineRatio[74], 0.0);
}

TEST(NenData, AssignmentCopiesEveryFieldButReserved)
{
    const NEN_Data source = Filled();
    NEN_ResultsData copy;
    copy.Reserved = -9;
    // The cast selects the assignment of NEN_Data, applied to the base part of the derived record.
    static_cast<NEN_Data&>(copy) = source;
    EXPECT_EQ(copy.Reserved, -9);
    // Evened out after the check above, so that the comparison covers the remaining fields.
    copy.Reserved = source.Reserved;
    EXPECT_TRUE(static_cast<const NEN_DataFields&>(copy) == source);
}

TEST(NenResultsData, ArchivesThroughTheSerializableBase)
{
    NEN_ResultsData data;
    data.LineCount = 2;
    CArchive archive;
    static_cast<CALC_Serializable&>(data).Serialize(archive);
    // The derived type adds nothing to the archive: the size is that of NEN_Data. ASSERT stops
    // here on a mismatch, before the offsets below are read.
    ASSERT_EQ(archive.Bytes().size(), 4314u);
    EXPECT_EQ(ShortAt(archive.Bytes(), 2), 1);    // BucklingYChecked after the reset
    EXPECT_EQ(ShortAt(archive.Bytes(), 546), 2);  // LineCount
}

}  // namespace

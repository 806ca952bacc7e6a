// The input record of woodfr's detailed checks: its copies, and its stream read back whole or not
// at all.
#include <gtest/gtest.h>

#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/woodfr/detail/fr_detail_input_stream.h"

namespace {

using timberfw::EC5_DetailInput;

EC5_DetailInput FullRecord()
{
    EC5_DetailInput in;
    in.Openings = {.PositionMode = 1, .Positions = {1.0, 2.0, 3.0}, .Sizes = {0.1, 0.2}, .MemberLength = 4.0,
                   .Enabled = 1, .Shape = 1, .Heights = {0.05}, .EndDistance = 0.25};
    in.Notch = {.Case = 1, .X = 0.1, .SlopeLength = 0.2, .He = 0.18, .Enabled = true};
    in.TransComp = {.A = 0.2, .L = 0.1, .L1 = 0.4, .F = -36000.0, .Enabled = true, .Arrangement = 1, .TwoSided = 1,
                    .As = 0.3, .Ls = 0.12};
    return in;
}

TEST(FrDetailInputTest, CopiesKeepListLengthsAndShareNoList)
{
    const EC5_DetailInput source = FullRecord();
    EC5_DetailInput copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.Openings.Heights.size(), 1u) << "lists of different lengths stay as they are";
    copy.Openings.Positions[0] = 9.0;
    copy.Openings.Heights.push_back(0.1);
    EXPECT_EQ(source.Openings.Positions[0], 1.0);
    EXPECT_EQ(source.Openings.Heights.size(), 1u);

    EC5_DetailInput assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    assigned.Openings.Sizes.clear();
    EXPECT_EQ(source.Openings.Sizes.size(), 2u);

    const EC5_DetailInput empty{};
    EC5_DetailInput emptyCopy(empty);
    EXPECT_EQ(emptyCopy, empty);
    EXPECT_TRUE(emptyCopy.Openings.Positions.empty());
    EXPECT_FALSE(emptyCopy.TransComp.Enabled || emptyCopy.Notch.Enabled || emptyCopy.OpeningsOn());
}

class FrDetailStreamTest : public ::testing::Test {
protected:
    platform::ComPtr<host::DataStream> NewStream() { return host::MakeHostObject<host::DataStream>(); }

    // The longs and doubles a written record holds, in order.
    void Written(const EC5_DetailInput& in, std::vector<LONG>& longs, std::vector<double>& doubles)
    {
        auto stream = NewStream();
        ASSERT_EQ(woodfr::WriteFrDetailInput(stream.Get(), in), 1);
        stream->Seek(1, 0);
        stream->Seek(2, 0);
        for (LONG value = 0; SUCCEEDED(stream->ReadLong(&value));) longs.push_back(value);
        for (double value = 0.0; SUCCEEDED(stream->ReadDouble(&value));) doubles.push_back(value);
    }
    platform::ComPtr<host::DataStream> StreamOf(const std::vector<LONG>& longs, const std::vector<double>& doubles)
    {
        auto stream = NewStream();
        for (LONG value : longs) stream->WriteLong(value);
        for (double value : doubles) stream->WriteDouble(value);
        return stream;
    }
};

// Woodeu's angle does not travel: it keeps the reader's value.
TEST_F(FrDetailStreamTest, ARecordReadsBackAsWritten)
{
    auto stream = NewStream();
    EC5_DetailInput written = FullRecord();
    ASSERT_EQ(woodfr::WriteFrDetailInput(stream.Get(), written), 1);
    EC5_DetailInput read;
    ASSERT_EQ(woodfr::ReadFrDetailInput(stream.Get(), read), 1);
    EXPECT_EQ(read, written);
    EXPECT_EQ(woodfr::ReadFrDetailInput(nullptr, read), 0);
    EXPECT_EQ(woodfr::WriteFrDetailInput(nullptr, read), 0);
}

// 6 + 2 + 3 = 11 longs and 3 + 2 + 1 + 2 + 3 + 6 = 17 doubles; each record cut short of either
// channel is refused and leaves the target as it was.
TEST_F(FrDetailStreamTest, ACutRecordLeavesTheTargetUnchanged)
{
    std::vector<LONG> longs;
    std::vector<double> doubles;
    Written(FullRecord(), longs, doubles);
    ASSERT_EQ(longs.size(), 11u);
    ASSERT_EQ(doubles.size(), 17u);
    EC5_DetailInput kept;
    kept.Openings.Positions = {0.5};
    kept.TransComp.F = 7.0;
    const EC5_DetailInput before = kept;
    for (std::size_t n = 0; n < longs.size(); ++n) {
        auto stream = StreamOf({longs.begin(), longs.begin() + static_cast<std::ptrdiff_t>(n)}, doubles);
        EXPECT_EQ(woodfr::ReadFrDetailInput(stream.Get(), kept), 0) << n << " longs";
        EXPECT_EQ(kept, before) << n << " longs";
    }
    for (std::size_t n = 0; n < doubles.size(); ++n) {
        auto stream = StreamOf(longs, {doubles.begin(), doubles.begin() + static_cast<std::ptrdiff_t>(n)});
        EXPECT_EQ(woodfr::ReadFrDetailInput(stream.Get(), kept), 0) << n << " doubles";
        EXPECT_EQ(kept, before) << n << " doubles";
    }
}

// A count far beyond the data allocates nothing ahead and fails at the first missing double; a
// switch other than 0 or 1 is refused.
TEST_F(FrDetailStreamTest, HostileCountsAndSwitchesAreRefused)
{
    std::vector<LONG> longs;
    std::vector<double> doubles;
    Written(FullRecord(), longs, doubles);
    EC5_DetailInput kept;
    const EC5_DetailInput before = kept;
    std::vector<LONG> huge = longs;
    huge[2] = 0x7FFFFFFF;  // the count of the positions
    EXPECT_EQ(woodfr::ReadFrDetailInput(StreamOf(huge, doubles).Get(), kept), 0);
    EXPECT_EQ(kept, before);
    for (std::size_t at : {5u, 7u, 10u}) {  // the three switches
        std::vector<LONG> bad = longs;
        bad[at] = 2;
        EXPECT_EQ(woodfr::ReadFrDetailInput(StreamOf(bad, doubles).Get(), kept), 0) << at;
        EXPECT_EQ(kept, before) << at;
    }
}

}  // namespace

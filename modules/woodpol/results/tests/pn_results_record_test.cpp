// woodpol's results record as the framework's results hold it: the values the host asks for by
// number, its stream, and a record of another kind refused.
#include <gtest/gtest.h>

#include <optional>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/woodpol/results/pn_results.h"

namespace {

using woodpol::PnResultsRecord;

// A results record of another module.
class OtherRecord final : public codefw::ResultsRecord {
public:
    bool CopyFrom(const ResultsRecord&) override { return false; }
    void ResetFields() override {}
    int Read(HostDataStream*) override { return 0; }
    int Write(HostDataStream*) const override { return 0; }
    LONG Status() const override { return 1; }
    double Value(int) const override { return 7.0; }
    void ClearTexts() override {}
};

PnResultsRecord Checked()
{
    PnResultsRecord record;
    record.value.Status = 0;
    record.value.LambdaYCopy = 62.5;
    record.value.LambdaZCopy = 109.0;
    record.value.Ratio = 1.25;
    record.value.LimitRatio = 0.95;
    return record;
}

TEST(PnResultsRecord, AnswersTheSlendernessesAndRatiosByNumber)
{
    const PnResultsRecord record = Checked();
    EXPECT_EQ(record.Status(), 0);
    EXPECT_EQ(record.Value(0), 62.5);
    EXPECT_EQ(record.Value(1), 109.0);
    EXPECT_EQ(record.Value(2), 1.25);
    EXPECT_EQ(record.Value(3), 0.95);
    EXPECT_EQ(record.Value(4), 0.0);
    EXPECT_EQ(record.Value(-1), 0.0);
}

TEST(PnResultsRecord, TravelsThroughTheStreamAndRefusesAnotherKind)
{
    const PnResultsRecord written = Checked();
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(written.Write(stream.Get()), 1);
    PnResultsRecord read;
    ASSERT_EQ(read.Read(stream.Get()), 1);
    EXPECT_EQ(read.Status(), 0);
    EXPECT_EQ(read.Value(2), 1.25);
    EXPECT_EQ(read.Value(0), 62.5);

    PnResultsRecord copy;
    EXPECT_TRUE(copy.CopyFrom(written));
    EXPECT_EQ(copy.Value(3), 0.95);
    EXPECT_FALSE(copy.CopyFrom(OtherRecord{}));
    EXPECT_EQ(copy.Value(3), 0.95);
}

// An empty stream is no record: the one held stays.
TEST(PnResultsRecord, AnEmptyStreamLeavesTheRecord)
{
    PnResultsRecord record = Checked();
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(record.Read(stream.Get()), 0);
    EXPECT_EQ(record.Value(2), 1.25);
}

}  // namespace

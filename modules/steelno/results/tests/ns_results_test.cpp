// steelno's member results over the NS record: loading and saving through its stream, the status
// and the four values the host asks for.
#include <gtest/gtest.h>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/steelno/calc/result_stream.h"
#include "modules/steelno/results/ns_results.h"

namespace {

using steelno::CODE_Result;

platform::ComPtr<host::DataStream> StreamOf(const CODE_Result& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(steelno::WriteResultsRecord(record, stream.Get()), 1);
    return stream;
}

CODE_Result CheckedRecord()
{
    CODE_Result r;
    r.Status = -1;
    r.SlendernessYOut = 85.5;
    r.SlendernessZOut = 121.25;
    r.Ratio = 0.875;
    r.RatioLimit = 0.95;
    r.Reserved13 = 0.03;
    r.Text1 = "deflection";
    return r;
}

TEST(NsMemberResults, LoadGivesTheStatusAndTheFourValues)
{
    const std::unique_ptr<codefw::MemberResults> results = steelno::CreateMemberResults();
    ASSERT_NE(results, nullptr);
    auto stream = StreamOf(CheckedRecord());
    ASSERT_EQ(results->Load(stream.Get()), 1);
    EXPECT_EQ(results->GetStatus(), -1);
    EXPECT_EQ(results->GetValue(0), 85.5);
    EXPECT_EQ(results->GetValue(1), 121.25);
    EXPECT_EQ(results->GetValue(2), 0.875);
    EXPECT_EQ(results->GetValue(3), 0.95);
}

TEST(NsMemberResults, SaveWritesTheRecordItLoaded)
{
    const std::unique_ptr<codefw::MemberResults> results = steelno::CreateMemberResults();
    auto loaded = StreamOf(CheckedRecord());
    ASSERT_EQ(results->Load(loaded.Get()), 1);
    auto saved = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(results->Save(saved.Get()), 1);
    const hostexchange::Channels a = hostexchange::ContentsOf(loaded.Get());
    const hostexchange::Channels b = hostexchange::ContentsOf(saved.Get());
    EXPECT_EQ(b.longs, a.longs);
    EXPECT_EQ(hostexchange::Bits(b.doubles), hostexchange::Bits(a.doubles));
    EXPECT_EQ(b.strings, a.strings);
}

}  // namespace

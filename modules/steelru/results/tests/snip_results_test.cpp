// steelru's member results over the SNiP record: loading and saving through its stream, the
// status and the four values the host asks for, and the numbering of its items.
#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_stream.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "modules/steelru/calc/result_stream.h"
#include "modules/steelru/results/snip_results.h"

namespace {

using steelru::CODE_Result;

platform::ComPtr<host::DataStream> StreamOf(const CODE_Result& record)
{
    return codefwtest::RecordStream(record, &steelru::WriteResultsRecord);
}

CODE_Result CheckedRecord()
{
    CODE_Result r;
    r.Status = -1;
    r.SlendernessY = 85.5;
    r.SlendernessZ = 121.25;
    r.Ratio = 0.875;
    r.RatioLimit = 0.95;
    r.Flags = 0x100;
    return r;
}

TEST(SnipMemberResults, LoadGivesTheStatusAndTheFourValues)
{
    const std::unique_ptr<codefw::MemberResults> results = steelru::CreateMemberResults();
    ASSERT_NE(results, nullptr);
    auto stream = StreamOf(CheckedRecord());
    codefwtest::ExpectLoadGives(*results, stream.Get(), -1, {85.5, 121.25, 0.875, 0.95});
}

TEST(SnipMemberResults, SaveWritesTheRecordItLoaded)
{
    const std::unique_ptr<codefw::MemberResults> results = steelru::CreateMemberResults();
    auto loaded = StreamOf(CheckedRecord());
    codefwtest::ExpectSaveWritesWhatItLoaded(*results, loaded.Get());
}

TEST(SnipMemberResults, AFailedLoadKeepsTheRecordLoadedBefore)
{
    const std::unique_ptr<codefw::MemberResults> results = steelru::CreateMemberResults();
    auto good = StreamOf(CheckedRecord());
    ASSERT_EQ(results->Load(good.Get()), 1);
    hostexchange::Channels cut = hostexchange::ContentsOf(StreamOf(CODE_Result{}).Get());
    cut.doubles.pop_back();
    auto shortStream = hostexchange::StreamWith(cut);
    EXPECT_EQ(results->Load(shortStream.Get()), 0);
    EXPECT_EQ(results->GetStatus(), -1);
    EXPECT_EQ(results->GetValue(2), 0.875);
}

// A point not checkable keeps its status -2, which is no pass.
TEST(SnipMemberResults, ANotCheckablePointKeepsItsStatus)
{
    const std::unique_ptr<codefw::MemberResults> results = steelru::CreateMemberResults();
    CODE_Result r;
    r.Status = -2;
    auto stream = StreamOf(r);
    ASSERT_EQ(results->Load(stream.Get()), 1);
    EXPECT_EQ(results->GetStatus(), -2);
}

// The title row, then 127 ultimate items; nothing from 128 on. Item 1 (Ry) is always present.
TEST(SnipMemberResults, ItemsAreNumberedUpTo127)
{
    const std::unique_ptr<codefw::MemberResults> results = steelru::CreateMemberResults();
    EXPECT_EQ(results->GetItemCount(), 127);
    EXPECT_EQ(results->IsItemPresent(0), 1);
    EXPECT_EQ(results->IsItemPresent(1), 1);
    EXPECT_EQ(results->IsItemPresent(128), 0);
    EXPECT_EQ(results->GetItemText(128, 1), "");
}

}  // namespace

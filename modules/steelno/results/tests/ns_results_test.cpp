// steelno's member results over the NS record: loading and saving through its stream, the status
// and the four values the host asks for.
#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_stream.h"
#include "host/objects/data_stream.h"
#include "modules/steelno/calc/result_stream.h"
#include "modules/steelno/results/ns_results.h"

namespace {

using steelno::CODE_Result;

platform::ComPtr<host::DataStream> StreamOf(const CODE_Result& record)
{
    return codefwtest::RecordStream(record, &steelno::WriteResultsRecord);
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
    codefwtest::ExpectLoadGives(*results, stream.Get(), -1, {85.5, 121.25, 0.875, 0.95});
}

TEST(NsMemberResults, SaveWritesTheRecordItLoaded)
{
    const std::unique_ptr<codefw::MemberResults> results = steelno::CreateMemberResults();
    auto loaded = StreamOf(CheckedRecord());
    codefwtest::ExpectSaveWritesWhatItLoaded(*results, loaded.Get());
}

}  // namespace

// steelru's host data vocabulary as a calculation reads it: its driver over its own record and
// host tables, probed by the framework's test check (common/codefw/testing/host_data_probe.h).
#include <memory>
#include <utility>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/host_data_probe.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/tables/host_tables.h"

namespace steelru_test {
namespace {

using codefwtest::SectionIdCode;
using codefwtest::ValueIdCall;

class SteelruHostData : public codefwtest::HostDataProbe {
protected:
    // The driver over steelru's record: lengths y 8 m and z 6 m, member 10 m, factors 0.6 (y),
    // 0.65 (z), 0.8 (upper flange) and 0.9 (lower flange).
    void SetUp() override
    {
        std::unique_ptr<codefw::DefinitionRecord> record = steelru::CreateDefinitionRecord();
        steelru::MembDefRecord& r = codefw::RecordAs<steelru::MembDefRecord>(*record);
        r.BuckLengthY = 8.0;
        r.BuckLengthZ = 6.0;
        r.CoefY = 0.6;
        r.CoefZ = 0.65;
        r.UppFlangeCoef = 0.8;
        r.LowFlangeCoef = 0.9;
        Bind(std::make_unique<codefw::MCAL_Norm>(&codefwtest::CreateHostDataProbe, &steelru::CreateDefinitionRecord,
                                                 steelru::kMessageLists, steelru::kHostValues, steelru::kCalcConfig),
             std::move(record), 10.0);
    }
};

// Each id is one call of the host's forces data, with the arguments of the vocabulary. Ids 5 to
// 28 are the moments the host derives (host_data_probe.h): the end moments of the in-plane
// segment, the moment a third along it, the extremes of the out-of-plane segment (6 for y, 5 for
// z), the single moment (My, Mz at the point), the extremes along the segment (17 to 20: its
// start's and its three quarters') and in its middle third. Ids 29
// to 32 are the segment's share (0.5) of the definition's length about y (8 m) and z (6 m) and
// of the member (10 m); 33 to 36 the host's factor when above 0, else the definition's: CoefZ for
// 34 and UppFlangeCoef for 35.
TEST_F(SteelruHostData, EachValueIdIsItsOneHostCall)
{
    constexpr ValueIdCall kCalls[] = {
        {0, 7, "", 7},            {1, 11, "", 11},          {2, 12, "", 12},          {3, 8, "", 8},
        {4, 9, "", 9},            {5, 20, "1", 132},        {6, 21, "1", 133},        {7, 20, "2", 232},
        {8, 21, "2", 233},        {9, 42, "1, 0", 138 + 2.0 / 3}, {10, 42, "2, 0", 238 + 2.0 / 3},
        {11, 24, "1", 632},       {12, 25, "1", 640},       {13, 24, "2", 532},       {14, 25, "2", 540},
        {15, 26, "1", 11},        {16, 26, "2", 12},        {17, 37, "1", 132},       {18, 36, "1", 140},
        {19, 37, "2", 232},       {20, 36, "2", 240},       {21, 44, "1, 5", 138},    {22, 44, "1, 4", 139 + 1.0 / 3},
        {23, 44, "2, 5", 238},    {24, 44, "2, 4", 239 + 1.0 / 3}, {25, 44, "5, 5", 538}, {26, 44, "5, 4", 539 + 1.0 / 3},
        {27, 44, "6, 5", 638},    {28, 44, "6, 4", 639 + 1.0 / 3}, {29, 30, "1", 4.0},       {30, 30, "2", 3.0},
        {31, 30, "3", 5.0},
        {32, 30, "4", 5.0},       {33, 30, "1", 2.0},       {34, 30, "2", 0.65},      {35, 30, "3", 0.8},
        {36, 30, "4", 0.5},
    };
    ExpectValueIds(kCalls, {37, -1, 1000});
}

// Property ids map to the host's codes (2 -> 1, 6 -> 8, 16 -> 18, 18 -> 16, 21 and 32 as they
// are), asked in view 1 and for the axes in views 6 and 7; the ids the host has no code for (28
// to 31, 34, 35) answer 0 without a call, and without an error.
TEST_F(SteelruHostData, SectionPropertiesTheHostHasNotMakeNoCall)
{
    constexpr SectionIdCode kMapped[] = {
        {2, 1, 1001.0}, {6, 8, 1008.0}, {16, 18, 1018.0}, {18, 16, 1016.0}, {21, 21, 1021.0}, {32, 32, 1032.0}};
    ExpectSectionIds(kMapped, {28, 29, 30, 31, 34, 35});
}

}  // namespace
}  // namespace steelru_test

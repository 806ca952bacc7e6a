// steelno's host data vocabulary as a calculation reads it: its driver over its own record and
// host tables, probed by the framework's test check (common/codefw/testing/host_data_probe.h).
#include <memory>
#include <utility>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/host_data_probe.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/tables/host_tables.h"

namespace steelno_test {
namespace {

using codefwtest::SectionIdCode;
using codefwtest::ValueIdCall;

class SteelnoHostData : public codefwtest::HostDataProbe {
protected:
    // The driver over steelno's record: lengths y 8 m and z 6 m, member 10 m, factors 0.6 (y),
    // 0.65 (z), 0.8 (upper flange) and 0.9 (lower flange).
    void SetUp() override
    {
        std::unique_ptr<codefw::DefinitionRecord> record = steelno::CreateDefinitionRecord();
        steelno::MembDefRecord& r = codefw::RecordAs<steelno::MembDefRecord>(*record);
        r.Length[0] = 8.0;
        r.Length[1] = 6.0;
        r.params.CoefY = 0.6;
        r.params.CoefZ = 0.65;
        r.params.UppFlangeCoef = 0.8;
        r.params.LowFlangeCoef = 0.9;
        Bind(std::make_unique<codefw::MCAL_Norm>(&codefwtest::CreateHostDataProbe, &steelno::CreateDefinitionRecord,
                                                 steelno::kMessageLists, steelno::kHostValues),
             std::move(record), 10.0);
    }
};

// Each id is one call of the host's forces data: 5..16 the moments of the buckling segments y
// (subject 1) and z (2) by slots 32, 33, 38, 37, 36, 34 (start, end, mid-length, smallest,
// largest, end-moment ratio), 17..28 those of the flanges (3, 4) by slots 32, 38, 37, 36, 33, 34.
// The telling segment's moments are its slots (start 32, end 33, mid 38, quarter 39, three
// quarters 40, 100 per subject on top): its smallest is the start's, its largest the three
// quarters', its ratio start over end. Ids 29 to 32 are the segment's share (0.5) of the
// definition's length about y (8 m) and z (6 m) and of the member (10 m); 33 to 36 the host's
// factor when above 0, else the definition's: CoefZ for 34 and UppFlangeCoef for 35. Ids beyond
// the vocabulary answer 0 without a call.
TEST_F(SteelnoHostData, EachValueIdIsItsOneHostCall)
{
    constexpr ValueIdCall kCalls[] = {
        {0, 7, "", 7},       {1, 11, "", 11},     {2, 12, "", 12},     {3, 8, "", 8},       {4, 9, "", 9},
        {5, 32, "1", 132},   {6, 33, "1", 133},   {7, 38, "1", 138},   {8, 37, "1", 132},   {9, 36, "1", 140},
        {10, 34, "1", 132.0 / 133},
        {11, 32, "2", 232},  {12, 33, "2", 233},  {13, 38, "2", 238},  {14, 37, "2", 232},  {15, 36, "2", 240},
        {16, 34, "2", 232.0 / 233},
        {17, 32, "3", 332},  {18, 38, "3", 338},  {19, 37, "3", 332},  {20, 36, "3", 340},  {21, 33, "3", 333},
        {22, 34, "3", 332.0 / 333},
        {23, 32, "4", 432},  {24, 38, "4", 438},  {25, 37, "4", 432},  {26, 36, "4", 440},  {27, 33, "4", 433},
        {28, 34, "4", 432.0 / 433},
        {29, 30, "1", 4.0},  {30, 30, "2", 3.0},  {31, 30, "3", 5.0},  {32, 30, "4", 5.0},  {33, 30, "1", 2.0},
        {34, 30, "2", 0.65}, {35, 30, "3", 0.8},  {36, 30, "4", 0.5},
    };
    ExpectValueIds(kCalls, {37, -1, 1000});
}

// Property ids map to the host's codes (2 -> 1, 6 -> 8, 16 -> 18, 18 -> 16, 21 as it is), asked
// in view 1 and for the axes in views 6 and 7; ids beyond 2..27 (1, 28, 32) answer 0 without a
// call, and without an error.
TEST_F(SteelnoHostData, SectionPropertiesOutsideTheVocabularyMakeNoCall)
{
    constexpr SectionIdCode kMapped[] = {
        {2, 1, 1001.0}, {6, 8, 1008.0}, {16, 18, 1018.0}, {18, 16, 1016.0}, {21, 21, 1021.0}};
    ExpectSectionIds(kMapped, {1, 28, 32});
}

}  // namespace
}  // namespace steelno_test

/*
 * Checks the coded fields of a member definition against one table of allowed code runs, and
 * accepts the record only if each listed field falls in one of its runs.
 */
#include "modules/steelru/definition/memb_def_codes.h"

#include <algorithm>
#include <iterator>

namespace steelru {
namespace {

// One run of codes a field may hold; a field with several runs has a row for each.
struct RuCodeRun {
    SHORT MembDefRecord::*field;
    SHORT first;
    SHORT last;
};

// Highest code of each run, itself allowed; buckling type 15 and flange type 3 are those that read
// point lists.
constexpr SHORT kLastBuckType = 15;
constexpr SHORT kLastFlangeType = 3;
constexpr SHORT kLastLoadType = 5;
constexpr SHORT kLastLoadLevel = 1;
constexpr SHORT kLastMomentDiagram = 4;
constexpr SHORT kLastLaterBuck = 1;

constexpr RuCodeRun kRuCodeRuns[] = {
    {&MembDefRecord::BuckTypeY, 0, kLastBuckType},
    {&MembDefRecord::BuckTypeY, kUnknownBuckType, kUnknownBuckType},
    {&MembDefRecord::BuckTypeZ, 0, kLastBuckType},
    {&MembDefRecord::BuckTypeZ, kUnknownBuckType, kUnknownBuckType},
    {&MembDefRecord::UppFlange, 0, kLastFlangeType},
    {&MembDefRecord::LowFlange, 0, kLastFlangeType},
    {&MembDefRecord::LoadY, 0, kLastLoadType},
    {&MembDefRecord::LoadLevel, 0, kLastLoadLevel},
    {&MembDefRecord::CoeffNoY, 0, kLastMomentDiagram},
    {&MembDefRecord::CoeffNoZ, 0, kLastMomentDiagram},
    {&MembDefRecord::LaterBuck, 0, kLastLaterBuck},
};

// Passes if any run of the field holds the code; a field without a row would be refused.
bool KnownCode(const MembDefRecord& record, SHORT MembDefRecord::*field)
{
    const SHORT code = record.*field;
    return std::any_of(std::begin(kRuCodeRuns), std::end(kRuCodeRuns), [&](const RuCodeRun& run) {
        return run.field == field && code >= run.first && code <= run.last;
    });
}

}  // namespace

bool HasKnownCodes(const MembDefRecord& record)
{
    // Each row asks about its field, not its own run: BuckTypeY 1000 misses 0..15 yet passes
    // through its second row, while 16 fits neither. Fields with two rows are simply checked
    // twice.
    return std::all_of(std::begin(kRuCodeRuns), std::end(kRuCodeRuns),
                       [&](const RuCodeRun& run) { return KnownCode(record, run.field); });
}

}  // namespace steelru

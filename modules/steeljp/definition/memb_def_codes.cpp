#include "modules/steeljp/definition/memb_def_codes.h"

#include <algorithm>

#include "common/codefw/picture_coefficients.h"

namespace steeljp {
namespace {

using codefw::kNoChoiceIndex;

// One run of codes a field may hold; a field with several runs has a row for each.
struct CodeRun {
    SHORT MembDefRecord::*field;
    SHORT first;
    SHORT last;
};

constexpr SHORT kLastBuckType = 14;
constexpr SHORT kLastLatBuckType = 2;  // 2: the beam defaults of member type 4
constexpr SHORT kLastFlangeType = 6;

constexpr CodeRun kCodeRuns[] = {
    {&MembDefRecord::buckTypeY, 0, kLastBuckType},
    {&MembDefRecord::buckTypeY, kNoChoiceIndex, kNoChoiceIndex},
    {&MembDefRecord::buckTypeZ, 0, kLastBuckType},
    {&MembDefRecord::buckTypeZ, kNoChoiceIndex, kNoChoiceIndex},
    {&MembDefRecord::latBuckType, 0, kLastLatBuckType},
    {&MembDefRecord::uppFlangeType, 0, kLastFlangeType},
    {&MembDefRecord::lowFlangeType, 0, kLastFlangeType},
};

bool Known(const MembDefRecord& record, SHORT MembDefRecord::*field)
{
    const SHORT code = record.*field;
    return std::any_of(std::begin(kCodeRuns), std::end(kCodeRuns), [&](const CodeRun& run) {
        return run.field == field && code >= run.first && code <= run.last;
    });
}

}  // namespace

bool HasKnownCodes(const MembDefRecord& record)
{
    return std::all_of(std::begin(kCodeRuns), std::end(kCodeRuns),
                       [&](const CodeRun& run) { return Known(record, run.field); });
}

}  // namespace steeljp

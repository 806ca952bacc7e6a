#include "modules/steelnl/nen_clause_messages.h"

namespace {

// A run of codes whose text numbers rise with them from First's.
struct ClauseRun {
    SHORT FirstCode;
    SHORT LastCode;
    SHORT FirstMessage;
};

constexpr ClauseRun kClauseRuns[] = {
    {20001, 20005, 22433},  // NEN 6770 cross-section checks
    {20006, 20010, 22439},
    {20014, 20014, 22444},
    {20052, 20052, 22445},
    {20057, 20057, 22448},
    {20059, 20059, 22451},
    {20063, 20063, 22450},
    {20101, 20107, 22279},
    {20108, 20124, 22287},
    {20125, 20125, 22286},
    {20141, 20142, 22304},
    {20801, 20839, 22240},  // formulas of the cross-section checks
    {22103, 22106, 22453},  // NEN 6771 stability clauses
    {22201, 22202, 22457},
    {22209, 22209, 22459},
    {22213, 22213, 22460},
    {22231, 22231, 22461},
    {22241, 22241, 22464},
    {22249, 22249, 22466},
    {22301, 22317, 22306},
    {22401, 22507, 22323},  // formulas of the stability checks
    {26702, 26702, 22239},  // the standards
    {26770, 26772, 22236},
};

}  // namespace

SHORT MapClauseToMessageId(SHORT code)
{
    for (const ClauseRun& run : kClauseRuns) {
        if (code >= run.FirstCode && code <= run.LastCode) {
            return static_cast<SHORT>(run.FirstMessage + (code - run.FirstCode));
        }
    }
    return 0;
}

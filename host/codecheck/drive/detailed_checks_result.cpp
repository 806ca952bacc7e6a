#include "host/codecheck/drive/detailed_checks_result.h"

namespace codecheck {

Outcome DetailedChecksResult::Verdict() const
{
    if (!notRun.empty()) return Outcome::NotChecked;
    Outcome verdict = Outcome::Passed;
    for (const DetailedCheck& check : checks) {
        if (check.outcome == Outcome::Failed) return Outcome::Failed;
        if (check.outcome == Outcome::NotChecked) verdict = Outcome::NotChecked;
    }
    return verdict;
}

}  // namespace codecheck

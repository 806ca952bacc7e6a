// A member made to fail for the slip sweep, once for each check that can fail it: its forces,
// loads and deflections (the fields its table lets a user scale freely) raised one kind at a time
// until the member fails clearly, so that a slip of another value that passes it cannot be a fair
// change of a few per cent, and a slip that only one check reads meets a member that check fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/levers.h"
#include "common/modulecore/testing/hostile/run_judge.h"

namespace hostile {

struct FailingMember {
    Json member;
    CheckRun run;
    std::string way;  // the lever raised ("points[*].forces.Vz", "its loads"), or "as written"
    double factor = 1.0;  // of the lever's fields (of all freely scaled ones, as written)
    std::string failedCheck;  // the check that fails it, as FailedCheckOf names it

    // "as written", "by points[*].forces.Vz": what made it fail, as its slips are named.
    std::string Named() const { return way == kAsWritten ? way : "by " + way; }

    static constexpr const char* kAsWritten = "as written";
};

using CheckMember = std::function<CheckRun(const Json&)>;

// Whether a run failed the member at a ratio of 1.1 or more.
bool FailsClearly(const CheckRun& run);

// The check a failed run names as governing, "text [clause]"; of failed deflections, with the
// head of each of their lines that failed ("deflections over load-case set 1: u fin,y").
std::string FailedCheckOf(const CheckRun& run);

// base with the lever's fields times 2, 4, ... 4096, the first that fails clearly, then lowered to
// within 2^(1/16) of a factor that does not, so that it fails by little more than a clear failure;
// none where no factor does, where the lever moves no ratio of baseRun, or where a raised member
// is refused.
std::optional<FailingMember> RaisedToFail(const Json& base, const CheckRun& baseRun, const Lever& lever,
                                          const CheckMember& check);

// Each way the member fails, the first for each check that fails it: as written where it fails
// clearly (its freely scaled fields lowered to within 2^(1/16) of a factor at which it does not);
// then each of its levers raised until it fails clearly, from the member as written or,
// where that fails, with its freely scaled fields lowered by halves until it passes, so that the
// lever's check fails while the others pass. None where nothing makes it fail (a member without
// loads, or not checkable whatever they are).
std::vector<FailingMember> WaysToFail(const Json& member, const CheckRun& asWritten, const HostileTable& table,
                                      const CheckMember& check);

}  // namespace hostile
